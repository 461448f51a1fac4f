/*
 * Copies one report layout over another, and points the field expressions of a unit's layout at
 * that unit's own buffer, listing what it saw and what it changed.
 */
#include "tools/layout_copy.h"

#include "platform/report/report_layout.h"
#include "platform/system/files.h"
#include "platform/text/codepage.h"
#include "schema/local.h"

#include <QRegularExpression>

namespace remicon {

void copy_layout(const Folder& folder, const QString& from, const QString& to) {
    // Loading comes first so that a damaged layout throws before the target is written. The bytes
    // are then read anew from the file, not produced from the parsed layout.
    const ReportLayout source = ReportLayout::load(ReportLayout::path_of(folder, from));
    write_file(ReportLayout::path_of(folder, to), read_file(source.source));
}

ExpressionLists 송장인쇄파일_20정리(const Folder& folder, int unit) {
    // The first alternative passes over quoted texts, which are printed as they stand.
    static const QRegularExpression manual_buffer(R"((?:'[^']*'|"[^"]*")(*SKIP)(*FAIL)|\bsong3_prt\b)",
                                                  QRegularExpression::CaseInsensitiveOption);
    ReportLayout layout = ReportLayout::load(ReportLayout::path_of(folder, unit_layout(unit)));
    ExpressionLists lists;
    int recno = 0;
    for (Band& band : layout.bands) {
        for (LayoutObject& object : band.objects) {
            // Labels and lines are counted too, so a field's number is its place among all
            // objects.
            const QString number = "  " + in_places(++recno, 3), before = object.EXPR;
            if (object.OBJTYPE != LayoutObject::Field)
                continue;
            const qsizetype at = before.indexOf("G3");
            // The column counts bytes from 1, with 0 for no "G3": in SONG3_PRT.CNO it is 4.
            lists.all += before + number + "  " + in_places(at < 0 ? 0 : byte_width(before.first(at)) + 1, 3) + u'\r';
            if (object.EXPR.replace(manual_buffer, print_buffer::alias(unit)) != before)
                lists.rewritten += object.EXPR + number + u'\r';
        }
    }
    // With nothing rewritten the file is not touched.
    if (!lists.rewritten.isEmpty())
        layout.save(layout.source);
    return lists;
}

QString unit_layout(int unit) {
    return QString("song%1%2").arg(unit).arg(0);
}

} // namespace remicon
