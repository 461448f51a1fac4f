/*
 * Edits the approval boxes of one report through text boxes bound straight to a local table. The
 * constructor finds the report's record, binds a count box and one box for each approval title to
 * it, and adds two buttons that only close the form. A right-click on the form opens the layout
 * editor for the same report.
 */
#include "status/ui/approval_editor.h"

#include "platform/base/guard.h"
#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"
#include "status/reports/approval.h"
#include "status/ui/report_layouts.h"

#include <QFormLayout>

namespace remicon {
namespace {

class BoxCount : public TextBox {
public:
    BoxCount() : TextBox("no1", seo::no1) {}

    // Only an edited count is checked, so a stored value that is out of range does not hold the
    // operator in the box. A refused count never reaches `TextBox::leave()`, and its text is
    // selected for retyping.
    bool leave() override {
        if (!is_edited() || (whole() >= 0 && whole() <= max_approval_boxes))
            return TextBox::leave();
        tell(this, "결재 칸수는 0 에서 7 까지입니다.", "결재", Icon::Warning);
        selectAll();
        return false;
    }
};

} // namespace

ApprovalEditor::ApprovalEditor(Station& station, QWidget* opener, const QString& report)
    : Form(opener, "결재난대화상자", "결재"), m_station(station), FINAME(report),
      CHUL_SEO(station.path_of(seo::file())) {
    // The record is located before any box is bound, because the boxes are given the table and not
    // the report.
    CHUL_SEO.locate_key(CHUL_SEO.key_of(gul(CHUL_SEO, report)));

    auto* boxes = new QFormLayout;
    TextBox* count = (new BoxCount)->bound_to(CHUL_SEO);
    boxes->addRow("양식", new Label("FINAME", report));
    boxes->addRow("결재 칸수", count);
    for (int number = 0; const Text& title : approval_titles)
        boxes->addRow(QString("결재<%1 >").arg(++number),
                      (new TextBox(title.name(), title))->wide(150)->bound_to(CHUL_SEO));
    auto* done = new Button("Command1", "완 료");
    auto* cancel = new Button("Command2", "취  소");
    Down({Label::title("Label1", "결재칸 및 양식번호 수정"), boxes, Across{stretch(), done, cancel}}, 10)
        .fill(this, 14);
    start_in(count);

    // Every print reads the table anew, so neither has anything left to do.
    done->pushed.on(this, [this] { accept(); });
    cancel->pushed.on(this, [this] { reject(); });
}

void ApprovalEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        guard(this, [this] { edit_report_layout(m_station, this, FINAME); });
}

} // namespace remicon
