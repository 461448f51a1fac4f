#pragma once

#include "platform/text/decimal.h"
#include "platform/text/mask.h"

#include <QDateTime>

#include <array>
#include <string_view>
#include <variant>

namespace remicon {

enum class Type { Text, Number, Date, Logical, Memo, DateTime };

/// What a field holds. Texts have no trailing blanks; an empty date is an invalid QDate.
using Value = std::variant<QString, Decimal, QDate, bool, QDateTime>;

/// Negative, zero or positive. Texts compare by code point, which is dictionary order for Hangul.
int compare(const Value& a, const Value& b);

/// A column's name, type and size. Fields of the same name, in any letter case, are the same field in every table.
class Field {
public:
    constexpr Field(std::string_view name, Type type, int width, int decimals = 0)
        : m_type(type), m_width(width), m_decimals(decimals) {
        for (std::size_t at = 0; at < name.size() && at + 1 < m_name.size(); ++at) {
            m_name[at] = name[at];
            const char upper = name[at] >= 'a' && name[at] <= 'z' ? char(name[at] - 'a' + 'A') : name[at];
            m_id = (m_id ^ static_cast<unsigned char>(upper)) * 0x100000001B3;
        }
    }
    /// For a name that is only known at run time.
    static Field named(const QString& name, Type type = Type::Text, int width = 0, int decimals = 0);

    QString name() const { return QString::fromUtf8(m_name.data()); }
    constexpr quint64 id() const { return m_id; }
    constexpr Type type() const { return m_type; }
    /// Bytes of the code page for a text; places, sign and point included, for a number.
    constexpr int width() const { return m_width; }
    constexpr int decimals() const { return m_decimals; }

    Value blank() const;
    /// The value as this field stores it: a text cut between characters, a number rounded.
    /// Throws Error::BadValue for a number that is too wide and for a value of another type.
    Value fit(const Value& value) const;
    /// The value that a typed text stands for; nothing when it is no value of this type.
    std::optional<Value> parse(const QString& typed) const;
    QString show(const Value& value, const Mask& mask = {}) const;

private:
    std::array<char, 40> m_name{};
    quint64 m_id = 0xCBF29CE484222325; // FNV-1a of the upper-cased name
    Type m_type;
    int m_width;
    int m_decimals;
};

// The kinds of field, each with the C++ type that a row gives and takes for it.

struct Text : Field {
    using value_type = QString;
    constexpr Text(std::string_view name, int bytes) : Field(name, Type::Text, bytes) {}
};

/// A whole number of up to nine places.
struct Number : Field {
    using value_type = int;
    constexpr Number(std::string_view name, int places) : Field(name, Type::Number, places) {}
};

struct Amount : Field {
    using value_type = Decimal;
    constexpr Amount(std::string_view name, int places, int decimals) : Field(name, Type::Number, places, decimals) {}
};

struct Date : Field {
    using value_type = QDate;
    constexpr explicit Date(std::string_view name) : Field(name, Type::Date, 8) {}
};

struct Logical : Field {
    using value_type = bool;
    constexpr explicit Logical(std::string_view name) : Field(name, Type::Logical, 1) {}
};

struct Memo : Field {
    using value_type = QString;
    constexpr explicit Memo(std::string_view name) : Field(name, Type::Memo, 4) {}
};

struct DateTime : Field {
    using value_type = QDateTime;
    constexpr explicit DateTime(std::string_view name) : Field(name, Type::DateTime, 8) {}
};

template <typename F>
concept TypedField = std::derived_from<F, Field> && requires {
    typename F::value_type;
};

} // namespace remicon
