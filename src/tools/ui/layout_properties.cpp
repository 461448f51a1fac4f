/*
 * Shows the selected object and the page measures in boxes and writes edits back to the draft.
 * Each Box carries one function that reads its value from the draft and one that stores it, and
 * the helpers below build these from a member pointer or a getter and setter. All boxes are kept
 * in m_boxes: show_draft() refills them after each change of the draft, and commit() stores what
 * is still being typed.
 */
#include "tools/ui/layout_properties.h"

#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"
#include "tools/ui/file_dialogs.h"

#include <QFontDatabase>

namespace remicon {
namespace {

const QStringList& alignments() {
    // The position is what counts: the entries of m_align are matched to these names by index, and
    // the empty name at 0 means no alignment of its own.
    static const QStringList names{"", "left", "center", "right"};
    return names;
}

} // namespace

/// Keeps the focus while the draft refuses what it holds; Esc takes the typing back.
class LayoutProperties::Box : public TextBox {
public:
    Box(const QString& name, const Field& field, std::function<Value()> get, std::function<void(const Box&)> set)
        : TextBox(name, field), m_get(std::move(get)), m_set(std::move(set)) {
        key_pressed.on(this, [this](KeyPress& press) {
            // Esc is taken only while there is typing to undo; otherwise it stays free for the
            // form.
            if (is_edited() && press.take(Qt::Key_Escape))
                show_value();
        });
    }

    void show_value() { set_value(m_get()); }
    bool store() {
        // An unedited box leaves the draft alone, so a number that was rounded for display is not
        // written back rounded.
        return !is_edited() || try_or_tell(this, [this] { m_set(*this); });
    }
    // Storing comes first: when it fails, TextBox::leave() is not called and the false result
    // holds the focus here.
    bool leave() override { return store() && TextBox::leave(); }

private:
    std::function<Value()> m_get;
    std::function<void(const Box&)> m_set;
};

// text_box() appends to m_boxes, so m_boxes has to be initialised before m_text.
LayoutProperties::LayoutProperties(LayoutDraft& draft)
    : m_draft(draft), m_text(text_box("EXPR", &LayoutObject::EXPR)),
      m_font(new Combo("font", QStringList{"(양식의 글꼴)"} + QFontDatabase::families())) {
    m_font->setFixedWidth(170);
    m_object_card =
        framed({}, Down{Across{grow(labelled("글자·식", m_text->stretching()), 3),
                               grow(labelled("인쇄 조건", text_box("when", &LayoutObject::when)->stretching()))},
                        Across{labelled("가로", rect_box("x", &QRectF::x, &QRectF::moveLeft)),
                               labelled("세로", rect_box("y", &QRectF::y, &QRectF::moveTop)),
                               labelled("너비", rect_box("w", &QRectF::width, &QRectF::setWidth)),
                               labelled("높이", rect_box("h", &QRectF::height, &QRectF::setHeight)), stretch(), m_font,
                               labelled("크기", number_box("size", &LayoutObject::size)), m_bold, m_align, stretch(),
                               labelled("형식", text_box("format", &LayoutObject::format)->wide(76)),
                               labelled("선", number_box("pen", &LayoutObject::pen))}});
    // Not tied to a member of the object: it reads and sets the height of the draft's current
    // band.
    Box* band_height = add_number_box(
        "band_height", [this] { return m_draft.band().height; }, [this](double mm) { m_draft.set_band_height(mm); });
    const Across page{
        labelled("왼쪽 여백", page_box("margin_left", [](ReportLayout& all) -> double& { return all.margin_left; })),
        labelled("위 여백", page_box("margin_top", [](ReportLayout& all) -> double& { return all.margin_top; })),
        labelled("용지 너비", page_box("width", [](ReportLayout& all) -> double& { return all.page.rwidth(); })),
        labelled("용지 높이", page_box("height", [](ReportLayout& all) -> double& { return all.page.rheight(); })),
        labelled("밴드 높이", band_height),
        stretch(),
        new Label("unit", "단위 mm. 여백을 바꾸면 전체가 움직입니다.")};
    Down({m_object_card, framed({}, page)}, 4).fill(this, 0);

    m_font->chosen.on(this, [this] {
        // Entry 0 stands for the layout's own font and is stored as an empty name.
        m_draft.change_object(
            [this](LayoutObject& each) { each.font = m_font->currentIndex() > 0 ? m_font->currentText() : QString(); });
    });
    m_align->chosen.on(this, [this] {
        m_draft.change_object([this](LayoutObject& each) { each.align = alignments()[m_align->currentIndex()]; });
    });
    m_bold->switched.on(
        this, [this] { m_draft.change_object([this](LayoutObject& each) { each.bold = m_bold->isChecked(); }); });
    draft.changed.on(this, [this] { show_draft(); });
    show_draft();
}

LayoutProperties::Box* LayoutProperties::text_box(const QString& name, QString LayoutObject::*member) {
    // The member pointer is captured by value, as both functions run long after this call. They
    // ask for the object anew each time, so the box follows the selection.
    return m_boxes.emplace_back(new Box(
        name, Memo{"text"}, [=, this] { return object().*member; },
        [=, this](const Box& box) {
            m_draft.change_object([&](LayoutObject& each) { each.*member = box.string(); });
        }));
}

LayoutProperties::Box* LayoutProperties::add_number_box(const QString& name, std::function<double()> get,
                                                        std::function<void(double)> set) {
    // A double that Decimal cannot hold is shown as zero.
    Box* box = new Box(
        name, Amount{"length", 7, 2}, [get] { return Decimal::from_double(get()).value_or(Decimal()); },
        [set](const Box& typed) { set(typed.number().to_double()); });
    box->wide(58);
    return m_boxes.emplace_back(box);
}

LayoutProperties::Box* LayoutProperties::number_box(const QString& name, double LayoutObject::*member) {
    return add_number_box(
        name, [=, this] { return object().*member; },
        [=, this](double value) { m_draft.change_object([&](LayoutObject& each) { each.*member = value; }); });
}

// The setter decides what stays fixed. With x 10 and width 30, moveLeft(15) keeps the width and
// ends at 45, where setLeft(15) would shrink it to 25. setWidth and setHeight keep the upper left
// corner.
LayoutProperties::Box* LayoutProperties::rect_box(const QString& name, qreal (QRectF::*get)() const,
                                                  void (QRectF::*set)(qreal)) {
    return add_number_box(
        name, [=, this] { return (object().rect.*get)(); },
        [=, this](double mm) { m_draft.change_object([&](LayoutObject& each) { (each.rect.*set)(mm); }); });
}

LayoutProperties::Box* LayoutProperties::page_box(const QString& name, const Length& length) {
    const auto get = [=, this] {
        // `length` returns a reference into a layout that it may change, so reading goes through a
        // copy; only change_page() lets it write to the draft's own.
        ReportLayout copy = m_draft.layout();
        return length(copy);
    };
    return add_number_box(name, get,
                          [=, this](double mm) { m_draft.change_page([&](ReportLayout& all) { length(all) = mm; }); });
}

bool LayoutProperties::commit() {
    // Stops at the first box that is refused, so one message appears. Boxes before it have been
    // stored by then and stay so.
    return std::ranges::all_of(m_boxes, &Box::store);
}

void LayoutProperties::edit_text() {
    if (m_text->isEnabled())
        focus(m_text);
}

void LayoutProperties::show_draft() {
    const LayoutObject shown = object();
    // Replaces unfinished typing as well, which is why callers commit first.
    for (Box* box : m_boxes)
        box->show_value();
    if (!shown.font.isEmpty() && m_font->findText(shown.font) < 0) // The printing computer may have it.
        m_font->addItem(shown.font);
    // A name that is not found gives -1 and falls back to entry 0; an empty font name takes this
    // way.
    m_font->setCurrentIndex(std::max(0, m_font->findText(shown.font)));
    m_align->setCurrentIndex(std::max(0, int(alignments().indexOf(shown.align))));
    m_bold->setChecked(shown.bold);
    // Only the object's card is disabled when nothing is selected; the page measures can still be
    // edited.
    m_object_card->setEnabled(m_draft.selected() >= 0);
    // Lines and boxes have no text to edit, and edit_text() goes by this state.
    m_text->setEnabled(shown.OBJTYPE == LayoutObject::Label || shown.OBJTYPE == LayoutObject::Field);
}

} // namespace remicon
