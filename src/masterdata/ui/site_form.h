#pragma once

#include "masterdata/ui/code_form.h"

namespace remicon {

/// `hyun`: the sites, or those of one customer, with look-ups for each site's customer and sales staff member.
class SiteForm : public CodeForm {
public:
    SiteForm(Station& station, QWidget* opener, const PickRequest& request);
    /// Leaves the view to its other users whole and in code order.
    ~SiteForm() override;

private:
    enum Column { Code, Name, CustomerCode, Customer, StaffCode, Staff, Telephone, Remark };

    void find_start(const std::optional<Row>& before) override;
    void list_key(KeyPress& press) override;
    void sort_by(int column) override;
    Row new_row() const override;
    void added(const Row& site) override;

    void apply_limit();
    void take_typed(CellEdit& edit);
    void check_left_cell(int column);
    void open_look_up(int column);
    void look_up_customer(const Row& site, const QString& typed);
    void look_up_staff(const Row& site, const QString& typed);
    Row with_staff_name(Row site) const;

    const QString m_limit;
    QHash<QString, QString> m_customer_names;
    bool m_just_looked_up = false;
};

} // namespace remicon
