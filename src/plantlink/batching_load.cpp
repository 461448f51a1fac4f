#include "plantlink/batching_load.h"

#include "platform/base/error.h"

namespace remicon {

BatchingLoad::BatchingLoad(Station& station, int unit) : m_station(station), m_file(ch_bat::file(unit)) {
    // Unreadable, it knows of no load: the worst that follows is a question about the load in slot 1.
    failure_of([&] {
        if (!station.folder.exists(m_file.path))
            return;
        LocalTable table(station.path_of(m_file));
        table.require(m_file.structure);
        if (table.record_count() == 0)
            return;
        m_batch = table.first()[ch_bat::batch];
    });
}

void BatchingLoad::follow(int batch) {
    if (std::exchange(m_batch, batch) == batch)
        return;
    failure_of([&] {
        const Row row = Row(m_file.structure).set(ch_bat::batch, batch);
        if (!m_station.folder.exists(m_file.path))
            return LocalTable::create(m_station.path_of(m_file), m_file.structure, {row});
        LocalTable table(m_station.path_of(m_file));
        table.require(m_file.structure);
        table.rewrite({row});
    });
}

} // namespace remicon
