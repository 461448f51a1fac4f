/*
 * Fills a working folder with what a station keeps on its own disk: folders, the configuration
 * record, station.ini, report layouts and local tables. make_working_folder takes them in that
 * order, since the layouts go into a folder made first. What exists keeps its content; at most its
 * access is narrowed to the owner. Each path enters `made` before the thing itself is created, and
 * set_up_station goes through that list backwards to undo a failed run.
 */
#include "setup/working_folder.h"

#include "platform/base/error.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/table/local_table.h"
#include "schema/local.h"

#include <QDir>

namespace remicon {
namespace {

// Both texts are 37 characters long. leftJustified fills them with spaces, to 60 for the console
// and to 85 for any other role, and would not cut a longer text.
QByteArray configuration_record(Role role) {
    // Lines in use, printer, units; the two lines' port and settings; station mode and shared drive.
    if (role == Role::Console)
        return QByteArray("101C1   109600N81   209600N81 1CHUL C").leftJustified(60);
    return QByteArray("001C1   109600N81   209600N81 1ZEPO C").leftJustified(85);
}

QByteArray station_ini(bool sample) {
    // set_up_station writes the three database sources into [database] afterwards, so the template
    // names only the user.
    const QString text = "[database]\n"
                         "user=factory\n"
                         "\n"
                         "[devices]\n"
                         "COM1=%1\n"
                         "COM2=%2\n"
                         "LPT1=%3\n"
                         "; empty: the default printer; a folder: one PDF per job; preview: on the screen, and from "
                         "there on the default printer\n"
                         "printer=%4\n"
                         "\n"
                         "[report]\n"
                         "; the firm's title on tickets and reports, and the paper-size label\n"
                         "tform7=%5\n"
                         "tform8=A4\n"
                         "\n"
                         "[tools]\n"
                         "; the command that edits form, class and program files; empty: the desktop's own\n"
                         "editor=\n";
    // This arg fills all five markers in one pass, so a percent sign inside a value is not taken
    // for another marker.
    return (sample ? text.arg("panel1", "panel2", "lpt1.txt", "printed", "(주)새솔레미콘")
                   : text.arg("/dev/ttyS0", "/dev/ttyS1", "/dev/lp0", "", ""))
        .toUtf8();
}

// Appended directly to the text of station_ini, so the leading newline leaves a blank line before
// [drives].
constexpr char office_settings[] = "\n"
                                   "[drives]\n"
                                   "; the folder of each drive letter, such as G=/mnt/plant\n"
                                   "mount_helper=/sbin/mount.cifs\n"
                                   "\n"
                                   "[update]\n"
                                   "; without the publisher's Ed25519 key no update is run\n"
                                   "public_key=\n"
                                   "scripting_host=WSCRIPT\n"
                                   "\n"
                                   "[makers]\n"
                                   "telephone=\n"
                                   "web=\n";

/// The office's configuration and its share table hold the share login in the clear, as their formats ask.
bool holds_login(const QString& name) {
    return name == Configuration::file_name(Role::Status) || name == drive::file().path;
}

Row settings_record(bool sample) {
    Row row(etc::file().structure);
    row.set(etc::edit1, "Y").set(etc::yejung, "Y").set(etc::dong, "N").set(etc::prt_ini, "WIN");
    return row.set(etc::name_tel, sample ? "(주)새솔레미콘 출하실  031-555-0100" : "");
}

Row ticket_header(bool sample) {
    using namespace hoching;
    Row row(file().structure);
    // hundredths takes the value times one hundred: 450 is 4.50 and 150 is 1.50.
    row.set(배치수1, 3).set(배치수2, 3).set(air1, Decimal::hundredths(450)).set(air2, Decimal::hundredths(150));
    row.set(yum, "0.30");
    if (sample) {
        row.set(출하자, "김출하").set(표특, "표준품").set(모래, "세척사").set(비고1, "현장 가수 금지");
        row.set(시멘c, "한울시멘트").set(골재c, "가람석산").set(잔골c, "누리골재").set(혼화c, "다온화학");
    }
    return row;
}

void make_local_tables(const Folder& folder, bool sample, QStringList& made) {
    const auto table = [&](const LocalFile& file, const Rows& rows = {}) {
        const QString path = folder.path(file.path);
        const Readers readers = holds_login(file.path) ? Readers::Owner : Readers::AsBefore;
        if (folder.exists(file.path)) {
            if (readers == Readers::Owner)
                keep_to_owner(path); // Made so by an older set-up.
            return;
        }
        // The memo file lies beside the table under the same base name, as x.fpt beside x.dbf. It
        // is listed only if it was absent before, because undoing a run deletes every listed path.
        const QString memo = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + ".fpt");
        made << path;
        if (!QFileInfo::exists(memo))
            made << memo; // The table may have memo fields.
        LocalTable::create(path, file.structure, rows, readers);
    };
    // These tables start with blank rows instead of none: 12 for each of the two units, and one
    // for each print buffer and graph file.
    const auto blank_records = [&](const LocalFile& file, int count) { table(file, Rows(count, Row(file.structure))); };

    table(etc::file(), {settings_record(sample)});
    table(hoching::file(), {ticket_header(sample)});
    for (const int unit : {1, 2})
        blank_records(ch_ip::file(unit), 12);
    for (const int digit : {1, 2, 3})
        blank_records(print_buffer::file(digit), 1);
    for (const char* number : {"", "1", "2"})
        blank_records(graph::file(number), 1);
    for (const LocalFile& file :
         {seo::file(), drive::file(), make_sql::file(), 차량일운행::file(), copies::im_song_template(),
          copies::tm_song(), copies::tm_yejung(), copies::im_wator(), copies::o_yejung(), copies::im_song1()})
        table(file);
}

} // namespace

void make_working_folder(const Folder& folder, Role role, bool sample, QStringList& made) {
    QStringList names{"madbf", "sodbf", "sedbf", "yedbf", "wadbf",  "tdbf",
                      "grdbf", "idx",   "temp",  "print", "bmpico", "TEST"};
    if (sample)
        names << "printed";
    for (const QString& name : names) {
        if (folder.exists(name))
            continue;
        // Listed before mkpath is tried, so that the undo also knows a folder whose making failed
        // halfway.
        made << folder.path(name);
        if (!QDir().mkpath(folder.path(name)))
            throw Error(Error::FileUnwritable, "폴더를 만들 수 없습니다: " + folder.path(name), "폴더 만들기");
    }

    const auto file = [&](const QString& name, const QByteArray& content) {
        // station.ini is judged by the copy on disk, so this finds a password in one that is
        // already there; the template holds none. The other two files are judged by name alone.
        const bool secret = holds_login(name) || (name == "station.ini" && IniFile(folder.path(name)).holds_password());
        if (folder.exists(name)) {
            if (secret)
                keep_to_owner(folder.path(name)); // Made so by an older set-up.
            return;
        }
        made << folder.path(name);
        write_file(folder.path(name), content, secret ? Readers::Owner : Readers::AsBefore);
    };
    file(Configuration::file_name(role), configuration_record(role));
    // A station.ini that is already there gains neither the sample's device names nor the office
    // sections.
    file("station.ini", station_ini(sample) + (role == Role::Status ? office_settings : ""));
    // The layouts come from the program's own Qt resources. One already in print is not replaced,
    // so a layout changed at the station survives another run.
    for (const QFileInfo& layout : QDir(":/layouts").entryInfoList())
        file("print/" + layout.fileName(), read_file(layout.filePath()));
    make_local_tables(folder, sample, made);
}

} // namespace remicon
