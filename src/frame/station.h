#pragma once

#include "frame/configuration.h"
#include "frame/main_form.h"
#include "frame/standing_notices.h"
#include "platform/base/event.h"
#include "platform/base/operator.h"
#include "platform/report/document.h"
#include "platform/sql/view.h"
#include "platform/system/clock.h"
#include "platform/system/ini_file.h"
#include "platform/table/local_table.h"
#include "schema/local.h"

namespace remicon {

/// Which ticket screen is at work. Pickers write back by these.
struct IssueModes {
    bool 수정발행 = false;
    bool 임의발행 = false;
    bool 회차발행 = false;
    bool 재발행 = false;
    bool 삭제복구 = false;
    bool 송장입력수정 = false;
    bool 귀착작업 = false; ///< The standby-vehicle form is open.

    bool is_issuing() const { return 수정발행 || 임의발행; }
    bool any_ticket_mode() const { return is_issuing() || 회차발행 || 재발행 || 삭제복구 || 송장입력수정; }
    /// While one is set, a picker leaves the main form's enabled state alone.
    bool any() const { return any_ticket_mode() || 귀착작업; }
};

/// What the aggregate and cement pickers, and the loading of a plan, hand to the next plan save.
struct PlanCarriers {
    QString ggno, ssno;
    int ffly = 0, sslag = 0, ssc = 0, ssilc = 0;
};

/// The order last taken in the order panel `주문`.
struct PendingOrder {
    QString ii_scode;
    QDate ii_date;
    int ii_seq = 0;
    QString ttasul_cd, ttasul_nm;
};

/// The dates that the period views read.
struct Period {
    QDate start_date1, end_date1; ///< The report period.
    QDate s_date, e_date;         ///< Its month range.
};

/// Everything that one running station owns. A routine is handed the station, or just the tables that it works on.
class Station {
public:
    Station(Role role, const QString& working_folder, Clock& clock, Operator& user, Printer& printer);
    Q_DISABLE_COPY_MOVE(Station)

    QString path_of(const LocalFile& file) const { return folder.path(file.path); }
    /// station.ini, as it is now.
    IniFile ini() const { return IniFile(folder.path("station.ini")); }
    /// Where a database is: `key` is "shipping", "sales" or "truck".
    Source source(const QString& key) const;
    /// `song_prt`, `song2_prt` or `song3_prt`.
    LocalTable& buffer(int digit) { return digit == 1 ? song_prt : digit == 2 ? song2_prt : song3_prt; }
    /// Takes `bp_cnt` and `bp_cnt2` from the ticket header.
    void read_batch_sizes();
    /// Whether the station's tables list the rows that are marked deleted. The server keeps no such rows.
    bool shows_deleted() const { return m_shows_deleted; }
    void show_deleted(bool shown);
    /// Says that another program holds a local table, and what waits for it: once, until `held_no_longer`.
    void tell_held(const QString& path, const QString& waiting);
    void held_no_longer(const QString& path) { m_told_held.removeAll(path); }
    /// Reads the settings table into `settings`. While another program holds it, that is said once and the settings
    /// stay as they were; `read_held_settings` tries again, and `settings_read` follows the try that works.
    void read_settings_table(FileLock::Patience patience = FileLock::Retry);
    /// Without waiting, and only when the last try found the table held.
    void read_held_settings() {
        if (m_settings_held)
            read_settings_table(FileLock::AtOnce);
    }
    Event<> settings_read;

    const Role role;
    const Folder folder;
    Clock& clock;
    Operator& user;
    Printer& printer;
    MainForm* zarvo = nullptr; ///< Set while the main form exists.

    Configuration config;
    Settings settings;
    QString tform7; ///< The firm's title, for the layouts.
    QString tform8; ///< The paper-size label.

    /// The working date. It does not follow the clock: only a main form's date navigation changes it.
    QDate yydate;
    Period period;
    /// Console: true while shipping, false during plan work. Office: true while the refresh is suspended.
    bool work;
    bool 송장인쇄 = true; ///< Whether tickets are printed.
    IssueModes modes;
    PlanCarriers carriers;
    PendingOrder pending_order;
    Decimal bp_cnt, bp_cnt2;
    /// The day log; its name keeps the day on which the station started.
    QString lcsefname;
    /// Day-log lines for which the disk had no room. They go first with the next line that fits.
    QByteArray unlogged;

    Database nhnd{"출하"};
    Database nhnd1{"영업"};
    Database nhndtruck{"차량"};           ///< Connected only by a main form that places the standby panel.
    Database truck_views{"차량"};         ///< The same database for the truck screens' lists; see `open_truck_views`.
    StandingNotices notices{user, clock}; ///< Watches the four connections.

    // The working date's rows.
    View chul_yejung, chul_song, chul_wator;
    // Master data. The sales views hold only the columns that the stations use.
    View im_car, gol, siment, honhwa, im_baehap, im_ger, im_hyun, sales;
    // The order documents whose prices are still valid.
    View k17a, k18a;
    View A_송장누계;

    LocalTable ch_ip1, ch_ip2, hoching, song_prt, song2_prt, song3_prt;
    LocalTable c_차량일운행; ///< Opened by its first rebuild.

private:
    friend class MainFormLock;
    int m_main_form_locks = 0;
    bool m_shows_deleted = false;
    QStringList m_told_held;
    bool m_settings_held = false;
};

/// Keeps the main form disabled for as long as a child screen lives.
class MainFormLock {
public:
    explicit MainFormLock(Station& station, bool wanted = true);
    ~MainFormLock();
    Q_DISABLE_COPY_MOVE(MainFormLock)

private:
    Station& m_station;
    bool m_held;
};

/// The source that a database has unless station.ini says otherwise.
QString default_source(const QString& key);

} // namespace remicon
