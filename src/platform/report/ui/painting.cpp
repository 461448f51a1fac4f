#include "platform/report/ui/painting.h"

#include "platform/base/error.h"
#include "platform/system/files.h"
#include "platform/system/print_system.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>

namespace remicon {
namespace {

// Everything is drawn in fiftieths of a millimetre, so that whole-pixel fonts are fine enough on any device.
constexpr double units_per_mm = 50;
constexpr double mm_per_point = 25.4 / 72;

/// Some fonts, the Nanum ones among them, give the control characters the glyph of the blank, and a PDF names each
/// glyph after the lowest character that has it: a text extractor would read every blank as U+0001. The blanks are
/// therefore set in a font whose blank is a glyph of its own. They leave no ink, so nothing on the sheet moves.
bool has_own_blank(const QRawFont& font) {
    const auto glyph_of = [&](char16_t character) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString(QChar(character)));
        return glyphs.isEmpty() ? 0 : glyphs.front();
    };
    const quint32 blank = glyph_of(u' ');
    for (char16_t control = 1; blank != 0 && control < u' '; ++control)
        if (glyph_of(control) == blank)
            return false;
    return blank != 0;
}

/// Empty when no font at hand has one.
const QString& blanks_family() {
    static const QString family = [] {
        QStringList families = QFontDatabase::families();
        families.prepend("NanumBarunGothic"); // Comes with the Nanum fonts.
        for (const QString& each : families) {
            QFont font(each);
            font.setPixelSize(100);
            if (const QRawFont raw = QRawFont::fromFont(font); raw.isValid() && has_own_blank(raw))
                return raw.familyName();
        }
        return QString();
    }();
    return family;
}

struct Blanks {
    quint32 own_glyph = 0; ///< The blank of the text's font.
    QRawFont font;
    quint32 glyph = 0;
};

/// The font that sets the blanks of `text_font`, as wide as its own blanks.
std::optional<Blanks> blanks_for(const QRawFont& text_font) {
    const QList<quint32> own = text_font.glyphIndexesForString(" ");
    if (own.value(0) == 0 || has_own_blank(text_font) || blanks_family().isEmpty())
        return std::nullopt;
    QFont font(blanks_family());
    font.setPixelSize(100);
    QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyph = raw.glyphIndexesForString(" ");
    const double width = raw.advancesForGlyphIndexes(glyph).value(0).x();
    if (glyph.value(0) == 0 || width <= 0)
        return std::nullopt;
    raw.setPixelSize(100 * text_font.advancesForGlyphIndexes(own).value(0).x() / width);
    return Blanks{own.front(), raw, glyph.front()};
}

void draw_glyphs(QPainter& painter, const QGlyphRun& run, QPointF origin) {
    const std::optional<Blanks> blanks = blanks_for(run.rawFont());
    if (!blanks)
        return painter.drawGlyphRun(origin, run);
    QGlyphRun inked = run, spaced;
    QList<quint32> inked_glyphs, spaced_glyphs;
    QList<QPointF> inked_positions, spaced_positions;
    for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i) {
        const bool is_blank = run.glyphIndexes()[i] == blanks->own_glyph;
        (is_blank ? spaced_glyphs : inked_glyphs) << (is_blank ? blanks->glyph : run.glyphIndexes()[i]);
        (is_blank ? spaced_positions : inked_positions) << run.positions()[i];
    }
    inked.setGlyphIndexes(inked_glyphs);
    inked.setPositions(inked_positions);
    spaced.setRawFont(blanks->font);
    spaced.setGlyphIndexes(spaced_glyphs);
    spaced.setPositions(spaced_positions);
    if (!inked_glyphs.isEmpty())
        painter.drawGlyphRun(origin, inked);
    if (!spaced_glyphs.isEmpty())
        painter.drawGlyphRun(origin, spaced);
}

/// Places the lines as QPainter::drawText does in a rectangle: centred from top to bottom, never wrapped.
void draw_text(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, QString text) {
    QTextLayout layout(text.replace(u'\n', QChar::LineSeparator), painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(painter.font(), painter.device()).leading();
    double height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height = std::ceil(height + leading);
        const double width = line.horizontalAdvance();
        const double x = alignment & Qt::AlignRight     ? rect.width() - width
                         : alignment & Qt::AlignHCenter ? (rect.width() - width) / 2
                                                        : 0;
        line.setPosition({x, height});
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    const QPointF origin = rect.topLeft() + QPointF(0, (rect.height() - height) / 2);
    for (const QGlyphRun& run : layout.glyphRuns())
        draw_glyphs(painter, run, origin);
}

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
    const Qt::Alignment horizontal = object.align == "center" ? Qt::AlignHCenter
                                     : right                  ? Qt::AlignRight
                                                              : Qt::AlignLeft;
    painter.setFont(font);
    painter.setPen(Qt::black);
    draw_text(painter, rect, horizontal, mark.text);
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

namespace {

QByteArray pdf_of(const Document& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(document.name());
    paint_document(writer, document);
    return buffer.data();
}

} // namespace

void write_pdf(const Document& document, const QString& path) {
    write_file(path, pdf_of(document));
}

Printed send_to_default_printer(const Document& document) {
    // Printing through Qt's own print engine would count a job that the print system refused as printed.
    const QSizeF size = document.sheet_size();
    const PrintJob job = print_on_default_printer(pdf_of(document), document.name(), size.width(), size.height());
    return {"기본 프린터 " + job.printer, job.waiting};
}

} // namespace remicon
