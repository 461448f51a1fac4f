/*
 * Loads the plans and tickets of a range of days into two local tables, where they can be totalled
 * and corrected apart from the server. load must come first, as the totals, the rate and the
 * corrections all work on those tables. look_code finds where a picker starts, and correct writes
 * back what was picked.
 */
#include "status/past_days.h"

#include "schema/sales.h"

namespace remicon {

using namespace songjang;

// Both ends count, so equal dates load a single day. Both reads finish before either copy is
// replaced, so a read that throws leaves the old copies and the station's period in place.
void PastDays::load(QDate first, QDate last) {
    const bool is_range = first.isValid() && last.isValid();
    const auto read = [&](const ServerTable& table) {
        return is_range ? m_station.nhnd.fetch(table, "DATE BETWEEN ? AND ? ORDER BY " + column_list(table.key),
                                               {first, last})
                        : Rows();
    };
    const Rows plans = read(yejung::table()), tickets = read(songjang::table());
    copy(IM_YEJUNG, copies::tm_yejung(), plans);
    copy(IM_SONG, copies::tm_song(), tickets);
    m_station.period.s_date = first;
    m_station.period.e_date = last;
}

void PastDays::copy(LocalTable& table, const LocalFile& file, const Rows& rows) {
    // The table lets go of its file and its order before the file is created anew under it.
    table.close();
    table.set_order({});
    LocalTable::create(m_station.path_of(file), file.structure, rows);
    table.open(m_station.path_of(file));
    table.go_first();
}

QString PastDays::rate() const {
    // One decimal is kept while the text fits five characters: "100.0" fits, but "1000.0" has six
    // and becomes " 1000". The shipped sum comes from the plans, so correcting a ticket does not
    // change the rate.
    const auto with = [this](int decimals) { return (shipped() * 100).divided_by(planned(), decimals).text(decimals); };
    return with(with(1).size() > 5 ? 0 : 1).rightJustified(5);
}

QString PastDays::look_code(const Row& ticket, CodeTable table) const {
    // Esc does not close a picker whose code is not listed, and old tickets may well hold such codes.
    const auto listed = [&](const Cursor& list, const Text& held, const Text& field, const Text& code) {
        const std::optional<Row> row = list.find(equals(field, ticket[held]));
        return row ? (*row)[code] : QString();
    };
    switch (table) {
    case CodeTable::Customers:
        return listed(m_station.im_ger, SCODE, vrel110::D11_CODE, vrel110::D11_CODE);
    case CodeTable::Sites:
        return listed(m_station.im_hyun, HCODE, vrel165::D16_CODE, vrel165::D16_CODE);
    case CodeTable::Vehicles:
        return listed(m_station.im_car, CNO, CNO, CNO);
    case CodeTable::Aggregates:
        // The field matched and the code returned differ here and for cements: the row is found by
        // GOL, and its GNO is returned.
        return listed(m_station.gol, GOL, GOL, goljae::GNO);
    case CodeTable::Cements:
        return listed(m_station.siment, SIMEN, siment::SIMENT, siment::SNO);
    default:
        return listed(m_station.im_baehap, BCODE, vrel140::D14_CODE, vrel140::D14_CODE);
    }
}

void PastDays::correct(const Row& ticket, const Field& field, CodeTable table, const Row& pick) {
    // A print buffer has the material codes that a stored ticket lacks.
    Row record = Row(print_buffer::file(3).structure).copy_shared(ticket);
    if (field.id() == M_BCODE.id())
        record.set(M_BCODE, pick[vrel140::D14_CODE]).set(M_BHAP, pick[vrel140::D14_NAME]);
    else
        record = table == CodeTable::Mixes ? plan_with(record, table, pick) : ticket_with(record, table, pick, true);
    // Only fields that a ticket has are copied back, so the buffer's extra material codes are
    // dropped again.
    IM_SONG.update(ticket, Row(ticket).copy_shared(record));
}

} // namespace remicon
