#include "platform/report/ui/desktop_printer.h"

#include "platform/report/ui/painting.h"
#include "platform/report/ui/preview_window.h"
#include "platform/system/ini_file.h"

#include <QDir>

namespace remicon {

DesktopPrinter::DesktopPrinter(QWidget* window, Folder folder, const Clock& clock)
    : m_window(window), m_folder(std::move(folder)), m_clock(clock) {}

void DesktopPrinter::print(const Document& document) {
    const QString target = IniFile(m_folder.path("station.ini")).value("devices", "printer");
    if (target.isEmpty())
        return send_to_default_printer(document);
    if (target == "preview")
        return preview(document);

    const QDir folder(m_folder.path(target));
    folder.mkpath(folder.path());
    QString path;
    do // The names sort in the order of printing.
        path = folder.filePath(m_clock.now().toString(u"yyyyMMdd-HHmmss-") + in_places(++m_jobs, 4, u'0') + u'-' +
                               document.name() + ".pdf");
    while (QFile::exists(path));
    write_pdf(document, path);
}

void DesktopPrinter::preview(const Document& document) {
    PreviewWindow(m_window, document).run();
}

} // namespace remicon
