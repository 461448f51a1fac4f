#pragma once

#include <QString>

namespace remicon {

/// From the environment variable PLANT_DB_PASSWORD, else from the system's credential store (service "remicon",
/// under the user's name). Empty when neither has one.
QString database_password(const QString& user);

} // namespace remicon
