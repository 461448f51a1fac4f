/*
 * Fills a unit's one-row print buffer and brings it to paper, as a composed report or as plain
 * text, or shows a preview. fill_buffer has to run before print_ticket, which takes the ticket
 * from the buffer and not from the server. to_paper wraps both kinds of printing, so that notices
 * and the record of unprinted tickets are kept the same way. The sample data passes through the
 * same data_of as real tickets, so a layout sees the same names in both.
 */
#include "tickets/printing.h"

#include "frame/unprinted_tickets.h"
#include "platform/text/codepage.h"
#include "schema/ticket_status.h"
#include "tickets/text_ticket.h"

namespace remicon {
namespace {

// The one row goes by the aliases of all three buffers, so a layout may use any of these names.
ReportData data_of(const Station& station, const Row& ticket, const Row& header) {
    return {.structure = ticket.structure(),
            .rows = {ticket},
            .aliases = {print_buffer::alias(1), print_buffer::alias(2), print_buffer::alias(3)},
            .tables = {{"hoching", header}},
            .variables = {{"tform7", station.tform7},
                          {"tform8", station.tform8},
                          {"bp_cnt", station.bp_cnt},
                          {"bp_cnt2", station.bp_cnt2}}};
}

// The ticket's PRT picks the layout: buffer 2 with PRT 1 loads song21.
Document ticket_document(Station& station, int digit) {
    const QString name = QString("song%1%2").arg(digit).arg(station.buffer(digit).first()[print_buffer::PRT]);
    return Document::compose(ReportLayout::load(ReportLayout::path_of(station.folder, name)),
                             ticket_data(station, digit));
}

/// Prints a buffer's ticket, and keeps the tickets that were stored but not printed where the notice line and a
/// restart find them: the message line would lose it to the panel's next report, and the truck could leave without
/// its ticket. Every failure goes to the day log. Returns why the ticket waits in the printer, or nothing.
QString to_paper(Station& station, int digit, bool stored, const std::function<Printed()>& print) {
    const Row ticket = station.buffer(digit).first();
    const QDate day = ticket[print_buffer::DATE];
    const int number = ticket[print_buffer::CONO];
    Printed printed;
    try {
        printed = print();
    } catch (const Error& error) {
        station.notices.printer_waiting({}); // What failed is told instead.
        // Only a stored ticket is recorded as unprinted; one made up in the manual buffer is just
        // logged, with its number if it has one.
        if (stored)
            ticket_unprinted(station, day, number, error.message());
        else
            print_failure_logged(station, number > 0 ? QString("임의 송장 %1번").arg(number) : "임의 송장",
                                 error.message());
        // Callers rely on the throw: a reprint marks its ticket only after a print that went
        // through.
        throw;
    }
    station.notices.printer_waiting(printed.waiting);
    // Also reached when the job still waits in the printer: the waiting text is reported, but the
    // ticket no longer counts as unprinted.
    if (stored)
        ticket_printed(station, day, number);
    return printed.waiting;
}

} // namespace

void fill_buffer(Station& station, int digit, const Row& ticket, const QString& previous_truck, const Fields& fields) {
    LocalTable& buffer = station.buffer(digit);
    // Without a field list every shared field is taken over. With one, the other fields keep their
    // old buffer values, except the two truck fields set below, which always follow this ticket.
    Row record = fields.empty() ? buffer.first().copy_shared(ticket) : buffer.first().copy(ticket, fields);
    record.set(print_buffer::F_CARNO, previous_truck)
        .set(print_buffer::CARNUM, vehicle_mark(station, ticket[songjang::CNO]));
    // Runs over the whole record, so text left from an earlier ticket is converted as well.
    for (const Field& field : record.structure().fields())
        if (field.type() == Type::Text)
            record.set_value(field, printable(std::get<QString>(record.value(field))));
    buffer.rewrite({record});
}

QString print_ticket(Station& station, int digit, PrintRoute route, std::optional<bool> stored) {
    station.read_held_settings(); // Held at the start, the settings are read here once they are free.
    const bool printing = station.송장인쇄;
    // The manual route prints text even with printing switched off. The automatic route then
    // prints nothing, and shows a preview only if config.etc exists.
    const bool as_text = station.settings.prints_text() && (printing || route == PrintRoute::Manual);
    QString waiting;
    if (as_text || printing) {
        // Unless the caller says otherwise, a manual print counts as not stored and any other as
        // stored.
        waiting = to_paper(station, digit, stored.value_or(route != PrintRoute::Manual), [&] {
            if (!as_text)
                return station.printer.print(ticket_document(station, digit));
            print_data(station, digit);
            return Printed{"LPT1"};
        });
        if (!as_text && route == PrintRoute::Automatic) {
            station.hoching.requery();
            station.read_batch_sizes();
        }
    } else if (route == PrintRoute::Manual || (route == PrintRoute::Automatic && station.folder.exists("config.etc"))) {
        station.printer.preview(ticket_document(station, digit));
    }
    // The main form may not exist, and then the text is only returned.
    if (!waiting.isEmpty() && station.zarvo)
        station.zarvo->show_message(waiting);
    return waiting;
}

ReportData ticket_data(Station& station, int digit) {
    return data_of(station, station.buffer(digit).first(), station.hoching.first());
}

ReportData sample_ticket_data(const Station& station) {
    using namespace print_buffer;
    // Takes the columns of the station's actual file, so the sample fills just those that the file
    // shares with the standard structure.
    Row ticket(LocalTable(station.path_of(file(manual_buffer))).structure());
    Row sample(file(manual_buffer).structure);
    sample.set(DATE, station.yydate).set(TIME, "0930").set(CONO, 12).set(CODE, 3).set(BNO, "1");
    sample.set(SCODE, "100001").set(SAHO, "(주)누리건설").set(HCODE, "0001").set(HYUN, "중앙로 신축공사");
    sample.set(H_TEL, "031-555-0123").set(CNO, "1234").set(NAME, "김기사").set(F_CARNO, "5678");
    sample.set(BCODE, "1-001").set(BHAP, "25-024-12").set(GOL, "부순 골재").set(SIMEN, "보통 포틀랜드 1종");
    // The figures agree with each other: 4 loads of 6 make 24 of the ordered 120.
    sample.set(HONHWA, "표준형").set(LUBE, 6).set(NUGE1, 4).set(NUGE2, 24).set(YE, 120);
    return data_of(station, ticket.copy_shared(sample), LocalTable(station.path_of(hoching::file())).first());
}

// Finds the nearest earlier trip of the same plan and day, leaving out tickets that are no trips.
// For trip 4 that is trip 3; if two tickets carry 3, the higher number wins. The strict comparison
// keeps the ticket from finding itself once it is stored.
QString previous_truck(Database& shipping, const Row& ticket) {
    using namespace songjang;
    return shipping.scalar(CNO,
                           QString("SELECT CNO FROM songjang WHERE DATE = ? AND CODE = ? AND NUGE1 < ? AND %1 "
                                   "ORDER BY NUGE1 DESC, CONO DESC")
                               .arg(status::trip_sql),
                           {ticket.value(DATE), ticket.value(CODE), ticket.value(NUGE1)});
}

QString vehicle_mark(const Station& station, const QString& truck) {
    const std::optional<Row> vehicle = station.im_car.find(equals(car::CNO, truck));
    // A truck that is not in the list gives an empty mark, which also clears the previous one in
    // the buffer.
    return vehicle ? (*vehicle)[car::REM] : QString();
}

} // namespace remicon
