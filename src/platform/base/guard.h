#pragma once

#include "platform/base/error.h"

#include <QObject>

namespace remicon {

/// Where failures end. The application window is one, and every screen and timer descends from it.
class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void err_chk(const Error& error) = 0;
};

/// Runs one event handler. A failure goes to the ErrorSink among the ancestors of `context`, and false comes back.
/// The controls of platform/forms guard their own events; a handler connected to a Qt signal must call this itself.
bool guard(QObject* context, const std::function<void()>& step);

} // namespace remicon
