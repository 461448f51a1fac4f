/*
 * Shows the tickets in the local IM_SONG table and lets the user sort, edit, add, copy and correct
 * them by picker. Actions that add a row or open a picker commit the open edit first and stop if
 * that fails. A chosen code is not written here but goes to PastDays::correct(). Column numbers
 * matter to sorting and marking, while the pickers go by field.
 */
#include "status/ui/past_ticket_grid.h"

#include "masterdata/ui/pickers.h"
#include "platform/forms/messages.h"
#include "vehicles/ui/vehicle_form.h"

#include <QStyledItemDelegate>

namespace remicon {
namespace {

using namespace songjang;

// Columns 0 to 7, from CONO to CNO, can set the order. Moving a column across this limit changes
// whether its header sorts.
constexpr int sorting_columns = 8;
// Index of the last of the 21 columns, CHEK_CONT. It has to follow any column added or removed
// before it.
constexpr int status_column = 20;

std::vector<GridColumn> ticket_columns() {
    std::vector<GridColumn> columns{GridColumn{"송장No", CONO}.tip("추가 하려면 오른쪽 마우스를 클릭하세요"),
                                    {"예정코드", CODE},
                                    {"거래처코드", SCODE},
                                    GridColumn{"거래처명", SAHO}.wide(130),
                                    {"현장코드", HCODE},
                                    GridColumn{"현장명", HYUN}.wide(170),
                                    {"시간", TIME},
                                    {"차번호", CNO},
                                    {"기사명", NAME},
                                    {"대수", NUGE1},
                                    {"출하량", LUBE},
                                    {"출하누계", NUGE2},
                                    GridColumn{"골재", GOL}.wide(110),
                                    GridColumn{"시멘트", SIMEN}.wide(130),
                                    {"배합코드", BCODE},
                                    GridColumn{"배합명", BHAP}.wide(86),
                                    {"몰탈코드", M_BCODE},
                                    GridColumn{"몰탈배합", M_BHAP}.wide(86),
                                    {"몰탈량", MOLLUBE},
                                    {"호기", BNO},
                                    {"Header1", CHEK_CONT}};
    for (GridColumn& column : columns)
        column.is_editable = true;
    return columns;
}

// Keyed by field id, so rearranging the columns does not disturb it. BCODE and M_BCODE share the
// mix list, which is why pick_into() also hands the field to correct().
std::optional<CodeTable> picker_for(const Field& field) {
    const std::map<quint64, CodeTable> pickers{{SCODE.id(), CodeTable::Customers}, {HCODE.id(), CodeTable::Sites},
                                               {CNO.id(), CodeTable::Vehicles},    {GOL.id(), CodeTable::Aggregates},
                                               {SIMEN.id(), CodeTable::Cements},   {BCODE.id(), CodeTable::Mixes},
                                               {M_BCODE.id(), CodeTable::Mixes}};
    return pickers.contains(field.id()) ? std::optional(pickers.at(field.id())) : std::nullopt;
}

class BoldCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Set after the base class has filled the option, which would otherwise overwrite the
        // font.
        option->font.setBold(true);
    }
};

} // namespace

PastTicketGrid::PastTicketGrid(Station& station, PastDays& days)
    : Grid("Grid1"), m_station(station), m_days(days), m_tickets(days.IM_SONG), m_bold(new BoldCells(this)) {
    setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
    bind(m_tickets, ticket_columns());
    header_clicked.on(this, [this](int column) { sort_by(column); });
    double_clicked.on(this, [this](int column) { pick_into(column); });
    right_clicked.on(this, [this](int column) {
        if (column == 0)
            copy_row();
    });
    // Down adds a blank ticket only on the last row; elsewhere the key is not taken and moves as
    // usual. The key is taken before commit() runs, so a refused edit neither adds a row nor moves
    // on.
    key_pressed.on(this, [this](KeyPress& press) {
        if (m_tickets.position() == m_tickets.size() - 1 && press.take(Qt::Key_Down) && commit())
            m_tickets.locate_key(m_tickets.append(m_tickets.blank_row()));
    });
}

// A null delegate returns the column to the grid's own, and an invalid QColor removes its colours.
// Before any click old_colm is 0, so the call merely resets an unmarked column.
void PastTicketGrid::unmark() {
    setItemDelegateForColumn(old_colm, nullptr);
    change_column(old_colm, [](GridColumn& column) { column.background = column.header_colour = QColor(); });
}

void PastTicketGrid::sort_by(int index) {
    if (index == status_column)
        return;
    // Must run while old_colm still names the former column; otherwise its mark would stay.
    unmark();
    old_colm = index;
    setItemDelegateForColumn(index, m_bold);
    change_column(index, [](GridColumn& column) {
        column.background = Qt::yellow;
        column.header_colour = Qt::red;
    });
    // Columns 8 to 19 are marked but leave the order as it was.
    if (index < sorting_columns)
        m_tickets.set_order({column(index).field});
    // Sorting by ticket number leaves the cursor alone; every other marked column moves it to the
    // first row.
    if (index != 0)
        m_tickets.go_first();
}

void PastTicketGrid::copy_row() {
    // The edit is committed before the row is read, so the copy contains it. On an empty list
    // there is no current row and the question is not asked.
    if (!commit() || !m_tickets.current() || !ask(this, "현재 자료를 복사합니다. 진행할까요 ?", "레코드추가"))
        return;
    // append() yields the key of the new row, and locating it makes the copy current before
    // row_copied is raised.
    m_tickets.locate_key(m_tickets.append(*m_tickets.current()));
    row_copied.raise();
}

void PastTicketGrid::pick_into(int index) {
    const Field field = column(index).field;
    const std::optional<CodeTable> table = picker_for(field);
    if (!table || !commit() || !m_tickets.current())
        return;
    // Kept as a copy, so correct() gets the ticket the picker was opened for.
    const Row ticket = *m_tickets.current();
    const PickRequest request{.LOOK_CODE = m_days.look_code(ticket, *table)};
    // Vehicles have their own picker; all other tables share pick_code().
    const std::optional<Row> pick = *table == CodeTable::Vehicles ? pick_vehicle(m_station, this, request)
                                                                  : pick_code(m_station, this, *table, request);
    // The pick is compared with a fresh row of its structure; no difference means nothing was
    // chosen, and the ticket keeps its values.
    if (pick && !pick->differences(Row(pick->structure())).empty()) // An empty list gives a blank row.
        m_days.correct(ticket, field, *table, *pick);
}

} // namespace remicon
