#pragma once

#include <QByteArray>
#include <QString>

// The computer's print system (CUPS): its default printer, and jobs handed to it.
namespace remicon {

/// A job that the print system has taken.
struct PrintJob {
    QString printer;
    /// Empty, or why the job waits: the printer is stopped, and the job stays in its queue until it is started.
    QString waiting;
};

/// Hands a PDF to the default printer, on paper of this size in millimetres (width before height). Throws
/// Error::Device saying what failed: the print system not running, no default printer, the printer refusing jobs.
/// A stopped printer still takes the job: it prints once the printer is started.
PrintJob print_on_default_printer(const QByteArray& pdf, const QString& title, double width_mm, double height_mm);

/// Why the default printer cannot take a job now, in the words of the error that printing would throw; empty when it
/// can. A stopped printer takes jobs, and so is no reason.
QString default_printer_trouble();

} // namespace remicon
