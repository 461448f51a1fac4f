#include "platform/system/http.h"

#include "platform/base/error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace remicon {

QByteArray http_get(const QUrl& address, const Fetching& how) {
    const QString step = "GET " + address.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    if (address.scheme() != "http" && address.scheme() != "https")
        throw Error(Error::BadValue, "내려받을 주소가 올바르지 않습니다.", step);

    QNetworkAccessManager network;
    network.setTransferTimeout(30'000);
    QNetworkReply* reply = network.get(QNetworkRequest(address));
    QEventLoop waiting;
    QString reason;
    const auto give_up = [&](const char* why) {
        reason = why;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::readyRead, &waiting, [&] {
        if (reply->bytesAvailable() > how.most_bytes)
            give_up("파일이 너무 큽니다.");
    });
    if (how.time_limit.count() > 0)
        QTimer::singleShot(how.time_limit, Qt::PreciseTimer, &waiting, [&] { give_up("서버가 응답하지 않습니다."); });
    QTimer pulse;
    QObject::connect(&pulse, &QTimer::timeout, &waiting, [&] {
        const qint64 total = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (how.progress && !how.progress(reply->bytesAvailable(), total))
            give_up("다운로드를 취소했습니다.");
    });
    pulse.start(100);
    if (!reply->isFinished())
        waiting.exec();

    if (reply->error() != QNetworkReply::NoError)
        reason = reason.isEmpty() ? "내려받지 못했습니다: " + reply->errorString() : reason;
    if (!reason.isEmpty())
        throw Error(Error::NotConnected, reason, step);
    return reply->readAll();
}

} // namespace remicon
