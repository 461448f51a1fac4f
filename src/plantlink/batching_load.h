#pragma once

#include "frame/station.h"

namespace remicon {

/// What unit 1's panel is batching, as its reports have told: the last batch of a load whose first batch the console
/// has handled, or nothing between loads. It is kept in a file, because a console started in the middle of a load
/// must know whether that load's first batch came before it: then its slot has left the queue already, and the
/// later batches belong to no queued order.
class BatchingLoad {
public:
    BatchingLoad(Station& station, int unit);

    /// Whether a report of `batch` carries on the load whose first batch was handled.
    bool continues(int batch) const { return m_batch > 0 && batch >= m_batch; }
    /// The panel reports `batch`, 0 once the load is finished. A file that cannot take it is not said to be so: the
    /// queue's own files on the same disk say that, and the run goes on knowing it.
    void follow(int batch);

private:
    Station& m_station;
    LocalFile m_file;
    int m_batch = 0;
};

} // namespace remicon
