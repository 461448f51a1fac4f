/*
 * A line edit for one Field that checks text while it is typed and, when bound, stores it in the
 * current row of a Cursor. set_value is where a value becomes text, and m_set_value and m_set_text
 * remember what was last put there. Typing passes through Validator to takes; leave then runs
 * storable and commit before it raises `left`. A bound box follows its cursor through
 * show_bound_value, which also notes the key of the row that commit will write to.
 */
#include "platform/forms/text_box.h"

#include "platform/base/guard.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/forms/typing.h"
#include "platform/forms/whole_text.h"
#include "platform/text/codepage.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace remicon {

// Knows no intermediate state: text is either taken, or refused with a beep, and then the line
// edit stays as it was.
class TextBox::Validator : public QValidator {
public:
    explicit Validator(TextBox* box) : QValidator(box), m_box(box) {}

    State validate(QString& typed, int& position) const override {
        if (!m_box->takes(typed)) {
            QApplication::beep();
            return Invalid;
        }
        // takes may have changed the text, and the cursor must not stand beyond its end.
        position = std::min(position, static_cast<int>(typed.size()));
        return Acceptable;
    }

private:
    const TextBox* m_box;
};

TextBox::TextBox(const QString& name, const Field& field, const Mask& mask)
    : m_field(field), m_mask(mask), m_focus_colour(colours::focused), m_idle_colour(colours::white) {
    setObjectName(name);
    // A mask that the caller gave wins over the one derived from the field.
    if (m_mask.is_empty() && field.type() == Type::Number)
        m_mask = Mask::for_number(field.width(), field.decimals());
    if (m_mask.is_empty() && field.type() == Type::Date)
        m_mask = "9999.99.99";
    if (field.type() == Type::Number)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setValidator(new Validator(this));
    set_blank();
}

TextBox* TextBox::shown_only() {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    // Set once more because a box that is read-only uses no input mask.
    set_value(value());
    return this;
}

TextBox* TextBox::display() {
    shown_only()->setEnabled(false);
    // Sets the colour for the disabled state too, so the text does not turn grey.
    set_text_colour(this, colours::ink);
    return this;
}

TextBox* TextBox::wide(int pixels) {
    m_width = pixels;
    updateGeometry();
    return this;
}

TextBox* TextBox::stretching() {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return this;
}

TextBox* TextBox::whole_text() {
    m_shows_whole = true;
    connect(this, &QLineEdit::textChanged, this, [this] { fit_whole_text(); });
    fit_whole_text();
    return this;
}

void TextBox::fit_whole_text() {
    // resizeEvent comes here for every box, also those that never asked for it.
    if (!m_shows_whole)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The line edit keeps two pixels on either side of its text.
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() - 4;
    setFont(narrowed_to_fit(font(), text(), room));
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fit_whole_text();
}

TextBox* TextBox::tip(const QString& text) {
    setToolTip(text);
    return this;
}

TextBox* TextBox::coloured(QColor with_focus, QColor without) {
    m_focus_colour = with_focus;
    m_idle_colour = without;
    paint_background();
    return this;
}

TextBox* TextBox::bound_to(Cursor& cursor) {
    m_cursor = &cursor;
    cursor.changed.on(this, [this] {
        // A change of the data leaves unfinished typing alone; a move to another row replaces it.
        if (!is_edited())
            show_bound_value();
    });
    cursor.moved.on(this, [this] { show_bound_value(); });
    show_bound_value();
    return this;
}

void TextBox::show_bound_value() {
    const std::optional<Row> row = m_cursor->current();
    m_shown_key = row ? std::optional(m_cursor->key_of(*row)) : std::nullopt;
    const bool held = row && row->structure().has(m_field);
    if (held) // The table that is really there knows the width best.
        m_field = row->structure().fields()[row->structure().position(m_field)];
    const Value stored = held ? row->value(m_field) : m_field.blank();
    // Setting an equal value again would only throw the cursor back to the start.
    if (stored != m_set_value || is_edited())
        set_value(stored);
}

void TextBox::set_mask(const Mask& mask) {
    // Read before the mask changes, since typed text has to be understood under the mask it was
    // typed in.
    const Value present = value();
    m_mask = mask;
    set_value(present);
}

Value TextBox::value() const {
    // An untouched value comes back as it was set and not parsed from its text, which may show
    // less than the value holds.
    if (!is_edited())
        return m_set_value;
    // A mask's literals alone are no text.
    if (m_field.type() == Type::Text && !inputMask().isEmpty() && shows_only_literals(m_mask, displayText()))
        return QString();
    return m_field.parse(content()).value_or(m_field.blank());
}

void TextBox::set_value(const Value& value) {
    const QString shown = m_field.show(value, m_mask);
    // Qt's input mask is used only where literals must stay in place while typing, and only if the
    // shown text fits the mask. Otherwise it is cleared and the validator alone checks.
    const bool in_place =
        m_field.type() != Type::Number && m_mask.has_literals() && !isReadOnly() && m_mask.takes_text(shown);
    m_set_value = value;
    m_set_text = shown; // Lets the validator pass a stored value that could not be typed.
    if (const QString wanted = in_place ? qt_mask(m_mask) : QString(); wanted != inputMask())
        setInputMask(wanted);
    setText(shown);
    // Read back, since an input mask may alter what setText was given.
    m_set_text = content();
    setCursorPosition(0);
    if (window()->focusWidget() == this && !isReadOnly()) // Also just after a dialog, while the window is not active.
        selectAll();
}

void TextBox::set_empty() {
    set_blank();
    setText({});
    m_set_text = content();
}

QString TextBox::string() const {
    const Value held = value();
    return std::holds_alternative<QString>(held) ? std::get<QString>(held) : m_field.show(held);
}

Decimal TextBox::number() const {
    const Value held = value();
    return std::holds_alternative<Decimal>(held) ? std::get<Decimal>(held) : Decimal::leading(string());
}

QDate TextBox::date() const {
    // std::get throws std::bad_variant_access if the value holds no QDate, so this is for date
    // fields only.
    return std::get<QDate>(value());
}

bool TextBox::takes(QString& typed) const {
    if (typed == m_set_text || isReadOnly())
        return true;
    return takes_typed(m_field, m_mask, typed, !inputMask().isEmpty(), cursorPosition() < typed.size());
}

bool TextBox::storable() {
    if (!is_edited() || encodable(content()))
        return true;
    const QStringList lacking = lacking_characters(content());
    tell(this,
         "저장할 수 없는 글자가 있습니다: " + lacking.join(u' ') + "\n\n입력한 글은 그대로 두었으니 고쳐 주십시오.",
         "확인", Icon::Warning);
    // Selects the first character that cannot be stored, ready to be typed over. Its size is 2
    // when it takes two UTF-16 units.
    setSelection(int(content().indexOf(lacking.front())), int(lacking.front().size()));
    return false;
}

bool TextBox::commit() {
    // True here means that nothing stands in the way of leaving, also for a box without a cursor.
    if (!m_cursor || !is_edited())
        return true;
    if (!storable())
        return false;
    // value() would turn text that cannot be parsed into a blank, so it is parsed and refused here
    // first.
    const std::optional<Value> typed = m_field.parse(content());
    if (!typed) {
        tell(this, "입력한 값이 올바르지 않습니다: " + displayText(), "확인", Icon::Warning);
        return false;
    }
    const bool stored = guard(this, [&] {
        // A re-read may have made another row current since typing began.
        const std::optional<Row> row = m_shown_key ? m_cursor->find_key(*m_shown_key) : m_cursor->current();
        // With a key the row was there and is gone now; without one there was no row to begin
        // with.
        if (!row && m_shown_key)
            throw Error(Error::RowGone, "고치려는 자료가 지워졌습니다.", m_field.name() + " 저장");
        if (!row)
            throw Error(Error::TableNotOpen, "입력한 값을 저장할 자료가 없습니다.", m_field.name() + " 저장");
        m_cursor->update(*row, Row(*row).set_value(m_field, value()));
    });
    // Runs after a failure as well, so the box returns to what the current row holds.
    show_bound_value();
    return stored;
}

void TextBox::enter() {
    // The handlers come first, so that the selection covers any text they set.
    guard(this, [this] { entered.raise(); });
    if (!isReadOnly())
        selectAll();
}

bool TextBox::leave() {
    // commit passes at once without a cursor, so storable is asked separately for unbound boxes.
    if (!storable() || !commit())
        return false;
    if (m_field.type() == Type::Number && is_edited())
        setText(m_field.show(value(), m_mask));
    deselect();
    guard(this, [this] { left.raise(); });
    return true;
}

QSize TextBox::sizeHint() const {
    // A mask of ten places with digits 7 pixels wide gives 7 * 10 + 14 = 84, unless wide() set a
    // width.
    const int places = m_mask.is_empty() ? std::min(m_field.width(), 30) : byte_width(m_mask.pattern());
    const int width = m_width ? m_width : fontMetrics().horizontalAdvance(u'0') * std::max(places, 2) + 14;
    return {width, std::max(24, fontMetrics().height() + 8)};
}

QSize TextBox::minimumSizeHint() const {
    // Only a stretching box may shrink below its hint, down to 60 pixels.
    const bool stretches = sizePolicy().horizontalPolicy() == QSizePolicy::Expanding;
    return stretches ? sizeHint().boundedTo({60, QWIDGETSIZE_MAX}) : sizeHint();
}

void TextBox::paint_background() {
    // The focus colour goes first. The read-only colour replaces only the white default, so a
    // colour given through coloured() stays.
    const bool plain = m_idle_colour == colours::white;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, hasFocus()              ? m_focus_colour
                                     : plain && isReadOnly() ? colours::shown_only
                                                             : m_idle_colour);
    setPalette(colours);
}

} // namespace remicon
