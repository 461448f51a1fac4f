#pragma once

#include "frame/ui/main_form_base.h"
#include "platform/report/expression.h"

// The program-edit chooser and launcher, both `edit0`. `LOOK_CODE` carries a kind of file from one to the other:
// an extension in capitals, or "*" for any file.
namespace remicon {

/// In the order of the chooser's buttons: forms, programs, tables, layouts, any file, classes.
const QStringList& file_kinds();

/// Modeless. When a kind is chosen it goes into `LOOK_CODE`, and the application ends without its question.
/// Returns the chooser, which deletes itself when it closes.
QWidget* open_program_edit_chooser(Station& station, MainFormBase& zarvo, QString& LOOK_CODE);

/// What the layout of this name prints, where that is known.
using SampleSource = std::function<std::optional<ReportData>(const QString& layout_name)>;
/// Opens a file of the kind, forms when it is empty, in the tool or editor for it.
void edit0(Station& station, QWidget* opener, QString& LOOK_CODE, const SampleSource& samples);

} // namespace remicon
