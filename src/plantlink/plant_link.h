#pragma once

#include "frame/station.h"
#include "plantlink/batching_load.h"
#include "plantlink/queue.h"
#include "platform/system/serial_line.h"

#include <algorithm>
#include <array>
#include <deque>

namespace remicon {

/// One batching unit: its queue, its line and the state of its link.
struct Unit {
    Unit(int number, LocalTable& table, QObject* owner);

    /// "1호기"
    QString title() const { return QString::number(number) + "호기"; }
    /// "1 호기 " and the text, as the message line words it.
    QString says(const QString& text) const { return QString::number(number) + " 호기 " + text; }

    const int number;
    Queue queue;
    SerialLine& line;
    bool on = false;        ///< `BP1_ON`, `BP2_ON`: reports are acted on and frames go out.
    int batch_count = 0;    ///< The batch being weighed; 0 between loads.
    bool pbSangSan = false; ///< A report of this unit is being handled.
    QByteArray last_received;
    QByteArrayList bpdata; ///< The rows of the last order frame.
    QDateTime heard;       ///< When the panel first reported the load that it is batching; null between loads.

    // Requests for deferred work, and the flag that holds it back. Nothing makes such a request today.
    bool prt_flag = false;
    bool 다음차 = false;
    bool binsong = false;
};

/// The lines to the panels: what is sent, and what each report does to its unit's queue.
/// Each unit's reports are handled one at a time and in order, whatever dialog is open. While one of them waits for
/// the dispatcher, only that unit's later reports wait with it: the other unit's truck is being loaded.
class PlantLink : public QObject {
public:
    /// What the link needs of the console.
    class Host {
    public:
        virtual ~Host() = default;
        /// The panel has begun to batch this order. Must not throw: the queue has to move on whatever happens.
        virtual void load_started(Unit& unit, OrderId order) = 0;
        /// The panel has done with an order whose ticket is not issued, just before it leaves the queue. Must not
        /// throw either.
        virtual void load_done_unissued(Unit& unit, OrderId order) = 0;
        /// The panel reports a later batch (`batch`), or the end (0), of a load whose first batch never came, while
        /// this order, unissued, is first in the queue. True when the dispatcher has said that it is the load being
        /// batched and its ticket has been seen to, as at a first batch; the order then leaves the queue. Must not
        /// throw.
        virtual bool first_batch_missed(Unit& unit, OrderId order, int batch) = 0;
        /// The unit's status line, `text33` or `text34`.
        virtual void show_status(const Unit& unit, const QString& text) = 0;
        /// A failure to be shown once the report has been handled.
        virtual void notify(const Error& failure) = 0;
    };

    PlantLink(Station& station, Host& host, QObject* parent);

    Unit& unit(int number) { return number == 1 ? m_first : m_second; }
    /// Opens the ports that the configuration asks for. Nothing is sent.
    void open_ports();

    /// The unit that sends serve: `BP1_SELE`, `BP2_SELE`.
    Unit& selected() { return unit(m_selected); }
    void select(const Unit& unit) { m_selected = unit.number; }

    /// Sends slots 1 to 3, if the unit is the selected one. Returns why the frame did not go out; empty when it did.
    QString data_send(Unit& unit);
    /// Switches the link and tells the panel: `bp1_onoff`, `bp2_onoff`.
    void switch_link(Unit& unit, bool on);
    /// Sends unit 1's last rows in the frame's second form. No screen calls it.
    void bp1_send();
    /// Slot 1 leaves the queue, and the panel gets the next three if there is anything to batch.
    void next_load(Unit& unit);

    /// Reports are being handled or wait their turn, so the queues lag behind what the panels have done.
    bool is_behind() const {
        return std::ranges::any_of(m_inboxes, [](const Inbox& each) { return each.handling || !each.waiting.empty(); });
    }

    /// A receive event; no bytes is an event with nothing waiting.
    void OnComm(Unit& unit, const Burst& burst);
    /// `bp_comm1` or `bp_comm2`.
    void handle_report(Unit& unit, const QByteArray& report);

private:
    struct Inbox {
        std::deque<Burst> waiting;
        bool handling = false;
    };
    Inbox& inbox_of(const Unit& unit) { return m_inboxes[unit.number - 1]; }

    void handle_next(Unit& unit);
    bool has_moved_on(Unit& unit);
    void log(const Unit& unit, const QByteArray& text);
    void bp_comm1(const QByteArray& report);
    void bp_comm2(const QByteArray& report);
    void start_load(Unit& unit);
    /// Unit 1's report of `batch`, or of the end, as far as the first batch of its load goes.
    void follow_load(int batch, bool finished);
    void show(const QString& text);

    Station& m_station;
    Host& m_host;
    Unit m_first, m_second;
    int m_selected = 1;
    std::array<Inbox, 2> m_inboxes;
    BatchingLoad m_batching; ///< Unit 1's; unit 2 keeps its order queued until the load is done.
};

} // namespace remicon
