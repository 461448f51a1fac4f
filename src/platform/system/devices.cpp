/*
 * Turns a port name into a path that can be opened, and sends bytes there. On Windows a name
 * without a setting is used as it is and the bytes are appended as to a file; elsewhere a
 * non-blocking write loop watches for a printer that has stopped taking data.
 */
#include "platform/system/devices.h"

#include "platform/base/error.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QThread>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace remicon {

QString device_path(const Folder& folder, const QString& name) {
    const QString named = IniFile(folder.path("station.ini")).value("devices", name);
#ifdef Q_OS_WIN
    return named.isEmpty() ? name : named;
#else
    // Ports count from 1 and device files from 0: "COM1" gives /dev/ttyS0, "LPT2" gives /dev/lp1.
    const QString usual = (name.startsWith("COM") ? "/dev/ttyS" : "/dev/lp") + QString::number(name.mid(3).toInt() - 1);
    return named.isEmpty() ? usual : folder.path(named);
#endif
}

void write_to_port(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_WIN
    append_to_file(path, bytes);
#else
    const auto failure = [&](const QString& reason) {
        return Error(Error::Device, "프린터 포트로 보낼 수 없습니다: " + path + " (" + reason + ")", "송장 인쇄");
    };
    // A missing device must not turn into a file that swallows the tickets.
    const int create = path.startsWith("/dev/") ? 0 : O_CREAT;
    const int port = ::open(QFile::encodeName(path).constData(),
                            O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create, 0666);
    if (port < 0)
        throw failure(qt_error_string(errno));
    const auto closing = qScopeGuard([port] { ::close(port); });

    // The 3 s start again with each part taken, so a long ticket may need more in all. Without
    // O_NONBLOCK a stalled `write` could wait inside the system, and this limit would not be
    // tested.
    QDeadlineTimer patience(3000);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::write(port, bytes.constData() + done, bytes.size() - done);
        if (count > 0) {
            done += count;
            patience.setRemainingTime(3000);
        } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
            throw failure(qt_error_string(errno));
        } else if (patience.hasExpired()) {
            throw failure("프린터가 응답하지 않습니다");
        } else {
            QThread::msleep(5);
        }
    }
#endif
}

} // namespace remicon
