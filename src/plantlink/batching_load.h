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

    /// Whether a report of `batch` of `batches` carries on the load whose first batch was handled.
    bool continues(int batch, int batches) const { return m_batch > 0 && batches == m_batches && batch >= m_batch; }
    /// The panel reports `batch` of `batches`, 0 once the load is finished. Throws when the file cannot take it;
    /// the run goes on knowing it.
    void follow(int batch, int batches);

private:
    Station& m_station;
    LocalFile m_file;
    int m_batch = 0, m_batches = 0;
};

} // namespace remicon
