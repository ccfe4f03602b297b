#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <gmpxx.h>

namespace Kelvaran::Core::KelvaranTools {

// Number parsing in the en-US form, whatever the device's language. Outside text (save values,
// backend columns, table cells) goes through these: a text that is not a number in the accepted
// form, or a number outside the result type, gives nothing. They never throw; the caller keeps its
// old value and logs what was wrong.
//
// Integers: optional blanks around, an optional sign ("+" or "-"), one or more digits.
std::optional<int32_t> ParseInt(std::string_view str);
std::optional<int64_t> ParseLong(std::string_view str);
std::optional<mpz_class> ParseBigInteger(std::string_view str);

// Reals: optional blanks around and sign, digits with "." as the decimal point and "," as a
// thousands separator in the whole part, an optional exponent ("1.5e-3"). At least one digit.
// Too large for the type gives nothing; too small to be told from zero gives zero.
// "NaN" and "Infinity" are refused.
std::optional<float> ParseFloat(std::string_view str);
std::optional<double> ParseDouble(std::string_view str);

}  // namespace Kelvaran::Core::KelvaranTools
