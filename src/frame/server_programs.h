#pragma once

#include "frame/station.h"

// Direct inserts and stored-procedure calls. Each throws what the server refuses. A record may be any row that has
// the columns under their names.
namespace remicon {

/// Inserts a ticket under its own date; inside a transaction it is part of that.
void 송장입력2(Database& shipping, const Row& ticket);
/// Inserts a ticket under the working date, and shows the result code.
void 송장입력(Station& station, const Row& ticket);
void 예정입력(Station& station, const Row& plan);
void 차량입력(Station& station, const Row& vehicle);
void 배합입력(Station& station, const Row& mix);
void 거래처(Station& station, const Row& customer);
/// The site's owner is not among the columns.
void 현장입력(Station& station, const Row& site);

// The procedures work on the working date. Views hold no pending changes, so there is nothing to commit first.
/// For the ticket after `ccono`.
void i_songjang(Station& station, int ccode, int ccono);
void i_yejung(Station& station, int ccode);
void u_songjang(Station& station, int ccode, int ccono, const QString& j_cno);
void u_yejung(Station& station, int ccode);

} // namespace remicon
