/*
 * Starts other programs, either cut loose, waited for, or tied to the life of an object. All but
 * start_detached() go through prepare(), which must run before the start because it sets the
 * environment, arguments and channels that the new process takes over. Failure to start is thrown
 * in some cases and returned as false in others.
 */
#include "platform/system/programs.h"

#include "platform/base/guard.h"

#include <QEventLoop>
#include <QTimer>

namespace remicon {
namespace {

void prepare(QProcess& process, const QString& program, const QStringList& arguments, const Environment& added,
             QProcess::InputChannelMode input = QProcess::ManagedInputChannel) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The environment is a copy, so this program itself keeps the variable.
    environment.remove("PLANT_DB_PASSWORD");
    for (auto variable = added.begin(); variable != added.end(); ++variable)
        environment.insert(variable.key(), variable.value());
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    if (input == QProcess::ForwardedInputChannel)
        process.setInputChannelMode(input);
    else
        process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
}

// The default argument is evaluated where the function is called, so the error carries the
// caller's place.
Error not_started(const QString& program, std::source_location where = std::source_location::current()) {
    return {Error::FileMissing, "프로그램을 실행할 수 없습니다: " + program, "프로그램 실행", where};
}

} // namespace

void start_detached(const QString& program, const QStringList& arguments, const QString& folder) {
    // With the whole environment: it may start the station again.
    if (!QProcess::startDetached(program, arguments, folder))
        throw not_started(program);
}

bool start_for_operator(const QString& program, const QStringList& arguments, bool wait) {
    QProcess process;
    if (!wait) {
        prepare(process, program, arguments, {});
        return process.startDetached();
    }
    prepare(process, program, arguments, {}, QProcess::ForwardedInputChannel); // It may be a terminal's editor.
    process.start();
    // Waits without a limit, and the exit code plays no part in the result.
    return process.waitForFinished(-1);
}

bool run_to_end(const QString& program, const QStringList& arguments, const Environment& environment,
                std::chrono::milliseconds limit) {
    QEventLoop waiting;
    QProcess process;
    prepare(process, program, arguments, environment);
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    // The process is the timer's context, so the kill is dropped once the process object is gone.
    // A killed program ends as a crash and gives false below.
    QTimer::singleShot(limit, &process, &QProcess::kill);
    process.start();
    if (!process.waitForStarted())
        return false;
    // A short program may have ended during waitForStarted(); its `finished` signal has then
    // passed, and the loop would have nothing left to quit it.
    if (process.state() != QProcess::NotRunning)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

ChildProgram::ChildProgram(QObject* parent, const QString& path, const QString& folder, const Environment& environment)
    : QObject(parent) {
    prepare(m_process, path, {}, environment);
    m_process.setWorkingDirectory(folder);
    m_process.start();
    if (!m_process.waitForStarted())
        throw not_started(path);
    // Connected only once the start has succeeded, so `ended` is not raised for a program that
    // never ran. Deletion is deferred until control is back in an event loop, after the listeners
    // have returned.
    connect(&m_process, &QProcess::finished, this, [this] {
        guard(this, [this] { ended.raise(); });
        deleteLater();
    });
}

ChildProgram::~ChildProgram() {
    // Must come first: the wait below can emit `finished`, which would raise `ended` on an object
    // being destroyed. A program still running after the second is killed by QProcess's own
    // destructor.
    m_process.disconnect(this);
    m_process.terminate();
    m_process.waitForFinished(1000);
}

} // namespace remicon
