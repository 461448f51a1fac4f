#include "vehicles/trip_table.h"

#include "platform/text/codepage.h"
#include "vehicles/standby.h"

namespace remicon {
namespace {

using namespace 차량일운행;

constexpr Number trips{"trips", 9}, which{"which", 1};

struct Count {
    const char* table;
    const char* date_column;
    bool of_the_day; ///< Else of the month's earlier days.
    Number field;
    const char* next_caption;
};
constexpr Count counts[] = {{"songjang", "DATE", false, 월회전수, "차량 자료(송장M) 정리중입니다."},
                            {"wator", "wDate", false, 월물차수, "차량 자료(송장MW) 정리중입니다."},
                            {"songjang", "DATE", true, 일회전수, "차량 자료(송장D) 정리중입니다."},
                            {"wator", "wDate", true, 일물차수, "차량 자료(송장DW) 정리중입니다."}};

/// Rows by vehicle and driver.
class Tally {
public:
    /// Of one truck, or of all when it is empty.
    void add(Station& station, const Count& count, const QString& truck = {}) {
        Parameters parameters;
        for (const Row& found :
             station.nhnd.select({cno, name, trips}, statement(station, count, truck, parameters), parameters))
            add(count, found);
    }
    /// All the counts in one statement, which is one round trip to the server; where that fails, one at a time, so
    /// that a count that cannot be taken leaves the others. At the start each is tried as long as the server is busy,
    /// and one that cannot be taken is said; a ticket's update tries each once and says nothing, as the start has.
    /// There a lost connection is thrown.
    void add_each(Station& station, const QString& truck = {}) {
        const bool at_the_start = truck.isEmpty();
        const auto lost = [&](const std::optional<Error>& failure) {
            if (failure && !at_the_start && station.nhnd.is_lost())
                throw *failure;
            return failure.has_value();
        };
        if (!lost(failure_of([&] { add_all(station, truck); }))) {
            for (const Count& count : counts)
                if (at_the_start)
                    station.user.set_caption(count.next_caption);
            return;
        }
        *this = {};
        for (const Count& count : counts) {
            if (!at_the_start) {
                lost(failure_of([&] { add(station, count, truck); }));
                continue;
            }
            if (!keep_trying(station, [&] { add(station, count); }))
                station.user.tell("SQL ERROR ", "확인");
            station.user.set_caption(count.next_caption);
        }
    }

    /// Those with a ticket on the day.
    Rows rows() const {
        Rows result;
        std::ranges::copy_if(m_rows | std::views::values, std::back_inserter(result),
                             [](const Row& row) { return row[일회전수] > 0; });
        return result;
    }

private:
    void add_all(Station& station, const QString& truck) {
        QStringList statements;
        Parameters parameters;
        for (const Count& count : counts)
            statements << statement(station, count, truck, parameters, QString::number(&count - counts));
        for (const Row& found :
             station.nhnd.select({cno, name, trips, which}, statements.join(" UNION ALL "), parameters))
            add(counts[found[which]], found);
    }
    /// With `which`, the count's place among `counts` follows as a column of its own.
    static QString statement(const Station& station, const Count& count, const QString& truck, Parameters& parameters,
                             const QString& which = {}) {
        const QDate day = station.yydate;
        const Parameters period{count.of_the_day ? day : QDate(day.year(), day.month(), 1),
                                count.of_the_day ? day.addDays(1) : day};
        parameters.insert(parameters.end(), period.begin(), period.end());
        if (!truck.isEmpty())
            parameters.push_back(truck);
        return QString("SELECT CNO, NAME, COUNT(*)%4 FROM %1 WHERE %2 >= ? AND %2 < ? %3 GROUP BY CNO, NAME")
            .arg(count.table, count.date_column, truck.isEmpty() ? "" : "AND CNO = ?",
                 which.isEmpty() ? "" : ", " + which);
    }
    void add(const Count& count, const Row& found) {
        const QString number = printable(found[cno]).trimmed(), driver = printable(found[name]).trimmed();
        Row& row = m_rows.try_emplace({number, driver}, m_structure).first->second;
        row.set(cno, number).set(name, driver).set(count.field, row[count.field] + found[trips]);
    }

    Structure m_structure = file().structure;
    std::map<std::pair<QString, QString>, Row> m_rows;
};

/// Makes the table anew and opens it, unless it is open. False while another program holds it, which is said once:
/// the counts then wait for the next rebuild.
bool open_trips(Station& station) {
    LocalTable& table = station.c_차량일운행;
    if (table.is_open())
        return true;
    const QString path = station.path_of(file());
    const std::optional<Error> error = failure_of([&] {
        // Whatever an earlier run left is replaced, damaged or not.
        LocalTable::create(path, file().structure, {}, Readers::AsBefore, FileLock::AtOnce);
        table.open(path);
    });
    if (!error) {
        station.held_no_longer(path);
        return true;
    }
    if (error->code() != Error::FileInUse)
        throw *error;
    station.tell_held(path, "차량별 현황과 차량별 운행 횟수(일, 월, 물차)가 이 테이블을 기다립니다. 송장은 그대로 "
                            "발행되고, 횟수는 테이블이 열릴 때 서버의 송장으로 다시 셉니다.");
    return false;
}

/// Shows the rows that have run, from the first.
void show_those_that_ran(Station& station) {
    station.c_차량일운행.set_filter(has_run);
    station.zarvo->show_first_vehicle();
}

bool step_count(Station& station, const QString& truck, const Number& field, int step) {
    LocalTable& table = station.c_차량일운행;
    table.set_filter({});
    const std::optional<Row> row = truck.trimmed().isEmpty() ? std::nullopt : table.find(equals(cno, truck.trimmed()));
    if (row) {
        table.update(*row, field, (*row)[field] + step);
        show_those_that_ran(station);
    }
    return row.has_value();
}

} // namespace

void 차량운행현황(Station& station) {
    station.user.set_caption("차량 자료 복사중 ...");
    if (!open_trips(station))
        return station.user.set_caption("레미콘 출하관리.");
    Tally tally;
    tally.add_each(station);
    const Rows rows = tally.rows();
    if (!rows.empty()) {
        station.user.set_caption("차량 자료(물차) 정리중입니다.");
        station.user.set_caption("차량 자료(월회전수, 월물차) 정리중입니다.");
    }

    LocalTable& table = station.c_차량일운행;
    table.set_order({cno, name});
    table.set_filter({});
    table.rewrite(rows);
    station.user.set_caption("레미콘 출하관리.");
}

void carupdw(Station& station, const QString& truck, int step) {
    if (!station.c_차량일운행.is_open()) // Held at the start: once it is free, it is counted whole from the server.
        return station.zarvo->rebuild_vehicles();
    if (step_count(station, truck, 일회전수, step))
        return;
    if (!station.im_car.find(equals(car::CNO, truck)))
        return station.zarvo->show_message("등록된 차량이 아님니다");
    Tally tally;
    tally.add_each(station, truck);
    station.c_차량일운행.append_all(tally.rows());
    show_those_that_ran(station);
}

void waterupdw(Station& station, const QString& truck, int step) {
    if (!step_count(station, truck, 일물차수, step))
        station.user.tell("등록된 차량이 아님니다", "차량확인");
    count_water_trip(station, truck, step);
}

bool has_run(const Row& row) {
    return row[일회전수] != 0 || row[일물차수] != 0;
}

} // namespace remicon
