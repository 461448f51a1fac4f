#pragma once

#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"

namespace remicon {

/// The plan panel's boxes, and which field of a plan each one holds.
class PlanBoxes {
    std::vector<std::pair<TextBox*, Field>> m_fields; // Filled while the boxes below are made.

public:
    PlanBoxes();

    /// The two lines of captioned boxes; those that nobody sees become children of `panel`.
    Item lay_out(QWidget* panel) const;
    /// Every box but the plan number.
    void show_plan(const Row& plan) const;
    void clear() const;
    /// A plan row with what the boxes hold. Throws Error::BadValue for a number too wide for its field.
    Row entered() const;

    TextBox *const mode, *const number;
    TextBox *const customer_code, *const customer, *const site_code, *const site, *const order_number;
    TextBox *const aggregate, *const cement, *const mix_code, *const mix, *const admixture;
    TextBox *const volume, *const first_truck, *const interval, *const ticket_layout;
    TextBox *const remarks, *const site_telephone, *const site_text, *const hon, *const chloride_and_air,
                                                                                     *const support;
    // Never shown.
    TextBox *const customer_text, *const customer_telephone, *const customer_remark, *const pour_location;

private:
    TextBox* box(const QString& name, const Field& field, const Mask& mask = {});
};

} // namespace remicon
