/*
 * Builds a modal dialog of button groups and hands back which button was pressed.
 * ask_with_buttons() makes the form, waits half a second, has yesno() lay out the message and the
 * groups, and then blocks in run(). A pressed button stores its group and number in retval before
 * it accepts, so a dialog that ends in another way returns an empty string.
 */
#include "tools/ui/button_dialog.h"

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/messages.h"
#include "platform/forms/text_box.h"
#include "platform/text/codepage.h"

#include <QEventLoop>

namespace remicon {
namespace {

// In pixels. Button n of a group starts at 2 + (n - 1) * 27, which leaves 2 pixels between buttons
// 25 high.
constexpr int button_height = 25, button_pitch = 27, group_rim = 2;

void set_face(QWidget* widget, const QString& family) {
    // The widget's own families stay behind the wanted one, so the text still has a font where
    // that one is not installed.
    widget->setFont(QFont(QStringList{family} + widget->font().families(), 12, QFont::Bold));
}

void set_background(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::ButtonText, Qt::black);
    widget->setPalette(palette);
    // Without this a plain child widget would not paint the Window colour of its palette.
    widget->setAutoFillBackground(true);
}

class ButtonDialog : public Form {
public:
    explicit ButtonDialog(QWidget* opener) : Form(opener, "form1", {}) { setWindowFlag(Qt::WindowStaysOnTopHint); }

    void yesno(const ButtonQuestion& question) {
        // With captions of 8 bytes a button is 90 wide. Two groups then make the form (90 + 10) *
        // 2 + 20 = 220 wide, and two buttons in each make it 90 + 27 = 117 high. A button count
        // below 1 is taken as 1.
        const int button_width = 10 * question.caption_length + 10, buttons = std::max(question.buttons, 1);
        setWindowTitle(question.title);
        set_background(this, Qt::black);
        setFixedSize((button_width + 10) * question.groups + 20, 90 + button_pitch * (buttons - 1));

        auto* message_line = (new TextBox("Text1", 254))->display()->coloured(Qt::yellow, Qt::yellow);
        message_line->setParent(this);
        message_line->setGeometry(3, 10, width() - 6, 25);
        message_line->setAlignment(Qt::AlignCenter);
        message_line->set_string(question.message);
        set_face(message_line, "견고딕");

        // "a,b,c" leaves "c", while "a,b" has fewer than two commas and is kept whole.
        const QString captions = question.captions.section(u',', question.captions.count(u',') < 2 ? 0 : 2);
        for (int index = 0; index < question.groups; ++index) {
            QWidget* group = _CmdGroup(index, {button_width, buttons * button_pitch - button_pitch + button_height});
            // Slices of 8 bytes start at bytes 1, 9 and 17. The buttons of one group share its
            // caption and differ only in their number.
            const QString caption = mid_bytes(captions, index * question.caption_length + 1, question.caption_length);
            for (int number = 1; number <= buttons; ++number)
                _PR_CmdGroup(group, number, caption, button_width)->pushed.on(this, [=, this] {
                    retval = QString("%1/%2").arg(index).arg(number);
                    accept();
                });
        }
    }

    QString retval;

private:
    QWidget* _CmdGroup(int index, QSize content) {
        auto* group = new QWidget(this);
        // Object names count groups from 1, unlike the result, which counts them from 0.
        group->setObjectName("Cr_CmdGrp" + in_places(index + 1, 2, u'0'));
        group->setGeometry(
            {QPoint(index * (content.width() + 10) + 10, 50), content + 2 * QSize(group_rim, group_rim)});
        set_background(group, QColor(0, 255, 0));
        return group;
    }

    static Button* _PR_CmdGroup(QWidget* group, int number, const QString& caption, int button_width) {
        auto* button = new Button("Command" + QString::number(number), caption);
        button->setParent(group);
        button->setGeometry(group_rim, group_rim + (number - 1) * button_pitch, button_width, button_height);
        set_face(button, "바탕체");
        return button;
    }
};

} // namespace

QString ask_with_buttons(QWidget* opener, const ButtonQuestion& question) {
    ButtonDialog host(opener);
    QEventLoop hidden;
    auto* timer = new Timer("Timer1", std::chrono::milliseconds(500), &host);
    timer->setSingleShot(true);
    timer->ticked.on(&host, [&] { hidden.quit(); });
    timer->start();
    hidden.exec(QEventLoop::ExcludeUserInputEvents); // The host is modal before it can be seen.
    host.yesno(question);
    host.run();
    return host.retval;
}

void bp_test(QWidget* opener) {
    tell(opener, ask_with_buttons(opener, {"선택 하십시요.", "선택", 2, 8, "   예    선  택  취  소 ", 2}));
}

} // namespace remicon
