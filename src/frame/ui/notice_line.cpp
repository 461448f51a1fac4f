#include "frame/ui/notice_line.h"

#include "platform/forms/look.h"

#include <QTimer>

namespace remicon {
namespace {

constexpr int padding = 8;
constexpr int widest_kept = 560; ///< Leaves the message line room for a panel's report.

} // namespace

NoticeLine::NoticeLine(StandingNotices& notices, int height) : m_notices(notices) {
    setObjectName("notices");
    setTextFormat(Qt::PlainText);
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    set_bold(this);
    setStyleSheet(
        QString("QLabel { background: #b3261e; color: white; border-radius: 2px; padding: 0 %1px; }").arg(padding));
    notices.changed.on(this, [this] { show_notices(); });
    hide();
    if (!notices.text().isEmpty()) // Once it has its place in the form; alone it would be a window.
        QTimer::singleShot(0, this, [this] { show_notices(); });
}

QSize NoticeLine::sizeHint() const {
    // Never more than the widest kept: a layout short of room takes it from every item alike, and would otherwise
    // squeeze the message line to nothing before this line gave up a pixel.
    const int frame = width() - contentsRect().width() + 2 * padding;
    return {std::min(fontMetrics().horizontalAdvance(toolTip()) + frame + 4, widest_kept), height()};
}

QSize NoticeLine::minimumSizeHint() const {
    return sizeHint();
}

void NoticeLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void NoticeLine::show_notices() {
    const QString text = m_notices.text();
    setToolTip(text);
    if (parentWidget())
        setVisible(!text.isEmpty());
    updateGeometry();
    fit();
}

void NoticeLine::fit() {
    setText(fontMetrics().elidedText(toolTip(), Qt::ElideRight, contentsRect().width() - 2 * padding));
}

} // namespace remicon
