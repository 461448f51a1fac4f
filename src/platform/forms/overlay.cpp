/*
 * Keeps a panel placed relative to an anchor widget by watching the events of both; as a child of
 * the panel, it is deleted with it.
 */
#include "platform/forms/overlay.h"

#include <QEvent>

namespace remicon {

Overlay::Overlay(QWidget* panel, QWidget* form, QWidget* anchor, std::function<QRect(QRect)> place)
    : QObject(panel), m_panel(panel), m_anchor(anchor), m_place(std::move(place)) {
    panel->setParent(form);
    panel->installEventFilter(this);
    // A move of a widget in between shifts the anchor within the form without an event for the
    // anchor itself.
    for (QWidget* each = anchor; each && each != form; each = each->parentWidget())
        each->installEventFilter(this);
}

void Overlay::update() {
    if (!m_anchor)
        return;
    m_panel->setGeometry(m_place({m_anchor->mapTo(m_panel->parentWidget(), QPoint()), m_anchor->size()}));
    m_panel->raise();
}

bool Overlay::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == m_panel ? event->type() == QEvent::Show : moved)
        update();
    return false;
}

} // namespace remicon
