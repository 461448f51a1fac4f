#pragma once

#include "platform/system/folder.h"

namespace remicon {

/// Replaces one layout by an exact copy of another. A damaged one replaces nothing.
void copy_layout(const Folder& folder, const QString& from, const QString& to);

/// The lines of the layout-copy forms' two boxes.
struct ExpressionLists {
    QString all, rewritten;
};
/// Turns the manual buffer's name, in the field expressions of a unit's own-firm layout, into that unit's buffer's.
ExpressionLists 송장인쇄파일_20정리(const Folder& folder, int unit);

/// "song10" or "song20".
QString unit_layout(int unit);

} // namespace remicon
