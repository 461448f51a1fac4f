/*
 * Picks the program that opens a file and starts it. The configured command line is split into a
 * program and its arguments, and the file's absolute path is appended as the last argument.
 * edit_source first looks the file up in a source folder and then goes on through edit_outside,
 * without waiting for the editor.
 */
#include "tools/ui/outside_editor.h"

#include "platform/forms/messages.h"
#include "platform/system/programs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace remicon {

namespace {

// An empty entry splits into an empty list, which the callers take as no editor. A program path
// with spaces needs double quotes in the entry.
QStringList editor_command(const Station& station) {
    return QProcess::splitCommand(station.ini().value("tools", "editor"));
}

// The command must not be empty, because first() is taken from it unchecked.
bool run_editor(QWidget* opener, const QStringList& command, const QFileInfo& file, Editing how) {
    const bool started =
        start_for_operator(command.first(), command.mid(1) << file.absoluteFilePath(), how == Editing::UntilClosed);
    if (!started)
        tell(opener, "편집기를 실행할 수 없습니다: " + command.first(), "확인", Icon::Warning);
    return started;
}

} // namespace

void edit_outside(const Station& station, QWidget* opener, const QString& path, Editing how) {
    const QFileInfo file(path);
    const QStringList command = editor_command(station);
    if (!command.isEmpty()) {
        // A failed start does not fall through to the desktop; run_editor has already told the
        // operator.
        run_editor(opener, command, file, how);
    } else if (file.isExecutable() || // The desktop would run it.
               !QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()))) {
        tell(opener, "이 파일을 열 편집기가 없습니다: " + path + "\rstation.ini 의 [tools] editor 에 지정하세요.",
             "확인", Icon::Warning);
    }
}

bool edit_as_text(const Station& station, QWidget* opener, const QString& path) {
    const QStringList command = editor_command(station);
    if (!command.isEmpty())
        return run_editor(opener, command, QFileInfo(path), Editing::UntilClosed);
    tell(opener,
         "편집기가 지정되어 있지 않아 이 파일을 열지 않습니다: " + path +
             "\rstation.ini 의 [tools] 에 editor=편집기 명령 (예: editor=gedit) 을 적으세요.",
         "확인", Icon::Warning);
    return false;
}

void edit_source(const Station& station, QWidget* opener, const QString& file) {
    const QString named = station.ini().value("tools", "source");
    // Without an entry, a program in /a/build/bin looks in /a.
    const Folder sources(named.isEmpty() ? QCoreApplication::applicationDirPath() + "/../.."
                                         : station.folder.path(named));
    if (sources.exists(file))
        edit_outside(station, opener, sources.path(file), Editing::InBackground);
    else
        tell(opener, "편집할 소스 파일이 없습니다: " + file + "\rstation.ini 의 [tools] source 에 폴더를 지정하세요.",
             "확인", Icon::Warning);
}

} // namespace remicon
