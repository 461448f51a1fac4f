#pragma once

#include "platform/report/document.h"

class QPainter;

namespace remicon {

/// Paints one sheet from the painter's origin; the same on paper, in a PDF and on the screen.
void paint_sheet(QPainter& painter, const Document& document, int sheet, double dots_per_mm);

/// All or nothing.
void write_pdf(const Document& document, const QString& path);
/// Counts as printed once the print system has taken the job. Throws saying what failed.
Printed send_to_default_printer(const Document& document);

} // namespace remicon
