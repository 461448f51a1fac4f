#include "platform/forms/whole_text.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

namespace remicon {

QFont narrowed_to_fit(QFont font, const QString& text, int pixels) {
    font.setStretch(QFont::AnyStretch);
    const int needed = QFontMetrics(font).horizontalAdvance(text);
    if (needed <= pixels || pixels <= 0)
        return font;
    // Hinting keeps the advances from shrinking in exact proportion, so narrow on until the text fits.
    for (int stretch = 100 * pixels / needed; stretch > 1; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= pixels)
            break;
    }
    return font;
}

void WholeTextCells::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!m_applies(index.column()) || !option->widget)
        return;
    // The style keeps this margin on either side of a cell's text.
    const int margin = option->widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option->widget) + 1;
    option->font = narrowed_to_fit(option->font, option->text, option->rect.width() - 2 * margin);
    option->fontMetrics = QFontMetrics(option->font);
}

} // namespace remicon
