#include "platform/forms/look.h"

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

/// Fusion, with a keyboard focus that can be seen from across the room.
class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->save();
        painter->setPen(QPen(option->palette.highlight(), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(1, 1, -1, -1));
        painter->restore();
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
