/*
 * Shows a document sheet by sheet in a scrolling window and prints it on request. Buttons and keys
 * lead to turn_to, which sets the number that Sheet paints, or to print, which hands the whole
 * document to the callback given at construction. The document is held by reference and must
 * outlive the window.
 */
#include "platform/report/ui/preview_window.h"

#include "platform/base/guard.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/report/ui/painting.h"

#include <QPainter>
#include <QScrollArea>

namespace remicon {

class PreviewWindow::Sheet : public QWidget {
public:
    explicit Sheet(const Document& document) : m_document(document) {
        setFixedSize((document.sheet_size() * dots_per_mm()).toSize());
    }

    // Counted from 0. turn_to keeps it within the document, which paint_sheet relies on when it
    // looks the sheet up.
    int number = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        paint_sheet(painter, m_document, number, dots_per_mm());
    }

private:
    // At most 4.3 dots per millimetre, and less where the sheet would be wider than 950 pixels. A
    // sheet 210 mm wide takes 4.3 and becomes 903 pixels; one of 420 mm takes about 2.26.
    double dots_per_mm() const { return std::min(4.3, 950 / m_document.sheet_size().width()); }

    const Document& m_document;
};

PreviewWindow::PreviewWindow(QWidget* opener, const Document& document, Print printing)
    : Form(opener, "preview", "미리보기 - " + document.name()), m_document(document), m_print(std::move(printing)),
      m_sheet(new Sheet(document)) {
    auto* desk = new QScrollArea;
    // The scroll area becomes the owner of the sheet; m_sheet only points to it.
    desk->setWidget(m_sheet);
    desk->setAlignment(Qt::AlignCenter);
    desk->setBackgroundRole(QPalette::Dark);
    auto* previous = Button::with_icon("previous", "previous", "앞 쪽");
    auto* next = Button::with_icon("next", "next", "다음 쪽");
    auto* print_button = new Button("print", "인쇄");
    print_button->setIcon(icon("print"));
    print_button->setToolTip("인쇄 (Ctrl+P)");
    auto* close = new Button("close", "닫기");
    Down{Across{previous, m_position, next, stretch(), m_printed, print_button, close}, grow(desk)}.fill(this, 6);
    resize(1000, 690);
    allow_close_box();
    start_in(close);
    turn_to(0);

    // No check for the first or last sheet is needed here or below, as turn_to clamps the number.
    previous->pushed.on(this, [this] { turn_to(m_sheet->number - 1); });
    next->pushed.on(this, [this] { turn_to(m_sheet->number + 1); });
    print_button->pushed.on(this, [this] { print(); });
    close->pushed.on(this, [this] { accept(); });
    escaped.on(this, [this] { accept(); });
    key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_PageUp) || press.take(Qt::Key_PageDown))
            turn_to(m_sheet->number + (press.key == Qt::Key_PageUp ? -1 : 1));
        else if (press.take(Qt::Key_P, Qt::ControlModifier))
            print();
    });
}

// The document must have at least one sheet, as std::clamp needs a lower bound that is not above
// the upper. With three sheets, asking for index 3 stays at 2 and shows "3 / 3".
void PreviewWindow::turn_to(int sheet) {
    const int count = static_cast<int>(m_document.sheets.size());
    m_sheet->number = std::clamp(sheet, 0, count - 1);
    m_sheet->update();
    m_position->setText(QString("%1 / %2 쪽").arg(m_sheet->number + 1).arg(count));
}

void PreviewWindow::print() {
    m_printed->setText("인쇄 중...");
    set_text_colour(m_printed, colours::ink);
    // Paints the line at once: the call to m_print holds up the event loop, and the text would
    // otherwise appear only afterwards.
    m_printed->repaint();
    Printed job;
    // A failure is told in the error dialog; the line then says that nothing was printed.
    const bool printed = guard(this, [&] { job = m_print(m_document); });
    // A job can be taken and still wait in the print system. Its reason is then shown in red, like
    // a failure, in place of where the document went.
    const bool waits = printed && !job.waiting.isEmpty();
    m_printed->setText(!printed ? "인쇄하지 못했습니다." : waits ? job.waiting : "인쇄했습니다: " + job.place);
    set_text_colour(m_printed, printed && !waits ? colours::heading : QColor(Qt::red).darker(120));
}

} // namespace remicon
