/*
 * Builds the state that the screens share: the views with their queries, the working dates, the
 * settings and the notices on lost connections. The constructor only defines the views; db_open
 * fills them once sql_연결 has connected. Settings can be read again later, when a table held
 * elsewhere becomes free. MainFormLock keeps its count in the station, so that nested locks act as
 * one.
 */
#include "frame/station.h"

#include "platform/text/dates.h"
#include "schema/sales.h"

#include <QDir>

namespace remicon {
namespace {

// The lambda refers to the caller's date object, not a copy, so a changed working date counts
// whenever the parameters are next built. Passing a temporary would leave it dangling.
View::Definition by_date(const QString& condition, const QDate& date) {
    return {condition, [&date] { return Parameters{date}; }};
}

View::Definition mix_columns() {
    using namespace vrel140;
    return {.columns = {D14_CODE, D14_NAME, HONHWA, D14_MINSU0, D14_MINSU1, D14_SANG0, D14_SANG1, D14_IMSAN0, D14_GOAN0,
                        D14_GOAN1}};
}

View::Definition customer_columns() {
    using namespace vrel110;
    return {.columns = {D11_CODE, D11_CNAME, D11_TEL, D11_REMK, D11_여신액}};
}

View::Definition site_columns() {
    using namespace vrel165;
    return {.columns = {D16_CODE, D16_CNAME, D16_TELE, D16_REMK, D11_CODE, D15_CODE, D16_15NAME, D16_여신액}};
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. The period and the
// log name read yydate's value, so yydate must be declared before both.
Station::Station(Role role, const QString& working_folder, Clock& clock, Operator& user, Printer& printer)
    : role(role), folder(working_folder), clock(clock), user(user), printer(printer),
      yydate(clock.today()), period{yydate, yydate, yydate, yydate}, work(role == Role::Console),
      lcsefname("SEDBF\\SE" + yymmdd(yydate) + ".TXT"), chul_yejung(nhnd, yejung::table(), by_date("DATE = ?", yydate)),
      chul_song(nhnd, songjang::table(), by_date("DATE = ?", yydate)),
      chul_wator(nhnd, wator::table(), by_date("wDate = ?", yydate)), im_car(nhnd, car::table()),
      gol(nhnd, goljae::table()), siment(nhnd, siment::table()), honhwa(nhnd, honhwa::table()),
      im_baehap(nhnd1, vrel140::table(), mix_columns()), im_ger(nhnd1, vrel110::table(), customer_columns()),
      im_hyun(nhnd1, vrel165::table(), site_columns()), sales(nhnd1, vrel150::table()),
      k17a(nhnd1, k17a::table(), by_date("YE_DATE >= ?", yydate)),
      k18a(nhnd1, k18a::table(), by_date("YE_DATE >= ?", yydate)),
      A_송장누계(nhnd, songjang::table(), {"DATE BETWEEN ? AND ?", [this] {
                                               // Reads the period at the time of the call through
                                               // this station's address, so the view must not
                                               // outlive or be moved away from it.
                                               return Parameters{period.s_date, period.e_date};
                                           }}) {
    if (role == Role::Console)
        notices.watch(nhnd, "송장이 저장되지 않습니다.", "송장 저장 안 됨.");
    else
        notices.watch(nhnd, "송장과 예정이 저장되지 않고, 화면의 자료는 끊어지기 전에 읽은 것입니다.",
                      "화면은 끊기기 전 자료.");
    notices.watch(nhnd1, "거래처, 현장, 배합과 주문서를 읽거나 저장할 수 없습니다.", "거래처, 현장, 배합 안 됨.");
    // Both truck connections are watched with the same text; the title check in
    // StandingNotices::watch keeps a second loss from standing twice.
    for (Database* truck : {&nhndtruck, &truck_views})
        notices.watch(*truck, "대기차량과 운행 자료를 읽거나 저장할 수 없습니다.", "대기차량 안 됨.");
    c_차량일운행.name(path_of(차량일운행::file()));
}

Source Station::source(const QString& key) const {
    const IniFile file = ini();
    return {file.value("database", key, default_source(key)), folder, file.value("database", "user", "factory")};
}

void Station::read_batch_sizes() {
    // Needs hoching open; db_open calls this only after opening it succeeded.
    const Row header = hoching.first();
    bp_cnt = header[hoching::배치수1];
    bp_cnt2 = header[hoching::배치수2];
}

void Station::show_deleted(bool shown) {
    m_shows_deleted = shown;
    // Not the queues and the one-record tables: a deleted record there must never reach a panel or a ticket.
    c_차량일운행.show_deleted(shown);
}

void Station::tell_held(const QString& path, const QString& waiting) {
    if (m_told_held.contains(path))
        return;
    // Noted before the box opens, so a call arriving meanwhile for the same path shows no second
    // box.
    m_told_held << path;
    user.tell("다른 곳에서 사용 중인 테이블입니다: " + QDir::toNativeSeparators(path) + "\n\n" + waiting +
                  "\n그 프로그램(테이블 도구 등)이 테이블을 닫으면, 다음에 필요할 때 엽니다.",
              "테이블 사용 중", Icon::Warning);
}

void Station::read_settings_table(FileLock::Patience patience) {
    const QString path = folder.path(etc::file().path);
    // The assignment happens only after a complete read, so a failure leaves the previous settings
    // in force.
    const std::optional<Error> error = failure_of([&] { settings = read_settings(folder, patience); });
    if (error && error->code() == Error::FileInUse) {
        m_settings_held = true;
        return tell_held(path, "송장 수정과 예정 입력의 허용, 송장의 인쇄 방식이 이 설정 테이블을 기다립니다. 그때까지 "
                               "송장 수정과 예정 입력은 닫혀 있고, 송장은 그림으로 인쇄합니다. 설정은 다음 송장을 "
                               "인쇄할 때 다시 읽습니다.");
    }
    if (error)
        throw *error;
    held_no_longer(path);
    // Raised only when a read succeeds after the table was held: held, then read, raises once; an
    // ordinary read raises nothing.
    if (std::exchange(m_settings_held, false))
        settings_read.raise();
}

// With two nested locks the count goes 0, 1, 2 and only the first disables the form. An unwanted
// lock stops at m_held and never touches the count. The count moves before the form is tested, so
// it balances even without a form.
MainFormLock::MainFormLock(Station& station, bool wanted) : m_station(station), m_held(wanted) {
    if (m_held && m_station.m_main_form_locks++ == 0 && m_station.zarvo)
        m_station.zarvo->set_enabled(false);
}

MainFormLock::~MainFormLock() {
    // Only the last release, from 1 to 0, enables the form again.
    if (m_held && --m_station.m_main_form_locks == 0 && m_station.zarvo)
        m_station.zarvo->set_enabled(true);
}

// Every key other than shipping and sales, even a misspelt one, gets the truck source.
QString default_source(const QString& key) {
    return key == "shipping" ? "wexa출하_다래" : key == "sales" ? "wexa영업_다래" : "wexaTruck";
}

} // namespace remicon
