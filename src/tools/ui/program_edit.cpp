/*
 * Lets the operator pick a kind of file in a modeless form and, in a separate call, opens a file
 * of that kind. The chooser writes the kind into LOOK_CODE and ends the main form; edit0 takes
 * such a string, and then chooses the tool by the extension of the file that was really picked.
 */
#include "tools/ui/program_edit.h"

#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "tools/ui/file_dialogs.h"
#include "tools/ui/layout_editor.h"
#include "tools/ui/outside_editor.h"
#include "tools/ui/structure_editor.h"
#include "tools/ui/table_tool.h"

#include <QButtonGroup>

namespace remicon {
namespace {

constexpr char form_kind[] = "CPP", program_kind[] = "PRG", table_kind[] = "DBF", layout_kind[] = "JSON",
               any_kind[] = "*", class_kind[] = "H";

class Chooser : public Form {
public:
    // The click handler keeps references to zarvo and LOOK_CODE, so both must outlive the form.
    Chooser(Station& station, MainFormBase& zarvo, QString& LOOK_CODE)
        : Form(&zarvo, "edit0", "Program Edit."), m_lock(std::in_place, station) {
        auto* options = new QButtonGroup(this);
        auto* line = new QHBoxLayout;
        for (int index = 0; const QString& kind : file_kinds()) {
            auto* option = new Button("Option" + QString::number(index + 1), kind == any_kind ? "ETC" : kind);
            option->setCheckable(true);
            // The button id is the index into file_kinds(), so buttons and list must keep one
            // order.
            options->addButton(option, index++);
            line->addWidget(option);
        }
        auto* edit = new Button("Command1", "수정");
        edit->setToolTip("기초자료 관리 나가기!!!");
        Down({Label::title("Label1", "확장자 선택"), Item(line).panel("PG_EDIT"), Across{stretch(), edit}}, 10)
            .fill(this, 14);

        // Gives the lock up at closing, without waiting for the form to be destroyed.
        closed.on(this, [this] { m_lock.reset(); });
        edit->pushed.on(this, [this, options, &zarvo, &LOOK_CODE] {
            // This is -1 when no option is checked; the form then just closes and LOOK_CODE stays
            // as it was.
            const int chosen = options->checkedId();
            accept();
            if (chosen < 0)
                return;
            LOOK_CODE = file_kinds()[chosen];
            zarvo.hide();
            zarvo.quit_confirmed.raise();
        });
    }

private:
    std::optional<MainFormLock> m_lock;
};

} // namespace

const QStringList& file_kinds() {
    static const QStringList kinds{form_kind, program_kind, table_kind, layout_kind, any_kind, class_kind};
    return kinds;
}

QWidget* open_program_edit_chooser(Station& station, MainFormBase& zarvo, QString& LOOK_CODE) {
    auto* chooser = new Chooser(station, zarvo, LOOK_CODE);
    chooser->open_modeless();
    return chooser;
}

void edit0(Station& station, QWidget* opener, QString& LOOK_CODE, const SampleSource& samples) {
    const QString H_확장자 = LOOK_CODE.isEmpty() ? form_kind : LOOK_CODE;
    if (H_확장자 == table_kind) {
        run_table_tool(station, opener);
        return LOOK_CODE.clear();
    }
    // With "*" the kind asked for says nothing about the file, so the tests below go by its own
    // extension.
    const QString path = choose_file(opener, station.folder, H_확장자), kind = extension_of(path);
    if (path.isEmpty())
        return;
    if (kind == table_kind) {
        edit_table_file(station, opener, path, DeletedRecords::Shown);
        station.show_deleted(false);
    } else if (kind == layout_kind) {
        edit_layout(opener, path, samples(QFileInfo(path).completeBaseName()));
    } else if (file_kinds().contains(kind)) {
        // Tables and layouts are gone by now, which leaves sources such as CPP, PRG and H.
        edit_outside(station, opener, path, Editing::UntilClosed);
    } else if (edit_as_text(station, opener, path)) {
        tell(opener, "기타");
    }
}

} // namespace remicon
