/*
 * Adapts the general code form to the vehicle table, adding a search by number and one by name.
 * Each search first puts the list in the order of its own field and then moves to a match. Callers
 * see just pick_vehicle(), which builds the form, lets it choose and hands back the row, if any.
 */
#include "vehicles/ui/vehicle_form.h"

#include "masterdata/ui/code_form.h"

namespace remicon {
namespace {

using namespace car;

class VehicleForm : public CodeForm {
public:
    VehicleForm(Station& station, QWidget* opener, const PickRequest& request)
        : CodeForm(station, opener, CodeTable::Vehicles, request,
                   {"car", "차량관리", "차량", "차량코드", {}, "추가할 차량번호 입력해주세요!!!", {}, "CAR.$$$", 600}) {
        TextBox* number = number_search("9999", [this](const QString& typed) {
            // The typed text is matched against the end of the number, so "34" finds 1234.
            order_by_code();
            search(ends_with(CNO, typed));
        });
        number->tip("찾는번호의 일부 또는 전부를 입력 하고 엔터를 치십시오!!!");
        m_name_search = (new TextBox("text2", NAME))->wide(100);
        m_name_search->key_pressed.on(this, [this](KeyPress& press) {
            if (!press.take(Qt::Key_Return))
                return;
            m_view.set_order({NAME});
            search(begins_with(NAME, m_name_search->string().trimmed()));
            focus(m_grid);
        });
        lay_out({GridColumn{"코드", CNO}.wide(56).editable(), GridColumn{"기 사 명", NAME}.wide(90).editable(),
                 GridColumn{"기사 휴대폰번호", CELLPHONE}.wide(130).editable(),
                 GridColumn{"차량소속", BELONG}.stretching().editable(),
                 GridColumn{"타공장지원", REM}.centred().editable()},
                {0, 1}, Across{labelled("찾는번호", number), gap(12), labelled("찾는이름", m_name_search), stretch()},
                {"※ 타공장차량은 타공장지원차량구분에 'Y'입력해주세요"});
    }

private:
    void find_start(const std::optional<Row>& before) override {
        // car_recno counts from 1 and go() from 0, and a number past the end is cut to the last
        // row: 5 among 3 rows gives min(5, 3) - 1 = 2. While isEditing holds, the number is
        // ignored and the row from before is sought by its code.
        if (!isEditing && m_request.car_recno > 0)
            m_view.go(std::min(m_request.car_recno, m_view.size()) - 1);
        else
            go_to(equals(CNO, before ? (*before)[CNO] : QString()));
    }

    void search(const Predicate& wanted) {
        // A failed search goes to -1 rather than staying on the earlier row, which could pass for
        // a match.
        if (!m_view.locate(wanted))
            m_view.go(-1);
    }
};

} // namespace

std::optional<Row> pick_vehicle(Station& station, QWidget* opener, const PickRequest& request) {
    return VehicleForm(station, opener, request).choose();
}

} // namespace remicon
