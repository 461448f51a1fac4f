#pragma once

#include "platform/report/expression.h"

// The functions and operators of layout expressions.
namespace remicon::expression {

using Node = std::function<Value(const Scope&)>;

Node call(const QString& function, std::vector<Node> arguments);
Node operation(const QString& symbol, Node left, Node right);
/// "FIELD", "alias.FIELD" or a variable.
Node name(const QString& text);
bool is_true(const Value& value);
[[noreturn]] void fail(const QString& why);

} // namespace remicon::expression
