#include "tickets/printing.h"

#include "platform/text/codepage.h"
#include "schema/ticket_status.h"
#include "tickets/text_ticket.h"

namespace remicon {
namespace {

Document ticket_document(Station& station, int digit) {
    const QString name = QString("song%1%2").arg(digit).arg(station.buffer(digit).first()[print_buffer::PRT]);
    return Document::compose(ReportLayout::load(ReportLayout::path_of(station.folder, name)),
                             ticket_data(station, digit));
}

} // namespace

void fill_buffer(Station& station, int digit, const Row& ticket, const QString& previous_truck, const Fields& fields) {
    LocalTable& buffer = station.buffer(digit);
    Row record = fields.empty() ? buffer.first().copy_shared(ticket) : buffer.first().copy(ticket, fields);
    record.set(print_buffer::F_CARNO, previous_truck)
        .set(print_buffer::CARNUM, vehicle_mark(station, ticket[songjang::CNO]));
    for (const Field& field : record.structure().fields())
        if (field.type() == Type::Text)
            record.set_value(field, printable(std::get<QString>(record.value(field))));
    buffer.rewrite({record});
}

void print_ticket(Station& station, int digit, PrintRoute route) {
    const bool printing = station.송장인쇄;
    if (station.settings.prints_text() && (printing || route == PrintRoute::Manual)) {
        print_data(station, digit);
    } else if (printing) {
        station.printer.print(ticket_document(station, digit));
        if (route == PrintRoute::Automatic) {
            station.hoching.requery();
            station.read_batch_sizes();
        }
    } else if (route == PrintRoute::Manual || (route == PrintRoute::Automatic && station.folder.exists("config.etc"))) {
        station.printer.preview(ticket_document(station, digit));
    }
}

ReportData ticket_data(Station& station, int digit) {
    const LocalTable& buffer = station.buffer(digit);
    return {.structure = buffer.structure(),
            .rows = {buffer.first()},
            .aliases = {print_buffer::alias(1), print_buffer::alias(2), print_buffer::alias(3)},
            .tables = {{"hoching", station.hoching.first()}},
            .variables = {{"tform7", station.tform7},
                          {"tform8", station.tform8},
                          {"bp_cnt", station.bp_cnt},
                          {"bp_cnt2", station.bp_cnt2}}};
}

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
    return vehicle ? (*vehicle)[car::REM] : QString();
}

} // namespace remicon
