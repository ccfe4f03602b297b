#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvaran::Core {

// The number texts the game shows, always with en-US conventions ("," groups thousands, "." is the
// decimal point), whatever the device's language.
//
// Patterns understood by Format:
//   ["#,"] "0"+ ["." "0"* "#"*]   custom: "#,0", "#,0.##", "#,0.###", "0.00", "000" ...
//                                 "#," groups in threes; each "0" is a digit always written, each "#"
//                                 a fraction digit written only when it is not a trailing zero
//   "D" n                         integers only: at least n digits, zero-padded ("D2": 5 -> "05", -5 -> "-05")
//   "N" n                         grouped with exactly n fraction digits ("N1": 1234.56 -> "1,234.6"); "N" is "N2"
// Anything else gives std::nullopt.
//
// Rounding: a double is first taken at 15 significant digits (the precision the game's texts were
// made with, so 0.1 + 0.2 shows as 0.3), then rounded half away from zero to the places the pattern
// shows (2.5 -> "3", -2.5 -> "-3", 1.005 -> "1.01" with "#,0.##"). A result that shows as zero has no
// minus sign. NaN and infinities are written "NaN", "Infinity" and "-Infinity".
class NumberFormat {
public:
    static std::optional<std::string> Format(double value, std::string_view pattern);
    static std::optional<std::string> Format(std::int64_t value, std::string_view pattern);
    static std::optional<std::string> Format(const mpz_class& value, std::string_view pattern);

    // "#,0" of each kind of number.
    static std::string Grouped(double value);
    static std::string Grouped(std::int64_t value);
    static std::string Grouped(const mpz_class& value);

    // Groups the digits of a decimal text in threes: "-1234567" -> "-1,234,567", "1234.5" -> "1,234.5".
    // Only the run of digits after an optional sign is grouped; the rest is kept as it stands.
    static std::string GroupDigits(std::string_view decimalText);

    // A double as fixed-point text at 15 significant digits with at most 30 fraction digits, trailing
    // zeros and a trailing point dropped and no exponent: 0.1 + 0.2 -> "0.3", 1.0 / 3 ->
    // "0.333333333333333", 1e20 -> "100000000000000000000". Not finite values give "NaN",
    // "Infinity" or "-Infinity".
    static std::string DoubleToDecimalText(double value);
};

}  // namespace Kelvaran::Core
