#pragma once

#include "frame/station.h"

namespace remicon {

/// The digit of `song3_prt`, the buffer of the correction screens and the manual-ticket form.
inline constexpr int manual_buffer = 3;

/// Who asks for a print. They differ in what happens while printing is switched off.
enum class PrintRoute {
    Automatic, ///< An issue: a preview if config.etc exists.
    Reprint,   ///< A correction screen: nothing.
    Manual,    ///< The manual-ticket form: the text ticket all the same, or a preview.
};

/// Writes these fields of a ticket, and the plan's previous truck and the truck's mark, into print buffer 1, 2 or 3.
/// No fields means all that the two share. The buffer's other fields keep what they held.
void fill_buffer(Station& station, int digit, const Row& ticket, const QString& previous_truck,
                 const Fields& fields = {});
/// Prints the record of a buffer. Throws when the print fails. A stored ticket, as every one is but those of the
/// manual-ticket form, is kept as unprinted until it prints. Returns, and shows on the message line, why the ticket
/// waits in a stopped printer; empty when it does not.
QString print_ticket(Station& station, int digit, PrintRoute route, std::optional<bool> stored = std::nullopt);
/// What a ticket layout sees: the buffer under the names of all three, so that a copied layout prints right.
ReportData ticket_data(Station& station, int digit);
/// The same with a made-up ticket, for the layout editor. The station's tables need not be open.
ReportData sample_ticket_data(const Station& station);

/// The truck of the last ticket before this one in its plan, as the server has them; blank for the first trip.
QString previous_truck(Database& shipping, const Row& ticket);
/// The register's other-plant mark of a truck; blank when it is not registered.
QString vehicle_mark(const Station& station, const QString& truck);

} // namespace remicon
