/*
 * Turns an expression's text into a tree of callable nodes, once, so that it can be evaluated for
 * many scopes. The parser cuts the text into tokens and consumes them from the front, one method
 * calling the next for what binds tighter. Errors of form, unknown functions included, surface
 * here; unknown names and wrong types only on evaluation.
 */
#include "platform/report/expression.h"

#include "platform/report/functions.h"

#include <QRegularExpression>

namespace remicon {
namespace {

using namespace expression;

Node constant(Value value) {
    return [value](const Scope&) { return value; };
}

class Parser {
public:
    explicit Parser(const QString& text) {
        // The order of the alternatives matters: `<=` must be tried before a lone `<`. Dots stay
        // inside words, so "alias.FIELD" is one token. A quote without its partner becomes a token
        // of its own, which `operand` refuses.
        static const QRegularExpression token(R"('[^']*'|"[^"]*"|[\p{L}\d_.]+|<=|>=|<>|\S)");
        for (const QRegularExpressionMatch& match : token.globalMatch(text))
            m_tokens << match.captured();
        if (m_tokens.size() > 200) // Also bounds the depth of the recursion.
            fail("식이 너무 깁니다");
    }

    Node whole() {
        Node node = binary(0);
        if (!m_tokens.isEmpty())
            fail("식이 올바르지 않습니다: " + m_tokens.first());
        return node;
    }

private:
    bool take(const QString& symbol) {
        const bool there = m_tokens.value(0).compare(symbol, Qt::CaseInsensitive) == 0;
        if (there)
            m_tokens.removeFirst();
        return there;
    }

    void expect(const QString& symbol) {
        if (!take(symbol))
            fail("식에 " + symbol + " 가 빠졌습니다");
    }

    // Looping here groups from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3. Quoted texts keep their
    // quotes as tokens, so 'or' is not mistaken for the operator.
    Node binary(std::size_t level) {
        static const std::vector<QStringList> loosest_first{
            {"or"}, {"and"}, {"=", "<>", "<", "<=", ">", ">="}, {"+", "-"}, {"*", "/"}};
        if (level == loosest_first.size())
            return operand();
        Node left = binary(level + 1);
        while (loosest_first[level].contains(m_tokens.value(0), Qt::CaseInsensitive)) {
            const QString symbol = m_tokens.takeFirst().toLower();
            left = operation(symbol, std::move(left), binary(level + 1));
        }
        return left;
    }

    Node operand() {
        if (take("-"))
            return operation("-", constant(Decimal()), operand());
        // Level 2 takes in a comparison but no `and`: `not a = b and c` means `(not (a = b)) and
        // c`.
        if (take("not"))
            return call("empty", {binary(2)});
        if (take("(")) {
            Node inner = binary(0);
            expect(")");
            return inner;
        }
        // The blank stands for the end of the text, so that `token[0]` exists and is refused
        // below.
        const QString token = m_tokens.isEmpty() ? QString(" ") : m_tokens.takeFirst();
        if (token.size() > 1 && (token[0] == u'\'' || token[0] == u'"'))
            return constant(token.sliced(1).chopped(1));
        if (const std::optional<Decimal> number = Decimal::parse(token))
            return constant(*number);
        if (!token[0].isLetter() && token[0] != u'_')
            fail("식이 올바르지 않습니다: " + token);
        return take("(") ? call(token, arguments()) : name(token);
    }

    std::vector<Node> arguments() {
        std::vector<Node> nodes;
        if (take(")"))
            return nodes;
        do
            nodes.push_back(binary(0));
        while (take(","));
        expect(")");
        return nodes;
    }

    QStringList m_tokens;
};

} // namespace

Expression::Expression(const QString& text) : m_evaluate(Parser(text).whole()) {}

bool Expression::holds(const Scope& scope) const {
    return is_true(value(scope));
}

QString format_value(const Value& value, const Mask& mask) {
    const auto* number = std::get_if<Decimal>(&value);
    return number ? mask.show(*number) : Field::named({}).show(value, mask);
}

} // namespace remicon
