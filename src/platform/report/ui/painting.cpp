#include "platform/report/ui/painting.h"

#include "platform/base/error.h"
#include "platform/system/files.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace remicon {
namespace {

// Everything is drawn in fiftieths of a millimetre, so that whole-pixel fonts are fine enough on any device.
constexpr double units_per_mm = 50;
constexpr double mm_per_point = 25.4 / 72;

void paint_text(QPainter& painter, const Mark& mark, QRectF rect, const QString& usual_font) {
    const LayoutObject& object = *mark.object;
    const double padding = std::min(1.0 * units_per_mm, rect.width() / 10);
    rect.adjust(padding, 0, -padding, 0);

    QFont font(QStringList{object.font.isEmpty() ? usual_font : object.font, "NanumGothic", "Malgun Gothic"});
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(object.bold);
    font.setPixelSize(qRound(object.size * mm_per_point * units_per_mm));
    // A text that is too long is printed smaller: nothing on a ticket may be cut off.
    const double needed = QFontMetricsF(font, painter.device()).size(0, mark.text).width();
    if (needed > rect.width())
        font.setPixelSize(std::max(1, int(font.pixelSize() * rect.width() / needed)));

    const bool right = object.align == "right" || (object.align.isEmpty() && mark.is_figure);
    const int horizontal = object.align == "center" ? Qt::AlignHCenter : right ? Qt::AlignRight : Qt::AlignLeft;
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect, horizontal | int(Qt::AlignVCenter) | Qt::TextDontClip, mark.text);
}

void paint_document(QPagedPaintDevice& device, const Document& document) {
    const QSizeF size = document.sheet_size();
    const bool wide = size.width() > size.height();
    device.setPageLayout({QPageSize(wide ? size.transposed() : size, QPageSize::Millimeter),
                          wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                          {}});
    QPainter painter;
    bool good = painter.begin(&device);
    for (int sheet = 0; good && sheet < std::ssize(document.sheets); ++sheet) {
        good = sheet == 0 || device.newPage();
        paint_sheet(painter, document, sheet, device.logicalDpiX() / 25.4);
    }
    if (!good || !painter.end())
        throw Error(Error::Device, "프린터가 인쇄를 받지 않습니다.", document.name() + " 인쇄");
}

} // namespace

void paint_sheet(QPainter& painter, const Document& document, int sheet, double dots_per_mm) {
    const QTransform to_units = QTransform::fromScale(units_per_mm, units_per_mm);
    const std::vector<Mark>& marks = document.sheets.at(sheet);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(dots_per_mm / units_per_mm, dots_per_mm / units_per_mm);
    for (const Mark& mark : marks) // Fills first, or they would cover half of a neighbour's rule.
        if (const QColor fill(mark.object->fill); fill.isValid())
            painter.fillRect(to_units.mapRect(mark.rect), fill);
    for (const Mark& mark : marks) {
        const QRectF rect = to_units.mapRect(mark.rect);
        const LayoutObject& object = *mark.object;
        const bool is_rule = object.OBJTYPE == LayoutObject::Line || object.OBJTYPE == LayoutObject::Box;
        const double pen = object.pen > 0 ? object.pen : is_rule && object.fill.isEmpty() ? 0.2 : 0;
        painter.setPen(QPen(Qt::black, pen * units_per_mm, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        if (pen > 0 && object.OBJTYPE == LayoutObject::Line)
            painter.drawLine(rect.topLeft(), rect.bottomRight());
        else if (pen > 0)
            painter.drawRect(rect);
        if (!mark.text.isEmpty())
            paint_text(painter, mark, rect, document.layout->font);
    }
    painter.restore();
}

void write_pdf(const Document& document, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.name());
    paint_document(writer, document);
    write_file(path, buffer.data());
}

void send_to_default_printer(const Document& document) {
    const QPrinterInfo usual = QPrinterInfo::defaultPrinter();
    if (usual.isNull())
        throw Error(Error::Device, "기본 프린터가 없습니다.", document.name() + " 인쇄");
    QPrinter printer(usual, QPrinter::HighResolution);
    printer.setDocName(document.name());
    printer.setFullPage(true);
    paint_document(printer, document);
}

} // namespace remicon
