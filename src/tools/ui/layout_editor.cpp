/*
 * Joins an object list, the canvas and the property boxes into one editor over a single
 * LayoutDraft. The parts do not copy the layout among themselves: each changes the draft, and its
 * `changed` signal makes them show it anew. That refills the property boxes, so typed values are
 * committed before an action that changes the draft or the selection. edit_layout() owns the draft
 * and keeps it alive while the editor runs.
 */
#include "tools/ui/layout_editor.h"

#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "tools/ui/file_dialogs.h"
#include "tools/ui/layout_canvas.h"
#include "tools/ui/layout_properties.h"

namespace remicon {
namespace {

// The object list.
constexpr Text band_title{"band", 10}, kind_title{"kind", 4}, content{"content", 254};

// The enumerator is the index, so the titles must stand in the order of Band::Kind.
QString title_of(Band::Kind kind) {
    return std::array{"쪽 머리", "그룹 머리", "본문", "그룹 꼬리", "합계", "쪽 꼬리"}[kind];
}

QString title_of(LayoutObject::Kind kind) {
    // Counted from Label, so the titles must follow the order of the kinds from there on.
    return std::array{"글자", "선", "상자", "항목"}[kind - LayoutObject::Label];
}

class LayoutEditor : public Form {
public:
    LayoutEditor(QWidget* opener, LayoutDraft& draft)
        : Form(opener, "layout_editor", {}), m_draft(draft), m_canvas(new LayoutCanvas(draft, m_desk)),
          m_properties(new LayoutProperties(draft)) {
        lay_out();
        // Called once by hand, as the signal tells only of later changes.
        show_draft();
        draft.changed.on(this, [this] { show_draft(); });
        m_list->cell_moved.on(this, [this] { m_draft.select(m_objects.position()); });
        m_list->double_clicked.on(this, [this](int) { m_properties->edit_text(); });
        m_list->key_pressed.on(this, [this](KeyPress& press) {
            if (press.take(Qt::Key_Return))
                focus(m_canvas);
        });
        key_pressed.on(this, [this](KeyPress& press) { take_key(press); });
        escaped.on(this, [this] { reject(); });
    }

    /// However the form is closed, changes are not dropped unasked.
    void done(int result) override {
        // A value that the draft refuses keeps the form open, with the message already shown.
        if (!m_properties->commit())
            return;
        const Answer answer = m_draft.is_modified()
                                  ? ask_or_cancel(this, "고친 양식을 저장합니까?", "양식 수정", Icon::Question)
                                  : Answer::No;
        // An unmodified draft counts as No and closes without a question. Cancel matches neither
        // case, and a save that fails returns false, so both leave the editor open with its
        // changes.
        if (answer == Answer::No || (answer == Answer::Yes && save()))
            Form::done(result);
    }

private:
    void lay_out() {
        m_list->bind(m_objects, {GridColumn("밴드", band_title).wide(66).skipped(),
                                 GridColumn("종류", kind_title).wide(38).skipped(),
                                 GridColumn("내용", content).wide(120).stretching()});
        m_list->setFixedWidth(270);
        auto* zoom = new Combo("zoom", {"너비 맞춤", "2배", "3배"});
        // Entries 0, 1 and 2 give zoom 1, 2 and 3.
        zoom->chosen.on(this, [this, zoom] { m_canvas->set_zoom(zoom->currentIndex() + 1); });
        const auto adder = [this](const QString& name, LayoutObject::Kind kind) {
            return button(name, title_of(kind) + " 추가", [this, kind] {
                m_draft.add(kind);
                // The canvas gets the focus first because edit_text() does nothing while the text
                // box is disabled, as it is for lines and boxes. For a label or a field the focus
                // then moves on into the text.
                focus(m_canvas);
                m_properties->edit_text();
            });
        };
        Down{Across{adder("add_label", LayoutObject::Label), adder("add_field", LayoutObject::Field),
                    adder("add_line", LayoutObject::Line), adder("add_box", LayoutObject::Box),
                    button("remove", "삭제", [this] { remove(); }), stretch(), zoom, gap(12),
                    button("save", "저장 (Ctrl+S)", [this] { save(); }), button("close", "닫기", [this] { reject(); })},
             grow(Across{m_list, grow(m_desk)}),
             new Label("hint", "방향키: 0.5 mm 이동    Ctrl+방향키: 0.1 mm    Shift+방향키: 크기    "
                               "PgUp·PgDn: 앞·다음 개체    Enter: 내용 고치기    Del: 삭제"),
             m_properties}
            .fill(this, 8);
        resize(1010, 700);
        allow_close_box();
        start_in(m_canvas);
    }

    Button* button(const QString& name, const QString& caption, const std::function<void()>& action) {
        auto* made = new Button(name, caption);
        // The typed value is stored first; if it is refused, the action does not run.
        made->pushed.on(this, [=, this] { m_properties->commit() ? action() : void(); });
        return made;
    }

    // Saving and paging work from any control that lets the key through. Return and Delete are
    // taken only outside the property boxes, where they belong to the typing.
    void take_key(KeyPress& press) {
        const QWidget* control = focused_control(this);
        if (press.take(Qt::Key_S, Qt::ControlModifier)) {
            if (m_properties->commit())
                save();
        } else if (press.take(Qt::Key_PageUp) || press.take(Qt::Key_PageDown)) {
            // Selecting refills the boxes from the draft, so what was typed has to be stored
            // before.
            if (m_properties->commit())
                m_draft.select(m_draft.selected() + (press.key == Qt::Key_PageUp ? -1 : 1));
        } else if (control == m_canvas && press.take(Qt::Key_Return)) {
            m_properties->edit_text();
        } else if ((control == m_canvas || control == m_list) && press.take(Qt::Key_Delete)) {
            remove();
        }
    }

    void show_draft() {
        Rows rows;
        // The row number serves as the object's number in the draft, both when a row is selected
        // and in go() below. The rows must therefore run band by band: if the first band has two
        // objects, the second band starts at row 2, counted from 0.
        for (const Band& band : m_draft.layout().bands)
            for (const LayoutObject& object : band.objects)
                rows.push_back(m_objects.blank_row()
                                   .set(band_title, title_of(band.kind))
                                   .set(kind_title, title_of(object.OBJTYPE))
                                   .set(content, object.EXPR));
        m_objects.load(std::move(rows));
        m_objects.go(m_draft.selected());
        setWindowTitle("양식 수정 - " + QFileInfo(m_draft.layout().source).completeBaseName() +
                       (m_draft.is_modified() ? " *" : ""));
    }

    void remove() {
        // Without a selected object there is neither a question nor a removal.
        const std::optional<LayoutObject> object = m_draft.object();
        if (object && ask(this, "이 개체를 지웁니까?\r" + title_of(object->OBJTYPE) + "  " + object->EXPR, "양식 수정"))
            m_draft.remove();
    }

    bool save() {
        // done() relies on the false that a failed save gives.
        return try_or_tell(this, [this] { m_draft.save(); });
    }

    LayoutDraft& m_draft;
    Cursor m_objects{{band_title, kind_title, content}};
    Grid* m_list = new Grid("objects");
    // Must stay declared before m_canvas, whose constructor is handed this pointer; members are
    // initialised in the order of declaration.
    QScrollArea* m_desk = new QScrollArea;
    LayoutCanvas* m_canvas;
    LayoutProperties* m_properties;
};

} // namespace

void edit_layout(QWidget* opener, const QString& path, std::optional<ReportData> sample) {
    std::optional<LayoutDraft> draft;
    // The proof is made here once and dropped, so a layout that cannot be laid out gives its
    // message now and no editor opens.
    if (try_or_tell(opener, [&] { draft.emplace(path, std::move(sample)).proof(); }))
        LayoutEditor(opener, *draft).run();
}

} // namespace remicon
