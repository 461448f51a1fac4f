#pragma once

#include "platform/system/folder.h"

#include <functional>

class QWidget;

namespace remicon {

/// Asks for an existing file with this extension, or "*" for any. Empty when the dialog was cancelled.
QString choose_file(QWidget* opener, const Folder& folder, const QString& extension);
/// Asks for the name of a file to write. Whether an existing file may be replaced is the caller's question.
QString choose_new_file(QWidget* opener, const QString& proposed, const QString& extension);
/// In capitals.
QString extension_of(const QString& path);

/// Runs a step that the chosen file or a typed value may rule out. Why it did is told, and false comes back.
bool try_or_tell(QWidget* from, const std::function<void()>& step);

} // namespace remicon
