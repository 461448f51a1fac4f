#pragma once

#include "platform/system/folder.h"

#include <QRectF>

#include <vector>

// A layout file, print\NAME.json; docs/layouts.md describes it. Lengths are millimetres, font sizes points.
namespace remicon {

struct LayoutObject {
    enum Kind { Label = 5, Line = 6, Box = 7, Field = 8 };

    Kind OBJTYPE = Label;
    QString EXPR; ///< A label's text, a field's expression.
    QRectF rect;  ///< Within its band.
    QString font; ///< Empty: the layout's.
    double size = 9;
    bool bold = false;
    QString align;  ///< "left", "center" or "right". Empty: figures right, all else left.
    QString format; ///< A mask for the value.
    double pen = 0; ///< The width of a line, of a box's frame, or of a frame around a text.
    QString fill;   ///< "#rrggbb"
    QString when;   ///< An expression; the object is printed only where it holds.

    bool operator==(const LayoutObject&) const = default;
};

struct Band {
    enum Kind { PageHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

    Kind kind = Detail;
    double height = 0;
    /// Of a group band: a group ends where this expression's value changes. Groups nest in the order of their
    /// headers, and inside those in the reverse order of the footers that have no header.
    QString group;
    std::vector<LayoutObject> objects;

    bool operator==(const Band&) const = default;
};

struct ReportLayout {
    /// The file of a layout name such as "song10".
    static QString path_of(const Folder& folder, const QString& name);
    /// Throws Error::BadLayout, naming the file, when it is damaged.
    static ReportLayout load(const QString& path);
    /// All or nothing.
    void save(const QString& path) const;

    bool operator==(const ReportLayout&) const = default;

    QString source; ///< The file it was read from.
    QSizeF page{210, 297};
    double margin_left = 10, margin_top = 10, margin_bottom = 10;
    int pages_across = 1; ///< So many pages lie side by side on one sheet.
    QString font = "NanumGothic";
    std::vector<Band> bands;
};

} // namespace remicon
