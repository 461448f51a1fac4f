#pragma once

#include "frame/ui/main_form_base.h"

namespace remicon {

class TextBox;

/// `zepo`, the office station's main form.
class StatusForm : public MainFormBase {
public:
    explicit StatusForm(Station& station);

    void init() override {}
    void tot_yejung() override {}
    void show_message(const QString& text) override;
    void focus_plans() override {}

private:
    void escape() override;

    TextBox* m_message_line;
};

} // namespace remicon
