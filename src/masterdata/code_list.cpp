#include "masterdata/code_list.h"

#include "frame/server_programs.h"
#include "platform/sql/turns.h"
#include "schema/sales.h"

namespace remicon {
namespace {

QString with_zeros(int number, qsizetype places) {
    return QString::number(number).rightJustified(places, u'0');
}

} // namespace

CodeList::Source CodeList::source_of(Station& station, CodeTable table) {
    switch (table) {
    case CodeTable::Mixes:
        return {station.im_baehap, vrel140::D14_CODE, vrel140::D14_NAME};
    case CodeTable::Aggregates:
        return {station.gol, goljae::GNO, goljae::GOL};
    case CodeTable::Cements:
        return {station.siment, siment::SNO, siment::SIMENT};
    case CodeTable::Admixtures:
        return {station.honhwa, honhwa::hNO, honhwa::HONHWA};
    case CodeTable::Customers:
        return {station.im_ger, vrel110::D11_CODE, vrel110::D11_CNAME};
    case CodeTable::Sites:
        return {station.im_hyun, vrel165::D16_CODE, vrel165::D16_CNAME};
    default:
        return {station.im_car, car::CNO, car::NAME};
    }
}

CodeList::CodeList(Station& station, CodeTable table) : CodeList(station, table, source_of(station, table)) {}

CodeList::CodeList(Station& station, CodeTable table, const Source& source)
    : table(table), view(source.view), code(source.code), name(source.name), m_station(station) {}

CodeTest CodeList::test_code(const QString& typed) {
    const QString text = typed.trimmed();
    view.requery();
    switch (table) {
    case CodeTable::Mixes:
        return text.isEmpty() ? CodeTest{} : next_of_mix_class(text.left(1));
    case CodeTable::Customers:
        return text.isEmpty() ? CodeTest{{}, class_digit_wanted} : next_of_customer_class(text.left(1));
    case CodeTable::Vehicles:
        return text.isEmpty() ? CodeTest{} : tested(text);
    default:
        return text.isEmpty() ? next_serial() : tested(text);
    }
}

QString CodeList::highest_code(const QString& prefix) const {
    QString highest;
    for (const Row& row : view.all_rows())
        if (const QString each = row[code].trimmed(); each.startsWith(prefix) && each > highest)
            highest = each;
    return highest;
}

CodeTest CodeList::next_of_mix_class(const QString& first) const {
    const int serial = leading_number(highest_code(first).mid(1).right(3)) + 1;
    return serial > 999 ? CodeTest{first, codes_are_used_up} : tested(first + with_zeros(serial, 3));
}

CodeTest CodeList::next_of_customer_class(const QString& first) const {
    const QString highest = highest_code(first);
    const QString serial = highest.size() > 1 ? highest.mid(1) : "00000";
    const QString next = with_zeros(leading_number(serial) + 1, serial.size());
    return next.size() > serial.size() ? CodeTest{first, codes_are_used_up} : tested(first + next);
}

CodeTest CodeList::next_serial() const {
    const QString highest = highest_code();
    const qsizetype places = highest.isEmpty() ? code.width() : highest.size();
    // A typed "9" sorts behind "10", so the code after the highest may be in use.
    for (int number = leading_number(highest) + 1;; ++number) {
        const QString next = with_zeros(number, places);
        if (next.size() > code.width())
            return {{}, codes_are_used_up};
        if (!view.find_key({stored_code(next)}))
            return {next};
    }
}

CodeTest CodeList::tested(const QString& wanted) const {
    const bool taken = view.find(begins_with(code, wanted)) || view.find_key({stored_code(wanted)});
    return {wanted, taken ? code_is_taken : ""};
}

QString CodeList::stored_code(const QString& typed) const {
    return table == CodeTable::Cements ? typed.trimmed().rightJustified(2, u'0') : typed.trimmed();
}

Row CodeList::new_row(const QString& new_code, const QString& new_name) const {
    // Two blanks before a mix's name mark a mortar.
    const QString stored_name = table == CodeTable::Mixes ? new_name : new_name.trimmed();
    return view.blank_row().set(code, stored_code(new_code)).set(name, stored_name);
}

bool CodeList::add(const Row& row) {
    return store_if_free(row[code], [&] {
        Database& server = view.database();
        if (table == CodeTable::Vehicles)
            return 차량입력(m_station, row);
        // The sales program may have left one site without a code, which is then filled in.
        const Rows unused =
            table == CodeTable::Sites ? server.fetch(view.table(), "COALESCE(RTRIM(D16_CODE), '') = ''") : Rows();
        if (unused.size() != 1)
            return server.insert(view.table(), row);
        server.update(view.table(), unused.front(), Row(unused.front()).copy(row, view.blank_row().differences(row)));
    });
}

bool CodeList::recode(const Row& before, const Row& after) {
    return store_if_free(after[code], [&] { view.database().update(view.table(), before, after); });
}

void CodeList::remove(const Row& row) {
    bool removed = false;
    change_and_reread([&] { removed = view.database().remove(view.table(), row); });
    if (!removed && view.find_key(view.key_of(row)))
        throw Error(Error::ServerRefused, "서버가 자료를 지우지 않았습니다.", "DELETE FROM " + view.table().name);
}

bool CodeList::store_if_free(const QString& wanted, const std::function<void()>& store) {
    bool is_free = false;
    change_and_reread([&] {
        is_free = transact(view.database(), [&](Transaction& tx) {
            take_turns(tx, "code tables");
            if (!tx->fetch(view.table(), "LTRIM(RTRIM(" + code.name() + ")) = ?", {wanted}).empty())
                return false;
            store();
            return true;
        });
    });
    return is_free;
}

void CodeList::change_and_reread(const std::function<void()>& change) {
    const std::optional<Error> refused = failure_of(change);
    const std::optional<Error> unread = failure_of([this] { view.requery(); });
    if (refused || unread)
        throw refused ? *refused : *unread;
}

} // namespace remicon
