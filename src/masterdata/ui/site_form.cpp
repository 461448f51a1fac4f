/*
 * Lists the sites for picking or editing, optionally narrowed to the customer code given in the
 * request's `parameter`. The view belongs to the station, so its filter is state that outlives the
 * form: `find_start` sets it, sorting lifts it, an add sets it again and the destructor removes
 * it. Typed customer and staff codes pass through `take_typed` when a cell is edited and
 * `check_left_cell` when it is left, and both may open a look-up. A customer's name is worked out
 * for display, while a staff member's name is stored in the site row.
 */
#include "masterdata/ui/site_form.h"

#include "frame/ui/look_ups.h"
#include "frame/ui/pick_window.h"
#include "frame/ui/search_boxes.h"
#include "schema/sales.h"

namespace remicon {

using namespace vrel165;
using vrel110::D11_CNAME, vrel150::D15_NAME;

SiteForm::SiteForm(Station& station, QWidget* opener, const PickRequest& request)
    : CodeForm(station, opener, CodeTable::Sites, request,
               {"hyun", "현장명관리", "현장 ", "현장코드", "9999", "추가할 현장 입력해주세요!!!",
                "현장명을 입력 하십시요!!", "HYUN.$$$", 920}),
      m_limit(request.parameter.trimmed()) {
    // Connected before the requery below, so that this first read already fills the names. Nothing
    // else here fills them, and clearing first drops customers that are gone.
    station.im_ger.changed.on(this, [this] {
        m_customer_names.clear();
        for (const Row& customer : m_station.im_ger.all_rows())
            m_customer_names.insert(customer[D11_CODE], customer[D11_CNAME]);
    });
    station.im_ger.requery();

    TextBox* number =
        number_search("999999", [this](const QString& typed) { m_view.locate(begins_with(D16_CODE, typed)); });
    m_name_search = new 현장명("현장명1", m_grid);
    auto* limit = new TextBox("txt거래처코드", D11_CODE);
    limit->set_string(m_limit);
    // A code missing from the map gives an empty name, so such a site still shows, with a blank
    // customer column.
    const auto customer_name = [this](const Row& site) { return m_customer_names.value(site[D11_CODE]); };
    // The columns must stand in the order of `Column`, because sorting, key handling and the
    // look-ups all go by those numbers.
    lay_out({GridColumn{"코드", D16_CODE, "9999"}.wide(48).editable(),
             GridColumn{"현  장   명", D16_CNAME}.wide(190).stretching().editable(),
             GridColumn{"코드", D11_CODE}.wide(62).editable(),
             GridColumn{"거래처명", D11_CNAME, {}, customer_name}.wide(150).stretching(),
             GridColumn{"코드", D15_CODE}.wide(44).editable(), GridColumn{"담당자", D16_15NAME}.wide(72),
             GridColumn{"전화번호", D16_TELE}.wide(112).editable(),
             GridColumn{"비    고", D16_REMK}.wide(100).stretching().editable()},
            {Code, Name, Customer, Staff, Telephone, Remark},
            Across{labelled("찾는번호?", number), gap(12), labelled("찾는업체?", m_name_search), limit, stretch()},
            {"※ 거래처코드에서 거래처명을 검색할 수 있읍니다.", "   - 거래처명 항목은 입력할 수 없습니다."});
    limit->hide();
    offer_deleted_rows();
    start_in(m_name_search);

    m_grid->cell_edited.on(this, [this](CellEdit& edit) { take_typed(edit); });
    m_grid->cell_left.on(this, [this](int column) { check_left_cell(column); });
    m_grid->double_clicked.on(this, [this](int column) { open_look_up(column); });
}

SiteForm::~SiteForm() {
    // The grid is unbound first, so that reordering and widening the view no longer reach a form
    // that is closing.
    m_grid->unbind();
    order_by_code();
    m_view.set_filter({});
}

void SiteForm::apply_limit() {
    // The limit is compared as a prefix: "1002" would keep the sites of both 100201 and 100299.
    m_view.set_filter(begins_with(D11_CODE, m_limit));
}

void SiteForm::find_start(const std::optional<Row>& before) {
    // The filter must be in place before the search, or the row found could be one that the filter
    // then hides.
    apply_limit();
    go_to(begins_with(D16_CODE, before ? (*before)[D16_CODE] : QString()));
}

void SiteForm::sort_by(int column) {
    // Sorting also ends the limit: sites of other customers appear until `added` applies the
    // filter again.
    m_view.set_filter({});
    CodeForm::sort_by(column);
}

Row SiteForm::new_row() const {
    // The new site belongs to the customer of the limit, so it stays visible when `added` filters
    // the list.
    return CodeForm::new_row().set(D11_CODE, m_limit);
}

void SiteForm::added(const Row&) {
    // A sort may have lifted the filter since the form opened. The focus moves last, because the
    // list holds it when this is called.
    apply_limit();
    check_code();
    focus(m_name);
}

void SiteForm::list_key(KeyPress& press) {
    const int column = m_grid->current_column();
    if (column != CustomerCode && column != StaffCode)
        return CodeForm::list_key(press);
    // Any other Enter leaves the cell, and that looks its value up.
    const bool is_blank_staff = column == StaffCode && m_grid->cell_text().trimmed().isEmpty();
    // `is_blank_staff` is tested before `take`, so that Enter in a filled cell is not used up here
    // and still leaves the cell.
    if (press.take(Qt::Key_F2) || press.take(Qt::Key_F5) || (is_blank_staff && press.take(Qt::Key_Return)))
        open_look_up(column);
}

void SiteForm::open_look_up(int column) {
    const std::optional<Row> site = m_view.current();
    if (!isEditing || !site || (column != CustomerCode && column != StaffCode))
        return;
    // The text is read before the edit is dropped. Dropping it keeps half-typed text from being
    // stored over what the look-up writes.
    const QString typed = m_grid->cell_text().trimmed();
    m_grid->drop_edit();
    column == CustomerCode ? look_up_customer(*site, {}) : look_up_staff(*site, typed);
}

void SiteForm::take_typed(CellEdit& edit) {
    // Completing `after` here stores the staff code and the matching name together.
    if (edit.column == StaffCode)
        edit.after = with_staff_name(edit.after);
    // What is typed here may be part of a name, so only a customer's code is ever stored.
    if (const QString typed = edit.after[D11_CODE].trimmed(); edit.column == CustomerCode && !typed.isEmpty()) {
        // `handled` keeps the typed text out of the table; the look-up writes the chosen code
        // itself. The flag is set before the window opens, so that leaving the cell does not start
        // a second look-up.
        edit.handled = m_just_looked_up = true;
        look_up_customer(edit.before, typed);
    }
}

void SiteForm::check_left_cell(int column) {
    const Row site = *m_view.current();
    // The exchange reads and clears the flag in one step, ahead of the mode test, so it silences a
    // single leave and cannot linger.
    if (std::exchange(m_just_looked_up, false) || !isEditing)
        return;
    if (column == StaffCode)
        m_view.update(site, with_staff_name(site));
    if (column == CustomerCode && !site[D11_CODE].isEmpty() && !m_customer_names.contains(site[D11_CODE]))
        look_up_customer(site, site[D11_CODE].trimmed());
}

void SiteForm::look_up_customer(const Row& site, const QString& typed) {
    // Five characters or more with a positive leading number count as a code: "10023" is looked up
    // as one, while "1002" is searched for as part of a name.
    const bool is_code = typed.size() >= 5 && leading_number(typed) > 0;
    const LookUp wanted{.code = is_code ? typed : QString(),
                        .fragment = is_code ? QString() : typed,
                        .by_enter = !typed.isEmpty(),
                        .replaces = site[D11_CODE]};
    if (const std::optional<Row> customer = look_ger(m_station, this, wanted))
        m_view.update(site, D11_CODE, (*customer)[D11_CODE]);
}

void SiteForm::look_up_staff(const Row& site, const QString& typed) {
    View& staff = m_station.sales;
    staff.set_order({D15_NAME, D15_CODE});
    // With no staff to show, the cell is left as it was and no window opens.
    if (staff.empty())
        return;
    // Closing the list takes its current row: the cell's own member, else the first.
    if (typed.isEmpty() || !(staff.locate_key({typed}) || staff.locate(begins_with(D15_CODE, typed))))
        staff.go_first();
    const std::optional<Row> member =
        pick_from(this, staff, "staff", " > 담당자 목록  < ", {5, 40, 30, 90},
                  {text_column(" 담당자코드 ", D15_CODE, 10), text_column(" 담당자명 ", D15_NAME, 30)});
    if (member)
        m_view.update(site, Row(site).set(D15_CODE, (*member)[D15_CODE]).set(D16_15NAME, (*member)[D15_NAME]));
}

Row SiteForm::with_staff_name(Row site) const {
    const QString code = site[D15_CODE].trimmed();
    // The code itself comes before a longer one that begins with it.
    std::optional<Row> member = m_station.sales.find_key({code});
    if (!member)
        member = m_station.sales.find(begins_with(D15_CODE, code));
    // The row comes back unchanged for a blank or unknown code. A match changes the name alone,
    // never the typed code.
    return member && !code.isEmpty() ? site.set(D16_15NAME, (*member)[D15_NAME]) : site;
}

} // namespace remicon
