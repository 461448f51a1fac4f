/*
 * Runs a maintenance form over one table at a time, which it opens exclusively. The buttons that
 * work on the table go through _exe, which checks that a table is open, commits the cell being
 * typed and reports failures. Operations that replace the table's rows or structure finish with
 * show_table, which rebuilds the sort lists, the grid and the counters from the table. Moves and
 * changes in the table come back as events to show_position, which keeps the spinner in step.
 */
#include "tools/ui/table_tool.h"

#include "platform/base/guard.h"
#include "platform/forms/browse_window.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"
#include "platform/text/codepage.h"
#include "schema/local.h"
#include "tools/table_changes.h"
#include "tools/ui/file_dialogs.h"
#include "tools/ui/grid_width.h"
#include "tools/ui/structure_editor.h"

#include <QHeaderView>
#include <QSpinBox>

namespace remicon {
namespace {

constexpr int page_rows = 18;
constexpr char table_extension[] = "DBF";

/// Its arrows point the way that the grid's row goes: up lowers the position.
class PositionSpinner : public QSpinBox, public Control {
public:
    PositionSpinner() {
        setObjectName("Spinner1");
        setGroupSeparatorShown(true);
        setAlignment(Qt::AlignRight);
        setFixedSize(84, 24);
    }

    Event<> entered;
    Event<> chosen;

    void enter() override {
        guard(this, [this] { entered.raise(); });
    }
    // interpretText turns typed digits into the value first, so the handler of chosen reads the
    // new number and not the one before it.
    bool leave() override {
        interpretText();
        return guard(this, [this] { chosen.raise(); });
    }
    // The sign is turned round: at position 5 the up arrow passes +1, the base class gets -1, and
    // the value becomes 4.
    void stepBy(int steps) override {
        QSpinBox::stepBy(-steps);
        guard(this, [this] { chosen.raise(); });
    }

protected:
    // Mirrors the turned arrows. At the minimum it is the up arrow that goes dead, where a plain
    // QSpinBox would disable the down arrow.
    StepEnabled stepEnabled() const override {
        return StepEnabled(value() > minimum() ? StepUpEnabled : StepNone) |
               (value() < maximum() ? StepDownEnabled : StepNone);
    }
    // Return passes the focus on; other keys keep their QSpinBox meaning.
    void keyPressEvent(QKeyEvent* event) override {
        KeyPress(*event).take(Qt::Key_Return) ? focus_neighbour(this) : QSpinBox::keyPressEvent(event);
    }
};

std::vector<GridColumn> tool_columns(const Structure& structure) {
    std::vector<GridColumn> columns = columns_of(structure);
    for (GridColumn& column : columns) {
        const Type type = column.field.type();
        // Dates are displayed longer than they are stored: ten characters for a date and nineteen
        // with the time, against a field width of 8.
        const int places = type == Type::Date ? 10 : type == Type::DateTime ? 19 : column.field.width();
        const int name_length = byte_width(column.caption);
        // Seven pixels a character plus 3. A field of 8 places under a name of 4 bytes gets 7 * 9
        // + 3 = 66, with one place to spare; a field of 5 under a name of 10 gets 7 * 10 + 3 = 73.
        column.width = 7 * (places >= name_length ? places + 1 : name_length) + 3;
        column.alignment = type == Type::Number ? Qt::AlignRight : Qt::AlignHCenter;
        column.tooltip = column.caption;
    }
    return columns;
}

class TableTool : public Form {
public:
    TableTool(Station& station, QWidget* opener) : Form(opener, "DBF_확인", "DBF_확인"), m_station(station) {
        // Must come first, because it creates the sort lists that show_table goes through. The
        // check box is set before its event is connected, so setting it does not run the handler;
        // the setting is applied explicitly, ahead of the first show_table.
        lay_out();
        m_show_deleted->setChecked(station.shows_deleted());
        apply_deleted_setting();
        show_table();

        dbf_FNAME.changed.on(this, [this] { show_position(); });
        dbf_FNAME.moved.on(this, [this] { show_position(); });
        m_spinner->chosen.on(this, [this] { go_to(m_spinner->value()); });
        m_spinner->entered.on(this, [this] { pass_focus_if_empty(); });
        m_show_deleted->switched.on(this, [this] { apply_deleted_setting(); });
        m_grid->right_clicked.on(this, [this](int) { list_widths(); });
        m_grid->key_pressed.on(this, [this](KeyPress& press) {
            if (m_grid->current_column() == 0 && press.take(Qt::Key_P, Qt::ControlModifier))
                grid_width(m_grid->column_count(), "1", m_grid, m_station.folder);
        });
    }

    void choose_table() {
        const QString path = choose_file(this, m_station.folder, table_extension);
        // A cancelled dialog or a file of another kind leaves the present table open.
        if (extension_of(path) == table_extension)
            _exe_ini(path);
    }

private:
    using Action = void (TableTool::*)();

    void lay_out() {
        const auto caption = [](const QString& name, const QString& text) {
            auto* box = (new TextBox(name, byte_width(text) + 1))->display();
            box->set_string(text);
            box->setAlignment(Qt::AlignCenter);
            return box;
        };
        auto* orders = new QHBoxLayout;
        // The loop takes each pointer by reference, as it fills the array. List 1 becomes the
        // leading sort key.
        for (int number = 1; Combo * &list : m_sort_lists) {
            list = new Combo("Combo" + QString::number(number));
            list->setMinimumWidth(110);
            orders->addWidget(new Label("Label" + QString::number(number + 1), "조 건 " + QString::number(number)));
            orders->addWidget(list);
            ++number;
        }
        m_quit->pushed.on(this, [this] { quit(); });
        auto* choose = new Button("_command5", "DBF_선택");
        choose->pushed.on(this, [this] { choose_table(); });
        Down{Across{caption("Text4", "이름"), m_path, choose}, grow(m_grid),
             Across{caption("Text1", "총자료수"), m_count, gap(8), caption("Text3", "찾아가기"), m_spinner,
                    page_button("Command1", "up", "앞 쪽", -page_rows),
                    page_button("Command2", "down", "다음 쪽", +page_rows), stretch(), orders,
                    button(6, "정렬", &TableTool::sort)},
             Across{m_show_deleted, stretch(), button(1, "추가", &TableTool::add), button(7, "복사", &TableTool::copy),
                    button(9, "옮겨오기", &TableTool::append_from), button(8, "필드수정", &TableTool::restructure),
                    gap(12), button(3, "Pack", &TableTool::pack), button(4, "Zap", &TableTool::empty), gap(12), m_quit}}
            .fill(this);
        set_bold(m_grid, 11); // The columns allow seven pixels a place.
        m_grid->keep_column_widths();
        set_bold(m_grid->horizontalHeader(), 9); // A name of four letters over a field of one.
        m_grid->set_row_colour([](const Row&, bool current) { return current ? colours::gold : colours::blue; });
        resize(1010, 600);
    }

    /// A caption button that works on the open table.
    Button* button(int number, const QString& caption, Action action) {
        auto* made = new Button("_command" + QString::number(number), caption);
        made->pushed.on(this, [this, action] { _exe(action); });
        return made;
    }

    // The target counts from 1, like the spinner. A page that would pass the end is not shortened:
    // from row 20 of 30, +18 asks for 38 and go_to stays on row 20.
    Button* page_button(const QString& name, const QString& picture, const QString& tip, int step) {
        Button* made = Button::with_icon(name, picture, tip);
        made->entered.on(this, [this] { pass_focus_if_empty(); });
        made->pushed.on(this, [this, step] { go_to(dbf_FNAME.position() + 1 + step); });
        return made;
    }

    // The order matters: commit stores the cell being typed, so that the action works on what the
    // operator sees. A refused commit drops the action.
    void _exe(Action action) {
        if (!dbf_FNAME.is_open())
            tell(this, "먼저 DBF_선택 으로 테이블을 여세요.", "확인", Icon::Information);
        else if (m_grid->commit())
            try_or_tell(this, [&] { (this->*action)(); });
    }

    void _exe_ini(const QString& path) {
        // The grid must let go of the cursor before another table is opened in it. show_table
        // binds it again below, whether or not the opening succeeded.
        m_grid->unbind();
        try_or_tell(this, [&] { dbf_FNAME.open(path, LocalTable::Exclusive); });
        // The share table holds the share login: whatever the tool writes there or copies from it is its owner's
        // alone, also where an older set-up left it open to all.
        if (dbf_FNAME.is_open() && dbf_FNAME.path() == real_path(m_station.path_of(drive::file())))
            failure_of([&] { keep_to_owner(dbf_FNAME.path()); });
        show_table();
    }

    /// Builds the screen around the table as it is now, in its natural order.
    void show_table() {
        // With no table open, the empty structure leaves only "(NONE)" in the lists and no field
        // columns in the grid.
        const Structure structure = dbf_FNAME.is_open() ? dbf_FNAME.structure() : Structure();
        for (Combo* list : m_sort_lists) {
            list->clear();
            // Takes index 0, so field n, counted from 0, sits at index n + 1; sort subtracts that
            // 1 again.
            list->addItem("(NONE)");
            for (const Field& field : structure.fields())
                list->addItem(field.name());
        }
        // The lists have just gone back to "(NONE)", so the table's order is dropped to match
        // them.
        dbf_FNAME.set_order({});
        dbf_FNAME.go_first();
        m_grid->bind(dbf_FNAME, tool_columns(structure));
        m_path->set_string(dbf_FNAME.is_open() ? dbf_FNAME.path() : QString());
        show_position();
        focus(m_grid);
    }

    void show_position() {
        m_count->set_number(dbf_FNAME.record_count());
        // The range has to be set before the value, because QSpinBox clamps to the range in force:
        // after a table of 10 records, position 40 of a larger one would show as 10. An empty
        // table gets the range 1 to 1. setValue does not raise chosen, so this does not lead back
        // into go_to.
        m_spinner->setRange(1, std::max(1, dbf_FNAME.record_count()));
        m_spinner->setValue(dbf_FNAME.position() + 1);
    }

    void go_to(int position) {
        // Positions count from 1 here and from 0 in the cursor. A number out of range moves
        // nothing, and show_position then puts the spinner back to the current row.
        if (position >= 1 && position <= dbf_FNAME.size())
            dbf_FNAME.go(position - 1);
        show_position();
    }

    // Called when the spinner or a page button is entered, as there is no row to move to in an
    // empty table.
    void pass_focus_if_empty() {
        if (dbf_FNAME.record_count() == 0)
            focus(m_quit);
    }

    // The setting has to reach three places: the station, where append_from reads it for the other
    // table, the open table, and the marks in the grid.
    void apply_deleted_setting() {
        const bool shown = m_show_deleted->isChecked();
        m_station.show_deleted(shown);
        dbf_FNAME.show_deleted(shown);
        m_grid->show_deletion_marks(shown);
    }

    void add() {
        if (!ask(this, "자료 추가 합니까?", "자료추가"))
            return;
        dbf_FNAME.append(dbf_FNAME.blank_row());
        dbf_FNAME.go_last();
        m_grid->set_current_column(0);
        focus(m_grid);
    }

    void pack() {
        if (!ask(this, "자료 정리 합니까?", "자료정리"))
            return;
        purge(dbf_FNAME);
        // Besides refreshing the counters, this drops the sort order and goes to the first record.
        show_table();
    }

    void empty() {
        if (!ask(this, "자료를 전부 삭제 합니까?", "자료삭제"))
            return;
        zap(dbf_FNAME);
        show_table();
    }

    void sort() {
        // Lists left at "(NONE)" are skipped without leaving a gap: choices in lists 1 and 3 sort
        // by the first, then the third. With none chosen the order is empty, which is the natural
        // order.
        Order order;
        for (const Combo* list : m_sort_lists)
            if (list->currentIndex() > 0)
                order.emplace_back(dbf_FNAME.structure().fields()[list->currentIndex() - 1]);
        dbf_FNAME.set_order(order);
        dbf_FNAME.go_first();
    }

    void copy() {
        const QString path = choose_new_file(this, dbf_FNAME.path(), table_extension);
        // Asked only of a table that may be replaced, after the refusals.
        const auto may_replace = [&] {
            return ask(this, QFileInfo(path).fileName() + "이(가) 이미 존재합니다.\n바꾸시겠습니까?",
                       "다른 이름으로 저장", Icon::Warning);
        };
        // An empty path stops the expression before copy_table is called. The question is passed
        // as a function, so that copy_table decides when to ask it.
        const bool copied = !path.isEmpty() && copy_table(dbf_FNAME, dbf_FNAME.select(), path, may_replace);
        tell(this, copied ? path : QString(), "확인");
    }

    void restructure() {
        // The grid's columns describe the old structure, so it is unbound before the table can be
        // rewritten. show_table builds new ones, also after a cancelled edit.
        m_grid->unbind();
        edit_structure(this, dbf_FNAME);
        show_table();
    }

    void append_from() {
        const QString path = choose_file(this, m_station.folder, table_extension);
        if (extension_of(path) != table_extension)
            return;
        LocalTable other(path);
        // Must precede select(), since it decides whether deleted records of the other table are
        // among the rows taken over.
        other.show_deleted(m_station.shows_deleted());
        append_matching(dbf_FNAME, other.select());
        show_table();
    }

    void list_widths() {
        QString lines;
        for (int index = 0; index < m_grid->column_count(); ++index) {
            const QString name = m_grid->column(index).caption;
            // Names are filled up to 10 bytes with underscores to line up the widths: CNO gets
            // seven of them before the colon. A longer name is left whole, as max keeps the count
            // from going negative.
            lines += name + QString(std::max(0, 10 - byte_width(name)), u'_') + u':' +
                     in_places(m_grid->columnWidth(index), 3) + u'\r';
        }
        tell(this, lines, "확인");
    }

    void quit() {
        // The window behind is put back to the top left corner at a fixed size before the form
        // closes. Without a parent there is nothing to place.
        if (QWidget* application_window = parentWidget()) {
            application_window->move(0, 0);
            application_window->resize(1018, 715);
        }
        accept();
    }

    Station& m_station;
    LocalTable dbf_FNAME;
    Grid* m_grid = new Grid("grid1");
    TextBox* m_path = (new TextBox("Text5", 254))->display()->stretching();
    TextBox* m_count = (new TextBox("Text2", Number{"count", 9}, "99,999"))->display();
    PositionSpinner* m_spinner = new PositionSpinner;
    // Null until lay_out creates the lists.
    std::array<Combo*, 3> m_sort_lists{};
    CheckBox* m_show_deleted = new CheckBox("Check1", "삭제 표시");
    Button* m_quit = new Button("_command2", "종료");
};

} // namespace

void run_table_tool(Station& station, QWidget* opener) {
    TableTool tool(station, opener);
    // The dialog comes before the form runs. If it is cancelled, the form still opens, without a
    // table.
    tool.choose_table();
    tool.run();
}

} // namespace remicon
