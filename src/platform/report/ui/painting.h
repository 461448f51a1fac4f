#pragma once

#include "platform/report/document.h"

class QPainter;

namespace remicon {

/// Paints one sheet from the painter's origin; the same on paper, in a PDF and on the screen.
void paint_sheet(QPainter& painter, const Document& document, int sheet, double dots_per_mm);

/// All or nothing.
void write_pdf(const Document& document, const QString& path);
/// Returns the printer's name.
QString send_to_default_printer(const Document& document);

} // namespace remicon
