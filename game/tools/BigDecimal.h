#pragma once

#include <gmpxx.h>

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/tools/BigDecimalMagnitude.h"

namespace Kelvaran::Core {

// The game's decimal number: sign x (integerValue + fractionalValue / scale), all four held exactly.
// A value type: copies never share state, so ToInteger() and ToAbs() change only the caller's copy.
// It is kept as the sign, the number of fraction digits (scale is 10 to that power) and the size
// of integerValue x scale + fractionalValue, which values of up to about 77 digits hold in place.
//
// Precision: every arithmetic result is cut toward zero to at most 10 fraction digits. Sums,
// differences and products stay exact while they need no more. Quotients are held at scale 10^10
// (so 4 / 2 is 2 + 0/10^10, not == BigDecimal(2)), except one smaller in size than 10^-10, which
// becomes a zero with scale 1 that keeps the quotient's sign.
//
// Equality is by representation, order is by value: 1.5 held as 15/10 and 1.50 held as 150/100 are
// not ==, yet Compare gives 0 and neither is < the other. Any two zeros are ==. Game code that means
// "the same number" should use Compare(a, b) == 0.
class BigDecimal {
public:
    // Zero.
    BigDecimal();

    template <std::integral Integer>
    explicit BigDecimal(Integer number) : sign_(IsNegative(number) ? -1 : 1), magnitude_(MagnitudeOf(number)) {}

    explicit BigDecimal(const mpz_class& number);

    // From the double's 15-significant-digit decimal text (so 0.1 is exactly 1/10). Throws
    // std::invalid_argument for NaN and infinities.
    explicit BigDecimal(double number);

    // From a decimal text such as "-12.50" (see TryParse). Throws std::invalid_argument on a bad
    // text; use TryParse for text that comes from outside.
    explicit BigDecimal(std::string_view text);

    // The four fields as given: sign +1 or -1, scale a power of ten, 0 <= fractionalValue < scale.
    BigDecimal(int sign, const mpz_class& integerValue, const mpz_class& fractionalValue, const mpz_class& scale);

    static BigDecimal Zero();
    static BigDecimal One();
    static BigDecimal MinusOne();

    // Reads an optional sign, one or more digits and optionally "." with one or more digits; blanks
    // around the text are allowed. The fraction's digits are kept as written, leading and trailing
    // zeros included ("1.05" is 5/100, "1.50" is 50/100), with no cut to 10 digits.
    static std::optional<BigDecimal> TryParse(std::string_view text);

    int sign() const { return sign_; }
    mpz_class integerValue() const;
    mpz_class fractionalValue() const;
    mpz_class scale() const;
    // sign x (integerValue x scale + fractionalValue)
    mpz_class scaledValue() const;
    // integerValue x scale + fractionalValue
    mpz_class unsignedScaledValue() const;

    friend BigDecimal operator+(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator-(const BigDecimal& a, const BigDecimal& b);
    friend BigDecimal operator*(const BigDecimal& a, const BigDecimal& b);
    // Throws std::domain_error("Divisor cannot be zero.") when b.IsZero().
    friend BigDecimal operator/(const BigDecimal& a, const BigDecimal& b);
    // dividend - (whole part of dividend / divisor) x divisor: keeps the dividend's sign
    // (7.5 % 2 == 1.5, -7.5 % 2 == -1.5). Same error as / for a zero divisor.
    friend BigDecimal operator%(const BigDecimal& dividend, const BigDecimal& divisor);
    // Negates the sign; a zero becomes a zero with sign -1.
    BigDecimal operator-() const;

    BigDecimal& operator+=(const BigDecimal& other) { return *this = *this + other; }
    BigDecimal& operator-=(const BigDecimal& other) { return *this = *this - other; }
    BigDecimal& operator*=(const BigDecimal& other) { return *this = *this * other; }
    BigDecimal& operator/=(const BigDecimal& other) { return *this = *this / other; }

    static BigDecimal Abs(const BigDecimal& value);
    // Same sign and integer part, fraction cut off.
    BigDecimal GetIntegerOnlyDecimal() const;
    // Cut the fraction off this value.
    void ToInteger();
    // Make this value's sign +1.
    void ToAbs();

    // integerValue and fractionalValue both 0, whatever the sign and scale.
    bool IsZero() const;
    // -1, 0 or +1 by numeric value.
    static int Compare(const BigDecimal& a, const BigDecimal& b);
    // 0 when ==, else Compare.
    int CompareTo(const BigDecimal& other) const;

    // Both zero, or all four fields equal.
    friend bool operator==(const BigDecimal& a, const BigDecimal& b);
    friend bool operator<(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) < 0; }
    friend bool operator>(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const BigDecimal& a, const BigDecimal& b) { return Compare(a, b) >= 0; }

    static BigDecimal Min(const BigDecimal& a, const BigDecimal& b);
    static BigDecimal Max(const BigDecimal& a, const BigDecimal& b);
    static BigDecimal Clamp(const BigDecimal& value, const BigDecimal& minValue, const BigDecimal& maxValue);

    // Consistent with ==: every zero hashes alike.
    std::size_t GetHashCode() const;

    double ToDouble() const;
    float ToFloat() const;
    explicit operator double() const { return ToDouble(); }
    explicit operator float() const { return ToFloat(); }

    // "-" for sign -1 (also "-0"), the integer digits, then "." and every held fraction digit when
    // the fraction is not 0: 0.5 x 0.2 writes "0.10".
    std::string ToString() const;
    // As ToString(), with the integer part written under a NumberFormat pattern ("#,0"); an empty
    // pattern gives ToString(). Throws std::invalid_argument for a pattern NumberFormat does not know.
    std::string ToString(std::string_view format) const;
    // "-" for sign -1, the integer part as "#,0", then, when the fraction is not 0 and fractionalLen
    // is above 0, "." and exactly fractionalLen digits (cut, or filled with zeros on the right).
    std::string ToStringWithComma(int fractionalLen) const;
    // The integer digits, no sign.
    std::string ToStringInteger() const;
    // The integer part as "#,0", no sign.
    std::string ToStringIntegerWithComma() const;
    // Letter-unit text of the signed integer part (KelvaranTools::GetCompressedStr).
    std::string ToStringCompressed() const;
    // One log line with the four fields.
    void PrintValues() const;

private:
    friend struct AlignedOperands;

    template <std::integral Integer>
    static constexpr bool IsNegative(Integer number) {
        if constexpr (std::is_signed_v<Integer>) {
            return number < 0;
        } else {
            return false;
        }
    }
    template <std::integral Integer>
    static BigDecimalMagnitude MagnitudeOf(Integer number) {
        // Unsigned arithmetic, so the most negative number has its size too.
        auto value = static_cast<uint64_t>(number);
        return BigDecimalMagnitude(IsNegative(number) ? 0 - value : value);
    }

    // The value N / 10^digits (N is consumed), cut toward zero to at most 10 fraction digits.
    static BigDecimal FromScaled(mpz_class& scaled, std::size_t digits);
    // integerValue and fractionalValue, into the two given.
    void Split(mpz_class& integer, mpz_class& fraction) const;
    bool HasFraction() const;
    double FractionAsDouble(const mpz_class& fraction) const;
    std::string FractionText() const;
    // The sign, the given integer text, then the held fraction digits when the fraction is not 0.
    std::string SignedText(std::string integerText) const;

    int sign_ = 1;
    uint32_t fractionDigits_ = 0;
    BigDecimalMagnitude magnitude_;  // integerValue x scale + fractionalValue
};

}  // namespace Kelvaran::Core

template <>
struct std::hash<Kelvaran::Core::BigDecimal> {
    std::size_t operator()(const Kelvaran::Core::BigDecimal& value) const noexcept { return value.GetHashCode(); }
};
