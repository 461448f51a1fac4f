#pragma once

#include <QString>

namespace remicon {

/// Throws Error::BadValue unless the name is letters, digits and "_", begins with no digit and fits `bytes`.
void require_plain_name(const QString& name, int bytes);

} // namespace remicon
