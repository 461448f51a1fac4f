#pragma once

#include "platform/forms/grid.h"

namespace remicon {

/// A grid's columns as nine texts, each with one fixed-width entry per column. Widths count bytes of the code page.
struct PackedColumns {
    QString ALIG_NO;  ///< 6: 0 left, 1 right, 2 centred.
    QString CHG_NO;   ///< 2: the field's position in the table, from 1. An entry with 0 is skipped.
    QString INP_MASK; ///< 12
    QString C_WIDTH;  ///< 6
    QString H_FONTS;  ///< 6
    QString C_FONTS;  ///< 6
    QString HF_COLOR; ///< 12: the header's text, "000,000,255".
    QString CB_COLOR; ///< 12: the column's background.
    QString H_CAPT;   ///< 9

    enum Alignment { Left, Right, Centred };
    struct Entry {
        const char* caption;
        int position;
        int width;
        Alignment alignment = Left;
        const char* mask = "";
        int header_font = 0; ///< 0: that of the cells.
    };
    /// Packs a readable table, with blue captions over light yellow columns.
    static PackedColumns of(const std::vector<Entry>& entries, int font);
    int entry_count() const { return static_cast<int>(CHG_NO.size() / 2); }
};

/// Binds a grid to `COL_COUNT` editable columns, sizes it to them and its frame to it, and puts the frame at
/// `X_POINT`, or in the middle when that is 0. The frame lies behind the grid, in the same parent, or is that parent.
/// Throws when the texts describe fewer columns, or a field that the table lacks.
void grid_ini(Grid& grid, Cursor& table, int COL_COUNT, QWidget& frame, const PackedColumns& packed, int X_POINT = 0);

/// A yellow column with a red caption, for the one that a list is ordered by; or a plain one again.
void mark_column(Grid& grid, int column, bool marked = true);
/// The current row gold among blue ones.
QColor gold_among_blue(const Row& row, bool current);

/// `_grid_ini`: a panel whose grid lays itself out for a list of tickets. No screen places it.
class PackedGridPanel : public QWidget {
public:
    /// The columns take the fields of `IM_SONG1` by position; it needs at least 35.
    PackedGridPanel(QWidget* parent, Cursor& IM_SONG1);

    Grid* const grid = new Grid("Grid1");

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace remicon
