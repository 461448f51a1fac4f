/*
 * Builds the column plans of the past-day review's two grids: one for plans and three for tickets.
 * Each entry ties a heading to a field position, so entries can stand in any screen order without
 * touching the tables. The review passes the result to grid_ini() together with entry_count(), so
 * adding or removing an entry here needs no count changed there. The place of the last plan column
 * does matter to the review.
 */
#include "status/ui/past_day_layouts.h"

namespace remicon::past_day {

using enum PackedColumns::Alignment;

// The last entry has to stay last: the review takes column entry_count() - 1, here 14 of 15
// entries, makes it read-only and gives it its own right-click action. A column added behind it
// would take over both.
PackedColumns plan_columns(int company) {
    return PackedColumns::of({{"No", 1, 27, Right, "99"},
                              {"거래처", 3, 100},
                              {"현장명", 5, 180},
                              {"골", 18, 20},
                              {"시", 20, 20},
                              {"SNo", 6, 50, Right, "9-999"},
                              {"규격명", 7, 103, Left, "99-9X9-99"},
                              {"예정량", 9, 70, Right, "9999.99"},
                              {"출하량", 10, 70, Right, "9999.99"},
                              {"잔량", 11, 70, Right, "9999.99"},
                              {"차수", 12, 33, Right, "9999"},
                              {"막차", 23, 42, Right, "9999"},
                              {"간격", 28, 33, Right, "999"},
                              {"차량현황", 30, company == 0 ? 128 : 110},
                              {"송", 26, 20, Right, "9"}},
                             12);
}

// A layout leaves out what its rows have in common. Vehicles serves the tickets of one plan, so it
// has no customer, site or mix. OneVehicle serves one truck, so it has neither truck number nor
// driver.
PackedColumns ticket_columns(TicketLayout layout) {
    if (layout == TicketLayout::Vehicles)
        return PackedColumns::of({{"No", 13, 40, Right, "999"},
                                  {"차번", 11, 40},
                                  {"기사명", 12, 78},
                                  {"출하량", 14, 51, Right, "9999.99"},
                                  {"시간", 9, 40, Left, "9999"},
                                  {"구분", 30, 40}},
                                 12);
    if (layout == TicketLayout::OneVehicle)
        return PackedColumns::of({{"예정", 1, 30, Right, "99"},
                                  {"거래처", 3, 139, Left, "", 9},
                                  {"현장명", 5, 172},
                                  {"SNo", 6, 43, Left, "9-999"},
                                  {"규격명", 7, 86, Left, "99-9X9-99"},
                                  {"출하량", 14, 52, Right, "9999.99"},
                                  {"시간", 9, 37, Left, "9999"},
                                  {"호", 23, 25, Right, "9", 9},
                                  {"구분", 30, 34}},
                                 10);
    // Full is the fall-through, so a new TicketLayout value without its own test above would get
    // these columns. Positions need not rise from left to right: field 21 follows field 26 here.
    return PackedColumns::of({{"No", 13, 38, Right, "999"},
                              {"예정", 1, 25, Right, "99", 9},
                              {"거래처", 3, 73},
                              {"현장명", 5, 110},
                              {"SNo", 6, 41, Left, "9-999"},
                              {"규격명", 7, 91, Left, "99-9X9-99"},
                              {"출하량", 14, 48, Right, "9999.99"},
                              {"출하누계", 16, 56, Right, "9999.99", 9},
                              {"시간", 9, 34, Left, "9999"},
                              {"차번", 11, 34},
                              {"기사명", 12, 51},
                              {"대수", 18, 34, Right, "999"},
                              {"호", 23, 17, Right, "9"},
                              {"골", 25, 17},
                              {"시", 26, 17},
                              {"몰", 21, 17},
                              {"몰탈No", 28, 42, Right, "9-999", 9},
                              {"몰탈배합", 29, 67, Left, "99-9X9-99"},
                              {"몰탈량", 22, 40, Right, "9999.99", 9},
                              {"구분", 30, 34}},
                             10);
}

} // namespace remicon::past_day
