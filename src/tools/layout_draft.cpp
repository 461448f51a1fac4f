/*
 * Edits a report layout in memory and writes the file only in save(). Changes to an object or to
 * the page are made on a copy, checked, and only then put in place, so a refusal leaves the draft
 * alone. The selection is one number through all bands, which place_of() turns into a band and an
 * index, so adding and removing must keep it in step with the objects. proof() composes a separate
 * copy in which expressions that fail on the sample are replaced, while save() composes the draft
 * as it stands.
 */
#include "tools/layout_draft.h"

#include "platform/base/error.h"

namespace remicon {
namespace {

constexpr double longest = 2000;

// Both limits are themselves allowed.
void require_within(const QString& what, double value, double least, double most) {
    if (value < least || value > most)
        throw Error(Error::BadValue, QString("%1: %2 에서 %3 까지 넣을 수 있습니다.").arg(what).arg(least).arg(most));
}

/// Keeps a hundred small steps from adding up to 0.30000000000000004.
QRectF in_hundredths(const QRectF& rect) {
    const auto tidy = [](double length) { return std::round(length * 100) / 100; };
    return {tidy(rect.x()), tidy(rect.y()), tidy(rect.width()), tidy(rect.height())};
}

} // namespace

// count() reads m_layout, so m_layout must stay declared before m_selected.
LayoutDraft::LayoutDraft(const QString& path, std::optional<ReportData> sample)
    : m_layout(ReportLayout::load(path)), m_saved(m_layout), m_has_sample(sample.has_value()),
      m_sample(std::move(sample).value_or(ReportData())), m_selected(count() > 0 ? 0 : -1) {
    // evaluate() also takes the first row without asking, so there must be at least one.
    if (m_sample.rows.empty()) // Or no detail band would show.
        m_sample.rows.emplace_back(m_sample.structure);
}

int LayoutDraft::count() const {
    std::size_t objects = 0;
    for (const Band& each : m_layout.bands)
        objects += each.objects.size();
    return static_cast<int>(objects);
}

// Takes each band's objects off the number until the rest fits. With bands of 2, 0 and 3 objects,
// number 3 becomes 1 after the first band, stays 1 past the empty one, and ends as band 2, index
// 1. The number must be below count(), or negative for no selection, which gives the first band.
LayoutDraft::Place LayoutDraft::place_of(int number) const {
    if (number < 0)
        return {};
    Place place{0, static_cast<std::size_t>(number)};
    while (place.index >= m_layout.bands[place.band].objects.size())
        place.index -= m_layout.bands[place.band++].objects.size();
    return place;
}

// This is a copy; changing it does not change the draft.
std::optional<LayoutObject> LayoutDraft::object() const {
    return m_selected < 0 ? std::nullopt : std::optional(band().objects[place_of(m_selected).index]);
}

void LayoutDraft::select(int number) {
    // Choosing the present object again raises no event.
    if (number < 0 || number >= count() || number == m_selected)
        return;
    m_selected = number;
    changed.raise();
}

// The result is thrown away; only an error matters. The sample's first row stands as the current
// one, and no other row is tried in its place.
void LayoutDraft::evaluate(const QString& expression, bool as_condition) const {
    const Expression compiled(expression);
    const Scope scope{m_sample, m_sample.rows.front(), m_sample.rows, 1};
    as_condition ? void(compiled.holds(scope)) : void(compiled.value(scope));
}

void LayoutDraft::change_object(const std::function<void(LayoutObject&)>& change) {
    if (m_selected < 0)
        return;
    const Place place = place_of(m_selected);
    LayoutObject& present = m_layout.bands[place.band].objects[place.index];
    // The callback works on this copy, and the draft's object is replaced only after the last
    // check.
    LayoutObject next = present;
    change(next);
    next.rect = in_hundredths(next.rect);
    for (const double position : {next.rect.x(), next.rect.y()})
        require_within("위치", position, -longest, longest);
    for (const double length : {next.rect.width(), next.rect.height()})
        require_within("너비와 높이", length, 0, longest);
    require_within("글자 크기", next.size, 1, 200);
    require_within("선 굵기", next.pen, 0, 20);
    // Without a sample the expression is only parsed, which finds faulty syntax but not unknown
    // fields.
    const auto check = [this](const QString& expression, bool as_condition) {
        m_has_sample ? evaluate(expression, as_condition) : void(Expression(expression));
    };
    // Only a changed expression is checked, so an object whose loaded expression fails on this
    // sample can still be moved.
    if (next.OBJTYPE == LayoutObject::Field && next.EXPR != present.EXPR)
        check(next.EXPR, false);
    if (!next.when.isEmpty() && next.when != present.when)
        check(next.when, true);
    present = next;
    changed.raise();
}

void LayoutDraft::change_page(const std::function<void(ReportLayout&)>& change) {
    ReportLayout next = m_layout;
    change(next);
    for (const double length : {next.page.width(), next.page.height()})
        require_within("용지 크기", length, 20, longest);
    // Margins may be negative, down to -100, unlike the sides of the page.
    for (const double margin : {next.margin_left, next.margin_top})
        require_within("여백", margin, -100, longest);
    m_layout = std::move(next);
    changed.raise();
}

void LayoutDraft::set_band_height(double height) {
    require_within("밴드 높이", height, 0, longest);
    // With nothing selected this is the first band.
    m_layout.bands[place_of(m_selected).band].height = height;
    changed.raise();
}

void LayoutDraft::add(LayoutObject::Kind kind) {
    const std::optional<LayoutObject> beside = object();
    const Place place = place_of(m_selected);
    Band& home = m_layout.bands[place.band];
    LayoutObject added{.OBJTYPE = kind};
    // A new field starts with a quoted text, which is a valid expression with any sample.
    added.EXPR = kind == LayoutObject::Label ? "새 글자" : kind == LayoutObject::Field ? "'새 항목'" : "";
    added.rect = {beside ? beside->rect.topLeft() + QPointF(2, 2) : QPointF(),
                  QSizeF(30, kind == LayoutObject::Line ? 0 : 6)};
    // The new object goes right behind the selected one and so gets the next number: beside number
    // 4 it becomes 5. With nothing selected it goes to the front of the first band, and -1 becomes
    // 0.
    home.objects.insert(home.objects.begin() + (beside ? std::ptrdiff_t(place.index) + 1 : 0), added);
    ++m_selected;
    changed.raise();
}

void LayoutDraft::remove() {
    if (m_selected < 0)
        return;
    const Place place = place_of(m_selected);
    std::vector<LayoutObject>& objects = m_layout.bands[place.band].objects;
    objects.erase(objects.begin() + std::ptrdiff_t(place.index));
    // The number stays, so the next object becomes the selected one. Removing the last of three
    // selects number 1, and removing the only one gives -1.
    m_selected = std::min(m_selected, count() - 1);
    changed.raise();
}

void LayoutDraft::save() {
    // The composed pages are dropped; if composing throws, the file is not written.
    if (m_has_sample) // A layout that cannot print must not wait for the next truck to say so.
        Document::compose(m_layout, m_sample);
    m_layout.save(m_layout.source);
    // Set only after the file is written, so a failed save still counts as modified.
    m_saved = m_layout;
    changed.raise();
}

Document LayoutDraft::proof() const {
    const auto fails = [this](const QString& expression, bool as_condition = false) {
        return failure_of([&] { evaluate(expression, as_condition); }).has_value();
    };
    ReportLayout shown = m_layout;
    int number = 0;
    for (Band& each : shown.bands) {
        if (!each.group.isEmpty() && fails(each.group))
            each.group = "0";
        for (LayoutObject& item : each.objects) {
            // The number must go up for each object, so it stands first, where the short circuit
            // cannot skip it.
            if (number++ == m_selected || (!item.when.isEmpty() && fails(item.when, true)))
                item.when.clear();
            // As a label the object prints its expression as plain text.
            if (item.OBJTYPE == LayoutObject::Field && fails(item.EXPR))
                item.OBJTYPE = LayoutObject::Label;
        }
    }
    return Document::compose(std::move(shown), m_sample);
}

// Objects are compared by address, so the mark must come from this very proof. proof() keeps the
// order of the objects, so the number also fits the draft until one is added or removed.
int LayoutDraft::number_of(const Document& proof, const Mark& mark) {
    int number = 0;
    for (const Band& each : proof.layout->bands) {
        for (const LayoutObject& item : each.objects) {
            if (&item == mark.object)
                return number;
            ++number;
        }
    }
    return -1;
}

} // namespace remicon
