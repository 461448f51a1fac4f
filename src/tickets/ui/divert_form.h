#pragma once

#include "frame/station.h"
#include "platform/forms/form.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// `hoycar`: sends the load of the current row of `chul_song` on to another plan. No screen opens it.
class DivertForm : public Form {
public:
    DivertForm(Station& station, QWidget* opener);

private:
    TextBox* filled(const QString& name, const Field& field, const Mask& mask = {}) const;
    void confirmation_key(KeyPress& press);
    void divert();

    Station& m_station;
    const Row m_ticket;
    TextBox* m_target;
    TextBox* m_time;
};

} // namespace remicon
