/*
 * Fetches a web address and holds the caller in a local event loop until the reply finishes. The
 * take() step runs on arriving data and once more after the loop; it enforces the size limit and
 * hands parts to `receive`. The time limit, the progress callback and take() all stop the transfer
 * through give_up(), whose reason becomes the text of the error thrown at the end.
 */
#include "platform/system/http.h"

#include "platform/base/error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <exception>

namespace remicon {

QByteArray http_get(const QUrl& address, const Fetching& how) {
    const QString step = "GET " + address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    if (address.scheme() != "http" && address.scheme() != "https")
        throw Error(Error::BadValue, "내려받을 주소가 올바르지 않습니다.", step);

    QNetworkAccessManager network;
    network.setTransferTimeout(30'000);
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    // The network thread reads no further ahead than this, so a body that does not end is not pulled in meanwhile.
    reply->setReadBufferSize(how.receive ? std::min<qint64>(how.most_bytes + 1, 1 << 20) : how.most_bytes + 1);
    QEventLoop waiting;
    QString reason;
    // The reason is set before abort(), which ends the reply with an error of its own; further
    // down, a reason already set wins over that error's text.
    const auto give_up = [&](const char* why) {
        reason = why;
        reply->abort();
    };
    qint64 taken = 0; // by `receive`
    std::exception_ptr failure;
    // With 300 bytes handed over and 200 still buffered, this is 500, so the limit holds whether
    // or not `receive` is set.
    const auto received = [&] { return taken + reply->bytesAvailable(); };
    const auto take = [&] {
        if (!reason.isEmpty())
            return;
        // An announced length over the limit stops the transfer early; a missing header reads as 0
        // and leaves the count to decide.
        if (received() > how.most_bytes ||
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > how.most_bytes)
            return give_up("파일이 너무 큽니다.");
        if (how.receive && reply->bytesAvailable() > 0) {
            const QByteArray part = reply->readAll();
            taken += part.size();
            try {
                how.receive(part);
            } catch (...) { // Not through the event loop.
                failure = std::current_exception();
                give_up("받은 내용을 저장하지 못했습니다.");
            }
        }
    };
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &waiting, take);
    if (how.time_limit.count() > 0)
        QTimer::singleShot(how.time_limit, Qt::PreciseTimer, &waiting, [&] { give_up("서버가 응답하지 않습니다."); });
    QTimer pulse;
    QObject::connect(&pulse, &QTimer::timeout, &waiting, [&] {
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (how.progress && !how.progress(received(), total))
            give_up("다운로드를 취소했습니다.");
    });
    pulse.start(100);
    // Only `finished` quits the loop, so entering it after the reply has ended would wait forever.
    if (!reply->isFinished())
        waiting.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError)
        take(); // What came with the end.

    // The receiver's own exception goes out unchanged, ahead of the general reason that give_up()
    // noted for it.
    if (failure)
        std::rethrow_exception(failure);
    if (reply->error() != QNetworkReply::NoError)
        reason = reason.isEmpty() ? "내려받지 못했습니다: " + reply->errorString() : reason;
    // A reason can stand without a network error: the last take() may find the body too long after
    // the reply has finished.
    if (!reason.isEmpty())
        throw Error(status == 404 || status == 410 ? Error::FileMissing : Error::NotConnected, reason, step);
    return how.receive ? QByteArray() : reply->readAll();
}

} // namespace remicon
