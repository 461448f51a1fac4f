#include "tools/ui/file_dialogs.h"

#include "platform/base/error.h"
#include "platform/forms/form.h"
#include "platform/forms/messages.h"

#include <QFileDialog>

namespace remicon {
namespace {

class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* opener, const QString& extension) : QFileDialog(dialog_parent(opener)) {
        setObjectName("file_dialog");
        setOption(DontUseNativeDialog); // The desktop's own would not take our texts.
        setNameFilter(extension == "*" ? "모든 파일 (*)"
                                       : QString("%1 (*.%1 *.%2)").arg(extension.toUpper(), extension.toLower()));
    }

    QString ask() { return run_modal(*this) == Accepted ? selectedFiles().value(0) : QString(); }
};

} // namespace

QString choose_file(QWidget* opener, const Folder& folder, const QString& extension) {
    FileDialog dialog(opener, extension);
    dialog.setDirectory(folder.root());
    dialog.setOption(QFileDialog::ReadOnly); // Or Del would erase a table from here.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, "화일이름(N)");
    dialog.setLabelText(QFileDialog::Accept, "확인");
    return dialog.ask();
}

QString choose_new_file(QWidget* opener, const QString& proposed, const QString& extension) {
    FileDialog dialog(opener, extension);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::ReadOnly);             // As in the open dialogs: Del must not erase a file from here.
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // The caller asks, of a file that it may replace.
    dialog.setDefaultSuffix(extension.toLower());
    dialog.setLabelText(QFileDialog::FileName, "OPEN");
    dialog.selectFile(proposed);
    return dialog.ask();
}

QString extension_of(const QString& path) {
    return QFileInfo(path).suffix().toUpper();
}

bool try_or_tell(QWidget* from, const std::function<void()>& step) {
    const std::optional<Error> error = failure_of(step);
    if (error)
        tell(from, error->message(), "확인", Icon::Warning);
    return !error;
}

} // namespace remicon
