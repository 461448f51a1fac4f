#pragma once

#include "frame/configuration.h"

#include <map>

namespace remicon {

struct SetupRequest {
    QString folder;
    Role role = Role::Console;
    /// By "shipping", "sales" and "truck". Without one, the folder's present source, else an SQLite file in it.
    std::map<QString, QString> sources = {};
    bool sample = false;
    QDate today = {}; ///< The day that the sample plant has reached.
};

/// Creates what the working folder and the databases lack, and never overwrites data. It reaches and checks every
/// database first, and a failure takes away whatever it made on disk. Returns a line on each thing that it made or
/// found, for whoever runs it; the message of a failure says what stayed on the servers.
QStringList set_up_station(const SetupRequest& request);

} // namespace remicon
