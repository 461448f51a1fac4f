/*
 * Shows one unit's queue as a fixed grid and turns what the dispatcher does there into requests.
 * Whenever the queue raises `changed`, list_disp() rebuilds the rows and keeps the selection on
 * the same order or clears it. Orders are passed on by OrderId, never by row, because the queue
 * can move between a question and its answer. Deletions, manual issues and frames to send wait in
 * request members until a timer tick runs carry_out_request(); edits go straight out through
 * `edit_wanted`.
 */
#include "console/ui/queue_list.h"

#include "console/ui/entry_row.h"
#include "platform/forms/messages.h"
#include "platform/text/codepage.h"

#include <QHeaderView>
#include <QPainter>

namespace remicon {
namespace {

using namespace ch_ip;

constexpr Number order_id{"order_id", 9};
constexpr int row_height = 19;
constexpr char no_change_while_batching[] = "생산중인것은 수정이 안됩니다 !!!";

std::vector<GridColumn> queue_columns(int unit) {
    using namespace entry_width;
    // Keeps the end of a long mix text: of 14 plain letters, the first 4 are dropped.
    const auto mix_end = [](const Row& row) { return right_bytes(row[type].trimmed(), 10); };
    std::vector<GridColumn> columns{GridColumn{"예", code}.wide(plan),
                                    GridColumn{"SNO", bcode}.wide(mix_code),
                                    GridColumn{"규격", type, {}, mix_end}.wide(mix),
                                    GridColumn{"인쇄", s_lube}.wide(quantity),
                                    GridColumn{"생산", lube}.wide(quantity),
                                    GridColumn{"차번", cno}.wide(truck)};
    // Both namespaces in use here have a `time`, so each one is qualified.
    if (unit == 2)
        columns.push_back(GridColumn{"시간", ch_ip::time}.wide(entry_width::time));
    // Unit 2 puts `saho` straight before the site, with no space: "12" and "A" show as "12A". Unit
    // 1 shows the site alone.
    const auto place = [unit](const Row& row) {
        return (unit == 2 ? row[saho].trimmed() : QString()) + row[hyun].trimmed();
    };
    columns.push_back(GridColumn{"현장명", hyun, {}, place}.wide(120).stretching().whole_text());
    return columns;
}

} // namespace

// The cursor takes the queue's own fields plus `order_id` as its key, so a row is known by its
// order and not by its slot.
QueueList::QueueList(Dispatch& dispatch, Unit& unit)
    : Grid("List" + QString::number(unit.number)), m_dispatch(dispatch), m_unit(unit),
      m_rows(unit.queue.blank().structure().fields() + Fields{order_id}, {order_id}) {
    setToolTip("생산지시 삭제:Del키,수정:우측마우스 수동발행: 더블클릭");
    horizontalHeader()->hide(); // The entry row's captions stand right below.
    show_row_numbers();
    verticalHeader()->setDefaultSectionSize(row_height);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bar off, every slot has to fit: 12 rows of 19 pixels make 228, plus the
    // frame at top and bottom.
    setFixedHeight(Queue::slot_count * row_height + 2 * frameWidth());
    bind(m_rows, queue_columns(unit.number));
    list_disp();

    unit.queue.changed.on(this, [this] { list_disp(); });
    key_pressed.on(this, [this](KeyPress& press) {
        if (press.take(Qt::Key_Delete))
            ask_to_delete();
    });
    right_clicked.on(this, [this](int) { ask_to_edit(); });
    auto* timer = new Timer("Timer" + QString::number(unit.number), std::chrono::milliseconds(300), this);
    timer->ticked.on(this, [this] { carry_out_request(); });
    timer->start();
}

void QueueList::paintEvent(QPaintEvent* event) {
    Grid::paintEvent(event);
    if (hasFocus()) { // Often no slot is selected, and nothing else would show where the keyboard is.
        QPainter painter(viewport());
        painter.setPen(QPen(palette().highlight(), 2));
        // The 2-pixel pen is centred on the outline, so the rectangle is drawn 1 pixel in;
        // otherwise half the line would be cut off.
        painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    }
}

void QueueList::focusOutEvent(QFocusEvent* event) {
    Grid::focusOutEvent(event);
    // Repaints the whole viewport, to remove the frame that paintEvent() drew.
    viewport()->update();
}

std::optional<OrderId> QueueList::selected() const {
    const std::optional<Row> row = m_rows.current();
    return row ? std::optional(OrderId((*row)[order_id])) : std::nullopt;
}

// The selection is read before load() replaces the rows. If order 41 was selected and has left the
// queue, the row that is current afterwards has another id, and the selection is cleared.
void QueueList::list_disp() {
    const std::optional<OrderId> before = selected();
    Rows rows;
    for (const Queue::Slot& slot : m_unit.queue.all())
        rows.push_back(m_rows.blank_row().copy_shared(slot.row).set(order_id, static_cast<int>(slot.id)));
    m_rows.load(std::move(rows));
    if (selected() != before) // Another order must not slip under the Del key.
        m_rows.go(-1);
}

// Does not check for batching: the order can still reach slot 1 before the timer acts, so
// carry_out_request() checks then.
void QueueList::ask_to_delete() {
    const std::optional<OrderId> order = selected();
    if (order && ask(this, m_unit.title() + in_places(m_unit.queue.slot_of(*order), 2) + " 번 생산 자료를 삭제합니까?",
                     "생산입력 자료 삭제", Icon::Stop))
        입력삭제 = order;
}

void QueueList::ask_to_edit() {
    const std::optional<OrderId> order = selected();
    if (!order || refused_while_batching(*order, no_change_while_batching))
        return;
    if (다음차생산)
        return m_dispatch.say(m_unit, "통신중 이므로 잠시후 다시 하세요 !!!");
    // Comes after the checks above, so a right-click that they turn away leaves a running edit
    // alone.
    edit_ending.raise();
    if (!ask(this, QString::number(m_unit.queue.slot_of(*order)) + "번 생산지시를 수정 합니까?"))
        return;
    // The slot is looked up afresh, since the order may have left the queue while the question was
    // open; slot 0 means that it has.
    if (m_unit.queue.slot_of(*order) == 0)
        tell(this, "수정할 수 없습니다. 생산지시가 이미 대기열에서 빠졌습니다.", "확인", Icon::Stop);
    else
        edit_wanted.raise(*order);
}

// Carries out at most one request a tick: sending first, then deletion, then manual issue. With a
// deletion and an issue both waiting, the issue stays recorded for a later tick. std::exchange
// clears a request before acting on it, so a tick during the action cannot start it twice, and a
// refused request is dropped, not tried again.
void QueueList::carry_out_request() {
    if (다음차생산 || m_dispatch.link().is_behind()) // Reports that a preview has held up come first.
        return;
    if (std::exchange(신규입력, false)) {
        m_dispatch.link().data_send(m_unit);
    } else if (const std::optional<OrderId> doomed = std::exchange(입력삭제, {})) {
        if (!refused_while_batching(*doomed, no_change_while_batching))
            m_dispatch.입력삭제(m_unit, *doomed);
    } else if (const std::optional<OrderId> wanted = std::exchange(수동발행, {})) {
        if (!refused_while_batching(*wanted, "생산중인것은 수동발행이 안됩니다 !!!"))
            m_dispatch.수동발행(m_unit, *wanted);
    }
}

// Only the order in slot 1 is held back; those in slots 2 and up pass even while `생산시작` is set. A
// refusal is also reported on the unit's line, so callers just stop.
bool QueueList::refused_while_batching(OrderId order, const QString& text) {
    const bool refused = 생산시작 && m_unit.queue.slot_of(order) == 1;
    if (refused)
        m_dispatch.say(m_unit, text);
    return refused;
}

// A batch count above zero wins over the state of slot 1: a count of 3 gives "3벳치 생산중!!!" even if
// that slot is free.
void QueueList::click_chk() {
    const QString state = m_unit.batch_count > 0 ? QString::number(m_unit.batch_count) + "벳치 생산중!!!"
                          : Queue::is_free(m_unit.queue.slot(1)) ? "자료없음!!"
                                                                 : "자료수정..";
    m_dispatch.status_changed.raise(m_unit.number, m_unit.says(state));
}

} // namespace remicon
