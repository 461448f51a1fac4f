#include "frame/ui/start_program.h"

#include "frame/shared_drive.h"
#include "frame/startup.h"
#include "frame/ui/splash.h"
#include "frame/ui/update_check.h"
#include "frame/unprinted_tickets.h"
#include "platform/forms/look.h"
#include "platform/system/drives.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

namespace remicon {

StartProgram::StartProgram(Role role, const QString& working_folder, Clock& clock)
    : m_window(role), m_printer(&m_window, Folder(working_folder), clock),
      m_station(role, working_folder, clock, m_window, m_printer) {
    // A lost connection always ends in an error dialog first: the statement that found it failed.
    m_window.after_error = [this] { m_station.notices.tell_news(); };
}

StartProgram::~StartProgram() {
    // The screens work on the station, so they go first.
    while (auto* screen = m_window.findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
        delete screen;
    delete m_main_form;
}

bool StartProgram::start(const MakeMainForm& make_main_form) {
    const bool console = m_station.role == Role::Console;
    m_window.set_caption("기초 자료 정리중");
    // The office station names its icon by a fixed path on drive C.
    const QString picture = console
                                ? m_station.folder.path("bmpico\\filer.ico")
                                : Folder(drive_root(m_station.folder, "C:")).path("wzarvo\\zarvo\\bmpico\\filer.ico");
    if (QFile::exists(picture))
        m_window.setWindowIcon(QIcon(picture));
    m_window.show();
    m_window.activateWindow();

    if (!(console ? prepare_console() : prepare_status_station()))
        return false;
    let_window_draw();
    if (!sql_연결(m_station))
        return false;
    let_window_draw();
    db_open(m_station);
    m_window.attempt([&] { recall_unprinted(m_station); });

    if (!console)
        m_window.set_caption("레미콘 출하현황 시스템");
    if (!m_window.attempt([&] { m_main_form = make_main_form(m_station); }))
        return false;
    m_window.set_main_form(m_main_form);
    m_main_form->setFocus();
    m_window.attempt([&] { m_main_form->init(); });
    delete m_splash;
    // Said once now, rather than first by the first load's ticket.
    if (const QString trouble = console ? m_printer.trouble() : QString(); !trouble.isEmpty())
        m_window.tell("송장을 기본 프린터로 인쇄할 수 없습니다.\n\n" + trouble +
                          "\n\n이대로 출하하면 송장은 저장되지만 인쇄되지 않습니다. 프린터를 고친 뒤 인쇄되지 않은 "
                          "송장을 재발행하세요.",
                      "프린터 확인", Icon::Warning);
    return true;
}

bool StartProgram::prepare_console() {
    // A second console in the folder would send the orders of the same queue files to the panels, and each would
    // wipe what the other wrote. So it stops before it writes anything.
    if (failure_of([&] {
            m_sole_console.emplace(m_station.folder.path("CHUL.$$$"), FileLock::Exclusive, FileLock::AtOnce);
        })) {
        m_window.tell("이 폴더에서 출하관리 프로그램이 이미 실행 중입니다.\n\n" +
                          QDir::toNativeSeparators(m_station.folder.root()) +
                          "\n\n한 폴더에서는 하나만 실행할 수 있습니다. 두 개가 함께 실행되면 판넬로 보낸 생산지시가 "
                          "지워집니다.\n이미 실행 중인 프로그램을 사용하세요. 이 프로그램은 끝납니다.",
                      "출하관리 실행 중", Icon::Stop);
        return false;
    }
    Com_Ini(m_station);
    m_window.attempt([&] { m_marker.emplace(m_station.folder.path("CHUL.$$$")); });
    m_window.set_caption("레미콘 출하관리 시스템");
    m_splash = new Splash(&m_window, m_station.folder);
    return true;
}

bool StartProgram::prepare_status_station() {
    m_updating = sampleappmain(m_station, &m_window);
    if (m_updating)
        return false;
    Com_Ini(m_station);
    if (!check_shared_drive(m_station))
        return false;
    m_window.set_caption("기초자료 검증중");
    return true;
}

void StartProgram::let_window_draw() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int run_station(int argc, char** argv, Role role, const StartProgram::MakeMainForm& make_main_form) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    apply_look(application);

    Clock clock;
    StartProgram program(role, QDir::currentPath(), clock);
    if (!program.start(make_main_form))
        return program.is_updating() ? EXIT_SUCCESS : EXIT_FAILURE;
    program.main_form()->quit_confirmed.on(&application, [] { QCoreApplication::exit(EXIT_SUCCESS); });
    return QApplication::exec();
}

} // namespace remicon
