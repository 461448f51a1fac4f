#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace remicon {

/// Floats a panel over a form, outside its layout, so that showing it moves nothing else.
class Overlay : public QObject {
public:
    /// `place` turns the anchor's rectangle into the panel's, both in the form's coordinates.
    Overlay(QWidget* panel, QWidget* form, QWidget* anchor, std::function<QRect(QRect anchor)> place);

    /// Asks `place` again. Moves and resizes of the anchor, and showing the panel, do so by themselves.
    void update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_panel;
    QPointer<QWidget> m_anchor;
    std::function<QRect(QRect)> m_place;
};

} // namespace remicon
