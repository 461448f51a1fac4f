/*
 * Carries a typed value from the cell to the table. `open_editor` puts a box over the current cell
 * and notes the row's key, `place_editor` keeps it over that row, and `commit` checks the text,
 * closes the box and stores the value by that key. `drop_edit` closes the box without storing. An
 * open box is the sign that an edit is under way.
 */
#include "platform/forms/grid.h"

#include "platform/base/guard.h"
#include "platform/forms/grid_model.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"

// Typing into a cell of a Grid: the box that opens over it, and how what was typed is stored or dropped.
namespace remicon {

// Returns the box that is already open, or null if the cell cannot be edited. With the old text
// selected, the first typed character replaces it.
TextBox* Grid::open_editor() {
    const std::optional<Row> row = rows() ? rows()->current() : std::nullopt;
    if (m_editor || !row || column_count() == 0 || !column(current_column()).is_editable)
        return m_editor;
    const GridColumn& edited = column(current_column());
    m_edited_key = rows()->key_of(*row);
    m_editor = new TextBox("text1", edited.field, edited.mask);
    m_editor->setParent(viewport());
    m_editor->setFocusPolicy(Qt::ClickFocus);
    m_editor->set_value(edited.value(*row));
    if (edited.cell_background.isValid())
        m_editor->coloured(edited.cell_background, edited.cell_background);
    m_editor->key_pressed.on(this, [this](KeyPress& press) { editor_key(press); });
    m_editor->double_clicked.on(this, [this] { double_clicked.raise(current_column()); });
    place_editor();
    m_editor->show();
    m_editor->setFocus();
    m_editor->selectAll();
    return m_editor;
}

void Grid::editor_key(KeyPress& press) {
    if (press.take(Qt::Key_Escape))
        return drop_edit();
    // Delete belongs to the text here, so handlers of `key_pressed` are not asked about it.
    if (press.key != Qt::Key_Delete)
        key_pressed.raise(press);
    navigate(press);
}

void Grid::place_editor() {
    if (!m_editor || !rows())
        return;
    // The program may have made another row current; the box stays over the row that it will change.
    const auto is_edited = [&](int row) { return rows()->key_of(rows()->at(row)) == m_edited_key; };
    // With the cursor on row 4 and the edited key now on row 2, the scan gives 2. If no row has
    // the key, the box stays at the cursor's row.
    int row = rows()->position();
    if (row < 0 || !is_edited(row))
        for (int each = 0; each < rows()->size(); ++each)
            row = is_edited(each) ? each : row;
    // One pixel more on each side covers the grid lines around the cell.
    m_editor->setGeometry(visualRect(m_model->index(row, current_column())).adjusted(-1, -1, 1, 1));
}

void Grid::drop_edit() {
    // `m_editor` is emptied first, so that a `commit` set off by the focus change finds no edit.
    // The focus moves before the box hides, or Qt would pass it to some other widget. Deletion
    // waits because the call may come from the box's own key handler.
    if (const QPointer<TextBox> editor = std::exchange(m_editor, nullptr)) {
        if (window()->focusWidget() == editor)
            setFocus();
        editor->hide();
        editor->deleteLater();
    }
}

bool Grid::commit() {
    if (!m_editor)
        return true;
    const int index = current_column();
    // A copy, since dialogs and handlers below may change the columns.
    const GridColumn edited = column(index);
    if (m_editor->is_edited() && !edited.field.parse(m_editor->displayText())) {
        tell(this, "입력한 값이 올바르지 않습니다: " + m_editor->displayText(), "확인", Icon::Warning);
        return false;
    }
    if (!m_editor->storable())
        return false;
    const std::optional<Value> typed = m_editor->is_edited() ? std::optional(m_editor->value()) : std::nullopt;
    if (const QString refusal = typed && edited.refusal ? edited.refusal(*typed) : QString(); !refusal.isEmpty()) {
        tell(this, refusal, "확인", Icon::Warning);
        m_editor->selectAll(); // To be typed over.
        return false;
    }
    // The checks are over, and the box closes before storing, so handlers that call `commit` again
    // do not store twice. An untouched box ends here with true.
    drop_edit();
    return !typed || guard(this, [&] {
        const std::optional<Row> row = rows() ? rows()->find_key(m_edited_key) : std::nullopt;
        if (!row)
            throw Error(Error::RowGone, "고치려는 자료가 지워졌습니다.", edited.caption + " 저장");
        CellEdit edit{index, *row, *row};
        edit.after.set_value(edited.field, *typed);
        cell_edited.raise(edit);
        if (!edit.handled)
            rows()->update(edit.before, edit.after);
    });
}

// Composed text such as Hangul arrives here, not as key presses. The event that opens the box is
// passed on to it, so the first syllable is not lost; an empty event opens nothing.
void Grid::inputMethodEvent(QInputMethodEvent* event) {
    const bool typing = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (TextBox* editor = typing ? open_editor() : nullptr)
        static_cast<QObject*>(editor)->event(event);
}

} // namespace remicon
