#pragma once

#include "platform/report/document.h"
#include "platform/system/clock.h"

class QWidget;

namespace remicon {

/// Prints as `printer` in station.ini says: empty for the default printer, a folder for one PDF per job,
/// or "preview".
class DesktopPrinter : public Printer {
public:
    DesktopPrinter(QWidget* window, Folder folder, const Clock& clock);

    Printed print(const Document& document) override;
    /// The preview prints to the folder of PDFs, or else to the default printer.
    void preview(const Document& document) override;
    /// With `printer` empty: why the default printer would fail a job now, or empty.
    QString trouble() const;

private:
    /// Says where the document went. Throws when it was not taken.
    Printed print_on_paper(const Document& document);

    QWidget* m_window;
    Folder m_folder;
    const Clock& m_clock;
    int m_jobs = 0;
};

} // namespace remicon
