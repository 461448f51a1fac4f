#pragma once

#include "masterdata/pick.h"

namespace remicon {

inline constexpr char code_is_taken[] = "이미 등록된 코드입니다";
inline constexpr char codes_are_used_up[] = "코드를 끝 번호까지 모두 써서 더 추가할 수 없습니다.";
inline constexpr char class_digit_wanted[] = "거래처 코드 첫자리를 입력 하십시요!!\n     1 : 민수,  2 : 관수";

/// What leaving the code box of an add strip comes to.
struct CodeTest {
    QString code;         ///< What the box shows next.
    QString refusal = {}; ///< Why that code cannot be added.
};

/// One code table with its code rule. After every change, taken or refused, the view holds what the server holds.
class CodeList {
public:
    CodeList(Station& station, CodeTable table);

    /// Re-reads the list, then tests the typed code or proposes the next one. No range wraps round.
    CodeTest test_code(const QString& typed);
    /// A blank row with this code and name, as the table stores them.
    Row new_row(const QString& new_code, const QString& new_name) const;
    /// False when the code is taken, if only since a moment by another station.
    bool add(const Row& row);
    /// Stores an edit that changes the code; false when that code is taken.
    bool recode(const Row& before, const Row& after);
    void remove(const Row& row);
    /// A typed code as the table stores it: a cement's has two digits.
    QString stored_code(const QString& typed) const;

    const CodeTable table;
    View& view;
    const Text code, name;

private:
    struct Source {
        View& view;
        Text code, name;
    };
    static Source source_of(Station& station, CodeTable table);
    CodeList(Station& station, CodeTable table, const Source& source);

    QString highest_code(const QString& prefix = {}) const;
    CodeTest next_of_mix_class(const QString& first) const;
    CodeTest next_of_customer_class(const QString& first) const;
    CodeTest next_serial() const;
    CodeTest tested(const QString& wanted) const;
    bool store_if_free(const QString& wanted, const std::function<void()>& store);
    void change_and_reread(const std::function<void()>& change);

    Station& m_station;
};

} // namespace remicon
