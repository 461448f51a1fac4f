/*
 * Finds master data by code or by a fragment of the name. The three `look_` functions share one
 * path: re-read the views, copy the fitting rows into a `Found`, try the typed code, show the list
 * if there is something left to choose, then move the station's views to the row on which `Found`
 * stands. That row is the result, whatever `pick_from` returned. `serch` differs: it takes the
 * view as it stands, goes straight to the list and returns just the picked code.
 */
#include "frame/ui/look_ups.h"

#include "frame/ui/pick_window.h"
#include "schema/sales.h"

namespace remicon {
namespace {

using vrel110::D11_CODE, vrel110::D11_CNAME, vrel165::D16_CODE, vrel165::D16_CNAME;

constexpr char credit[] = "999,999,999";

/// A result list, in order and on its first row.
class Found : public Cursor {
public:
    Found(const Structure& structure, Rows rows, Order order) : Cursor(structure) {
        set_order(std::move(order));
        load(std::move(rows));
    }

    /// Goes to the code that Enter asks for. The code itself comes before a longer one that begins with it.
    bool finds(const Text& code, const LookUp& wanted) {
        // With 12 typed, an exact 12 wins over 120; when the list holds 120 but no 12, 120 is
        // taken.
        return wanted.by_enter && !wanted.code.isEmpty() &&
               (locate(equals(code, wanted.code)) || locate(begins_with(code, wanted.code)));
    }
};

// Copies the rows, so that moving about in the result list does not move the view itself.
Rows rows_where(const Cursor& view, const Predicate& wanted) {
    Rows rows;
    std::ranges::copy_if(view.all_rows(), std::back_inserter(rows), wanted);
    return rows;
}

// Enter with neither code nor fragment shows no list; the row on which `Found` already stands is
// then the answer.
bool leaves_a_choice(const LookUp& wanted) {
    return !wanted.by_enter || !wanted.code.isEmpty() || !wanted.fragment.isEmpty();
}

void follow(View& view, const Text& code, const std::optional<Row>& choice) {
    if (choice)
        view.locate(equals(code, (*choice)[code]));
}

} // namespace

std::optional<Row> look_ger(Station& station, QWidget* opener, const LookUp& wanted) {
    station.im_ger.requery();
    const auto fits = [&](const Row& row) {
        return row[D11_CODE].startsWith(wanted.class_digit) && row[D11_CNAME].contains(wanted.fragment);
    };
    Found found(station.im_ger.structure(), rows_where(station.im_ger, fits), {D11_CNAME});
    // Done before the code is tried, so that a typed code that is found still wins over the
    // customer to be replaced.
    if (wanted.replaces && wanted.fragment.isEmpty())
        found.locate(equals(D11_CODE, *wanted.replaces));
    if (!found.finds(D11_CODE, wanted) && leaves_a_choice(wanted))
        pick_from(opener, found, "Ger_Search", " > 거래처 자료  < ", {5, 40, 45, 130},
                  {text_column(" 거래처코드 ", D11_CODE, 10), text_column(" 거래처 명 ", D11_CNAME, 30),
                   text_column(" 여신금액 ", vrel110::D11_여신액, 20, credit)});
    follow(station.im_ger, D11_CODE, found.current());
    return found.current();
}

std::optional<Row> look_hyun(Station& station, QWidget* opener, const LookUp& wanted) {
    using namespace vrel165;
    station.im_ger.requery();
    station.im_hyun.requery();
    QHash<QString, QString> customers;
    // Customer names by code, to be joined to the sites below. An empty class digit or customer
    // passes every row, for any string starts with the empty one. Sites whose customer is not
    // collected here drop out of the list.
    for (const Row& customer : station.im_ger.all_rows())
        if (customer[D11_CODE].startsWith(wanted.class_digit) && customer[D11_CODE].startsWith(wanted.customer))
            customers.insert(customer[D11_CODE], customer[D11_CNAME]);
    const Structure joined{D11_CODE, D11_CNAME, D16_CODE, D16_CNAME, D15_CODE, D16_15NAME, D16_여신액};
    Rows rows;
    for (const Row& site : station.im_hyun.all_rows())
        if (customers.contains(site[D11_CODE]) && site[D16_CNAME].contains(wanted.fragment))
            rows.push_back(Row(joined).copy_shared(site).set(D11_CNAME, customers[site[D11_CODE]]));

    Found found(joined, std::move(rows), {D16_CNAME, D11_CNAME});
    if (!found.finds(D16_CODE, wanted) && leaves_a_choice(wanted))
        pick_from(opener, found, "Hyun_Search", " > 현 장 명 자료  < ", {5, 20, 50, 140},
                  {text_column(" 거래처코드 ", D11_CODE, 10), text_column(" 거래처명 ", D11_CNAME, 20),
                   text_column(" 현장코드 ", D16_CODE, 10), text_column(" 현 장 명 ", D16_CNAME, 30),
                   text_column(" 담당코드 ", D15_CODE, 7), text_column(" 담당자명 ", D16_15NAME, 10),
                   text_column(" 여신금액 ", D16_여신액, 20, credit)});
    // Both views follow, so that the current customer is the one to whom the chosen site belongs.
    follow(station.im_ger, D11_CODE, found.current());
    follow(station.im_hyun, D16_CODE, found.current());
    return found.current();
}

std::optional<Row> look_bhap(Station& station, QWidget* opener, const LookUp& wanted) {
    using namespace vrel140;
    View& mixes = station.im_baehap;
    mixes.requery();
    const auto fits = [&](const Row& row) { return row[D14_NAME].contains(wanted.fragment); };
    Found found(mixes.structure(), rows_where(mixes, fits), {D14_NAME, D14_CODE});
    // A known code with an empty fragment is taken without a list; with a fragment the list still
    // opens, standing on that code. The code counts as known only among the mixes whose names
    // contain the fragment.
    if (found.finds(D14_CODE, wanted) ? !wanted.fragment.isEmpty() : leaves_a_choice(wanted))
        pick_from(opener, found, "Baehap_Search", " > 배 합 명 자료  < ", {5, 5, 45, 100},
                  {text_column(" 배합코드 ", D14_CODE, 8), text_column(" 규 격 명 ", D14_NAME, 15),
                   text_column(" 사급(11) ", D14_MINSU0, 9), text_column(" 사급(12) ", D14_MINSU1, 9),
                   text_column(" 사급(21) ", D14_SANG1, 9), text_column(" 사급(22) ", D14_SANG0, 9),
                   text_column(" 관급(12) ", D14_IMSAN0, 9), text_column(" 관급(11) ", D14_GOAN1, 9),
                   text_column(" 관급(12) ", D14_GOAN0, 9)});
    follow(mixes, D14_CODE, found.current());
    return found.current();
}

QString serch(const QString& text, const Text& code, const Text& name, const Cursor& view, QWidget* control) {
    // The form counts as 80 columns by 25 rows, whatever its size.
    const QWidget* form = control->window();
    const QPoint corner = control->mapTo(form, QPoint());
    // On a form of 1020 by 715 pixels, a control at 510, 286 gives column 40 and row 10, and the
    // list then spans rows 3 to 25 and columns 60 to 130.
    const int x = corner.x() * 80 / form->width(), y = corner.y() * 25 / form->height();
    Found found(view.structure(), rows_where(view, [&](const Row& row) { return row[name].contains(text); }), {name});
    const std::optional<Row> choice =
        pick_from(control, found, "serch", " 검 색  결  과   ", {y - 7, x + 20, y + 15, x + 90},
                  {text_column("코 드", code, 10), text_column(" 검색명칭 ", name, 35)});
    return choice ? (*choice)[code] : QString();
}

} // namespace remicon
