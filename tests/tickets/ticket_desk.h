#pragma once

#include "schema/ticket_status.h"
#include "support/desk.h"
#include "support/panel.h"

namespace remicon {

using L = QStringList;

/// A station over a day small enough to work out by hand, at 09:30:
///   plan 1  한울건설  30 m³  tickets 1 (6.00, truck 1234, 08:00), 2 (5.00, 5678, 08:20), 4 (4.00, 9012, 09:00)
///   plan 2  새솔시청  10 m³  ticket 3 (3.00, 1234, 08:40)
///   plan 3  가람토건  nothing planned or shipped
/// Truck 5678 is another plant's. The day before has a ticket 2 of a plan 1 as well.
class TicketDesk {
public:
    explicit TicketDesk(Backend backend = Backend::SQLite);

    Station& start(Role role = Role::Console);
    Station& station() { return running->station(); }
    BareMainForm* main_form() { return running->form(); }

    /// From the server.
    Row ticket(int number);
    QString ticket(int number, const Fields& fields) { return line_of(ticket(number), fields); }
    QStringList tickets(const Fields& fields);
    /// "NUGE|CH|JAN"
    QString totals(int plan, const Fields& fields = {yejung::NUGE, yejung::CH, yejung::JAN});
    QString buffer(const Fields& fields) { return line_of(station().song3_prt.first(), fields); }
    /// Every field of every plan and ticket.
    QStringList everything();

    Dialogs dialogs;
    Plant plant;
    std::optional<Running<>> running;
};

} // namespace remicon
