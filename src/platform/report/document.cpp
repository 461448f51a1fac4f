/*
 * Breaks a report's rows into pages and turns the bands of each page into marks with their final
 * text. Composer works in two passes: `place_rows` and `place` first fix where a band stands and
 * which rows it speaks of, then `fill` evaluates its objects. The number of pages, which an
 * expression may ask for, is known only after the first pass. `m_top` and `m_page_is_fresh` carry
 * the state of the current page from band to band.
 */
#include "platform/report/document.h"

#include "platform/base/error.h"

#include <QFileInfo>

#include <algorithm>

namespace remicon {
namespace {

/// A band at its height on a page, with the rows that it speaks of.
struct Placed {
    const Band* band;
    double top;
    std::size_t row;
    std::span<const Row> summed;
};
using Page = std::vector<Placed>;

class Composer {
public:
    Composer(const ReportLayout& layout, const ReportData& data)
        : m_layout(layout), m_data(data), m_blank(data.structure) {
        for (const Band& band : layout.bands)
            if (band.kind == Band::GroupHeader && !m_groups.contains(band.group))
                m_groups << band.group;
        // Footers are read from the last one back, since the outermost group closes last: footers
        // B, A give A, B, as headers A, B do. A group without a header comes after all that have
        // one, so it counts as lying inside them.
        for (auto band = layout.bands.rbegin(); band != layout.bands.rend(); ++band)
            if (band->kind == Band::GroupFooter && !m_groups.contains(band->group))
                m_groups << band->group;
    }

    std::vector<std::vector<Mark>> sheets() {
        start_page(0);
        place_rows(0, 0, m_data.rows.size());
        // With no rows, `size() - 1` wraps to the largest index: `row` then answers with the blank
        // row, and the row number in `fill`, that index + 1, wraps back to 0.
        place(Band::Summary, {}, m_data.rows.size() - 1, m_data.rows);

        // Rounded up: 5 pages at 2 across give (5 + 2 - 1) / 2 = 3 sheets.
        std::vector<std::vector<Mark>> result((m_pages.size() + m_layout.pages_across - 1) / m_layout.pages_across);
        for (int page = 0; page < std::ssize(m_pages); ++page)
            for (const Placed& placed : m_pages[page])
                fill(placed, page, result[page / m_layout.pages_across]);
        return result;
    }

private:
    const Row& row(std::size_t index) const { return index < m_data.rows.size() ? m_data.rows[index] : m_blank; }

    const Expression& compiled(const QString& text) { return m_expressions.try_emplace(text, text).first->second; }

    double height_of(Band::Kind kind) const {
        double height = 0;
        for (const Band& band : m_layout.bands)
            height += band.kind == kind ? band.height : 0;
        return height;
    }

    double bottom() const { return m_layout.page.height() - m_layout.margin_bottom - height_of(Band::PageFooter); }

    void start_page(std::size_t first_row) {
        Page& page = m_pages.emplace_back();
        double footer_top = bottom();
        m_top = m_layout.margin_top;
        for (const Band& band : m_layout.bands) {
            if (band.kind == Band::PageHeader || band.kind == Band::PageFooter) {
                double& top = band.kind == Band::PageHeader ? m_top : footer_top;
                page.push_back({&band, top, first_row, m_data.rows});
                top += band.height;
            }
        }
        // While this holds, `place` does not break again: a band higher than the page is placed
        // and runs over, instead of leaving a page without a body behind.
        m_page_is_fresh = true;
    }

    static bool is_body(const Placed& placed) {
        return placed.band->kind != Band::PageHeader && placed.band->kind != Band::PageFooter;
    }

    /// Totals never begin a page: the last row of the page goes along with them, and so does what follows it, and
    /// the headers of a group that begins with it. A page that would be left without a row breaks as usual.
    void start_page_with_last_row(double needed) {
        // `start_page` adds to `m_pages` and may move its elements, which ends this reference. So
        // the page is cut before that call, and `m_pages.back()` is used after it.
        Page& page = m_pages.back();
        const auto last_row = std::ranges::find_if(
            page.rbegin(), page.rend(), [](const Placed& placed) { return placed.band->kind == Band::Detail; });
        if (last_row == page.rend())
            return start_page(page.back().row);
        auto from = std::prev(last_row.base());
        while (from != page.begin() && std::prev(from)->band->kind == Band::GroupHeader &&
               std::prev(from)->row == last_row->row)
            --from;
        Page moved;
        std::copy_if(from, page.end(), std::back_inserter(moved), is_body);
        double height = needed;
        for (const Placed& placed : moved)
            height += placed.band->height;
        // Some body must stay behind, and the moved bands must fit on one page with the new one: a
        // row of 8, a footer of 10 and a `needed` of 12 ask for 30. The 0.001 absorbs rounding in
        // the added heights.
        if (std::any_of(page.begin(), from, is_body) && height <= bottom() - first_body_top() + 0.001) {
            page.erase(std::remove_if(from, page.end(), is_body), page.end());
            start_page(moved.front().row);
            for (Placed& placed : moved) {
                placed.top = m_top;
                m_top += placed.band->height;
                m_pages.back().push_back(placed);
            }
            m_page_is_fresh = false;
        } else {
            start_page(last_row->row);
        }
    }

    /// Where the rows of a page begin, under its header.
    double first_body_top() const { return m_layout.margin_top + height_of(Band::PageHeader); }

    void place(Band::Kind kind, const QString& group, std::size_t index, std::span<const Row> summed) {
        for (const Band& band : m_layout.bands) {
            if (band.kind != kind || (!group.isEmpty() && band.group != group))
                continue;
            // A group's header never ends a page.
            const double needed = band.height + (kind == Band::GroupHeader ? height_of(Band::Detail) : 0);
            // With `bottom()` at 280 and `m_top` at 265, a group header of 10 over details of 6
            // needs 16 and goes to the next page, though the header alone would have fitted.
            if (m_top + needed > bottom() + 0.001 && !m_page_is_fresh) {
                if (kind == Band::GroupFooter || kind == Band::Summary)
                    start_page_with_last_row(needed);
                else
                    start_page(index);
            }
            m_pages.back().push_back({&band, m_top, index, summed});
            m_top += band.height;
            m_page_is_fresh = false;
        }
    }

    // A group is a run of neighbouring rows with equal keys, so the rows must come sorted: keys A,
    // A, B make two groups, but A, B, A make three. An inner level sees only its outer run, so its
    // groups start anew there.
    void place_rows(qsizetype level, std::size_t first, std::size_t end) {
        if (level == m_groups.size()) {
            for (std::size_t index = first; index < end; ++index)
                place(Band::Detail, {}, index, std::span(m_data.rows).subspan(first, end - first));
            return;
        }
        // A group's name is itself the expression of its key. The scope names no summed rows, so a
        // `sum` in a key fails.
        const auto key = [&](std::size_t index) { return compiled(m_groups[level]).value({m_data, row(index)}); };
        for (std::size_t next = first; first < end; first = next) {
            for (const Value present = key(next++); next < end && key(next) == present;)
                ++next;
            const std::span<const Row> rows = std::span(m_data.rows).subspan(first, next - first);
            place(Band::GroupHeader, m_groups[level], first, rows);
            place_rows(level + 1, first, next);
            place(Band::GroupFooter, m_groups[level], next - 1, rows);
        }
    }

    void fill(const Placed& placed, int page, std::vector<Mark>& marks) {
        const Scope scope{m_data, row(placed.row), placed.summed, int(placed.row + 1), page + 1, int(m_pages.size())};
        // Page index 3 at 2 across, with pages 210 wide and a margin of 10, starts at 10 + 1 * 210
        // = 220.
        const double left = m_layout.margin_left + page % m_layout.pages_across * m_layout.page.width();
        for (const LayoutObject& object : placed.band->objects) {
            // Tested first, so a condition can keep an `EXPR` from being evaluated where it would
            // fail.
            if (!object.when.isEmpty() && !compiled(object.when).holds(scope))
                continue;
            Mark& mark = marks.emplace_back(&object, object.rect.translated(left, placed.top));
            if (object.OBJTYPE == LayoutObject::Label) {
                mark.text = object.EXPR;
            } else if (object.OBJTYPE == LayoutObject::Field) {
                const Value value = compiled(object.EXPR).value(scope);
                mark.text = format_value(value, object.format);
                mark.is_figure = std::holds_alternative<Decimal>(value);
            }
        }
    }

    const ReportLayout& m_layout;
    const ReportData& m_data;
    const Row m_blank;
    QStringList m_groups; ///< Outermost first.
    std::map<QString, Expression> m_expressions;
    std::vector<Page> m_pages;
    double m_top = 0;
    bool m_page_is_fresh = true;
};

} // namespace

Document Document::compose(ReportLayout layout, const ReportData& data) {
    // The marks point into the layout's bands, so the layout gets its lasting place before they
    // are made, and copies of the document share it.
    Document document{std::make_shared<const ReportLayout>(std::move(layout))};
    try {
        document.sheets = Composer(*document.layout, data).sheets();
    } catch (const Error& error) {
        throw Error(Error::BadLayout,
                    "인쇄 양식이 자료와 맞지 않습니다: " + document.layout->source + " (" + error.message() + ")",
                    "양식 채우기");
    }
    return document;
}

QString Document::name() const {
    return QFileInfo(layout->source).completeBaseName();
}

} // namespace remicon
