#pragma once

#include "frame/station.h"

class QWidget;

// Finding a customer, site or mix by its code or by a fragment of its name. Each look-up re-reads its views, leaves
// them on the choice and returns the chosen row of its result list; nothing when that list is empty.
namespace remicon {

struct LookUp {
    QString class_digit = {}; ///< "1" private, "2" government customers; empty for all.
    QString customer = {};    ///< `look_hyun` only: the sites of this customer.
    QString code = {};
    QString fragment = {};
    bool by_enter = false; ///< Enter takes a code that exists at once; any other key shows the list.
    /// `look_ger` only: the customer that the choice will replace. The list of all customers then opens on that one,
    /// so that closing the list untouched keeps it; on the first row when it is not listed.
    std::optional<QString> replaces = {};
};

/// `Ger_Search`: D11_CODE, D11_CNAME, D11_여신액.
std::optional<Row> look_ger(Station& station, QWidget* opener, const LookUp& wanted);
/// `Hyun_Search`: D11_CODE, D11_CNAME, D16_CODE, D16_CNAME, D15_CODE, D16_15NAME, D16_여신액.
std::optional<Row> look_hyun(Station& station, QWidget* opener, const LookUp& wanted);
/// `Baehap_Search`: a mix with its prices. With a fragment the list shows even when the code exists.
std::optional<Row> look_bhap(Station& station, QWidget* opener, const LookUp& wanted);

/// Lists, near `control`, the rows whose name contains the text, whatever the view's filter hides. Returns the chosen
/// code; an empty one when there is no such row.
QString serch(const QString& text, const Text& code, const Text& name, const Cursor& view, QWidget* control);

} // namespace remicon
