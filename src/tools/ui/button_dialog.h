#pragma once

#include <QString>

class QWidget;

namespace remicon {

struct ButtonQuestion {
    QString message, title;
    int groups;         ///< Up to 10.
    int caption_length; ///< In bytes.
    QString captions;   ///< One slice of that length per group; read from after its second comma, if it has one.
    int buttons = 1;    ///< Per group, up to 9.
};

/// Shows the dialog `form1` and returns "group/button": groups count from 0, buttons from 1.
QString ask_with_buttons(QWidget* opener, const ButtonQuestion& question);
/// Tries the dialog out, and shows its result.
void bp_test(QWidget* opener);

} // namespace remicon
