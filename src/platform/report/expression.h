#pragma once

#include "platform/table/row.h"

#include <functional>
#include <map>
#include <span>

namespace remicon {

/// What a layout prints. Names are found in any letter case.
struct ReportData {
    Structure structure;
    Rows rows;                          ///< One detail band each.
    QStringList aliases = {};           ///< "alias.FIELD" means the row being printed, as plain "FIELD" does.
    std::map<QString, Row> tables = {}; ///< One-record tables, for "hoching.출하자".
    std::map<QString, Value> variables = {};
};

/// Where in a report an expression is evaluated.
struct Scope {
    const ReportData& data;
    const Row& row;
    std::span<const Row> summed = {}; ///< The rows of `sum` and `count`: the band's group, or all.
    int number = 0;                   ///< Of the row, from 1.
    int page = 1;
    int pages = 1;
};

/// A field object's `EXPR`. It can read values and compute with them, and do nothing else; docs/layouts.md lists
/// the operators and functions.
class Expression {
public:
    /// Throws Error::BadLayout when the text is no expression.
    explicit Expression(const QString& text);

    /// Throws Error::BadLayout for an unknown name or a value of the wrong type.
    Value value(const Scope& scope) const { return m_evaluate(scope); }
    bool holds(const Scope& scope) const;

private:
    std::function<Value(const Scope&)> m_evaluate;
};

/// A value as text, under a mask if one is given.
QString format_value(const Value& value, const Mask& mask = {});

} // namespace remicon
