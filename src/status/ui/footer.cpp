/*
 * Shows two texts by turns in one label and opens a different editor on a right-click, depending
 * on the text that is showing. The timer flips `m_shows_makers`, and the click handler reads the
 * same flag, so text and action agree. The automatic refresh rests while an editor is at work.
 */
#include "status/ui/footer.h"

#include "frame/update.h"
#include "platform/forms/browse_window.h"
#include "platform/forms/look.h"
#include "tools/ui/file_dialogs.h"
#include "tools/ui/structure_editor.h"

namespace remicon {

Footer::Footer(Station& station, RefreshTimer& refresh)
    : Label("Label12", {}), m_station(station), m_makers(makers_text(station)) {
    setTextFormat(Qt::PlainText);
    setText(m_makers);
    setAlignment(Qt::AlignCenter);
    setFixedHeight(16);
    set_text_colour(this, colours::heading);
    // The flag is flipped first, as the constructor already shows the makers. `nname_tel` is read
    // at each turn, so an edited setting appears without a restart.
    timer->ticked.on(this, [this] {
        m_shows_makers = !m_shows_makers;
        setText(m_shows_makers ? m_makers : m_station.settings.nname_tel);
    });
    right_clicked.on(this, [this, &refresh] {
        refresh.rest_during([this] { m_shows_makers ? edit_settings() : edit_any_table(); });
    });
    timer->start();
}

void Footer::edit_settings() {
    LocalTable table(m_station.path_of(etc::file()), LocalTable::Exclusive);
    BrowseWindow(this, table, "etc").run();
    // Read only after the browse window has run, so that the new settings include what was typed
    // there.
    Settings settings = Settings::from(table.first());
    settings.prt_use = m_station.settings.prt_use; // The office changes its printer mode only at the next start.
    m_station.settings = settings;
}

void Footer::edit_any_table() {
    if (const QString path = choose_file(this, m_station.folder, "DBF"); !path.isEmpty())
        edit_table_file(m_station, this, path, DeletedRecords::AsSet);
}

} // namespace remicon
