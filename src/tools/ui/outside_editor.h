#pragma once

#include "frame/station.h"

class QWidget;

namespace remicon {

/// A station must go on shipping while the editor is open; a tool has nothing else to do.
enum class Editing { InBackground, UntilClosed };

/// Hands a file to `editor` in station.ini, else to the desktop's own. With neither, a message says so.
void edit_outside(const Station& station, QWidget* opener, const QString& path, Editing how);
/// Hands a file of any kind to `editor` in station.ini, and to nothing else: the desktop's own program for it might run
/// it. Without an editor, a message says how one is set. False when no editor took the file.
bool edit_as_text(const Station& station, QWidget* opener, const QString& path);
/// The same for one of the system's own source files, which lie under `source` in station.ini, or else around the
/// build folder that the program runs from.
void edit_source(const Station& station, QWidget* opener, const QString& file);

} // namespace remicon
