#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"

// The two places where the ticket header is edited. Each box is stored when it is left.
namespace remicon {

/// The console's boxes. A right-click on unit 1's batch size opens the settings table.
QWidget* ticket_header_panel(Station& station);

/// `지정사항`: the five designated-item texts. Only its button closes it.
class DesignatedItems : public Form {
public:
    DesignatedItems(Station& station, QWidget* opener);

private:
    MainFormLock m_lock;
};

} // namespace remicon
