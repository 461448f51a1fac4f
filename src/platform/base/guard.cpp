#include "platform/base/guard.h"

#include <QDebug>

namespace remicon {

bool guard(QObject* context, const std::function<void()>& step) {
    // Looked up first: the step may destroy its context.
    ErrorSink* sink = nullptr;
    for (QObject* each = context; each && !sink; each = each->parent())
        sink = dynamic_cast<ErrorSink*>(each);

    const std::optional<Error> error = failure_of(step);
    if (error && sink)
        sink->err_chk(*error);
    else if (error)
        qCritical().noquote() << error->what();
    return !error;
}

} // namespace remicon
