/*
 * Shows one sheet of the draft's proof and turns mouse and arrow keys into changes of the selected
 * object's rectangle. A change goes through displace() to the draft, whose `changed` signal leads
 * back to refresh(), which takes a new proof, scales it and picks the sheet to show. Positions are
 * millimetres in the draft and pixels on the widget, with m_dots_per_mm between them.
 */
#include "tools/ui/layout_canvas.h"

#include "platform/base/guard.h"
#include "platform/forms/focus.h"
#include "platform/report/ui/painting.h"

#include <QPainter>
#include <QScrollBar>

namespace remicon {
namespace {

constexpr double key_step = 0.5, fine_step = 0.1; // Millimetres.
constexpr double reach = 3;                       // Pixels beside an object, or a line, that still hit it.

// A square of 8 pixels centred on the lower right corner, so it can be grabbed from outside the
// object too.
QRectF handle_of(const QRectF& rect) {
    return {rect.bottomRight() - QPointF(4, 4), QSizeF(8, 8)};
}

} // namespace

LayoutCanvas::LayoutCanvas(LayoutDraft& draft, QScrollArea* desk) : m_draft(draft), m_desk(desk) {
    setObjectName("page");
    setFocusPolicy(Qt::StrongFocus);
    desk->setWidget(this);
    desk->setFocusPolicy(Qt::NoFocus);
    desk->setAlignment(Qt::AlignCenter);
    desk->setBackgroundRole(QPalette::Dark);
    refresh();
    // Installed after the first refresh(), because fit() divides by the sheet width of a proof
    // that must exist by then.
    desk->installEventFilter(this);
    draft.changed.on(this, [this] { refresh(); });
}

void LayoutCanvas::set_zoom(double zoom) {
    m_zoom = zoom;
    refresh();
}

void LayoutCanvas::refresh() {
    m_proof = m_draft.proof();
    // Comes before selection_on() is asked, as that converts the marks with the new scale.
    fit();
    const int sheets = static_cast<int>(m_proof.sheets.size());
    m_sheet = std::min(m_sheet, sheets - 1);
    // The present sheet stays if the selected object is on it; otherwise the first sheet that has
    // the object is taken. With the object on sheets 0 and 2, sheet 2 stays and sheet 1 gives way
    // to 0. An object found nowhere changes nothing.
    for (int sheet = 0; sheet < sheets && selection_on(m_sheet).empty(); ++sheet)
        m_sheet = selection_on(sheet).empty() ? m_sheet : sheet;
    if (const std::vector<QRectF> marks = selection_on(m_sheet); !marks.empty() && !m_drag)
        m_desk->ensureVisible(qRound(marks.front().center().x()), qRound(marks.front().center().y()));
    update();
}

void LayoutCanvas::fit() {
    // The scroll bar's width is taken off whether it shows or not, so its coming and going does
    // not change the scale. With 840 pixels of room, a sheet 210 mm wide and zoom 2, there are 8
    // pixels per mm.
    const int room = m_desk->width() - m_desk->verticalScrollBar()->sizeHint().width() - 12;
    m_dots_per_mm = m_zoom * std::max(room, 100) / m_proof.sheet_size().width();
    setFixedSize((m_proof.sheet_size() * m_dots_per_mm).toSize());
}

bool LayoutCanvas::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize)
        fit();
    if (event->type() != QEvent::KeyPress)
        return false;
    // Returning true keeps the key from the desk, and as the event is ignored, Qt passes it on to
    // the desk's parent.
    event->ignore(); // The page keys are the editor's; the desk would scroll by them.
    return true;
}

QRectF LayoutCanvas::in_pixels(const Mark& mark) const {
    return {mark.rect.topLeft() * m_dots_per_mm, mark.rect.size() * m_dots_per_mm};
}

std::vector<QRectF> LayoutCanvas::selection_on(int sheet) const {
    std::vector<QRectF> rects;
    for (const Mark& mark : m_proof.sheets[sheet])
        if (LayoutDraft::number_of(m_proof, mark) == m_draft.selected())
            rects.push_back(in_pixels(mark));
    return rects;
}

void LayoutCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(190, 205, 225), 1, Qt::DotLine)); // An empty field must be found too.
    for (const Mark& mark : m_proof.sheets[m_sheet])
        painter.drawRect(in_pixels(mark));
    // Drawn over the dotted outlines and under the selection frame, which thus stays visible on
    // any content.
    paint_sheet(painter, m_proof, m_sheet, m_dots_per_mm);

    const QColor colour = hasFocus() ? QColor(220, 60, 20) : palette().highlight().color();
    painter.setPen(QPen(colour, 2));
    for (const QRectF& selected : selection_on(m_sheet)) {
        painter.drawRect(selected);
        painter.fillRect(handle_of(selected), colour);
    }
}

void LayoutCanvas::mousePressEvent(QMouseEvent* event) {
    focus(this);
    // A text box whose value is refused keeps the focus; the press then does nothing, so that the
    // typing is not lost to a new selection.
    if (event->button() != Qt::LeftButton || focused_control(this) != this)
        return;
    const QPointF point = event->position();
    const bool on_handle =
        std::ranges::any_of(selection_on(m_sheet), [&](const QRectF& each) { return handle_of(each).contains(point); });
    // Of the objects under the pointer: one that it is inside of, and of those the smallest.
    int picked = on_handle ? m_draft.selected() : -1;
    std::pair best{true, std::numeric_limits<double>::max()};
    for (const Mark& mark : m_proof.sheets[m_sheet]) {
        const QRectF exact = in_pixels(mark), near = exact.adjusted(-reach, -reach, reach, reach);
        // The lower rank wins, and false sorts before true. Inside a box of 200 by 100 and 2
        // pixels from a line of 100 by 0, the line wins with 106 * 6 = 636 against 206 * 106. An
        // empty rectangle counts as hit from inside, since no point can lie in it.
        const std::pair rank{!exact.isEmpty() && !exact.contains(point), near.width() * near.height()};
        if (!on_handle && near.contains(point) && rank < best) {
            best = rank;
            picked = LayoutDraft::number_of(m_proof, mark);
        }
    }
    if (picked < 0)
        return;
    guard(this, [&] {
        m_drag = Drag{point, {}, on_handle}; // From now on the sheet does not scroll under the pointer.
        m_draft.select(picked);
        m_drag->rect = m_draft.object()->rect;
    });
}

void LayoutCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!m_drag)
        return;
    // Measured from the first press and applied to the rectangle of that moment, so rounding does
    // not add up over many moves. At 8 pixels per mm, 9 pixels are 1.125 mm and become 1.1.
    const QPointF pixels = event->position() - m_drag->grabbed;
    m_drag->has_begun |= pixels.manhattanLength() > reach; // A click that trembles moves nothing.
    if (m_drag->has_begun)
        displace(m_drag->rect, QPointF((pixels / m_dots_per_mm / fine_step).toPoint()) * fine_step, m_drag->resizes);
}

void LayoutCanvas::mouseReleaseEvent(QMouseEvent*) {
    m_drag.reset();
}

void LayoutCanvas::keyPressEvent(QKeyEvent* event) {
    static const std::map<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    const auto direction = directions.find(event->key());
    const std::optional<LayoutObject> object = m_draft.object();
    // Other keys, and arrows with nothing selected, are left to the parent widgets.
    if (direction == directions.end() || !object)
        return event->ignore();
    const double step = event->modifiers().testFlag(Qt::ControlModifier) ? fine_step : key_step;
    displace(object->rect, direction->second * step, event->modifiers().testFlag(Qt::ShiftModifier));
}

void LayoutCanvas::displace(QRectF rect, QPointF millimetres, bool resizes) {
    // The upper left corner stays, and neither side goes below zero.
    if (resizes)
        rect.setSize((rect.size() + QSizeF(millimetres.x(), millimetres.y())).expandedTo({0, 0}));
    else
        rect.translate(millimetres);
    // A refused change also ends the drag, or each further mouse move would try it again.
    if (!guard(this, [&] { m_draft.change_object([&](LayoutObject& object) { object.rect = rect; }); }))
        m_drag.reset();
}

} // namespace remicon
