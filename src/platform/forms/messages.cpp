/*
 * Shows a message or a question in a modal box and turns the button pressed into the caller's
 * answer. Each of the four functions at the end builds a MessageBox on the stack and hands it to
 * run_modal. For a long part, set_long_part must come before that: it replaces the text label by a
 * small grid with a scrolling box, which showEvent then sizes to the screen.
 */
#include "platform/forms/messages.h"

#include "platform/forms/form.h"
#include "platform/forms/look.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

namespace remicon {
namespace {

class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* from, QString text, const QString& title, remicon::Icon icon, StandardButtons buttons)
        : QMessageBox(dialog_parent(from)) {
        // Indexed by the value of remicon::Icon, so the order here must follow that enum.
        constexpr Icon icons[] = {NoIcon, Information, Question, Warning, Critical};
        setIcon(icons[static_cast<int>(icon)]);
        setWindowTitle(title.isEmpty() ? "레미콘 출하관리" : title);
        setTextFormat(Qt::PlainText);
        // set_long_part brings its part to the same line breaks; otherwise the search for it would
        // miss.
        setText(text.replace("\r\n", "\n").replace(u'\r', u'\n'));
        setStandardButtons(buttons);
        setDefaultButton(buttons.testFlag(Yes) ? Yes : Ok);
    }

    // While set, Escape and a close that comes from the window system are dropped; a close from
    // code still passes.
    bool must_be_answered = false;

    /// Shows `part` of the text, where its last occurrence stands, in a box that scrolls, unless it fits on a line.
    /// The text of the box stays whole, for whoever reads it through the accessibility tools.
    void set_long_part(QString part) {
        part.replace("\r\n", "\n").replace(u'\r', u'\n');
        const QString whole = text();
        const qsizetype at = part.isEmpty() ? -1 : whole.lastIndexOf(part);
        // This is the name Qt itself gives the label. Should the label or the grid not be found,
        // the box keeps its plain form with the whole text.
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        auto* grid = qobject_cast<QGridLayout*>(layout());
        if (at < 0 || !label || !grid || (!part.contains(u'\n') && fontMetrics().horizontalAdvance(part) < 480))
            return;
        const QString before = whole.left(at), after = whole.mid(at + part.size());
        // For "A\nB: x\nC" with the part "x", `before` is "A\nB: " and line_start 2. That gives
        // "A" above, "B: " as the caption beside the box and "C" below, without the line breaks
        // between them. With no break before the part, line_start is 0.
        const qsizetype line_start = before.lastIndexOf(u'\n') + 1;
        const auto plain = [&](const QString& text, const QString& name, bool wraps = true) {
            auto* shown = new QLabel(text);
            shown->setObjectName(name);
            shown->setTextFormat(Qt::PlainText);
            shown->setTextInteractionFlags(label->textInteractionFlags());
            shown->setWordWrap(wraps); // A driver's message may run to a paragraph.
            shown->setVisible(!text.isEmpty());
            return shown;
        };
        m_part = new QTextEdit;
        m_part->setObjectName("long_part");
        m_part->setReadOnly(true);
        m_part->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        m_part->setFocusPolicy(Qt::TabFocus);
        m_part->setLineWrapMode(QTextEdit::WidgetWidth);
        m_part->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_part->setPlainText(part);
        QPalette palette = m_part->palette();
        palette.setColor(QPalette::Base, colours::shown_only);
        m_part->setPalette(palette);
        m_part->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

        auto* content = new QWidget;
        auto* lines = new QGridLayout(content);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setVerticalSpacing(2);
        // left() with a negative count would return the whole string, so a part on the first line
        // needs the lower bound of 0.
        lines->addWidget(plain(before.left(std::max<qsizetype>(line_start - 1, 0)), "before"), 0, 0, 1, 2);
        lines->addWidget(plain(before.mid(line_start), "caption", false), 1, 0, Qt::AlignTop);
        lines->addWidget(m_part, 1, 1);
        lines->addWidget(plain(after.startsWith(u'\n') ? after.mid(1) : after, "after"), 2, 0, 1, 2);
        lines->setColumnStretch(1, 1);
        // replaceWidget hands back the label's old layout item, which then belongs to the caller;
        // deleting it does not delete the label.
        delete grid->replaceWidget(label, content); // The label stays, hidden, for its text.
        label->hide();
    }

protected:
    // The part gets its size first, because QMessageBox lays the box out in its own showEvent.
    void showEvent(QShowEvent* event) override {
        if (m_part)
            fit_part();
        QMessageBox::showEvent(event);
        if (m_part) { // Placed before it took its size.
            const QRect room = screen()->availableGeometry();
            const QRect frame = frameGeometry();
            // On a screen from 0 to 999, a frame 600 wide may start at 400 at most, so one at 500
            // moves 100 to the left. For a frame larger than the screen the inner max keeps the
            // upper bound from falling below the lower, as std::clamp requires, and the top left
            // corner stays visible.
            move(pos() +
                 QPoint(std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() - frame.width() + 1)) -
                            frame.x(),
                        std::clamp(frame.y(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1)) -
                            frame.y()));
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!must_be_answered || event->key() != Qt::Key_Escape)
            QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (must_be_answered && event->spontaneous())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    /// As tall as the part needs, as long as the whole box stays on the screen.
    void fit_part() {
        // The parent's screen counts, as the box itself has not been shown yet.
        const QRect room = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
        // A screen 1920 wide gives 620, one 800 wide gives 540, and a very narrow one 240.
        const int width = std::clamp(room.width() - 260, 240, 620);
        // Laid out apart: the box's own document follows the box's present width.
        QTextDocument document;
        document.setDefaultFont(m_part->font());
        document.setDocumentMargin(m_part->document()->documentMargin());
        document.setDefaultTextOption(m_part->document()->defaultTextOption());
        document.setPlainText(m_part->toPlainText());
        const int frame = 2 * m_part->frameWidth();
        // Room for the scroll bar is taken off even if none appears, so the height still suffices
        // when it does.
        document.setTextWidth(width - frame - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_part));
        const int needed = static_cast<int>(std::ceil(document.size().height())) + frame;
        // The other lines, the buttons, the margins and a title bar.
        const int others = fontMetrics().lineSpacing() * int(text().count(u'\n') - m_part->toPlainText().count(u'\n'));
        // With 768 pixels of height and five other lines of 16, the part may take 768 - 80 - 150 =
        // 538 and scrolls beyond that. It never gets less than three lines.
        const int most = std::max(room.height() - others - 150, 3 * fontMetrics().lineSpacing());
        m_part->setFixedSize(width, std::min(needed, most));
    }

    QTextEdit* m_part = nullptr;
};

} // namespace

void tell(QWidget* from, const QString& text, const QString& title, Icon icon, const QString& long_part) {
    MessageBox box(from, text, title, icon, QMessageBox::Ok);
    box.set_long_part(long_part);
    run_modal(box);
}

bool ask(QWidget* from, const QString& text, const QString& title, Icon icon) {
    MessageBox box(from, text, title, icon, QMessageBox::Yes | QMessageBox::No);
    return run_modal(box) == QMessageBox::Yes;
}

Answer ask_or_cancel(QWidget* from, const QString& text, const QString& title, Icon icon) {
    MessageBox box(from, text, title, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const int button = run_modal(box);
    // Whatever is neither Yes nor No counts as Cancel.
    return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool insist(QWidget* from, const QString& text, const QString& title, Icon icon, const QString& long_part) {
    MessageBox box(from, text, title, icon, QMessageBox::Yes | QMessageBox::No);
    box.must_be_answered = true;
    box.set_long_part(long_part);
    // Only No returns false; every other result counts as Yes, the reverse of `ask`.
    return run_modal(box) != QMessageBox::No;
}

} // namespace remicon
