#pragma once

#include "platform/table/row.h"

#include <QColor>

#include <functional>

namespace remicon {

/// One column of a Grid:  {"잔량", yejung::JAN, "9999.99"},  GridColumn{"거 래 처",
/// yejung::SAHO}.wide(120).stretching()
struct GridColumn {
    GridColumn(QString caption, const Field& field, Mask mask = {})
        : caption(std::move(caption)), field(field), mask(std::move(mask)) {}
    /// A computed column; `like` gives its type and size.
    GridColumn(QString caption, const Field& like, Mask mask, std::function<Value(const Row&)> computed)
        : caption(std::move(caption)), field(like), mask(std::move(mask)), computed(std::move(computed)) {}

    GridColumn wide(int pixels) const { return with(&GridColumn::width, pixels); }
    /// Shares in the grid's spare width.
    GridColumn stretching() const { return with(&GridColumn::stretches, true); }
    GridColumn centred() const { return with(&GridColumn::alignment, Qt::Alignment(Qt::AlignHCenter)); }
    GridColumn editable() const { return with(&GridColumn::is_editable, true); }
    /// The arrow keys pass over it. So they do over a hairline, a column of width 1.
    GridColumn skipped() const { return with(&GridColumn::is_stop, false); }
    GridColumn fixed() const { return with(&GridColumn::resizable, false); }
    GridColumn tip(const QString& text) const { return with(&GridColumn::tooltip, text); }
    /// Narrows the letters of a text that would not fit, rather than cut it.
    GridColumn whole_text() const { return with(&GridColumn::shows_whole, true); }
    /// `check` gives the message that refuses a typed value, or nothing; the box stays open for correcting.
    GridColumn refusing(std::function<QString(const Value&)> check) const { return with(&GridColumn::refusal, check); }

    Value value(const Row& row) const { return computed ? computed(row) : row.value(field); }
    QString text(const Row& row) const { return field.show(value(row), mask); }

    QString caption;
    Field field;
    Mask mask;
    std::function<Value(const Row&)> computed;
    std::function<QString(const Value&)> refusal;
    int width = -1; ///< Below 0: what the caption and the content need. 0 hides the column.
    bool stretches = false;
    Qt::Alignment alignment; ///< None: figures right, all else left.
    bool is_editable = false;
    bool is_stop = true;
    bool resizable = true;
    bool shows_whole = false;
    QString tooltip;
    QColor background;      ///< Where the grid's row colour gives none.
    QColor cell_background; ///< Of the current cell.
    QColor header_colour;
    QColor header_background;
    int font_size = 0; ///< In pixels; 0 is the grid's.
    int header_font_size = 0;

private:
    template <typename T>
    GridColumn with(T GridColumn::*member, const T& value) const {
        GridColumn changed = *this;
        changed.*member = value;
        return changed;
    }
};

} // namespace remicon
