#include "frame/startup.h"

#include "frame/day_log.h"
#include "platform/system/files.h"
#include "platform/text/codepage.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>
#include <set>

namespace remicon {
namespace {

bool connect(Station& station, Database& database, const QString& key) {
    const std::optional<Error> error = failure_of([&] { database.connect(station.source(key)); });
    if (!error)
        return true;
    // The box says only that it failed; the installer reads why on the terminal and, at the console, in the day
    // log. The office keeps no log of its own. Written first, so that it is there however the box is closed.
    const QString reason = error->message().simplified();
    std::cerr << QCoreApplication::applicationName().toStdString() << ": " << reason.toStdString() << std::endl;
    if (station.role == Role::Console)
        editlog(station, to_codepage(reason));
    station.user.tell("출하 서버에 연결할 수 없습니다.", "D/B Server Connect Error", Icon::Stop);
    return false;
}

/// The views that it could read, each PostgreSQL database's in one batch; the others' are better read step by step,
/// as they cost no round trips. A batch that costs the connection is thrown.
std::set<View*> read_together(const std::vector<View*>& views) {
    std::set<View*> read;
    std::vector<Database*> databases;
    for (View* view : views)
        if (view->database().is_connected() && view->database().dialect() == Database::PostgreSQL &&
            std::ranges::find(databases, &view->database()) == databases.end())
            databases.push_back(&view->database());
    for (Database* database : databases) {
        std::vector<View*> its;
        std::vector<Database::Reading> readings;
        for (View* view : views) {
            if (&view->database() == database) {
                its.push_back(view);
                readings.push_back(view->reading());
            }
        }
        std::vector<Rows> rows;
        if (const std::optional<Error> failure = failure_of([&] { rows = database->select_each(readings); })) {
            if (database->is_lost())
                throw *failure;
            continue;
        }
        for (std::size_t at = 0; at < its.size(); ++at) {
            its[at]->take(std::move(rows[at]));
            read.insert(its[at]);
        }
    }
    return read;
}

} // namespace

void Com_Ini(Station& station) {
    QFile file(station.folder.path(Configuration::file_name(station.role)));
    const QByteArray record = file.open(QIODevice::ReadOnly) ? file.read(station.role == Role::Console ? 60 : 85) : "";
    if (!file.isOpen())
        station.user.tell(" 환경 화일 열기 실패 ");
    else if (Configuration::is_one(record))
        station.config = Configuration::parse(record, station.role);
    else // Read as it stands, it would silently take the serial lines and the units away.
        station.user.tell(
            " 환경 화일 내용 이상 \n\n" + QDir::toNativeSeparators(file.fileName()) +
            "\n\n이 파일의 설정을 읽을 수 없어 기본 설정으로 시작합니다.\n판넬 통신 포트는 열지 않습니다.\n"
            "프로그램을 끝내고 설치 담당자에게 환경 화일을 고치게 하세요.");

    station.user.attempt([&] { station.read_settings_table(); });
    station.user.attempt([&] {
        station.tform7 = station.ini().value("report", "tform7");
        station.tform8 = station.ini().value("report", "tform8", "A4");
    });
}

bool sql_연결(Station& station) {
    station.user.set_caption("서버연결");
    if (!connect(station, station.nhnd, "shipping"))
        return false;
    connect(station, station.nhnd1, "sales");
    station.user.set_caption("레미콘 출하관리 시스템 ");
    return true;
}

void db_open(Station& station) {
    const auto step = [&](const QString& caption, const std::function<void()>& work) {
        if (!caption.isEmpty())
            station.user.set_caption(caption);
        return station.user.attempt(work);
    };
    // Each database's views are read in one round trip to its server, with the first step. Where that fails, each
    // step reads its own view and reports what fails, as it would by itself.
    const std::vector<View*> views{&station.chul_yejung, &station.chul_song, &station.im_baehap, &station.im_car,
                                   &station.A_송장누계,  &station.im_ger,    &station.im_hyun,   &station.sales,
                                   &station.gol,         &station.siment,    &station.honhwa,    &station.k17a,
                                   &station.k18a,        &station.chul_wator};
    std::set<View*> read_ahead;
    // The operator has just been told of a missing sales database; its views fail when someone asks for them.
    const auto read = [&](View& view, const QString& caption = {}) {
        step(caption, [&] {
            if (&view == views.front())
                read_ahead = read_together(views);
            if (!read_ahead.erase(&view) && view.database().is_connected())
                view.requery();
        });
    };
    const auto open = [&](LocalTable& table, const LocalFile& file, const QString& caption = {}) {
        return step(caption, [&] {
            table.open(station.path_of(file));
            table.require(file.structure);
        });
    };

    read(station.chul_yejung, "예정 자료 초기화 작업중");
    read(station.chul_song, "송장 자료 초기화 작업중");
    read(station.im_baehap, "규격 자료 초기화 작업중");
    read(station.im_car, "차량 자료 초기화 작업중");
    read(station.A_송장누계);
    read(station.im_ger, "거래처 자료 초기화 작업중");
    read(station.im_hyun, "현장 자료 초기화 작업중");
    read(station.sales, "담당자 데이터 확인중...");
    read(station.gol, "골재 자료 초기화 작업중");
    read(station.siment, "시멘트 자료 초기화 작업중");
    read(station.honhwa, "혼화제 자료 초기화 작업중");
    read(station.k17a);
    read(station.k18a);
    read(station.chul_wator);
    open(station.ch_ip1, ch_ip::file(1));
    open(station.ch_ip2, ch_ip::file(2));
    const bool has_header = open(station.hoching, hoching::file(), "기초 자료 초기화 작업중");
    open(station.song_prt, print_buffer::file(1), "1호기 송장인쇄 자료 초기화 작업중");
    open(station.song2_prt, print_buffer::file(2), "2호기 송장인쇄 자료 초기화 작업중");
    open(station.song3_prt, print_buffer::file(3), "임의 송장인쇄 자료 초기화 작업중");

    if (has_header)
        step({}, [&] { station.read_batch_sizes(); });
    step({}, [&] {
        const LocalTable pattern(station.path_of(copies::im_song_template())); // A damaged one replaces nothing.
        write_file(station.path_of(copies::im_song()), read_file(pattern.path()));
    });
    station.user.set_caption("DB OPEN 완료");
}

} // namespace remicon
