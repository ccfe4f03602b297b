#pragma once

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/tools/BigDecimal.h"

namespace Kelvaran::Core::KelvaranTools {

// Letter units: index 0 is "", 1..26 are "a".."z", 27..156 are "aa".."ez"; unit i stands for 10^(3i).
inline constexpr std::size_t kNumberUnitCount = 157;
const std::array<std::string, kNumberUnitCount>& NumberUnits();

// The letter-unit text of an integer: below 1000 the plain digits; else the leading one to three
// digits, a point and up to two more digits without trailing zeros (cut, never rounded up), and the
// unit: 1234 -> "1.23a", 1999 -> "1.99a", 1005 -> "1a", -1500 -> "-1.5a". Numbers past the last unit
// (more than 471 digits) keep "ez" and carry the extra digits in the head (10^471 -> "1000ez"), so
// the text still reads back with ParseCompressedString.
std::string GetCompressedStr(const mpz_class& num);

// The whole number a letter-unit text stands for: "1.5a" -> 1500, "-2b" -> -2000000, "12" -> 12.
// Empty text, text that is not [-]digits[.digits]unit, or a fraction finer than the unit allows
// ("1.5", "1.2345a") give std::nullopt.
std::optional<BigDecimal> ParseCompressedString(std::string_view compressedStr);

}  // namespace Kelvaran::Core::KelvaranTools
