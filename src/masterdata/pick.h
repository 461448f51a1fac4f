#pragma once

#include "frame/station.h"

// The chooser contract. A picker is opened with a request and returns the picked row (masterdata/ui/pickers.h,
// vehicles/ui/vehicle_form.h); the caller fills its own boxes from that row and hands it to `write_back`.
namespace remicon {

/// A pick is a row of the table's view, and the view stays on it.
enum class CodeTable {
    Mixes,      ///< `bhap` over `im_baehap`: vrel140::D14_CODE, D14_NAME, HONHWA.
    Aggregates, ///< `gol` over `gol`: goljae::GNO, GOL.
    Cements,    ///< `siment` over `siment`: siment::SNO, SIMENT, FLY, SLAG, SC, SILC.
    Admixtures, ///< `honhwa` over `honhwa`: honhwa::hNO, HONHWA, REMK.
    Customers,  ///< `ger` over `im_ger`: vrel110::D11_CODE, D11_CNAME, D11_TEL, D11_REMK.
    Sites,      ///< `hyun` over `im_hyun`: vrel165::D16_CODE, D16_CNAME, D16_TELE, D16_REMK, D11_CODE, D15_CODE.
    Vehicles    ///< `car` over `im_car`: car::CNO, NAME, CELLPHONE, BELONG, REM.
};

/// Where a pick is meant to go.
enum class Head {
    PlanRow = 0,   ///< Into the plan `recpos`, on the console.
    Caller = 1,    ///< The caller reads the row.
    PlanPanel = 5, ///< The plan panel fills its boxes from the row.
    Nowhere = 10   ///< A management screen or a plain picker: no table and no carrier changes.
};

struct PickRequest {
    Head HEAD = Head::Nowhere;
    /// Looked for at opening (not by the site and vehicle forms). Esc closes the form only if a code begins with it.
    QString LOOK_CODE = {};
    bool isEditing = false; ///< Opens in manage mode.
    /// Mixes: a text to look for in the names, in place of `LOOK_CODE`. Sites: the customer whose sites are listed.
    QString parameter = {};
    /// Vehicles in select mode: the row to start on, from 1. With 0 the view's current vehicle stays.
    int car_recno = 0;
    /// For Head::PlanRow: the plan's key in `chul_yejung`.
    Key recpos = {};

    static PickRequest to_manage(const QString& look_code = {}) { return {Head::Nowhere, look_code, true}; }
};

/// Stores a pick by the contract, unless `HEAD` is Nowhere: into `song3_prt` while 수정발행 or 임의발행 is set, else
/// with Head::PlanRow on the console into the plan. The office station's vehicle picks go into no table.
void write_back(Station& station, CodeTable table, const PickRequest& request, const Row& pick);

/// The plan with the picked customer, site, aggregate, cement or mix in it.
Row plan_with(Row plan, CodeTable table, const Row& pick);
/// A print-buffer record with the picked customer, site, aggregate, cement or vehicle in it, codes included.
/// The site's telephone is taken on the console only.
Row ticket_with(Row ticket, CodeTable table, const Row& pick, bool on_console);
/// Notes an aggregate or a cement in `station.carriers`. The pickers do this themselves, unless `HEAD` is Nowhere.
void carry(PlanCarriers& carriers, CodeTable table, const Row& pick);

} // namespace remicon
