#pragma once

#include "platform/base/operator.h"

class QWidget;

// Message boxes. Each waits for its answer in an event loop of its own, so panel reports go on meanwhile:
// hold rows by key across them, and never open one inside a transaction.
namespace remicon {

/// A `long_part` of the text is shown as `insist` shows it.
void tell(QWidget* from, const QString& text, const QString& title = {}, Icon icon = Icon::None,
          const QString& long_part = {});
/// Yes is the default button; Esc answers No.
bool ask(QWidget* from, const QString& text, const QString& title = "아니오 예", Icon icon = Icon::Question);

enum class Answer { Yes, No, Cancel };
Answer ask_or_cancel(QWidget* from, const QString& text, const QString& title, Icon icon);
/// A question that Esc cannot answer, for when No has grave consequences. A `long_part` of the text, which its last
/// occurrence there marks, is shown whole in a box that scrolls when the screen cannot hold it; Tab reaches the box.
bool insist(QWidget* from, const QString& text, const QString& title, Icon icon, const QString& long_part = {});

} // namespace remicon
