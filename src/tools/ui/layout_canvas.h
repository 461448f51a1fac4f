#pragma once

#include "tools/layout_draft.h"

#include <QScrollArea>

namespace remicon {

/// The sheet of a draft on which its selected object lies. Objects are picked and moved with the mouse and the keys.
class LayoutCanvas : public QWidget {
public:
    /// Becomes the content of `desk`.
    LayoutCanvas(LayoutDraft& draft, QScrollArea* desk);

    /// 1 fits the sheet's width to the desk.
    void set_zoom(double zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Drag {
        QPointF grabbed; ///< In pixels.
        QRectF rect;     ///< The object's, at that moment.
        bool resizes;
        bool has_begun = false;
    };

    void refresh();
    void fit();
    QRectF in_pixels(const Mark& mark) const;
    /// The marks of the selected object on a sheet: one per time that its band is printed.
    std::vector<QRectF> selection_on(int sheet) const;
    /// Moves the selected object from `rect`, or its lower right corner.
    void displace(QRectF rect, QPointF millimetres, bool resizes);

    LayoutDraft& m_draft;
    QScrollArea* m_desk;
    Document m_proof;
    int m_sheet = 0;
    double m_zoom = 1;
    double m_dots_per_mm = 1;
    std::optional<Drag> m_drag;
};

} // namespace remicon
