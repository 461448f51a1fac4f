#include "frame/unprinted_tickets.h"

#include "frame/day_log.h"
#include "platform/text/codepage.h"

namespace remicon {
namespace {

QString how_to_reprint(const Station& station) {
    if (!station.settings.may_edit_tickets())
        return "그 예정에서 F6을 누르고 재발행하세요.";
    // The office lists the day's tickets under its menu's 송장관리; 전체송장 is the console's button.
    return station.role == Role::Status ? "송장관리에서 F3으로 재발행하세요." : "전체송장에서 F3으로 재발행하세요.";
}

auto is_ticket(const QDate& day, int ticket) {
    return [=](const Row& row) { return row[unprinted::DATE] == day && row[unprinted::CONO] == ticket; };
}

/// Works on the file, made when it is first needed. Its failures are the caller's to tell.
void with_kept(Station& station, const std::function<void(LocalTable&)>& work) {
    const LocalFile file = unprinted::file();
    if (!station.folder.exists(file.path))
        LocalTable::create(station.path_of(file), file.structure);
    LocalTable table(station.path_of(file));
    table.require(file.structure);
    work(table);
}

} // namespace

void ticket_unprinted(Station& station, const QDate& day, int ticket, const QString& reason) {
    station.notices.print_failed(day, ticket, how_to_reprint(station));
    print_failure_logged(station, QString("송장 %1번").arg(ticket), reason);
    // The print's own failure is what the operator must hear of; a folder that cannot keep the number says so in
    // the day log, and the notice line names the ticket until this station ends.
    if (const std::optional<Error> error = failure_of([&] {
            with_kept(station, [&](LocalTable& table) {
                if (!table.find(is_ticket(day, ticket)))
                    table.append(
                        Row(unprinted::file().structure).set(unprinted::DATE, day).set(unprinted::CONO, ticket));
            });
        }))
        editlog(station, to_codepage("인쇄실패 기록 못함: " + error->message()));
}

void print_failure_logged(Station& station, const QString& what, const QString& reason) {
    editlog(station, to_codepage(what + " 인쇄실패: " + QString(reason).replace(u'\n', u' ')));
}

void ticket_printed(Station& station, const QDate& day, int ticket) {
    station.notices.printed(day, ticket);
    if (!station.folder.exists(unprinted::file().path))
        return;
    if (const std::optional<Error> error = failure_of([&] {
            with_kept(station, [&](LocalTable& table) {
                if (table.find(is_ticket(day, ticket)))
                    table.rewrite(table.select([&](const Row& row) { return !is_ticket(day, ticket)(row); }));
            });
        }))
        editlog(station, to_codepage(QString("송장 %1번 인쇄 기록 못함: ").arg(ticket) + error->message()));
}

void ticket_withdrawn(Station& station, const QDate& day, int ticket) {
    ticket_printed(station, day, ticket);
}

void recall_unprinted(Station& station) {
    if (!station.folder.exists(unprinted::file().path))
        return;
    with_kept(station, [&](LocalTable& table) {
        for (const Row& row : table.select())
            station.notices.print_failed(row[unprinted::DATE], row[unprinted::CONO], how_to_reprint(station));
    });
}

} // namespace remicon
