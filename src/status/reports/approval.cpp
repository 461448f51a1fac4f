/*
 * Keeps the signature boxes of each report and turns them into variables for its layout. gul finds
 * or adds the report's row, and approval_variables expands such a row.
 */
#include "status/reports/approval.h"

namespace remicon {

Row default_approval(const QString& report) {
    Row row(seo::file().structure);
    row.set(seo::seo, report).set(seo::no1, 3);
    return row.set(seo::man1, "담  당").set(seo::man2, "대  리").set(seo::man3, "실  장");
}

Row gul(LocalTable& CHUL_SEO, const QString& report) {
    CHUL_SEO.requery();
    // Case and outer blanks are ignored, so " Daily" finds "DAILY" and no second row is added.
    const std::optional<Row> stored = CHUL_SEO.find(
        [&](const Row& row) { return row[seo::seo].trimmed().compare(report.trimmed(), Qt::CaseInsensitive) == 0; });
    if (stored)
        return *stored;
    return CHUL_SEO.find_key(CHUL_SEO.append(CHUL_SEO.blank_row().copy_shared(default_approval(report)))).value();
}

std::map<QString, Value> approval_variables(const Row& approval) {
    // With three boxes, 결재33 takes man1 and 결재31 takes man3. The variables for other box numbers
    // are set too, but empty.
    const int count = std::clamp(approval[seo::no1], 0, max_approval_boxes);
    std::map<QString, Value> variables{{"결재칸수", Decimal(count)}};
    for (int boxes = 1; boxes <= max_approval_boxes; ++boxes)
        for (int box = 1; box <= boxes; ++box)
            variables[QString("결재%1%2").arg(boxes).arg(box)] =
                boxes == count ? approval[approval_titles[boxes - box]] : QString();
    return variables;
}

} // namespace remicon
