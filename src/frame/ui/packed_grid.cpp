/*
 * Turns column settings that are packed into fixed-width texts into bound grid columns, and sizes
 * the grid and its frame to them. One half writes the texts from a readable table and the other
 * reads them back entry by entry, so the entry widths used on both sides must agree. The layout
 * step decodes every column before it moves a widget, then binds the table. The panel at the end
 * is one use of this: it lays itself out around its own grid and afterwards lets only the height
 * follow its size.
 */
#include "frame/ui/packed_grid.h"

#include "platform/base/error.h"
#include "platform/forms/look.h"
#include "platform/text/codepage.h"

#include <QHeaderView>

namespace remicon {
namespace {

constexpr int screen_width = 1014;

// `index` counts from 0 but bytes count from 1, so entry 2 of width 6 starts at byte 13. Trimming
// drops the padding.
QString entry(const QString& packed, int width, int index) {
    return mid_bytes(packed, index * width + 1, width).trimmed();
}

int number(const QString& packed, int width, int index) {
    return leading_number(entry(packed, width, index));
}

// "255,255,196 " splits into three parts and gives light yellow. An entry without exactly three
// parts gives an invalid QColor, which stands for no colour set.
QColor colour(const QString& packed, int index) {
    const QStringList parts = entry(packed, 12, index).split(u',');
    return parts.size() == 3 ? QColor(leading_number(parts[0]), leading_number(parts[1]), leading_number(parts[2]))
                             : QColor();
}

/// The widths leave no room for a cell's margins, so a font is drawn a little below its size in points.
int font_pixels(const QString& packed, int index) {
    const int points = number(packed, 6, index);
    // 10 points give 11 pixels, where 96 dots per inch would make about 13. Zero or less gives 0.
    return points > 0 ? points + 1 : 0;
}

// `index` is the entry's place in the texts, not the column's place in the grid: the two drift
// apart once an entry is skipped.
GridColumn column_of(const PackedColumns& packed, int index, const Field& field) {
    GridColumn column = GridColumn(entry(packed.H_CAPT, 9, index), field, entry(packed.INP_MASK, 12, index))
                            .wide(number(packed.C_WIDTH, 6, index))
                            .fixed()
                            .editable();
    // Any number other than 1 or 2 aligns left.
    const int alignment = number(packed.ALIG_NO, 6, index);
    column.alignment = alignment == PackedColumns::Right     ? Qt::AlignRight
                       : alignment == PackedColumns::Centred ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    column.font_size = font_pixels(packed.C_FONTS, index);
    column.header_font_size = font_pixels(packed.H_FONTS, index);
    column.header_colour = colour(packed.HF_COLOR, index);
    column.background = colour(packed.CB_COLOR, index);
    return column;
}

} // namespace

// Each entry adds one piece to all nine texts, so that one index finds its parts in every text.
PackedColumns PackedColumns::of(const std::vector<Entry>& entries, int font) {
    const auto figure = [](int value, int width) { return pad_right(QString::number(value), width); };
    PackedColumns packed;
    for (const Entry& each : entries) {
        packed.ALIG_NO += figure(each.alignment, 6);
        // Two characters hold a position up to 99, and `entry_count` divides the length of this
        // text by two.
        packed.CHG_NO += figure(each.position, 2);
        packed.INP_MASK += pad_right(QString(each.mask), 12);
        packed.C_WIDTH += figure(each.width, 6);
        packed.H_FONTS += figure(each.header_font ? each.header_font : font, 6);
        packed.C_FONTS += figure(font, 6);
        packed.HF_COLOR += "000,000,255 ";
        packed.CB_COLOR += "255,255,196 ";
        packed.H_CAPT += pad_right(QString(each.caption), 9);
    }
    return packed;
}

PackedColumns full_ticket_columns(const char* mix_mask) {
    using enum PackedColumns::Alignment;
    // The order here is the order on the screen, while the second figure picks the field. The
    // panel asks for 20 columns, so an entry added or removed here changes that number too.
    return PackedColumns::of({{"No", 13, 38, Right, "999"},
                              {"예정", 1, 25, Right, "99", 9},
                              {"거래처", 3, 73},
                              {"현장명", 5, 110},
                              {"SNo", 6, 41, Left, "9-999"},
                              {"규격명", 7, 91, Left, mix_mask},
                              {"출하량", 14, 48, Right, "9999.99"},
                              {"출하누계", 16, 56, Right, "9999.99", 9},
                              {"시간", 9, 34, Left, "9999"},
                              {"차번", 11, 34},
                              {"기사명", 12, 51},
                              {"대수", 18, 34, Right, "999"},
                              {"호", 23, 17, Right, "9"},
                              {"골", 25, 17},
                              {"시", 26, 17},
                              {"몰", 21, 17},
                              {"몰탈No", 28, 42, Right, "9-999", 9},
                              {"몰탈배합", 29, 67, Left, "99-9X9-99"},
                              {"몰탈량", 22, 40, Right, "9999.99", 9},
                              {"구분", 30, 34}},
                             10);
}

// A throw comes from the loop, before any widget is touched, so the grid and its frame then keep
// their former layout.
void grid_ini(Grid& grid, Cursor& table, int COL_COUNT, QWidget& frame, const PackedColumns& packed, int X_POINT) {
    std::vector<GridColumn> columns;
    int width = 2;
    // The loop counts the columns made, not the entries read, so a skipped entry does not use up
    // one of `COL_COUNT`.
    for (int index = 0; std::ssize(columns) < COL_COUNT; ++index) {
        const int position = number(packed.CHG_NO, 2, index);
        if (index >= packed.entry_count() || position < 0 || position > table.structure().size())
            throw Error(Error::NoSuchField, "표의 열 설정이 자료와 맞지 않습니다.", "grid_ini " + grid.objectName());
        if (position == 0)
            continue;
        // Position 13 is `fields()[12]`. The extra pixel is the gap after the column: widths of 38
        // and 25 bring `width` to 2 + 39 + 26 = 67.
        columns.push_back(column_of(packed, index, table.structure().fields()[position - 1]));
        width += columns.back().width + 1;
    }
    // The record marker and the deletion marks share the one margin, as wide as the two would be side by side.
    if (const int margin = (grid.has_record_marker() ? 10 : 0) + (grid.has_deletion_marks() ? 8 : 0)) {
        grid.verticalHeader()->setFixedWidth(margin);
        width += margin;
    }
    // Room for the scroll bar is kept even while it does not show, unless its policy rules it out.
    if (grid.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += 17;

    // A width of 908 is centred at (1014 - 908 - 6) / 2 = 50. One too wide for the screen starts
    // at 0 rather than to the left of it.
    const int left = std::max(0, X_POINT ? X_POINT : (screen_width - width - 6) / 2);
    frame.setGeometry(left, frame.y(), width + 6, frame.height());
    // Inside its frame the grid's place is relative to the frame, so `left` must not be added a
    // second time. The 3 pixels are half of the 6 by which the frame is wider.
    grid.setGeometry((grid.parentWidget() == &frame ? 0 : left) + 3, grid.y(), width, grid.height());
    grid.keep_column_widths(); // The pixel between each column and the next stays empty, as at the right end.
    grid.bind(table, std::move(columns));
}

// Unmarking sets white and black, not the colours that the packed texts gave the column.
void mark_column(Grid& grid, int column, bool marked) {
    grid.change_column(column, [marked](GridColumn& changed) {
        changed.background = marked ? QColor(Qt::yellow) : colours::white;
        changed.header_colour = marked ? Qt::red : Qt::black;
    });
}

QColor gold_among_blue(const Row&, bool current) {
    return current ? colours::gold : colours::blue;
}

PackedGridPanel::PackedGridPanel(QWidget* parent, Cursor& IM_SONG1) : QWidget(parent) {
    setObjectName("_grid_ini");
    // The parent must be set before `grid_ini`, which compares it with the frame to place the
    // grid. It also makes the panel the grid's owner.
    grid->setParent(this);
    grid->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
    grid->horizontalHeader()->setFixedHeight(38);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid_ini(*grid, IM_SONG1, 20, *this, full_ticket_columns("99-xxxx-xxxx"), 2);
    grid->change_column(0, [](GridColumn& first) { first.tooltip = "추가 하려면 오른쪽 마우스를 클릭하세요"; });
    grid->set_row_colour(gold_among_blue);
    IM_SONG1.go_last();

    grid->cell_moved.on(this, [this] {
        grid->set_current_column(0);
        raise();
    });
    // Only the first column's header sorts the rows; a click on another one does nothing here.
    grid->header_clicked.on(this, [this](int column) {
        if (column == 0) {
            mark_column(*grid, 0);
            grid->rows()->set_order({grid->column(0).field});
        }
    });
}

// The width stays as `grid_ini` set it, since the columns are fixed. A panel 300 high gives a grid
// 294 high, with 3 pixels free above and below.
void PackedGridPanel::resizeEvent(QResizeEvent*) {
    grid->setGeometry(grid->x(), 3, grid->width(), height() - 6);
}

} // namespace remicon
