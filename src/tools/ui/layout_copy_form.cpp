/*
 * Copies the layout `song30` over that of the given unit and then offers a form whose button runs
 * the tidying step and lists its expressions. The copy is made before the form opens, so closing
 * the form at once does not undo it.
 */
#include "tools/ui/layout_copy_form.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/layout.h"
#include "tools/layout_copy.h"

#include <QPlainTextEdit>

namespace remicon {
namespace {

QPlainTextEdit* list_box(const QString& name) {
    auto* box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

} // namespace

void run_layout_copy(QWidget* opener, const Folder& folder, int unit) {
    copy_layout(folder, "song30", unit_layout(unit));

    Form form(opener, QString("양식복사_%1호기").arg(unit), "Form1");
    QPlainTextEdit *all = list_box("Edit1"), *rewritten = list_box("Edit2");
    auto* tidy = new Button("Command1", "파일정리");
    Down{grow(framed("모든 항목", all)), grow(framed("고친 항목", rewritten)),
         Across{new Label("copied", "song30 → " + unit_layout(unit) + " 복사했습니다."), stretch(), tidy}}
        .fill(&form);
    form.resize(820, 600);
    form.allow_close_box();
    form.setWindowFlag(Qt::WindowStaysOnTopHint);
    form.start_in(tidy);

    // These handlers hold locals by reference, which is sound because run() does not return before
    // the form is closed.
    form.escaped.on(&form, [&] { form.accept(); });
    tidy->pushed.on(&form, [&] {
        // Emptied first, so that the lists of an earlier run do not remain if this one throws.
        all->clear();
        rewritten->clear();
        const ExpressionLists lists = 송장인쇄파일_20정리(folder, unit);
        all->setPlainText(lists.all);
        rewritten->setPlainText(lists.rewritten);
    });
    form.run();
}

} // namespace remicon
