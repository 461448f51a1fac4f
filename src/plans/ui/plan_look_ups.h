#pragma once

#include "masterdata/pick.h"
#include "plans/ui/plan_boxes.h"
#include "platform/forms/controls.h"

namespace remicon {

/// The values of the option group `OPT`.
namespace plan_source {
inline constexpr int order = 1, government_order = 2, alone = 3;
}

/// Fills the plan panel's boxes from the code tables and the order documents. A chooser left by Esc changes nothing:
/// the boxes keep what they held, and the carried material codes stay as they were.
class PlanLookUps : public QObject {
public:
    /// Attaches itself to the boxes' keys, and lives as long as `panel`.
    PlanLookUps(Station& station, QWidget* panel, const PlanBoxes& boxes, const OptionGroup& OPT);

    /// An order number is kept for as long as the customer stays this one.
    void remember_customer(const QString& code) { m_last_customer = code; }

private:
    enum How { ByCode, FromList };
    /// False when a chooser was left without a pick.
    using LookUp = bool (PlanLookUps::*)(How);

    void attach(TextBox* box, LookUp look_up, bool also_when_empty);
    void attach_chooser(TextBox* box, CodeTable table, View& list, const Text& name);
    std::optional<Row> choose(CodeTable table, View& list, const QString& parameter = {});
    bool customer(How how);
    bool site(How how);
    bool site_from_order();
    bool site_from_list(How how);
    bool mix(How how);

    Station& m_station;
    QWidget* m_panel;
    const PlanBoxes& m_boxes;
    const OptionGroup& OPT;
    QString LOOK_CODE; ///< What was last looked for. A look-up that sets none hands it on.
    QString m_last_customer;
    bool m_busy = false;
};

} // namespace remicon
