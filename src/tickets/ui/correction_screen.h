#pragma once

#include "tickets/ui/correction_steps.h"
#include "tickets/ui/day_list_form.h"

namespace remicon {

class ReasonBox;
class TextBox;

/// `sujung`: all tickets of the working date, each corrected by a key or a button.
class CorrectionScreen : public DayListForm {
public:
    CorrectionScreen(Station& station, QWidget* opener);

private:
    Button* button(const QString& name, const QString& caption, Correction correction);
    void set_up_list();
    /// Takes the current ticket before anything is asked: a report may re-read the list meanwhile.
    void start(Correction correction);
    void del_input(const Row& ticket, Correction correction, const QString& reason = {});
    void move_trip(const TicketChange& change);

    ReasonBox* m_reason_box = nullptr;
    TextBox* m_counted_truck;
};

/// What either station's opener does.
void run_correction_screen(Station& station, QWidget* opener);

} // namespace remicon
