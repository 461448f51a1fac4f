#pragma once

#include "platform/forms/focus.h"
#include "platform/forms/grid_column.h"
#include "platform/table/cursor.h"

#include <QTableView>

namespace remicon {

class TextBox;
class GridModel;

/// A typed cell on its way into the table.
struct CellEdit {
    int column;
    Row before;
    Row after;            ///< A handler may change it further.
    bool handled = false; ///< Set by a handler that has stored the edit itself, or refused it.
};

/// Shows any cursor; its current row is the cursor's. Columns count from 0, and all events are guarded.
///
/// Typing into an editable cell opens a TextBox over it. The edit is stored when the cell is left, into the row that
/// had its key when typing began; Esc drops it. Neither a dialog nor a re-read of the cursor disturbs it.
class Grid : public QTableView, public Control {
public:
    explicit Grid(const QString& name);

    void bind(Cursor& cursor, std::vector<GridColumn> columns);
    void unbind();
    Cursor* rows() const;
    int column_count() const;
    const GridColumn& column(int index) const;
    void change_column(int index, const std::function<void(GridColumn&)>& change);
    /// An invalid colour leaves the column's own. By default the current row is cyan.
    void set_row_colour(std::function<QColor(const Row& row, bool current)> colour);
    /// The margin with "▶" at the current row.
    void show_record_marker();
    /// The margin with each row's number.
    void show_row_numbers();
    /// The margin in which a click sets or clears a row's deletion mark.
    void show_deletion_marks(bool shown);
    /// Each column keeps the width that it was given, and the width to spare stays empty.
    void keep_column_widths();
    bool has_record_marker() const { return m_record_marker; }
    bool has_deletion_marks() const;

    int current_column() const;
    /// Raises no event.
    void set_current_column(int index);
    /// What the current cell shows, typing included.
    QString cell_text() const;
    /// Stores what has been typed. False when it is no value; the operator has been told.
    bool commit();
    /// Forgets what has been typed.
    void drop_edit();

    Event<> entered;
    Event<> cell_moved;   ///< The operator went to another row or column. Never raised by the cursor or from code.
    Event<int> cell_left; ///< Just before that, and when the focus leaves the grid; any edit is stored by then.
    Event<KeyPress&> key_pressed; ///< Before the grid or the cell's box sees the key.
    Event<CellEdit&> cell_edited;
    Event<int> double_clicked;
    Event<int> right_clicked; ///< The cell is current by then; -1 beside the cells. Also the menu key.
    Event<int> header_clicked;
    Event<int> header_double_clicked;

    void enter() override;
    bool leave() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void follow_cursor(bool scroll);
    void fit_columns();
    int natural_width(const GridColumn& column) const;
    int stop_from(int index, int step) const;
    bool navigate(KeyPress& press);
    void operator_goes_to(int row, int column);
    TextBox* open_editor();
    void editor_key(KeyPress& press);
    void place_editor();
    void toggle_deletion_mark(int row);

    GridModel* m_model;
    std::unique_ptr<QObject> m_binding; ///< Owns the handlers on the bound cursor.
    QPointer<TextBox> m_editor;
    Key m_edited_key;
    bool m_following = false;
    bool m_fitting = false;
    bool m_keeps_widths = false;
    bool m_record_marker = false;
};

} // namespace remicon
