#include "platform/system/secrets.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace remicon {

QString database_password(const QString& user) {
    if (qEnvironmentVariableIsSet("PLANT_DB_PASSWORD"))
        return qEnvironmentVariable("PLANT_DB_PASSWORD");

    QString password;
    QEventLoop waiting;
    auto* job = new QKeychain::ReadPasswordJob("remicon"); // Deletes itself when it has finished.
    job->setKey(user);
    QObject::connect(job, &QKeychain::Job::finished, &waiting, [&] {
        password = job->error() == QKeychain::NoError ? job->textData() : QString();
        waiting.quit();
    });
    // Long enough to unlock the store by hand, but a store that never answers must not stop the plant.
    QTimer::singleShot(std::chrono::seconds(30), &waiting, &QEventLoop::quit);
    job->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return password;
}

} // namespace remicon
