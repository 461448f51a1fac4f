#pragma once

#include "platform/report/expression.h"
#include "platform/report/report_layout.h"

namespace remicon {

/// An object with its final text, at its place on the sheet.
struct Mark {
    const LayoutObject* object;
    QRectF rect;
    QString text;
    bool is_figure = false;
};

/// A layout filled with data and broken into sheets. Everything that can fail has failed by now, before any paper.
struct Document {
    /// Throws Error::BadLayout, naming the file, for an expression that the data cannot answer.
    static Document compose(ReportLayout layout, const ReportData& data);

    QSizeF sheet_size() const { return {layout->page.width() * layout->pages_across, layout->page.height()}; }
    /// The layout's file name without its ending.
    QString name() const;

    std::shared_ptr<const ReportLayout> layout;
    std::vector<std::vector<Mark>> sheets;
};

/// What became of a printed document.
struct Printed {
    QString place; ///< The printer or the file that took it.
    /// Empty, or why it is not on paper yet: it waits in the queue of a stopped printer.
    QString waiting = {};
};

/// Where documents go.
class Printer {
public:
    virtual ~Printer() = default;
    /// Without a dialog, to wherever the station's settings say. Throws when the job was not taken. A document shown
    /// on the screen instead says nothing here: its window has told what became of it.
    virtual Printed print(const Document& document) = 0;
    /// On the screen; returns when the operator has closed it.
    virtual void preview(const Document& document) = 0;
};

} // namespace remicon
