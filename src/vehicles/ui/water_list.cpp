/*
 * Lists the working day's water-truck trips for correction, on the station's shared view. The form
 * sets its own filter and order and requeries before binding the grid. Time and truck can be
 * edited in place, a deletion asks first, and the view is read again after a deletion and on
 * closing.
 */
#include "vehicles/ui/water_list.h"

#include "platform/forms/controls.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"

#include <QRegularExpression>

namespace remicon {

using namespace wator;

namespace {

/// A truck is four digits: a trip keeps its truck until they are typed.
QString refusal_of_truck(const Value& typed) {
    static const QRegularExpression four_digits("^[0-9]{4}$");
    // An empty text accepts the entry: "1234" passes, while "123" and "12a4" get the message. The
    // value must hold a string, or std::get throws.
    return four_digits.match(std::get<QString>(typed)).hasMatch() ? QString() : "차번은 숫자 4자리로 입력해 주십시오.";
}

} // namespace

WaterList::WaterList(Station& station, QWidget* opener)
    : Form(opener, "물차현황", "물차 현황"), m_lock(station), m_trips(station.chul_wator) {
    auto* remove = new Button("Command2", "삭제");
    auto* quit = Button::with_icon("Command1", "close", "출하관리 프로그램을 끝냄니다.");
    Down{Across{Label::title("Label1", "물차 현황"), stretch(),
                new Label("note", "※ 물차시간 및 차번은\n   수정 가능합니다."), gap(12), remove, quit},
         grow(m_list)}
        .fill(this);
    resize(660, 400);

    // Filter and order stay on the shared view after this form closes, so another screen that
    // needs all rows has to set its own, as the water check form does.
    m_trips.set_filter([](const Row& trip) { return !trip[CNO].trimmed().isEmpty(); });
    m_trips.set_order({CNO, wTime});
    m_trips.requery();
    m_trips.go_first();
    m_list->setToolTip("헤더를 클릭하면 그 순으로 정렬됩니다.");
    m_list->bind(m_trips, {GridColumn{"코드", CONO}, GridColumn{"시간", wTime}.wide(52).centred().editable(),
                           GridColumn{"차번", CNO, "9999"}.wide(52).centred().editable().refusing(refusal_of_truck),
                           GridColumn{"기사명", NAME}, GridColumn{"거래처명", SAHO}.stretching(),
                           GridColumn{"현장명", HYUN}.stretching()});
    start_in(m_list);

    // Any column can order the list here, and its field alone replaces the opening order of truck
    // and time.
    m_list->header_clicked.on(this, [this](int column) { m_trips.set_order({m_list->column(column).field}); });
    remove->pushed.on(this, [this] { delete_current(); });
    quit->pushed.on(this, [this] { accept(); });
    closed.on(this, [this] { m_trips.requery(); });
}

void WaterList::delete_current() {
    const std::optional<Row> trip = m_trips.current();
    // Without a current row nothing is asked or removed, and the focus still returns to the list.
    if (trip &&
        ask(this, (*trip)[CNO] + " 호 (" + (*trip)[NAME] + ")\n\n물차정보를 지우시겠습니까?", "삭제", Icon::Stop)) {
        m_trips.remove(*trip);
        m_trips.requery();
    }
    focus(m_list);
}

} // namespace remicon
