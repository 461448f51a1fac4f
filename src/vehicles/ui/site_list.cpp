/*
 * Builds a one-vehicle delivery list for the working day: tickets in the grid, total volume and
 * trip count below it. All of the work happens in the constructor, which rereads the shipping
 * tickets, copies the matching ones into its own cursor and derives the heading and figures.
 * Afterwards just the close and key handlers run.
 */
#include "vehicles/ui/site_list.h"

#include "platform/forms/controls.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"
#include "schema/ticket_status.h"
#include "tools/ui/grid_width.h"

namespace remicon {

using namespace songjang;

SiteList::SiteList(Station& station, QWidget* opener, const Row& vehicle)
    : Form(opener, "car_disp1", "차량관리"), m_lock(station), m_tickets(table().structure) {
    auto* heading = (new TextBox("vehicle", 20))->display();
    auto* total = (new TextBox("total", Amount{"total", 12, 2}, "9,999,999.99"))->display();
    auto* trips = (new TextBox("trips", 10))->display();
    auto* quit = Button::with_icon("Command1", "close", "출하관리 프로그램을 끝냄니다.");
    auto* grid = new Grid("Grid1");
    Down{Across{Label::title("Label1", "차량별 현장 현황"), gap(8), heading, stretch(), quit}, grow(grid),
         Across{stretch(), trips, gap(12), labelled("총합계:", total), new Label("unit", "m3")}}
        .fill(this);
    resize(720, 420);

    station.chul_song.requery();
    // Matches on the trimmed vehicle number, so padding in either table does not matter. It
    // captures by reference and is used only while the constructor runs.
    const Predicate delivered = [&](const Row& row) {
        return row[CNO].trimmed() == vehicle[CNO] && status::is_shipped(row);
    };
    m_tickets.set_order({TIME, CONO});
    m_tickets.load(
        station.chul_song.select([&](const Row& row) { return delivered(row) && !status::deleted.has_word(row); }));
    grid->bind(m_tickets, {GridColumn{"거래처", SAHO}.stretching(),
                           GridColumn{"현장명", HYUN}.stretching(),
                           GridColumn{"배합", BHAP}.wide(96),
                           GridColumn{"시간", TIME}.centred(),
                           {"루베", LUBE},
                           GridColumn{"호기", BNO}.centred(),
                           GridColumn{"구분", CHEK_CONT}.centred(),
                           {"도서", HON}});
    heading->set_string(vehicle[CNO] + "호(" + vehicle[NAME] + ")");
    total->set_number(station.chul_song.sum(LUBE, delivered));
    // Tickets without volume and returned ones are no trips: volumes of 6, 6 and 0, none returned,
    // count as 2.
    trips->set_string(QString("총 %1 회").arg(m_tickets.count([](const Row& row) {
        return row[LUBE] > 0 && !status::returned.has_word(row);
    })));
    start_in(grid);

    quit->pushed.on(this, [this] { accept(); });
    escaped.on(this, [this] { accept(); });
    // Both keys act only from the first column. In the others take is not called, so the press
    // stays available to the grid.
    grid->key_pressed.on(this, [this, grid, &station](KeyPress& press) {
        if (grid->current_column() == 0 && press.take(Qt::Key_Return))
            accept();
        else if (grid->current_column() == 0 && press.take(Qt::Key_P, Qt::ControlModifier))
            grid_width(grid->column_count(), "1", grid, station.folder);
    });
}

} // namespace remicon
