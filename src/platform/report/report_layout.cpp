/*
 * Reads and writes report layouts as JSON. Loading runs downwards from layout_from through
 * band_from to object_from, and each number on the way passes through number(), which checks its
 * range. Saving runs the other way: the text_of functions build the text with Members, and save
 * passes that text through layout_from before it touches the disk. A value that the reader refuses
 * therefore cannot be saved either, and a new member has to be added on both sides.
 */
#include "platform/report/report_layout.h"

#include "platform/base/error.h"
#include "platform/report/expression.h"
#include "platform/system/files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace remicon {
namespace {

// The position of a name is the value of its Band::Kind: "detail" stands at 2, as Band::Detail
// does. Reading casts the position to the kind and writing indexes with the kind, so the list and
// the enum must keep the same order.
const QStringList& band_names() {
    static const QStringList names{"page_header", "group_header", "detail", "group_footer", "summary", "page_footer"};
    return names;
}

[[noreturn]] void damaged(const QString& why) {
    throw Error(Error::BadLayout, why);
}

// The fallback is checked like a value from the file, so a fallback below `least` makes the key
// compulsory.
double number(const QJsonObject& json, const QString& key, double fallback, double least = 0, double most = 2000) {
    // A value that is no number turns into least - 1 and fails the range check below: "size":
    // "big" becomes 0 where 1 is the least.
    const double value = json.contains(key) ? json[key].toDouble(least - 1) : fallback;
    if (value < least || value > most)
        damaged(key + " 값이 올바르지 않습니다");
    return value;
}

LayoutObject object_from(const QJsonObject& json) {
    LayoutObject object;
    // The fallback 0 lies below Label (5), so an object without OBJTYPE is refused. A fraction is
    // cut off: 6.7 is read as 6, a line.
    object.OBJTYPE = LayoutObject::Kind(int(number(json, "OBJTYPE", 0, LayoutObject::Label, LayoutObject::Field)));
    object.EXPR = json["EXPR"].toString();
    // The position may be negative, which places an object partly outside its band, but width and
    // height may not.
    object.rect = {number(json, "x", 0, -2000), number(json, "y", 0, -2000), number(json, "w", 0),
                   number(json, "h", 0)};
    object.font = json["font"].toString();
    object.size = number(json, "size", object.size, 1, 200);
    object.bold = json["bold"].toBool();
    object.align = json["align"].toString();
    object.format = json["format"].toString();
    object.pen = number(json, "pen", 0, 0, 20);
    object.fill = json["fill"].toString();
    object.when = json["when"].toString();
    // The expression is built and dropped at once: one that its constructor refuses fails the
    // loading here instead of a later print. A label's EXPR is plain text and is not tried.
    if (object.OBJTYPE == LayoutObject::Field)
        Expression{object.EXPR};
    if (!object.when.isEmpty())
        Expression{object.when};
    return object;
}

Band band_from(const QJsonObject& json) {
    const qsizetype kind = band_names().indexOf(json["band"].toString());
    if (kind < 0)
        damaged("알 수 없는 밴드입니다: " + json["band"].toString());
    Band band{Band::Kind(kind), number(json, "height", 0), json["group"].toString()};
    // Only the group bands have their expression tried; with other bands `group` is kept as it
    // stands.
    if (band.kind == Band::GroupHeader || band.kind == Band::GroupFooter)
        Expression{band.group};
    for (const QJsonValue& object : json["objects"].toArray())
        band.objects.push_back(object_from(object.toObject()));
    return band;
}

ReportLayout layout_from(const QByteArray& bytes) {
    QJsonParseError error;
    // Valid JSON that is not an object, such as a list, gives an empty object here and fails below
    // for want of a width.
    const QJsonObject json = QJsonDocument::fromJson(bytes, &error).object();
    if (error.error != QJsonParseError::NoError)
        damaged(QString("%1번째 줄이 올바르지 않습니다").arg(bytes.left(error.offset).count('\n') + 1));
    ReportLayout layout;
    // The fallback 0 is below the least size of 20 mm, so both lengths must be in the file. The
    // defaults of ReportLayout::page do not step in.
    layout.page = {number(json, "width", 0, 20), number(json, "height", 0, 20)};
    layout.margin_left = number(json, "margin_left", layout.margin_left, -100);
    layout.margin_top = number(json, "margin_top", layout.margin_top, -100);
    layout.margin_bottom = number(json, "margin_bottom", layout.margin_bottom);
    // From 1 to 4 pages; a fraction is cut off, so 2.5 counts as 2.
    layout.pages_across = int(number(json, "pages_across", 1, 1, 4));
    layout.font = json["font"].toString(layout.font);
    for (const QJsonValue& band : json["bands"].toArray())
        layout.bands.push_back(band_from(band.toObject()));
    if (layout.bands.empty())
        damaged("밴드가 없습니다");
    return layout;
}

/// Members in a fixed order and without defaults, so that a saved file stays pleasant to edit by hand.
struct Members {
    // Leaves out a value equal to `usual`; without a `usual` the member is always written. Numbers
    // are rounded to three places, 12.34567 to 12.346, so a layout read back may differ slightly
    // from the one in memory.
    Members& add(const QString& key, const QJsonValue& value, const QJsonValue& usual = QJsonValue::Undefined) {
        const QJsonValue tidy = value.isDouble() ? QJsonValue(std::round(value.toDouble() * 1000) / 1000) : value;
        // The value is written as a list of one and loses its brackets again, which leaves the
        // quoting and escaping of texts to Qt. The key is not escaped.
        if (tidy != usual)
            texts << '"' + key +
                         "\": " + QJsonDocument(QJsonArray{tidy}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
        return *this;
    }
    QString text() const { return texts.join(", "); }

    QStringList texts;
};

QString text_of(const LayoutObject& object) {
    Members members;
    members.add("OBJTYPE", int(object.OBJTYPE)).add("EXPR", object.EXPR, "");
    members.add("x", object.rect.x())
        .add("y", object.rect.y())
        .add("w", object.rect.width())
        .add("h", object.rect.height());
    // The usual values here must equal the defaults of LayoutObject, which the reader puts in for
    // a missing key. If only one side changed from 9, saved objects would come back in another
    // size.
    members.add("font", object.font, "").add("size", object.size, 9).add("bold", object.bold, false);
    members.add("align", object.align, "").add("format", object.format, "").add("pen", object.pen, 0);
    return "      {" + members.add("fill", object.fill, "").add("when", object.when, "").text() + "}";
}

QString text_of(const Band& band) {
    QStringList objects;
    for (const LayoutObject& object : band.objects)
        objects << text_of(object);
    const QString head =
        Members().add("band", band_names()[band.kind]).add("height", band.height).add("group", band.group, "").text();
    return "    {" + head + ", \"objects\": [\n" + objects.join(",\n") + "\n    ]}";
}

} // namespace

QString ReportLayout::path_of(const Folder& folder, const QString& name) {
    return folder.path("print\\" + name + ".json");
}

// The path is kept in `source`, which the defaulted comparison includes: equal layouts loaded from
// two paths do not compare equal.
ReportLayout ReportLayout::load(const QString& path) {
    // Stands outside the try, so a failure to read the file keeps its own code and message and is
    // not reported as a bad layout.
    const QByteArray bytes = read_file(path);
    try {
        ReportLayout layout = layout_from(bytes);
        layout.source = path;
        return layout;
    } catch (const Error& error) {
        throw Error(Error::BadLayout, "인쇄 양식을 읽을 수 없습니다: " + path + " (" + error.message() + ")",
                    "양식 읽기");
    }
}

// A layout without bands throws here and leaves the file as it was. `source` is not changed, even
// when the path is a new one.
void ReportLayout::save(const QString& path) const {
    Members members;
    members.add("width", page.width()).add("height", page.height()).add("margin_left", margin_left);
    members.add("margin_top", margin_top).add("margin_bottom", margin_bottom).add("pages_across", pages_across, 1);
    QStringList band_texts;
    for (const Band& band : bands)
        band_texts << text_of(band);
    const QByteArray bytes =
        ("{\n  " + members.add("font", font).text() + ",\n  \"bands\": [\n" + band_texts.join(",\n") + "\n  ]\n}\n")
            .toUtf8();
    layout_from(bytes); // What could not be read back must not replace a good file.
    write_file(path, bytes);
}

} // namespace remicon
