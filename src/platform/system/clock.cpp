/*
 * Reads the wall clock for dates and the monotonic clock for elapsed time, and waits by blocking
 * the calling thread.
 */
#include "platform/system/clock.h"

#include <thread>

namespace remicon {

using std::chrono::milliseconds;

QDateTime Clock::now() const {
    return QDateTime::currentDateTime();
}

void Clock::delay_time(milliseconds length) {
    std::this_thread::sleep_for(length);
}

milliseconds Clock::steady() const {
    return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace remicon
