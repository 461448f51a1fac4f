#pragma once

#include "frame/ui/app_window.h"
#include "frame/ui/main_form_base.h"
#include "platform/report/ui/desktop_printer.h"
#include "platform/system/file_lock.h"
#include "platform/system/files.h"

namespace remicon {

/// One station from start-up to shutdown. Destroying it closes the tables and the connections.
class StartProgram {
public:
    using MakeMainForm = std::function<MainFormBase*(Station&)>;

    StartProgram(Role role, const QString& working_folder, Clock& clock);
    ~StartProgram();

    /// Runs start-up until the main form is ready. False when the program must end instead.
    bool start(const MakeMainForm& make_main_form);
    /// Whether start-up has ended because the update script has taken over.
    bool is_updating() const { return m_updating; }

    AppWindow& window() { return m_window; }
    Station& station() { return m_station; }
    MainFormBase* main_form() const { return m_main_form; }

private:
    bool prepare_console();
    bool prepare_status_station();
    void let_window_draw();

    AppWindow m_window;
    DesktopPrinter m_printer;
    Station m_station;
    std::optional<FileLock> m_sole_console; ///< Dies with the process, so a killed console stops no other.
    std::optional<MarkerFile> m_marker;
    QPointer<QWidget> m_splash;
    QPointer<MainFormBase> m_main_form;
    bool m_updating = false;
};

/// The whole `main` of a station, in the current folder.
int run_station(int argc, char** argv, Role role, const StartProgram::MakeMainForm& make_main_form);

} // namespace remicon
