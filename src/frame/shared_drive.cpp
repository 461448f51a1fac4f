/*
 * Looks for known files on the shared drive, maps the shares listed in a local table when one is
 * missing, and otherwise leaves the decision to the operator. Mapping rewrites the login and the
 * drive in station.config, so the second look may go to another drive than the first.
 */
#include "frame/shared_drive.h"

#include "platform/system/drives.h"

namespace remicon {
namespace {

bool shared_drive_holds(const Station& station, const QString& file) {
    const QString root = drive_root(station.folder, station.config.sha_d);
    return !root.isEmpty() && Folder(root).exists(file);
}

} // namespace

bool check_shared_drive(Station& station) {
    // A local C: drive passes in either letter case, with no file test, mapping or question.
    if (station.config.sha_d.compare("C:", Qt::CaseInsensitive) == 0)
        return true;
    if (!shared_drive_holds(station, "RAZE_MDBF.DBC"))
        station.user.attempt([&] { drive_연결(station); });
    return shared_drive_holds(station, "RAZE_KDBF.DBC") ||
           station.user.ask(" 메인 컴퓨터가 꺼져 있읍니다!. 이 컴퓨터로 작업 하시 겠습니까?", "종료 확인");
}

void drive_연결(Station& station) {
    const LocalTable shares(station.path_of(drive::file()));
    Configuration& config = station.config;
    for (const Row& row : shares.rows()) {
        // Rows of another kind are skipped and leave the configuration untouched.
        if (!row[drive::종류].trimmed().startsWith("시험"))
            continue;
        // A slash would move the split between computer and share, and the row would map another share.
        if (const QString computer = row[drive::이름].trimmed(); computer.contains(u'/') || computer.contains(u'\\')) {
            station.user.tell("공유 폴더 \\\\" + computer + u'\\' + row[drive::drive1].trimmed() + " 를 드라이브 " +
                                  row[drive::drive].trimmed() +
                                  ": 에 연결하지 않았습니다.\rtdbf\\DRIVE 의 컴퓨터 이름 \"" + computer +
                                  "\" 에 / 나 \\ 가 있습니다.",
                              "드라이브 연결", Icon::Warning);
            continue;
        }
        // The configuration is set before connecting, since the call below takes its login and
        // drive from it. A refused row never gets here, so the previous row's values stand.
        config.id_chk = row[drive::id].trimmed();
        config.pw_chk = row[drive::pw].trimmed();
        config.sha_d = row[drive::drive] + u':';
        connect_share(station.folder,
                      {row[drive::이름].trimmed(), row[drive::drive1].trimmed(), config.id_chk, config.pw_chk},
                      config.sha_d);
    }
}

} // namespace remicon
