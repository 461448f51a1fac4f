#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace remicon {

/// An exact number with four decimals and up to fourteen digits before the point. Rounding is half away from zero.
class Decimal {
public:
    static constexpr int max_decimals = 4;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : m_units(static_cast<qint64>(whole) * scale) {}

    static constexpr Decimal hundredths(qint64 count) { return from_units(count * (scale / 100)); }
    /// The whole text must be a number; blanks around it and thousands separators are allowed.
    static std::optional<Decimal> parse(QStringView text);
    /// The number that the text begins with, after blanks; 0 when there is none.
    static Decimal leading(QStringView text);
    /// Only for drivers that hand numbers over as binary fractions.
    static std::optional<Decimal> from_double(double value);

    /// Without the fraction.
    constexpr qint64 whole() const { return m_units / scale; }
    constexpr bool is_zero() const { return m_units == 0; }
    double to_double() const { return static_cast<double>(m_units) / scale; }
    Decimal rounded(int decimals) const;
    QString text(int decimals) const;
    /// With as few decimals as the value needs.
    QString text() const;
    /// With thousands separators.
    QString grouped(int decimals) const;
    /// this / divisor, rounded once, to `decimals`. 0 when the divisor is 0.
    Decimal divided_by(Decimal divisor, int decimals = max_decimals) const;

    constexpr auto operator<=>(const Decimal&) const = default;
    constexpr Decimal operator-() const { return from_units(-m_units); }
    constexpr Decimal& operator+=(Decimal other) { return *this = *this + other; }
    constexpr Decimal& operator-=(Decimal other) { return *this = *this - other; }
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return from_units(a.m_units + b.m_units); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return from_units(a.m_units - b.m_units); }
    friend Decimal operator*(Decimal a, Decimal b);

private:
    static constexpr qint64 scale = 10'000;
    static constexpr Decimal from_units(qint64 units) {
        Decimal result;
        result.m_units = units;
        return result;
    }

    qint64 m_units = 0;
};

/// The whole number that a text begins with: "12호" gives 12, "호12" gives 0.
int leading_number(QStringView text);
/// A whole number right-aligned in `width` places.
QString in_places(qint64 number, int width, QChar fill = u' ');

} // namespace remicon
