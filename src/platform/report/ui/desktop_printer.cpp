#include "platform/report/ui/desktop_printer.h"

#include "platform/report/ui/painting.h"
#include "platform/report/ui/preview_window.h"
#include "platform/system/ini_file.h"

#include <QDir>

namespace remicon {
namespace {

constexpr auto on_screen = "preview";

} // namespace

DesktopPrinter::DesktopPrinter(QWidget* window, Folder folder, const Clock& clock)
    : m_window(window), m_folder(std::move(folder)), m_clock(clock) {}

void DesktopPrinter::print(const Document& document) {
    if (IniFile(m_folder.path("station.ini")).value("devices", "printer") == on_screen)
        return preview(document);
    print_on_paper(document);
}

void DesktopPrinter::preview(const Document& document) {
    PreviewWindow(m_window, document, [this](const Document& shown) { return print_on_paper(shown); }).run();
}

QString DesktopPrinter::print_on_paper(const Document& document) {
    const QString target = IniFile(m_folder.path("station.ini")).value("devices", "printer");
    // A station that shows its documents on the screen prints them from there on the default printer.
    if (target.isEmpty() || target == on_screen)
        return "기본 프린터 " + send_to_default_printer(document);

    const QDir folder(m_folder.path(target));
    folder.mkpath(folder.path());
    QString path;
    do // The names sort in the order of printing.
        path = folder.filePath(m_clock.now().toString(u"yyyyMMdd-HHmmss-") + in_places(++m_jobs, 4, u'0') + u'-' +
                               document.name() + ".pdf");
    while (QFile::exists(path));
    write_pdf(document, path);
    return QDir::toNativeSeparators(QDir(target).filePath(QFileInfo(path).fileName()));
}

} // namespace remicon
