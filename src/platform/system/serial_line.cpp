#include "platform/system/serial_line.h"

#include "platform/base/guard.h"

#include <QSerialPort>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace remicon {

using namespace std::chrono_literals;

/// Lives on the line's thread.
class SerialLine::Port : public QSerialPort {
public:
    explicit Port(SerialLine* line) : m_line(line), m_quiet(this), m_overdue(this) {
        for (QTimer* timer : {&m_quiet, &m_overdue}) {
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
        }
        connect(this, &QSerialPort::readyRead, this, [this] { collect(); });
        // When this thread was kept waiting, the line only seems quiet: the rest of the report lies in the driver.
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            if (!waitForReadyRead(0))
                deliver();
        });
        connect(&m_overdue, &QTimer::timeout, this, [this] {
            waitForReadyRead(0);
            deliver();
        });
        connect(this, &QSerialPort::errorOccurred, this, [this](SerialPortError error) {
            // A wait can take the bytes that a read notice was already on its way for. That read finds nothing and
            // is reported as a failure, or as a lack of resources when the driver says "try again", after which the
            // port hears no more until it is told to read again. A line that is really gone goes on failing.
            const bool try_again = error == ResourceError && errorString() == QString::fromLocal8Bit(strerror(EAGAIN));
            if ((error == ReadError || try_again) && ++m_failed_reads < 3) {
                clearError();
                if (try_again) // Listens again: setting the buffer size starts a read.
                    QTimer::singleShot(0, this, [this] { setReadBufferSize(readBufferSize()); });
                return;
            }
            if (error == ResourceError || error == ReadError || error == WriteError)
                QTimer::singleShot(0, this, [this] { give_up(); });
        });
    }

    /// The reason when it fails.
    QString start(const QString& device, const QString& settings) {
        const QStringList parts = settings.toUpper().split(u',');
        const auto part = [&](int index) { return parts.value(index).trimmed(); };
        constexpr Parity parities[] = {NoParity, EvenParity, OddParity, SpaceParity, MarkParity};
        const qsizetype parity = QStringList{"N", "E", "O", "S", "M"}.indexOf(part(1));
        const int speed = part(0).toInt(), data = part(2).toInt(), stop = part(3).toInt();
        if (speed <= 0 || parity < 0 || data < 5 || data > 8 || stop < 1 || stop > 2)
            return "통신 설정이 올바르지 않습니다";
        setPortName(device);
        setBaudRate(speed);
        setParity(parities[parity]);
        setDataBits(static_cast<DataBits>(data));
        setStopBits(stop == 1 ? OneStop : TwoStop);
        return QSerialPort::open(ReadWrite) ? QString() : errorString();
    }

    bool put(const QByteArray& bytes) {
        if (!isOpen() || write(bytes) != bytes.size())
            return false;
        while (bytesToWrite() > 0) {
            if (!waitForBytesWritten(500)) {
                clear(Output); // Sent late, an old frame would contradict the queue.
                return false;
            }
        }
        return true;
    }

private:
    void collect() {
        constexpr qsizetype longest_burst = 4096; // More than half a second of any real line.
        if (m_bytes.isEmpty())
            m_overdue.start(500ms);
        const QByteArray bytes = readAll();
        if (!bytes.isEmpty())
            m_failed_reads = 0;
        m_bytes = (m_bytes + bytes).left(longest_burst);
        m_quiet.start(30ms);
    }

    void deliver() {
        m_quiet.stop();
        m_overdue.stop();
        if (!m_bytes.isEmpty())
            post([line = m_line, burst = Burst{std::exchange(m_bytes, {}), std::chrono::steady_clock::now()}] {
                line->received.raise(burst);
            });
    }

    void give_up() {
        if (!isOpen())
            return;
        deliver();
        close();
        post([line = m_line] {
            line->m_open = false;
            line->lost.raise();
        });
    }

    void post(std::function<void()> step) {
        QMetaObject::invokeMethod(
            m_line, [line = m_line, step] { guard(line, step); }, Qt::QueuedConnection);
    }

    SerialLine* m_line;
    QTimer m_quiet, m_overdue;
    QByteArray m_bytes;
    int m_failed_reads = 0; ///< In a row, without a byte in between.
};

SerialLine::SerialLine(const QString& name, QObject* parent) : QObject(parent) {
    setObjectName(name);
}

SerialLine::~SerialLine() {
    m_thread.quit();
    m_thread.wait();
}

void SerialLine::open(const QString& device, const QString& settings) {
    if (m_open)
        return;
    if (!m_port) {
        m_port = new Port(this);
        m_port->moveToThread(&m_thread);
        connect(&m_thread, &QThread::finished, m_port, &QObject::deleteLater);
        m_thread.start();
    }
    QString failure;
    QMetaObject::invokeMethod(
        m_port, [&] { failure = m_port->start(device, settings); }, Qt::BlockingQueuedConnection);
    if (!failure.isEmpty())
        throw Error(Error::Device, "통신 포트를 열 수 없습니다: " + device + " (" + failure + ")",
                    "포트 열기 " + settings);
    m_open = true;
}

bool SerialLine::send(const QByteArray& bytes) {
    bool sent = false;
    if (m_open)
        QMetaObject::invokeMethod(
            m_port, [&] { sent = m_port->put(bytes); }, Qt::BlockingQueuedConnection);
    return sent;
}

} // namespace remicon
