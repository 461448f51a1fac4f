#pragma once

#include "frame/station.h"
#include "platform/forms/controls.h"

namespace remicon {

/// What the two main forms have in common: the name `zarvo`, the enabled state and the way out.
class MainFormBase : public QWidget, public MainForm {
public:
    explicit MainFormBase(Station& station);
    ~MainFormBase() override;

    /// Reads the data and fills the form, once it stands in the application window.
    virtual void init() = 0;
    void set_enabled(bool enabled) override;

    Event<> quit_confirmed;

protected:
    /// Esc, in any control that has no use for it.
    virtual void escape() = 0;
    void ask_to_quit(const QString& question, Icon icon);
    /// After the operator has said yes to the end: false when something must be done first, which it has said.
    virtual bool may_end() { return true; }
    void keyPressEvent(QKeyEvent* event) override;

    Station& m_station;
};

} // namespace remicon
