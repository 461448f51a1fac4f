/*
 * Fills the review's work tables from the files of a chosen day and adds up the listed tickets by
 * unit. read_day() sets the day that later calls of list_tickets() read from, so it has to come
 * first. Both get their rows from rows_of(), which opens the day's file anew on each call.
 */
#include "status/ui/past_day_tables.h"

#include "platform/text/dates.h"
#include "schema/ticket_status.h"

namespace remicon {
namespace {

// BNO 3 leaves remainder 1 and belongs to unit 1; BNO 2 leaves 0 and belongs to unit 2.
int unit_of(const Row& ticket) {
    return leading_number(ticket[songjang::BNO]) % 2 ? 1 : 2;
}

} // namespace

PastDayTables::PastDayTables(const Folder& folder) : m_folder(folder) {
    const auto open = [&](LocalTable& table, const LocalFile& file) {
        LocalTable::create(folder.path(file.path), file.structure);
        table.open(folder.path(file.path), LocalTable::Exclusive);
    };
    open(o_yejung, copies::o_yejung());
    open(IM_SONG1, copies::im_song1());
    open(IM_WATOR, copies::im_wator());
    // An invalid day has no file, so this leaves one blank plan and no ticket. The tables must be
    // open by now.
    read_day({});
}

// The plans are read before anything is changed, so if that read throws, m_day and both tables
// still belong to the former day.
void PastDayTables::read_day(QDate day) {
    Rows plans = rows_of("yedbf\\ye", day, o_yejung, {});
    m_day = day;
    if (plans.empty())
        plans.push_back(o_yejung.blank_row().set(yejung::CODE, 1));
    o_yejung.rewrite(plans);
    IM_SONG1.rewrite(Rows{});
}

void PastDayTables::list_tickets(const Predicate& wanted) {
    IM_SONG1.rewrite(rows_of("SOdbf\\SO", m_day, IM_SONG1, wanted));
}

void PastDayTables::close() {
    for (LocalTable* table : {&o_yejung, &IM_SONG1, &IM_WATOR})
        table->close();
}

Rows PastDayTables::rows_of(const QString& prefix, QDate day, const Cursor& target, const Predicate& wanted) const {
    const QString name = prefix + yymmdd(day) + ".dbf";
    Rows rows;
    if (!day.isValid() || !m_folder.exists(name))
        return rows;
    // Missing files have been dealt with above, so this opens a file that was there a moment ago.
    const LocalTable file(m_folder.path(name));
    // Each stored row is copied into a blank row of the work table's structure, and the test sees
    // that copy. An empty test is checked first and never called.
    for (const Row& stored : file.rows())
        if (const Row row = target.blank_row().copy_shared(stored); !wanted || wanted(row))
            rows.push_back(row);
    return rows;
}

Decimal PastDayTables::volume(int unit) const {
    return IM_SONG1.sum(songjang::LUBE,
                        [=](const Row& row) { return unit_of(row) == unit && status::is_shipped(row); });
}

int PastDayTables::trips(int unit) const {
    return IM_SONG1.count([=](const Row& row) { return unit_of(row) == unit && status::is_trip(row); });
}

} // namespace remicon
