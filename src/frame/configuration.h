#pragma once

#include "platform/system/file_lock.h"
#include "platform/system/folder.h"
#include "platform/table/row.h"

namespace remicon {

/// Which start program runs. What shared screens go by is the configured `ch_zepo`.
enum class Role { Console, Status };

/// One unit's serial line.
struct LineSettings {
    QString use; ///< "1": the line is used.
    QString port, speed, chk, data, stop;

    bool is_used() const { return use == "1"; }
    /// "09600,N,8,1"
    QString text() const { return QStringList{speed, chk, data, stop}.join(u','); }
};

/// The fixed-width configuration file, config.chu or config.zep.
struct Configuration {
    static QString file_name(Role role) { return role == Role::Console ? "config.chu" : "config.zep"; }
    /// Whatever the bytes are, this gives a configuration; what is missing is empty.
    static Configuration parse(const QByteArray& bytes, Role role);
    /// Whether the bytes can be a configuration at all: the station mode is "CHUL" or "ZEPO", and the flags of the
    /// two lines and the number of units are digits. An empty or overwritten file is none.
    static bool is_one(const QByteArray& bytes);

    int units() const { return leading_number(bpan); }
    const LineSettings& line(int unit) const { return unit == 1 ? com1 : com2; }
    bool is_console() const { return ch_zepo == "CHUL"; }
    bool is_status_station() const { return ch_zepo == "ZEPO"; }

    LineSettings com1, com2;
    QString bpan; ///< The number of batching units.
    int company = 0;
    QString ch_zepo;
    QString sha_d = "G:";   ///< The shared drive.
    QString id_chk, pw_chk; ///< The share login. Never shown.
    // Part of the file's format, though nothing goes by them.
    QString config_hok, drv, ram_d, as_re, def_dir;
    int config_com = 0, lpt = 0, t_majin = 0;
};

/// The first record of the settings table.
struct Settings {
    static Settings from(const Row& record);

    bool may_edit_tickets() const { return eedit1.startsWith(u'Y'); }
    bool may_enter_plans() const { return yyejung.startsWith(u'Y'); }
    bool offers_unit_forms() const { return ddong.startsWith(u'Y'); }
    bool prints_text() const { return prt_use.startsWith("DOS"); }

    QString nname_tel, eedit1, yyejung, ddong, prt_use;
    QString ffdrv_name, ssdrv_name, ff_dir, ss_dir, ccom_name, ssha_name;
};

/// Opens the settings table alone for a moment.
Settings read_settings(const Folder& folder, FileLock::Patience patience = FileLock::Retry);

} // namespace remicon
