/*
 * Detects that a plan was changed or deleted after an entry row took it, and words the refusal.
 * `plan_as_stored` fetches the current plan, `still_shown` compares it with the row's copy, and
 * `plan_change` explains a difference, so it expects a plan that failed that comparison.
 */
#include "console/plan_change.h"

namespace remicon {

using namespace yejung;

bool still_shown(const Row& taken, const std::optional<Row>& now) {
    const auto same = [&](const Field& field) { return now->value(field) == taken.value(field); };
    // `now` is tested first because the comparison dereferences it; a deleted plan gives false.
    return now && std::ranges::all_of(Fields{BCODE, BHAP, SAHO, HYUN}, same);
}

std::optional<Row> plan_as_stored(Station& station, const Row& taken) {
    const Rows found = station.nhnd.fetch(table(), "DATE = ? AND CODE = ?", {taken[DATE], taken.value(CODE)});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

QString plan_change(const Row& taken, const std::optional<Row>& now) {
    const QString plan = QString("예정 %1번").arg(taken[CODE]);
    if (!now)
        return plan + "이 지워졌습니다.\n예정 목록에서 예정을 다시 고른 뒤 입력하세요.";
    // A changed job takes precedence: if customer or site differs, the text leaves out a change of
    // mix. The last branch assumes that the mix differs.
    const QString changed =
        (*now)[SAHO] != taken[SAHO] || (*now)[HYUN] != taken[HYUN]
            ? QString("은 지금 다른 작업입니다: %1 / %2").arg((*now)[SAHO].trimmed(), (*now)[HYUN].trimmed())
            : QString("의 규격이 바뀌었습니다: %1 %2 → %3 %4")
                  .arg(taken[BCODE], taken[BHAP].trimmed(), (*now)[BCODE], (*now)[BHAP].trimmed());
    return plan + changed + ".\n입력 줄을 지금의 예정으로 고쳤으니, 확인한 뒤 다시 입력하세요.";
}

} // namespace remicon
