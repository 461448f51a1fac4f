#include "masterdata/ui/code_form.h"

#include "platform/base/guard.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/system/files.h"

#include <QHeaderView>

namespace remicon {
namespace {

constexpr QColor locked_cell{192, 220, 192};
constexpr QColor edited_cell{128, 255, 128};

} // namespace

CodeForm::CodeForm(Station& station, QWidget* opener, CodeTable table, const PickRequest& request, const Look& look)
    : Form(opener, look.name, look.window_title), m_station(station), m_request(request), m_list(station, table),
      m_view(m_list.view), isEditing(request.isEditing), m_code(new TextBox("text3", m_list.code, look.code_mask)),
      m_name((new TextBox("text4", m_list.name))->stretching()), m_look(look) {
    // The vehicle register may go behind other programs' windows; the other tables stay on top of them.
    setWindowFlag(Qt::WindowStaysOnTopHint, table != CodeTable::Vehicles);
    m_grid->key_pressed.on(this, [this](KeyPress& press) { list_key(press); });
    m_grid->cell_edited.on(this, [this](CellEdit& edit) { store_code(edit); });
    m_grid->cell_moved.on(this, [this] {
        if (!isEditing)
            m_grid->set_current_column(0);
    });
    for (Event<>* event : {&m_view.moved, &m_view.changed})
        event->on(this, [this] {
            if (const std::optional<Row> row = m_view.current())
                m_last_row = m_view.key_of(*row);
        });
    m_code->left.on(this, [this] { check_code(); });
    m_pick->pushed.on(this, [this] { pick(); });
    for (Button* button : {m_add, m_delete, m_mode})
        button->pushed.on(this, [this, button] { _exe(button); });
    escaped.on(this, [this] { escape(); });
    start_in(m_grid);
}

void CodeForm::lay_out(std::vector<GridColumn> columns, std::vector<int> sortable, const Item& search,
                       const QStringList& notes) {
    auto* caption = new Label("label6", m_look.code_caption);
    m_code->setAccessibleName(m_look.code_caption);
    m_name->setAccessibleName(columns.at(1).caption);
    auto* note = new Label("note", notes.join(u'\n'));
    Down{Across{m_title, stretch(), m_pick}, search, grow(m_grid), note,
         Across{caption, m_code, grow(m_name), m_add, gap(12), m_delete, m_mode}}
        .fill(this);
    if (notes.isEmpty())
        note->hide();
    resize(m_look.width, notes.isEmpty() && !m_number_search ? 400 : 560);

    if (m_list.table != CodeTable::Mixes)
        m_grid->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
    if (m_list.table == CodeTable::Vehicles)
        m_pick->setToolTip("출하관리 프로그램을 끝냄니다.");
    m_columns = std::move(columns);
    m_grid->bind(m_view, m_columns);
    m_grid->header_clicked.on(this, [this, sortable](int column) {
        if (std::ranges::count(sortable, column))
            sort_by(column);
    });
    grid_color();
}

TextBox* CodeForm::number_search(const Mask& mask, const std::function<void(const QString&)>& search) {
    m_number_search = new TextBox("text1", static_cast<int>(mask.pattern().size()), mask);
    m_number_search->left.on(this, [this, search] { search(m_number_search->string().trimmed()); });
    m_number_search->key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_Return))
            focus(m_grid);
    });
    return m_number_search;
}

void CodeForm::offer_deleted_rows() {
    m_grid->show_deletion_marks(m_station.shows_deleted());
    m_title->double_clicked.on(this, [this] {
        m_station.show_deleted(!m_station.shows_deleted());
        m_grid->show_deletion_marks(m_station.shows_deleted());
    });
    // A server row cannot be recalled, so a click on its mark asks first.
    QHeaderView* marks = m_grid->verticalHeader();
    disconnect(marks, &QHeaderView::sectionClicked, m_grid, nullptr);
    connect(marks, &QHeaderView::sectionClicked, this, [this](int row) {
        guard(this, [&] {
            if (!isEditing || !m_grid->commit())
                return;
            m_view.go(row);
            gkey_chk(FrameKey::Del);
        });
    });
}

std::optional<Row> CodeForm::choose() {
    const std::optional<Row> before = m_view.current();
    order_by_code();
    m_view.requery();
    find_start(before);

    const bool on_console = m_station.config.is_console();
    {
        const MainFormLock lock(m_station, !m_station.modes.any() && m_list.table != CodeTable::Cements);
        std::optional<MarkerFile> marker;
        if (on_console && !m_look.marker_file.isEmpty())
            m_station.user.attempt([&] { marker.emplace(m_station.folder.path(m_look.marker_file), "Ye_R"); });
        run();
    }
    if (m_picked && m_request.HEAD != Head::Nowhere)
        carry(m_station.carriers, m_list.table, *m_picked);
    if (on_console && m_station.zarvo && m_list.table != CodeTable::Aggregates)
        m_station.zarvo->run_deferred_work();
    return m_picked;
}

void CodeForm::find_start(const std::optional<Row>&) {
    go_to(contains(m_list.code, m_request.LOOK_CODE.trimmed()));
}

void CodeForm::order_by_code() {
    m_view.set_order({m_list.code});
}

void CodeForm::go_to(const Predicate& wanted) {
    if (!m_view.locate(wanted))
        m_view.go_first();
}

void CodeForm::sort_by(int column) {
    m_view.set_order({SortKey([by = m_columns[column]](const Row& row) { return by.value(row); })});
    m_view.go(m_view.position()); // Brings it into sight.
}

void CodeForm::list_key(KeyPress& press) {
    if (press.take(Qt::Key_F2))
        gkey_chk(FrameKey::F2);
    else if (!isEditing && press.take(Qt::Key_Return))
        gkey_chk(FrameKey::Enter);
}

void CodeForm::gkey_chk(FrameKey key) {
    switch (key) {
    case FrameKey::Ins:
        m_grid->set_current_column(0);
        return focus(m_grid);
    case FrameKey::Enter:
        return isEditing ? void() : pick();
    case FrameKey::F2:
        if (!m_grid->commit())
            return;
        isEditing = !isEditing;
        return grid_color();
    case FrameKey::F3:
    case FrameKey::F4:
        if (TextBox* box = key == FrameKey::F3 ? m_number_search : m_name_search)
            focus(box);
        return;
    case FrameKey::Del:
        return delete_current();
    }
}

void CodeForm::grid_color() {
    m_mode->setText(isEditing ? "선택" : "수정");
    m_title->setText(m_look.title + (isEditing ? "관리" : "선택"));
    for (int index = 0; index < m_grid->column_count(); ++index)
        m_grid->change_column(index, [&](GridColumn& column) {
            column.is_editable = isEditing && m_columns[index].is_editable;
            column.background = isEditing && index > 0 ? colours::white : locked_cell;
            column.cell_background = isEditing ? edited_cell : colours::gold;
        });
    m_grid->set_row_colour(
        [this](const Row&, bool current) { return current && !isEditing ? colours::cyan : QColor(); });
    m_grid->set_current_column(isEditing ? m_grid->current_column() : 0);
}

void CodeForm::_exe(const Button* button) {
    if (button == m_add) {
        m_mode->setText("선택"); // So that a slip can be deleted at once, in either mode.
        신규입력();
    } else if (button == m_delete) {
        delete_pushed();
    } else {
        gkey_chk(FrameKey::F2);
        focus(m_grid);
    }
}

void CodeForm::check_code() {
    m_free_code.clear();
    order_by_code();
    const CodeTest test = m_list.test_code(m_code->string());
    m_code->set_string(test.code);
    if (test.refusal.isEmpty())
        m_free_code = test.code;
    else
        tell(this, test.refusal);
}

Row CodeForm::new_row() const {
    return m_list.new_row(m_code->string(), m_name->string());
}

void CodeForm::신규입력() {
    const auto refuse = [this](const QString& why, TextBox* box) {
        tell(this, why);
        focus(box);
    };
    if (m_free_code.isEmpty() || m_code->string() != m_free_code)
        return refuse(m_look.refused_add, m_code);
    if (!m_look.name_wanted.isEmpty() && m_name->string().trimmed().isEmpty())
        return refuse(m_look.name_wanted, m_name);
    const Row row = new_row();
    const bool stored = m_list.add(row);
    m_free_code.clear();
    if (!stored)
        return refuse(code_is_taken, m_code);
    order_by_code();
    m_view.locate_key(m_view.key_of(row));
    m_code->set_blank();
    m_name->set_blank();
    focus(m_grid);
    added(row);
}

void CodeForm::delete_pushed() {
    if (m_mode->text() == "선택")
        gkey_chk(FrameKey::Del);
}

void CodeForm::delete_current() {
    const std::optional<Row> row = m_view.current();
    if (!ask(this, "자료를 지움니까?", "삭제", Icon::Stop) || !row)
        return;
    const Key above = m_view.key_of(m_view.at(std::max(m_view.position() - 1, 0)));
    m_list.remove(*row);
    if (!m_view.locate_key(above))
        m_view.go_first();
}

void CodeForm::store_code(CellEdit& edit) {
    if (edit.column != 0)
        return;
    edit.handled = true;
    if (edit.after[m_list.code].trimmed().isEmpty())
        return tell(this, "코드는 비워 둘 수 없습니다.");
    const QString code = m_list.stored_code(edit.after[m_list.code]);
    if (code == edit.before[m_list.code].trimmed())
        return;
    if (!m_list.recode(edit.before, edit.after.set(m_list.code, code)))
        return tell(this, code_is_taken);
    m_view.locate_key({code});
}

void CodeForm::pick() {
    if (!m_view.current() && !m_view.locate_key(m_last_row))
        m_view.go_last();
    m_picked = m_view.current().value_or(m_view.blank_row());
    accept();
}

void CodeForm::escape() {
    if (m_view.locate(begins_with(m_list.code, m_request.LOOK_CODE.trimmed())))
        return reject();
    if (isEditing && (m_list.table == CodeTable::Customers || m_list.table == CodeTable::Sites))
        gkey_chk(FrameKey::F2);
}

} // namespace remicon
