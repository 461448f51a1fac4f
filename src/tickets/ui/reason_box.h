#pragma once

#include "platform/forms/text_box.h"

namespace remicon {

/// `con회차사유`: asks why a load came back. It lies over the middle of a ticket list, hidden until it is opened.
class ReasonBox : public QObject {
public:
    /// Call once the list stands in the form.
    ReasonBox(QWidget* form, QWidget* list);

    /// With the ticket's present remark.
    void open(const Row& ticket);

    /// The ticket that the box was opened for, whatever has become current since, and the reason. The box is hidden
    /// by then.
    Event<const Row&, const QString&> confirmed;

private:
    void close(bool with_reason);

    QWidget* m_list;
    Row m_ticket = Row();
    TextBox* m_reason;
    QWidget* m_panel;
};

} // namespace remicon
