/*
 * Edits a table's structure as rows of a cursor, one row per field, and leaves the table alone
 * until the operator saves. Each edited cell passes through tidy, which keeps letter, width and
 * decimals consistent. Saving pairs every row with its former field by old_name, lets Restructured
 * work out the new structure and rows, and rewrites the table after any warnings are accepted. For
 * a table file, the editor is followed by a browse window on the reopened table.
 */
#include "tools/ui/structure_editor.h"

#include "platform/forms/browse_window.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "tools/table_changes.h"
#include "tools/ui/file_dialogs.h"

namespace remicon {
namespace {

// One row per field of the structure that is being edited.
constexpr Text name{"name", 10}, letter{"letter", 1}, old_name{"old_name", 10};
constexpr Number places{"places", 3}, decimals{"decimals", 2};

struct Kind {
    char16_t letter;
    Type type;
    const char* title;
    int fixed_width; ///< 0 where the field chooses.
};
// The letters must be capitals, since kind_of raises its input before comparing. Every field type
// that a table can hold needs an entry here, because the constructor dereferences its search by
// type unchecked.
constexpr Kind kinds[] = {{u'C', Type::Text, "문자", 0},    {u'N', Type::Number, "숫자", 0},
                          {u'D', Type::Date, "날짜", 8},    {u'T', Type::DateTime, "일시", 8},
                          {u'L', Type::Logical, "논리", 1}, {u'M', Type::Memo, "메모", 4}};

// Padding to one character makes [0] valid on an empty letter; the blank then matches no kind and
// gives null. The title column and save dereference the result, so rows in the cursor must hold a
// known letter.
const Kind* kind_of(const Row& row) {
    const Kind* kind = std::ranges::find(kinds, row[letter].toUpper().leftJustified(1)[0].unicode(), &Kind::letter);
    return kind == std::end(kinds) ? nullptr : kind;
}

QString legend() {
    QStringList parts;
    for (const Kind& kind : kinds)
        parts << QString(QChar(kind.letter)) + u' ' + kind.title;
    return "형식: " + parts.join(",  ");
}

class StructureEditor : public Form {
public:
    StructureEditor(QWidget* opener, LocalTable& table)
        : Form(opener, "structure_editor", "필드수정 - " + QFileInfo(table.path()).fileName()), m_table(table) {
        for (const Field& field : table.structure().fields()) {
            // old_name keeps the name from the time of opening, so a field renamed from A to B is
            // still found as A when saving.
            Row row = m_fields.blank_row().set(name, field.name()).set(old_name, field.name());
            row.set(letter, QChar(std::ranges::find(kinds, field.type(), &Kind::type)->letter));
            m_fields.append(row.set(places, field.width()).set(decimals, field.decimals()));
        }
        // Taken after all rows are filled; save and cancel compare with it to see whether anything
        // changed.
        m_opened_with = values();
        m_grid->bind(m_fields,
                     {GridColumn("필드 이름", name).editable().stretching(),
                      GridColumn("형식", letter).editable().centred().wide(50),
                      GridColumn("종류", name, {}, [](const Row& row) { return QString(kind_of(row)->title); })
                          .centred()
                          .wide(60)
                          .skipped(),
                      GridColumn("길이", places).editable().wide(56), GridColumn("소수", decimals).editable().wide(56),
                      GridColumn("지금 이름", old_name).stretching().skipped()});
        m_grid->show_row_numbers();
        m_grid->cell_edited.on(this, [this](CellEdit& edit) { tidy(edit); });

        Down{new Label("summary", QString("레코드 %1건").arg(table.record_count())),
             grow(Across{grow(m_grid), Down{button("add", "추가 (Ins)", [this] { add(); }),
                                            button("remove", "삭제", [this] { remove(); }),
                                            button("up", "위로", [this] { shift(-1); }),
                                            button("down", "아래로", [this] { shift(+1); }), stretch()}}),
             Across{new Label("legend", legend()), stretch(), button("save", "저장", [this] { save(); }),
                    button("cancel", "취소", [this] { cancel(); })}}
            .fill(this);
        resize(640, 520);
        start_in(m_grid);
        escaped.on(this, [this] { cancel(); });
        // The cell being typed is committed first, since add reloads all rows. When the grid
        // refuses the commit, no row is added.
        m_grid->key_pressed.on(this, [this](KeyPress& press) {
            if (press.take(Qt::Key_Insert) && m_grid->commit())
                add();
        });
    }

private:
    // No action, not even cancel, runs while the grid refuses the cell being typed. The action is
    // captured by copy because the parameter is gone when the button is pushed.
    Button* button(const QString& object_name, const QString& caption, const std::function<void()>& action) {
        auto* made = new Button(object_name, caption);
        made->pushed.on(this, [=, this] { m_grid->commit() ? action() : void(); });
        return made;
    }

    std::vector<std::vector<Value>> values() const {
        std::vector<std::vector<Value>> all;
        for (const Row& row : m_fields.rows())
            all.push_back(row.values());
        return all;
    }

    // An unknown letter marks the edit as handled and leaves the row untouched. Otherwise,
    // changing a number of width 12 with 2 decimals to D gives width 8 and 0 decimals, while C
    // keeps width 12 and also gets 0 decimals.
    void tidy(CellEdit& edit) {
        const Kind* kind = kind_of(edit.after);
        edit.handled = !kind;
        if (!kind)
            return tell(this, legend(), "필드수정", Icon::Warning);
        edit.after.set(name, edit.after[name].trimmed().toUpper()).set(letter, QChar(kind->letter));
        if (kind->fixed_width)
            edit.after.set(places, kind->fixed_width);
        if (kind->type != Type::Number)
            edit.after.set(decimals, 0);
    }

    // Inserts below the current row: from position 2 the new row gets index 3, and the old row 3
    // becomes 4. Its old_name stays blank, which marks it as having no former field.
    void add() {
        const int position = m_fields.position() + 1;
        Rows rows = m_fields.select();
        rows.insert(rows.begin() + position, m_fields.blank_row().set(letter, "C").set(places, 10));
        m_fields.load(rows);
        m_fields.go(position);
        m_grid->set_current_column(0);
        focus(m_grid);
    }

    void remove() {
        if (const std::optional<Row> row = m_fields.current())
            m_fields.remove(*row);
    }

    // Does nothing without a current row or at either end. The position follows the moved row, so
    // repeated pushes carry the same field further.
    void shift(int step) {
        const int from = m_fields.position(), to = from + step;
        if (from < 0 || to < 0 || to >= m_fields.size())
            return;
        Rows rows = m_fields.select();
        std::swap(rows[from], rows[to]);
        m_fields.load(rows);
        m_fields.go(to);
    }

    void save() {
        // Order counts as a change too, because the rows are compared in sequence.
        if (values() == m_opened_with)
            return accept();
        std::vector<NewField> fields;
        for (const Row& row : m_fields.rows())
            fields.push_back({Field::named(row[name], kind_of(row)->type, row[places], row[decimals]),
                              m_table.structure().find(row[old_name])});
        // A failure in here is told to the operator and skips accept, so the form stays open with
        // the edits. Answering no to the warnings does the same, before the table is touched.
        try_or_tell(this, [&] {
            const Restructured result = Restructured::from(m_table, fields);
            if (!result.warnings.isEmpty() &&
                !ask(this, result.warnings.join(u'\r') + "\r\r그래도 저장합니까?", "필드수정", Icon::Warning))
                return;
            m_table.rewrite(result.structure, result.rows);
            accept();
        });
    }

    void cancel() {
        // The question is asked only when something differs from the opening values.
        if (values() == m_opened_with || ask(this, "고친 내용을 버립니까?", "필드수정"))
            reject();
    }

    LocalTable& m_table;
    Cursor m_fields{{name, letter, places, decimals, old_name}};
    std::vector<std::vector<Value>> m_opened_with;
    Grid* m_grid = new Grid("fields");
};

} // namespace

void edit_structure(QWidget* opener, LocalTable& table) {
    StructureEditor(opener, table).run();
}

void edit_table_file(Station& station, QWidget* opener, const QString& path, DeletedRecords deleted) {
    LocalTable table;
    if (!try_or_tell(opener, [&] { table.open(path, LocalTable::Exclusive); }))
        return;
    edit_structure(opener, table);
    // The second open drops the Exclusive mode that the structure editor needed. It also happens
    // when the editor was cancelled.
    table.open(path);
    // Either the caller or the station's setting is enough to show deleted records.
    table.show_deleted(deleted == DeletedRecords::Shown || station.shows_deleted());
    table.go_first();
    BrowseWindow(opener, table, QFileInfo(path).fileName()).run();
}

} // namespace remicon
