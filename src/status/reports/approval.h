#pragma once

#include "platform/table/local_table.h"
#include "schema/local.h"

#include <map>

// The boxes in which a report is signed: their number and titles, kept for each layout in tdbf\seo.
namespace remicon {

inline constexpr std::array approval_titles{seo::man1, seo::man2, seo::man3, seo::man4,
                                            seo::man5, seo::man6, seo::man7};
inline constexpr int max_approval_boxes = approval_titles.size();

/// The row of a report that has none yet.
Row default_approval(const QString& report);
/// The report's row, which is added when it is missing.
Row gul(LocalTable& CHUL_SEO, const QString& report);
/// `결재칸수` and `결재11` to `결재77`. The digits are the number of boxes, and the box counted from the right.
std::map<QString, Value> approval_variables(const Row& approval);

} // namespace remicon
