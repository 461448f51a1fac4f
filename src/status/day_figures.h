#pragma once

#include "platform/sql/database.h"
#include "platform/table/cursor.h"

#include <array>

namespace remicon {

/// The office's totals of a day. Unlike the console's, they count every ticket for one of the two units.
struct DayFigures {
    struct Output {
        Decimal shipped;
        int trips = 0;
    };

    static DayFigures of(const Cursor& plans, const Cursor& tickets);

    Output both() const { return {units[0].shipped + units[1].shipped, units[0].trips + units[1].trips}; }
    Decimal remaining() const { return planned - both().shipped; }
    /// In per cent; 0 when nothing is planned.
    Decimal rate() const { return (both().shipped * 100).divided_by(planned, 2); }

    Decimal planned;
    std::array<Output, 2> units = {};
};

/// `TO_거래처별송장`: a plan's shipped tickets.
namespace 거래처별송장 {
inline constexpr Number 예정{"예정", 2};
inline constexpr Text 거래처{"거래처", 30};
inline constexpr Text 현장명{"현장명", 30};
inline constexpr Text 규격명{"규격명", 20};
inline constexpr Amount 출하량{"출하량", 5, 2};
inline constexpr Text 시간{"시간", 4};
inline constexpr Text 차번호{"차번호", 14};
inline constexpr Number 대수{"대수", 4};
inline constexpr Amount 누적량{"누적량", 7, 2};
inline constexpr Text 수정{"수정", 4};
inline constexpr Text 호기{"호기", 1};
const Structure& structure();
Rows of_plan(const Cursor& tickets, int code);
/// The same, read from the server: the plan's tickets of `date`, as they are there now.
Rows of_plan(Database& shipping, QDate date, int code);
} // namespace 거래처별송장

} // namespace remicon
