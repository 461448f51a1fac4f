#pragma once

#include "platform/text/decimal.h"

namespace remicon {

/// An input mask: "9" is a digit, "X" any one byte, anything else stands for itself. Over a number, "." is the
/// decimal point and "," asks for thousands separators. The empty mask takes and shows everything as it is.
class Mask {
public:
    Mask() = default;
    Mask(QString pattern) : m_pattern(std::move(pattern)) {}
    Mask(const char* pattern) : m_pattern(pattern) {}
    /// The mask of a number field that is `width` places wide, point included.
    static Mask for_number(int width, int decimals);

    const QString& pattern() const { return m_pattern; }
    bool is_empty() const { return m_pattern.isEmpty(); }
    bool has_literals() const;
    int decimals() const;

    /// A number too wide for the mask is shown whole: a row of stars would hide a billing figure.
    QString show(Decimal number) const;
    /// Bare digits get the literals ("1234" under "9-999" is "1-234"); any other text is shown as it is stored.
    QString show(const QString& text) const;

    /// Whether the text is a number of this mask, or the beginning of one.
    bool takes_number(QStringView typed) const;
    /// Whether the text fills the mask from its start, literals included.
    bool takes_text(QStringView typed) const;

    static bool is_place(QChar character) { return character == u'9' || character.toUpper() == u'X'; }

private:
    QString m_pattern;
};

} // namespace remicon
