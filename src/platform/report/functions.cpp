/*
 * Supplies what the parser builds expressions from: nodes for functions, operators and names,
 * which compute nothing until they are called with a scope. Functions get their arguments
 * unevaluated, through Arguments, and fetch the values they need. Types are not converted for
 * arithmetic or dates, while text functions take any value as it would be shown. Errors leave
 * through `fail`.
 */
#include "platform/report/functions.h"

#include "platform/base/error.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"

namespace remicon::expression {
namespace {

template <typename T>
T as(const Value& value) {
    if (!std::holds_alternative<T>(value))
        fail("값의 종류가 맞지 않습니다: " + format_value(value));
    return std::get<T>(value);
}

struct Arguments {
    const std::vector<Node>& nodes;
    const Scope& scope;

    // Evaluates anew at each use. So `iif` runs only the branch it chooses, and the other one may
    // hold something that would fail for this row.
    Value operator[](std::size_t index) const { return nodes[index](scope); }
    QString text(std::size_t index) const { return format_value((*this)[index]); }
    int whole(std::size_t index) const {
        // Clamped while still 64 bits wide, so the conversion to int cannot overflow: a length of
        // 100000 becomes 9999.
        return int(std::clamp<qint64>(as<Decimal>((*this)[index]).whole(), -9999, 9999));
    }
    QDate date(std::size_t index) const { return as<QDate>((*this)[index]); }
};

Value sum(const Arguments& arguments) {
    // A null span means that the scope offers no rows to add up. In a report without rows it is no
    // error, and the sum is 0.
    if (arguments.scope.summed.data() == nullptr && !arguments.scope.data.rows.empty())
        fail("여기서는 합계를 낼 수 없습니다");
    Decimal total;
    // The node is called directly, because `arguments[0]` would read the scope's own row each
    // time. The new scope has no summed rows, so a `sum` within a `sum` fails.
    for (const Row& row : arguments.scope.summed)
        total += as<Decimal>(arguments.nodes[0](Scope{arguments.scope.data, row}));
    return total;
}

struct Function {
    const char* name;
    std::size_t arity;
    Value (*run)(const Arguments&);
};

using A = const Arguments&;
constexpr Function functions[] = {
    {"iif", 3, [](A a) { return is_true(a[0]) ? a[1] : a[2]; }},
    {"empty", 1, [](A a) -> Value { return !is_true(a[0]); }},
    {"trim", 1, [](A a) -> Value { return a.text(0).trimmed(); }},
    {"left", 2, [](A a) -> Value { return left_bytes(a.text(0), a.whole(1)); }},
    {"right", 2, [](A a) -> Value { return right_bytes(a.text(0), a.whole(1)); }},
    {"substr", 3, [](A a) -> Value { return mid_bytes(a.text(0), a.whole(1), a.whole(2)); }},
    {"val", 1, [](A a) -> Value { return Decimal::leading(a.text(0)); }},
    {"format", 2, [](A a) -> Value { return format_value(a[0], a.text(1)); }},
    {"year", 1, [](A a) -> Value { return Decimal(a.date(0).year()); }},
    {"month", 1, [](A a) -> Value { return Decimal(a.date(0).month()); }},
    {"day", 1, [](A a) -> Value { return Decimal(a.date(0).day()); }},
    {"weekday", 1, [](A a) -> Value { return weekday_text(a.date(0)); }},
    {"sum", 1, sum},
    {"count", 0, [](A a) -> Value { return Decimal(a.scope.summed.size()); }},
    {"recno", 0, [](A a) -> Value { return Decimal(a.scope.number); }},
    {"page", 0, [](A a) -> Value { return Decimal(a.scope.page); }},
    {"pages", 0, [](A a) -> Value { return Decimal(a.scope.pages); }},
};

Value compute(const QString& symbol, const Value& left, const Value& right) {
    const bool numbers = std::holds_alternative<Decimal>(left) && std::holds_alternative<Decimal>(right);
    // Adds only when both sides are numbers; otherwise both are joined as text, so 3 + '대' gives a
    // text.
    if (symbol == u"+")
        return numbers ? Value(as<Decimal>(left) + as<Decimal>(right)) : format_value(left) + format_value(right);
    if (symbol == u"-")
        return as<Decimal>(left) - as<Decimal>(right);
    if (symbol == u"*")
        return as<Decimal>(left) * as<Decimal>(right);
    if (symbol == u"/")
        return as<Decimal>(left).divided_by(as<Decimal>(right));
    if (left.index() != right.index())
        fail("종류가 다른 값을 비교합니다");
    const int order = compare(left, right);
    // The operator holds the signs of the outcomes it accepts. For 2 and 3 the order is negative,
    // so `<`, `<=` and `<>` hold, as they contain '<', while `=`, `>` and `>=` do not.
    return symbol.contains(order < 0 ? u'<' : order > 0 ? u'>' : u'=');
}

// Searches one by one, since the map's own lookup tells upper from lower case. The pointer leads
// into the map.
template <typename T>
const T* entry(const std::map<QString, T>& entries, const QString& name) {
    for (const auto& [key, value] : entries)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return &value;
    return nullptr;
}

} // namespace

// Looks the function up while parsing; a wrong number of arguments fails just as an unknown name
// does.
Node call(const QString& function, std::vector<Node> arguments) {
    for (const Function& each : functions)
        if (function.compare(each.name, Qt::CaseInsensitive) == 0 && arguments.size() == each.arity)
            return [run = each.run, arguments](const Scope& scope) { return run({arguments, scope}); };
    fail("알 수 없는 함수입니다: " + function);
}

Node operation(const QString& symbol, Node left, Node right) {
    return [symbol, left = std::move(left), right = std::move(right)](const Scope& scope) -> Value {
        // The right side is left alone once the left decides, so `x <> 0 and 10 / x > 1` does not
        // divide when x is 0. The symbol must come in lower case, as the parser passes it.
        if (symbol == u"and")
            return is_true(left(scope)) && is_true(right(scope));
        if (symbol == u"or")
            return is_true(left(scope)) || is_true(right(scope));
        const Value result = compute(symbol, left(scope), right(scope));
        if (const auto* number = std::get_if<Decimal>(&result);
            number && std::abs(number->whole()) >= 100'000'000'000'000)
            fail("계산 결과가 너무 큽니다");
        return result;
    };
}

// A field of the row wins over a variable of the same name. An alias of the report's own leads to
// the row, any other to a table, and what neither holds is sought among the variables by its full
// text, alias included.
Node name(const QString& text) {
    const QString alias = text.contains(u'.') ? text.section(u'.', 0, 0) : QString();
    const Field field = Field::named(text.section(u'.', -1));
    return [=](const Scope& scope) {
        const bool own = alias.isEmpty() || scope.data.aliases.contains(alias, Qt::CaseInsensitive);
        if (const Row* row = own ? &scope.row : entry(scope.data.tables, alias); row && row->structure().has(field))
            return row->value(field);
        if (const Value* variable = entry(scope.data.variables, text))
            return *variable;
        fail("알 수 없는 이름입니다: " + text);
    };
}

bool is_true(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    if (const auto* number = std::get_if<Decimal>(&value))
        return !number->is_zero();
    return !format_value(value).trimmed().isEmpty();
}

// Does not return: `call` and the node made by `name` end on it without a value.
void fail(const QString& why) {
    throw Error(Error::BadLayout, why, "양식의 식");
}

} // namespace remicon::expression
