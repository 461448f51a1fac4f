#pragma once

#include "platform/base/event.h"
#include "platform/report/document.h"

namespace remicon {

/// A layout while it is being edited, with one object selected. Objects are numbered from 0 through all bands.
/// A change that could not be saved or printed is thrown as an Error, and leaves the draft as it was.
class LayoutDraft {
public:
    /// Without a sample, fields show their expressions, and only their syntax can be checked.
    LayoutDraft(const QString& path, std::optional<ReportData> sample);

    const ReportLayout& layout() const { return m_layout; }
    bool is_modified() const { return m_layout != m_saved; }
    /// -1 when the layout has no object.
    int selected() const { return m_selected; }
    std::optional<LayoutObject> object() const;
    /// The selected object's band, or else the first.
    const Band& band() const { return m_layout.bands[place_of(m_selected).band]; }

    void select(int number);
    void change_object(const std::function<void(LayoutObject&)>& change);
    void change_page(const std::function<void(ReportLayout&)>& change);
    void set_band_height(double height);
    /// Beside the selected object, in its band; the new one is selected.
    void add(LayoutObject::Kind kind);
    void remove();
    void save();

    /// The pages with the sample. The selected object shows whatever its condition says, and a field that the
    /// sample cannot answer shows its expression.
    Document proof() const;
    /// The number of the object behind a mark of a proof.
    static int number_of(const Document& proof, const Mark& mark);

    Event<> changed; ///< The layout or the selection.

private:
    struct Place {
        std::size_t band = 0, index = 0;
    };
    Place place_of(int number) const;
    int count() const;
    /// Throws when the sample cannot answer the expression.
    void evaluate(const QString& expression, bool as_condition = false) const;

    ReportLayout m_layout, m_saved;
    bool m_has_sample;
    ReportData m_sample;
    int m_selected;
};

} // namespace remicon
