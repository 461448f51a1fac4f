/*
 * Sends a document to the default printer, to a folder as a PDF, or to the preview window, as
 * station.ini says. The setting is read anew at each call, so a change counts from the next
 * document on. Both print and the preview's print button end in print_on_paper.
 */
#include "platform/report/ui/desktop_printer.h"

#include "platform/report/ui/painting.h"
#include "platform/report/ui/preview_window.h"
#include "platform/system/ini_file.h"
#include "platform/system/print_system.h"

#include <QDir>

namespace remicon {
namespace {

constexpr auto on_screen = "preview";

} // namespace

DesktopPrinter::DesktopPrinter(QWidget* window, Folder folder, const Clock& clock)
    : m_window(window), m_folder(std::move(folder)), m_clock(clock) {}

// After a preview the result is empty, whether or not the user printed from the window.
Printed DesktopPrinter::print(const Document& document) {
    if (IniFile(m_folder.path("station.ini")).value("devices", "printer") == on_screen) {
        preview(document);
        return {};
    }
    return print_on_paper(document);
}

QString DesktopPrinter::trouble() const {
    if (!IniFile(m_folder.path("station.ini")).value("devices", "printer").isEmpty())
        return {};
    return default_printer_trouble();
}

// The window gets print_on_paper and not print, which with "preview" set would open another
// preview.
void DesktopPrinter::preview(const Document& document) {
    PreviewWindow(m_window, document, [this](const Document& shown) { return print_on_paper(shown); }).run();
}

Printed DesktopPrinter::print_on_paper(const Document& document) {
    const QString target = IniFile(m_folder.path("station.ini")).value("devices", "printer");
    // A station that shows its documents on the screen prints them from there on the default printer.
    if (target.isEmpty() || target == on_screen)
        return send_to_default_printer(document);

    const QDir folder(m_folder.path(target));
    folder.mkpath(folder.path());
    // The loop counts m_jobs up until the name is free, so an existing PDF is not overwritten,
    // even when a fresh counter meets files of an earlier run.
    QString path;
    do // The names sort in the order of printing.
        path = folder.filePath(m_clock.now().toString(u"yyyyMMdd-HHmmss-") + in_places(++m_jobs, 4, u'0') + u'-' +
                               document.name() + ".pdf");
    while (QFile::exists(path));
    write_pdf(document, path);
    // The place shown is the folder as written in station.ini, not the resolved path.
    return {QDir::toNativeSeparators(QDir(target).filePath(QFileInfo(path).fileName()))};
}

} // namespace remicon
