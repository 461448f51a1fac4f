#pragma once

#include "schema/shipping.h"

// The fields of `myResult4`, the table of the summary on show. Sums are wide enough for any period.
namespace remicon::result {

using songjang::SCODE, songjang::SAHO, songjang::HCODE, songjang::HYUN, songjang::BCODE, songjang::BHAP,
    songjang::HONHWA, songjang::DATE, songjang::TIME, songjang::CONO, songjang::CNO, songjang::NAME, car::BELONG;

inline constexpr Text mgGubun{"mgGubun", 1}; ///< The customer's class: the first character of its code.
inline constexpr Number CODE{"CODE", 4};
inline constexpr Amount LUBE{"LUBE", 13, 2};
inline constexpr Amount YE{"YE", 13, 2};
inline constexpr Amount 출하량{"출하량", 13, 2};
inline constexpr Number 차대수{"차대수", 9};
inline constexpr Number 물차수{"물차수", 9};

inline constexpr Number 회전수{"회전수", 9};
inline constexpr Amount 회차량{"회차량", 13, 2};
inline constexpr Number 회차수{"회차수", 9};
inline constexpr Amount 총출하량{"총출하량", 13, 2};
inline constexpr Number 총_회전수{"총_회전수", 9};
inline constexpr Amount 삭제량{"삭제량", 13, 2};
inline constexpr Number 삭제수{"삭제수", 9};
inline constexpr Number 월_회전수{"월_회전수", 9};
inline constexpr Number 월_회차수{"월_회차수", 9};
inline constexpr Number 월_물차수{"월_물차수", 9};
inline constexpr Text 첫차{"첫차", 5};
inline constexpr Text 막차{"막차", 5};
inline constexpr Number 순번{"순번", 9};

inline constexpr Text time1{"time1", 2}; ///< The hour.
inline constexpr Text 월{"월", 7};       ///< "03", or "2026.03" in a list of more than one year.
inline constexpr Amount 관수량{"관수량", 13, 2};
inline constexpr Amount 민수량{"민수량", 13, 2};
inline constexpr Amount 합계량{"합계량", 13, 2}; ///< The running total.

} // namespace remicon::result
