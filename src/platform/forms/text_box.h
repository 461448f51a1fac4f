#pragma once

#include "platform/forms/focus.h"
#include "platform/table/cursor.h"

#include <QLineEdit>

namespace remicon {

/// A text box for one value. It takes only what its field and mask can hold, so nothing is cut or changed later;
/// only a character that the plant's code page lacks is taken, to be refused when the text is stored (`storable`).
/// Enter, Tab and the up and down arrows move through the form. Its events are guarded.
class TextBox : public QLineEdit, public Control {
public:
    /// `field` gives the type and the size; the box is as wide as its content can be, unless told otherwise.
    TextBox(const QString& name, const Field& field, const Mask& mask = {});
    /// A text of up to `bytes` bytes.
    TextBox(const QString& name, int bytes, const Mask& mask = {}) : TextBox(name, Text{"text", bytes}, mask) {}

    // For use in a chain after `new`.
    /// Takes no typing and no tab stop.
    TextBox* shown_only();
    /// Disabled, yet as legible as any other: for totals and message lines.
    TextBox* display();
    TextBox* wide(int pixels);
    /// Takes the spare width of its line.
    TextBox* stretching();
    /// Shows the whole of a read-only text, narrowing its letters where it would not fit.
    TextBox* whole_text();
    TextBox* tip(const QString& text);
    TextBox* coloured(QColor with_focus, QColor without);
    /// Shows the field of the cursor's current row, and stores an edit when the box is left.
    TextBox* bound_to(Cursor& cursor);

    void set_mask(const Mask& mask);
    /// The typed value; blank while the text is no value (a date that is none).
    Value value() const;
    void set_value(const Value& value);
    /// Without trailing blanks.
    QString string() const;
    void set_string(const QString& text) { set_value(text); }
    Decimal number() const;
    int whole() const { return static_cast<int>(number().whole()); }
    void set_number(Decimal number) { set_value(number); }
    QDate date() const;
    void set_blank() { set_value(m_field.blank()); }
    /// Shows nothing, and holds the field's blank: an emptied number box counts as 0.
    void set_empty();
    /// Whether the operator has changed the text since the program last set it.
    bool is_edited() const { return content() != m_set_text; }
    /// Stores a bound box's edit now. False when the text is no value or the table refused it; that has been shown.
    bool commit();
    /// Whether the typed text can be stored. A character that the plant's code page lacks is taken while typing, so
    /// that nothing typed is lost, but not stored: this says which, and selects the first for correcting.
    bool storable();

    Event<> entered;
    Event<> left;
    Event<KeyPress&> key_pressed;
    Event<> clicked;
    Event<> double_clicked; ///< Follows a `clicked`.
    Event<> right_clicked;

    void enter() override;
    bool leave() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Validator;
    /// With a mask's blanks and literals; otherwise as it is held, a memo's line breaks included.
    QString content() const { return inputMask().isEmpty() ? text() : displayText(); }
    bool takes(QString& typed) const;
    void show_bound_value();
    void paint_background();
    void fit_whole_text();

    Field m_field;
    Mask m_mask;
    Value m_set_value;
    QString m_set_text;
    QPointer<Cursor> m_cursor;
    std::optional<Key> m_shown_key; ///< Of the row that a bound box shows.
    QColor m_focus_colour;
    QColor m_idle_colour;
    int m_width = 0;
    bool m_in_double_click = false;
    bool m_shows_whole = false;
};

} // namespace remicon
