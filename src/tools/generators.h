#pragma once

#include "frame/station.h"

// Tools that write program text from a table's structure. In that text, lines end with CR and ":NAME" is the
// record's field. Names are checked before anything is written, and whatever the server refuses is thrown.
namespace remicon {

/// `make_sql`, a name that the generator table has here. Stores an insert into `target` on `nhnd` in the generator
/// table, with the table's alias.
void make_sql_for_shipping(Station& station, const LocalTable& table, const QString& target);
/// The same on another connection, and without the alias.
void make_sql1(Station& station, const LocalTable& table, const QString& target, const QString& connection);
/// Writes the insert to REPORT2.PRG, and inserts the record into `target` on the shipping database.
void make2_sql(Station& station, const Row& record, const QString& target);
/// Gives the record's empty fields their defaults, and writes the assignments to `D_fiLENAME`_T1.PRG in the working
/// folder. `D_fiLENAME` must be a plain name (`require_plain_name`), not a path.
void inp_chogi(Station& station, LocalTable& table, int recno, const QString& D_fiLENAME);

/// The 55 columns of the older ticket table.
const Structure& older_ticket_columns();
/// Inserts a record into `SONGJANG` with those columns. Today's ticket table lacks some of them and refuses it.
void report2(Station& station, const Row& record);

/// Throws Error::RowGone when the table has no such record.
Row record_at(const LocalTable& table, int recno);

} // namespace remicon
