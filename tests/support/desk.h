#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/text_box.h"
#include "support/testing.h"

#include <QMessageBox>

#include <deque>

// The operator's hands and eyes: real key and mouse events to real widgets, and answers to real dialogs.
namespace remicon {

/// Says in advance, in order, which dialogs will open and what the operator does in each. Any other dialog, and
/// one that never came, fails the test. Create it before the station.
class Dialogs : public QObject {
public:
    Dialogs();
    ~Dialogs() override;

    // A message box whose text holds `text`. `meanwhile` runs while it is open.
    using Meanwhile = std::function<void(QMessageBox&)>;
    Dialogs& ok(const QString& text, Meanwhile meanwhile = {}) { return box(text, QMessageBox::Ok, meanwhile); }
    Dialogs& yes(const QString& text, Meanwhile meanwhile = {}) { return box(text, QMessageBox::Yes, meanwhile); }
    Dialogs& no(const QString& text, Meanwhile meanwhile = {}) { return box(text, QMessageBox::No, meanwhile); }
    Dialogs& box(const QString& text, QMessageBox::StandardButton answer, Meanwhile meanwhile = {});
    /// The error dialog, holding `text`; the operator goes on.
    Dialogs& error(const QString& text);
    /// A modal form of this object name. `work` must close it; dialogs that `work` announces come first.
    Dialogs& form(const QString& name, std::function<void(QWidget& form)> work);

    bool all_seen() const { return m_expected.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expected {
        QString what;
        std::function<bool(QDialog&)> matches;
        std::function<void(QDialog&)> work;
    };
    void announce(Expected expected);
    void attend(QDialog* dialog);

    std::deque<Expected> m_expected;
    std::size_t m_deferred = 0; ///< How many at the back were announced outside the dialog that is being worked.
};

/// The control of this object name, in any letter case.
template <typename T = QWidget>
T* find(QObject* within, const QString& name) {
    for (QObject* child : within->findChildren<QObject*>())
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            if (auto* found = dynamic_cast<T*>(child))
                return found;
    throw std::runtime_error("no control named " + name.toStdString());
}

/// What a box, label, button or list shows, without trailing blanks.
QString shown(QObject* within, const QString& name);
/// One line "a|b|c" per row: these columns, or all.
QStringList shown_rows(const QTableView* grid, const std::vector<int>& columns = {});
/// The object name of the control that has the keyboard.
QString focused();

// Keys go to whatever has the keyboard. In a text, "\n" is Enter and "\t" is Tab.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const QString& text);
/// Puts the focus into a box and types over its content.
void type_into(QObject* within, const QString& name, const QString& text);

enum class Click { Left, Right, Double };
void click(QWidget* widget, Click kind = Click::Left);
void click_cell(QTableView* grid, int row, int column, Click kind = Click::Left);
void click_header(QTableView* grid, int column, Click kind = Click::Left);

/// Runs the event loop until the condition holds; false after ten seconds.
bool wait_until(const std::function<bool()>& condition);
/// Leaves build/screens/NAME.png.
void save_picture(QWidget* screen, const QString& name);

} // namespace remicon
