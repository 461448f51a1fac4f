#pragma once

#include "frame/station.h"

namespace remicon {

/// The 47 lines of the text ticket for pre-printed paper, with the printer's codes.
QByteArray text_ticket(const Row& buffer, const Row& header);
/// Writes the text ticket of print buffer 1, 2 or 3 to REPORT.txt and copies it to LPT1.
void print_data(Station& station, int buffer_digit);

} // namespace remicon
