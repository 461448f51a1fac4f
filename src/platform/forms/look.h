#pragma once

#include <QColor>
#include <QIcon>

class QApplication;
class QWidget;

namespace remicon {

/// Style, font, palette and Korean button texts. Once per program.
void apply_look(QApplication& application);

/// One of platform/forms/icons, without ".svg".
QIcon icon(const QString& name);

void set_bold(QWidget* widget, int pixel_size = 0);
void set_text_colour(QWidget* widget, QColor colour);

namespace colours {
inline constexpr QColor ink{24, 32, 42};
inline constexpr QColor heading{39, 66, 95};
inline constexpr QColor white{255, 255, 255};
inline constexpr QColor cyan{0, 255, 255};
inline constexpr QColor light_cyan{224, 255, 255};
inline constexpr QColor gold{240, 208, 48};
inline constexpr QColor blue{40, 148, 255};
inline constexpr QColor focused{255, 250, 205};
inline constexpr QColor shown_only{244, 246, 249};
} // namespace colours

} // namespace remicon
