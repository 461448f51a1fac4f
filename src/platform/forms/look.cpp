#include "platform/forms/look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTranslator>
#include <QWidget>

#include <QPainter>

namespace remicon {
namespace {

/// The most, in kilobytes, that drawn bevels and icons may hold in memory.
constexpr int pixmap_cache_kb = 2048;

/// A ring in the highlight colour, drawn over whatever the style drew, and never kept in its cache of drawings.
void draw_focus_ring(QPainter* painter, const QRect& rect, const QPalette& palette) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(palette.highlight(), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(1, 1, -1, -1));
    painter->restore();
}

bool has_focus(const QStyleOption* option) {
    return option->state.testFlag(QStyle::State_HasFocus) && option->state.testFlag(QStyle::State_Enabled);
}

/// Fusion, with a keyboard focus that can be seen from across the room. Fusion itself shows the focus only after the
/// Tab key, and then faintly, but our forms move it with Enter and from code as well.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) // Check boxes, option buttons and a grid's current cell.
            return draw_focus_ring(painter, option->rect, option->palette);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if ((element == PE_PanelButtonCommand || element == PE_FrameLineEdit) && has_focus(option))
            draw_focus_ring(painter, option->rect, option->palette);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // A grid or a text that has the keyboard, also when it has no current cell.
        if (element == CE_ShapedFrame && has_focus(option) && qobject_cast<const QAbstractScrollArea*>(widget))
            draw_focus_ring(painter, option->rect, option->palette);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if ((control == CC_ComboBox || control == CC_SpinBox || control == CC_ToolButton) && has_focus(option))
            draw_focus_ring(painter, option->rect, option->palette);
    }
};

} // namespace

void apply_look(QApplication& application) {
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle(new Style);
    // The style keeps the bevels that it draws under the widget's palette, and every new dialog has a palette of
    // its own, so the console's questions would fill the cache by a few kilobytes a load. A screen's worth is enough.
    QPixmapCache::setCacheLimit(pixmap_cache_kb);
    QFont font(QStringList{"NanumGothic", "Malgun Gothic"});
    font.setPixelSize(13);
    QApplication::setFont(font);

    QPalette palette(QColor(246, 247, 249), QColor(234, 238, 243));
    palette.setColor(QPalette::Highlight, QColor(31, 95, 170));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, colours::ink);
        palette.setColor(QPalette::Disabled, role, QColor(128, 136, 146));
    }
    QApplication::setPalette(palette);
    QApplication::setWindowIcon(icon("application"));
}

QIcon icon(const QString& name) {
    return QIcon(":/icons/" + name + ".svg");
}

void set_bold(QWidget* widget, int pixel_size) {
    QFont font = widget->font();
    font.setBold(true);
    if (pixel_size > 0)
        font.setPixelSize(pixel_size);
    widget->setFont(font);
}

void set_text_colour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace remicon
