/*
 * Drives the program's windows as a user would: it types, clicks, reads what is shown and answers
 * dialogs. Dialogs holds a queue of announced dialogs. A filter on the application sees each modal
 * dialog open, and attend compares it with the front of the queue and runs its work inside the
 * dialog's own event loop. Tests must therefore announce a dialog before the action that opens it.
 * The input helpers let pending events run first, so they act on the window that really has the
 * focus.
 */
#include "support/desk.h"

#include "platform/text/codepage.h"

#include <QHeaderView>
#include <QTest>

namespace remicon {
namespace {

QString describe(const QDialog& dialog) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return box ? "[" + box->windowTitle() + "] " + box->text() : "form " + dialog.objectName();
}

void settle() {
    for (int round = 0; round < 3; ++round) // A window's activation takes more than one.
        QCoreApplication::processEvents();
}

QWidget* keyboard() {
    settle();
    QWidget* widget = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!widget)
        throw std::runtime_error("no window has the keyboard");
    return widget;
}

// Returns nothing because ASSERT_TRUE leaves the function with a plain return; a hidden widget is
// reported and not clicked.
void click_at(QWidget* widget, QPoint point, Click kind) {
    settle();
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not shown";
    QTest::mouseClick(widget, kind == Click::Right ? Qt::RightButton : Qt::LeftButton, {}, point);
    if (kind == Click::Double)
        QTest::mouseDClick(widget, Qt::LeftButton, {}, point);
    settle();
}

} // namespace

Dialogs::Dialogs() {
    qApp->installEventFilter(this);
}

// An announced dialog that never came is a failure too, so the queue must be empty when the test
// ends.
Dialogs::~Dialogs() {
    for (const Expected& each : m_expected)
        ADD_FAILURE() << "this dialog never opened: " << each.what.toStdString();
}

Dialogs& Dialogs::box(const QString& text, QMessageBox::StandardButton answer, Meanwhile meanwhile) {
    const auto matches = [=](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        return box && box->text().contains(text) && box->button(answer);
    };
    // The cast relies on the match, which has already established that this is a message box with
    // the answer button.
    const auto work = [=](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        if (meanwhile)
            meanwhile(box);
        box.button(answer)->click();
    };
    announce({text, matches, work});
    return *this;
}

Dialogs& Dialogs::error(const QString& text) {
    return yes(text, [](QMessageBox& box) { EXPECT_EQ(box.windowTitle(), "에러 발생"); });
}

Dialogs& Dialogs::form(const QString& name, std::function<void(QWidget&)> work) {
    const auto matches = [=](QDialog& dialog) { return dialog.objectName().compare(name, Qt::CaseInsensitive) == 0; };
    announce({"form " + name, matches, work});
    return *this;
}

// Dialogs announced while another is being worked on go before those that were already waiting.
// With B and C waiting, m_deferred is 2, and announcing D and then E gives D, E, B, C. The min
// covers waiting dialogs that have opened in the meantime, so the position cannot fall before the
// start.
void Dialogs::announce(Expected expected) {
    m_deferred = std::min(m_deferred, m_expected.size());
    m_expected.insert(m_expected.end() - static_cast<std::ptrdiff_t>(m_deferred), std::move(expected));
}

bool Dialogs::eventFilter(QObject* watched, QEvent* event) {
    if (auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        dialog && dialog->isModal())
        QTimer::singleShot(1, dialog, [this, dialog] { attend(dialog); });
    return false;
}

void Dialogs::attend(QDialog* opened) {
    // The work may destroy the dialog, in which case this pointer becomes null.
    const QPointer<QDialog> dialog = opened;
    // A form's own opening may have put a message box over it, which comes first.
    if (QApplication::activeModalWidget() != dialog) {
        if (dialog->isVisible())
            QTimer::singleShot(1, dialog, [this, opened] { attend(opened); });
        return;
    }
    settle();
    if (m_expected.empty() || !m_expected.front().matches(*dialog)) {
        ADD_FAILURE() << "unexpected: " << describe(*dialog).toStdString();
    } else {
        const Expected expected = m_expected.front();
        // Taken off before the work runs, because a dialog opened by that work comes back into
        // attend and looks at the front itself.
        m_expected.pop_front();
        const std::size_t outer = std::exchange(m_deferred, m_expected.size());
        if (const std::optional<Error> error = failure_of([&] { expected.work(*dialog); }))
            ADD_FAILURE() << error->what();
        m_deferred = outer;
        if (dialog && dialog->isVisible())
            ADD_FAILURE() << "still open: " << describe(*dialog).toStdString();
    }
    if (dialog && dialog->isVisible())
        dialog->QDialog::done(QDialog::Rejected);
}

QString shown(QObject* within, const QString& name) {
    QWidget* widget = find(within, name);
    if (const auto* box = qobject_cast<QLineEdit*>(widget))
        return trim_right(box->displayText());
    // A widget without a "text" property reads as an empty string.
    return trim_right(widget->property(qobject_cast<QComboBox*>(widget) ? "currentText" : "text").toString());
}

QStringList shown_rows(const QTableView* grid, const std::vector<int>& columns) {
    const QAbstractItemModel* model = grid->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int at = 0; at < (columns.empty() ? model->columnCount() : std::ssize(columns)); ++at)
            cells << model->index(row, columns.empty() ? at : columns[at]).data().toString();
        lines << cells.join(u'|');
    }
    return lines;
}

QString focused() {
    return keyboard()->objectName();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(keyboard(), key, modifiers);
    settle();
}

void type(const QString& text) {
    // Asks for the keyboard at each character, so the text follows the focus: after a newline that
    // moves to the next box, the rest is typed there.
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar each = text[at];
        if (each.isHighSurrogate() && at + 1 < text.size()) { // One character, as an input method delivers it.
            QInputMethodEvent event;
            // The increment skips the second half of the surrogate pair, which has gone out with
            // the first.
            event.setCommitString(text.mid(at++, 2));
            QApplication::sendEvent(keyboard(), &event);
        } else if (each == u'\n' || each == u'\t') {
            press(each == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
        } else if (each.unicode() < 0x80) {
            QTest::keyClick(keyboard(), each.toLatin1());
        } else { // As an input method delivers it.
            QInputMethodEvent event;
            event.setCommitString(each);
            QApplication::sendEvent(keyboard(), &event);
        }
    }
}

void type_into(QObject* within, const QString& name, const QString& text) {
    settle();
    auto* box = find<QLineEdit>(within, name);
    focus(box);
    box->selectAll();
    // Deletes the selected old text, so an empty new text leaves the box empty.
    press(Qt::Key_Backspace);
    type(text);
}

void click(QWidget* widget, Click kind) {
    // Check boxes and radio buttons are clicked near the left edge, since the centre of a wide one
    // can lie beyond its label, where a click does nothing.
    const bool has_indicator = qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QPushButton*>(widget);
    click_at(widget, has_indicator ? QPoint(8, widget->height() / 2) : widget->rect().center(), kind);
}

void click_cell(QTableView* grid, int row, int column, Click kind) {
    const QModelIndex index = grid->model()->index(row, column);
    // Scrolls first, because the rectangle is measured against the visible part of the grid.
    grid->scrollTo(index);
    click_at(grid->viewport(), grid->visualRect(index).center(), kind);
}

void click_header(QTableView* grid, int column, Click kind) {
    const QHeaderView* header = grid->horizontalHeader();
    click_at(header->viewport(), {header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 8}, kind);
}

bool wait_until(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, 10'000);
}

void save_picture(QWidget* screen, const QString& name) {
    settle();
    EXPECT_TRUE(screen->window()->grab().save(screens_path(name + ".png")));
}

} // namespace remicon
