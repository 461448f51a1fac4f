#pragma once

#include "schema/shipping.h"

// A ticket's status, `CHEK` with its word in `CHEK_CONT`, and who counts which. Every total asks here.
namespace remicon {

struct TicketStatus {
    int code;
    const char* word;

    /// Writes the code and the word into a ticket.
    Row& apply_to(Row& ticket) const { return ticket.set(songjang::CHEK, code).set(songjang::CHEK_CONT, word); }
    bool has_code(const Row& ticket) const { return ticket[songjang::CHEK] == code; }
    bool has_word(const Row& ticket) const { return ticket[songjang::CHEK_CONT].trimmed() == word; }
};

namespace status {
inline constexpr TicketStatus issued{0, ""};
inline constexpr TicketStatus restored{0, "복구"};
inline constexpr TicketStatus deleted{1, "삭제"};
inline constexpr TicketStatus returned{1, "회차"};
inline constexpr TicketStatus reprinted{2, "재발"};
inline constexpr TicketStatus modified{3, "수정"};
inline constexpr TicketStatus unit_swapped{4, "호기"};
inline constexpr TicketStatus trip_only{5, "탕수"};

/// Concrete that is billed: the m³ totals of both main forms, the console's trips, the site list and the reports.
inline bool is_shipped(const Row& ticket) {
    return !deleted.has_code(ticket) && !trip_only.has_code(ticket);
}
inline constexpr char shipped_sql[] = "COALESCE(CHEK, 0) NOT IN (1, 5)";

/// A trip of its plan: plan totals, the previous truck, the per-plan list and the office's truck counts.
/// The vehicle panel alone counts every ticket.
inline bool is_trip(const Row& ticket) {
    return !deleted.has_code(ticket);
}
inline constexpr char trip_sql[] = "COALESCE(CHEK, 0) <> 1";

/// A load that came back. It is not billed, but the truck has made the run.
inline bool is_returned(const Row& ticket) {
    return returned.has_code(ticket) && returned.has_word(ticket);
}
inline constexpr char returned_sql[] = "(CHEK = 1 AND LTRIM(RTRIM(CHEK_CONT)) = '회차')";
} // namespace status

inline bool is_government(const QString& customer_code) {
    return customer_code.startsWith(u'2');
}

} // namespace remicon
