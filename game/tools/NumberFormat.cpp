/*
 * Writes numbers as decimal text under a small pattern language. A pattern text becomes a Pattern,
 * the number becomes a Decimal (sign, whole digits, power of ten), and Render joins the two.
 * Doubles are first cut to 15 significant digits, by a fast path in 128-bit integers or by exact
 * GMP arithmetic, and then rounded to the pattern's decimals; integers need no rounding. Render
 * does not round, so a value must reach it with no more decimals than the pattern allows.
 */
#include "game/tools/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "game/tools/DecimalDigits.h"

namespace Kelvaran::Core {

namespace {

// The platform's display precision for doubles.
constexpr int kDoubleSignificantDigits = 15;
constexpr int kDecimalTextMaxFraction = 30;

// An exact decimal: (negative ? -1 : 1) x digits x 10^exponent, digits >= 0.
struct Decimal {
    bool negative = false;
    mpz_class digits;
    // Negative for decimals: 12.5 is digits 125 with exponent -1.
    long exponent = 0;
};

struct Pattern {
    bool grouped = false;
    bool integersOnly = false;  // the "D" form
    int minIntegerDigits = 1;
    int minFraction = 0;
    int maxFraction = 0;
};

// Accepts one or two digits, so counts run from 0 to 99. Empty text is refused, which is why "D"
// alone is no pattern, while "N" alone is handled by its caller as two decimals.
std::optional<int> ReadCount(std::string_view text) {
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    int count = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        count = count * 10 + (c - '0');
    }
    return count;
}

// Reads "D" and "N" forms with a count, or a picture of zeros and "#". Example: "#,0.0##" is
// grouped, with at least one whole digit and one to three decimals. Text left over after the
// picture refuses the whole pattern.
std::optional<Pattern> ReadPattern(std::string_view text) {
    Pattern pattern;
    if (!text.empty() && (text[0] == 'D' || text[0] == 'd')) {
        auto count = ReadCount(text.substr(1));
        if (!count) {
            return std::nullopt;
        }
        pattern.integersOnly = true;
        // "D0" counts as "D1", so that zero still shows a digit; "D3" writes 7 as 007.
        pattern.minIntegerDigits = std::max(1, *count);
        return pattern;
    }
    if (!text.empty() && (text[0] == 'N' || text[0] == 'n')) {
        auto count = text.size() == 1 ? std::optional<int>(2) : ReadCount(text.substr(1));
        if (!count) {
            return std::nullopt;
        }
        pattern.grouped = true;
        pattern.minFraction = pattern.maxFraction = *count;
        return pattern;
    }
    std::size_t at = 0;
    if (text.substr(0, 2) == "#,") {
        pattern.grouped = true;
        at = 2;
    }
    int zeros = 0;
    while (at < text.size() && text[at] == '0') {
        ++zeros;
        ++at;
    }
    if (zeros == 0) {
        return std::nullopt;
    }
    pattern.minIntegerDigits = zeros;
    if (at < text.size()) {
        if (text[at] != '.') {
            return std::nullopt;
        }
        ++at;
        while (at < text.size() && text[at] == '0') {
            ++pattern.minFraction;
            ++at;
        }
        pattern.maxFraction = pattern.minFraction;
        while (at < text.size() && text[at] == '#') {
            ++pattern.maxFraction;
            ++at;
        }
        if (at != text.size()) {
            return std::nullopt;
        }
    }
    return pattern;
}

// Drops the lowest `count` digits, rounding half away from zero.
void DropDigits(Decimal& value, long count) {
    // Happens when the value already has no more digits than wanted; it is left as it is and not
    // padded.
    if (count <= 0) {
        return;
    }
    // Digits that fit in a word are cut in it: the same quotient and the same half-way test.
    constexpr long kWordPowers = 19;  // 10^19 still fits in 64 bits
    if (count <= kWordPowers && mpz_fits_ulong_p(value.digits.get_mpz_t())) {
        unsigned long unit = 1;
        for (long i = 0; i < count; ++i) unit *= 10;
        const unsigned long digits = mpz_get_ui(value.digits.get_mpz_t());
        const unsigned long remainder = digits % unit;
        // Comparing with unit - remainder is the half-way test without doubling, which could
        // overflow 64 bits when unit is 10^19. Dropping two digits from 12350 leaves 50 against 50
        // and gives 124; 12345 gives 123.
        value.digits = digits / unit + (remainder >= unit - remainder ? 1UL : 0UL);
        value.exponent += count;
        return;
    }
    mpz_class unit = DecimalDigits::PowerOfTen(static_cast<std::size_t>(count));
    mpz_class remainder;
    mpz_tdiv_qr(value.digits.get_mpz_t(), remainder.get_mpz_t(), value.digits.get_mpz_t(), unit.get_mpz_t());
    remainder *= 2;
    if (remainder >= unit) {
        value.digits += 1;
    }
    value.exponent += count;
}

// A carry may leave one digit more than asked, with the value still right: 9999 at three digits
// becomes 1000 x 10^1.
void RoundToSignificant(Decimal& value, int significant) {
    if (value.digits == 0) {
        return;
    }
    DropDigits(value, static_cast<long>(DecimalDigits::Count(value.digits)) - significant);
}

// Example: 1.2345 is 12345 x 10^-4, so two decimals drop 4 - 2 = 2 digits and leave 123 x 10^-2.
// With an exponent of zero or more the count is not positive and nothing changes.
void RoundToFraction(Decimal& value, int fraction) { DropDigits(value, -value.exponent - fraction); }

// The exact value of a finite double.
Decimal ExactDecimal(double number) {
    Decimal value;
    value.negative = std::signbit(number);
    int binaryExponent = 0;
    double mantissa = std::frexp(std::fabs(number), &binaryExponent);
    // frexp gives a mantissa from 0.5 up to 1, and 53 more binary places make it whole without
    // loss, so the number is exactly bits x 2^shift.
    auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    long shift = binaryExponent - 53;
    // Removing trailing zero bits keeps the power of five below small. For 0.5 the bits shrink to
    // 1 and shift to -1, giving digits 5 with exponent -1. The test for zero bits leaves a zero
    // number alone.
    while (bits != 0 && (bits & 1U) == 0 && shift < 0) {
        bits >>= 1;
        ++shift;
    }
    value.digits = static_cast<unsigned long>(bits);
    if (shift >= 0) {
        value.digits <<= static_cast<mp_bitcnt_t>(shift);
    } else {
        // m / 2^s == m * 5^s / 10^s
        mpz_class five;
        mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-shift));
        value.digits *= five;
        value.exponent = shift;
    }
    return value;
}

// The double at 15 significant digits in 128-bit integers, for the sizes the game's texts show
// (about 10^-13 up to 10^15): |number| = m x 2^e, so |number| x 10^k = m x 5^k / 2^-(e + k), cut
// and rounded half away from zero like DropDigits. std::nullopt for the rest, which GMP does.
std::optional<Decimal> SignificantDecimalInWords(double number) {
    using Wide = unsigned __int128;
    constexpr int kMostPowers = 27;  // 5^27 still fits in 64 bits
    constexpr std::uint64_t kLowest = 100'000'000'000'000;  // 10^14: 15 whole digits and more
    constexpr std::uint64_t kBeyond = 10 * kLowest;
    // Zero has no logarithm, so it takes the exact path.
    if (number == 0.0) return std::nullopt;
    int binaryExponent = 0;
    const double mantissa = std::frexp(std::fabs(number), &binaryExponent);
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int e = binaryExponent - 53;
    // Picks k so that the scaled number has 15 whole digits: 1234.5 has a floored logarithm of 3,
    // so k is 11 and the result is 123450000000000.
    int k = kDoubleSignificantDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(number))));
    // The logarithm may be one off at a power of ten: the whole part says which way.
    for (int tries = 0; tries < 3; ++tries) {
        // A negative k means 10^15 or more, and above 27 the power of five would overflow its 64
        // bits.
        if (k < 0 || k > kMostPowers) return std::nullopt;
        std::uint64_t five = 1;
        for (int i = 0; i < k; ++i) five *= 5;
        // At most 53 bits times 63 bits, so the product fits in 128.
        const Wide scaled = static_cast<Wide>(bits) * five;
        const int shift = -(e + k);
        Wide whole = 0;
        bool roundsUp = false;
        if (shift <= 0) {
            // Refuses a left shift that would push bits out at the top; the first test also keeps
            // the shift count in the second one positive.
            if (-shift > 126 || (scaled >> (127 + shift)) != 0) return std::nullopt;
            whole = scaled << -shift;
        } else {
            if (shift > 126) return std::nullopt;
            whole = scaled >> shift;
            // The bits cut off are compared with half of the last kept unit, and an exact half
            // rounds up in size.
            roundsUp = (scaled & ((Wide{1} << shift) - 1)) >= (Wide{1} << (shift - 1));
        }
        if (whole < kLowest) {
            ++k;
            continue;
        }
        if (whole >= kBeyond) {
            --k;
            continue;
        }
        Decimal value;
        value.negative = std::signbit(number);
        // The size tests above look at the cut number, so rounding up may still give 10^15, one
        // digit more, which stays correct with this exponent.
        value.digits = static_cast<unsigned long>(whole + (roundsUp ? 1 : 0));
        value.exponent = -k;
        return value;
    }
    return std::nullopt;
}

// Both paths must round alike, or a text would change with the path taken. Rounding to 15 digits
// hides binary noise: 0.1 + 0.2 becomes 300000000000000 x 10^-15 and can be shown as 0.3.
Decimal SignificantDecimal(double number) {
    if (auto value = SignificantDecimalInWords(number)) return std::move(*value);
    Decimal value = ExactDecimal(number);
    RoundToSignificant(value, kDoubleSignificantDigits);
    return value;
}

std::string InsertGroups(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // The first group takes the one to three digits that do not fill a group: seven digits give
    // 1,234,567. A length divisible by three starts with a full group, so no comma comes first.
    std::size_t firstGroup = digits.size() % 3;
    if (firstGroup == 0) {
        firstGroup = 3;
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i >= firstGroup && (i - firstGroup) % 3 == 0) {
            out.push_back(',');
        }
        out.push_back(digits[i]);
    }
    return out;
}

// Writes an already rounded value (exponent >= -maxFraction) under the pattern.
std::string Render(const Decimal& value, const Pattern& pattern) {
    std::string all = value.digits.get_str();
    std::string integerPart;
    std::string fraction;
    if (value.exponent >= 0) {
        // Zero is written once here, since appending the exponent's zeros to it would give
        // several.
        integerPart = value.digits == 0 ? "0" : all + std::string(static_cast<std::size_t>(value.exponent), '0');
    } else {
        auto places = static_cast<std::size_t>(-value.exponent);
        if (all.size() <= places) {
            // Fills up so that one whole digit remains before the decimals: 5 x 10^-3 becomes
            // "0005", split into "0" and "005".
            all.insert(0, places - all.size() + 1, '0');
        }
        integerPart = all.substr(0, all.size() - places);
        fraction = all.substr(all.size() - places);
    }
    // Optional decimals lose their trailing zeros, but never below the minimum: 1.500 under
    // "0.0##" gives 1.5.
    while (fraction.size() > static_cast<std::size_t>(pattern.minFraction) && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (fraction.size() < static_cast<std::size_t>(pattern.minFraction)) {
        fraction.append(static_cast<std::size_t>(pattern.minFraction) - fraction.size(), '0');
    }
    std::size_t firstNonZero = integerPart.find_first_not_of('0');
    // Zeros in front are all removed, then refilled to the minimum, so a whole part of 0 comes
    // back as the minimum's zeros.
    integerPart = firstNonZero == std::string::npos ? std::string() : integerPart.substr(firstNonZero);
    if (integerPart.size() < static_cast<std::size_t>(pattern.minIntegerDigits)) {
        integerPart.insert(0, static_cast<std::size_t>(pattern.minIntegerDigits) - integerPart.size(), '0');
    }
    // Judged on the rounded digits, so -0.004 at two decimals reads 0.00 without a minus sign.
    bool showsZero = value.digits == 0;
    std::string out;
    if (value.negative && !showsZero) {
        out.push_back('-');
    }
    // Grouping comes after the zero filling, so filled zeros are grouped too: 7 under "#,0000"
    // gives 0,007.
    out += pattern.grouped ? InsertGroups(integerPart) : integerPart;
    if (!fraction.empty()) {
        out.push_back('.');
        out += fraction;
    }
    return out;
}

std::optional<std::string> NotFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return std::nullopt;
}

Decimal IntegerDecimal(const mpz_class& number) {
    Decimal value;
    value.negative = number < 0;
    // Taken in GMP, where the lowest 64-bit value also has a positive counterpart.
    value.digits = abs(number);
    return value;
}

Decimal IntegerDecimal(std::int64_t number) {
    mpz_class big;
    mpz_set_si(big.get_mpz_t(), static_cast<long>(number));
    return IntegerDecimal(big);
}

std::string FormatDouble(double number, const Pattern& pattern) {
    // Must come first: the digit arithmetic below works only on finite numbers.
    if (auto text = NotFiniteText(number)) {
        return *text;
    }
    Decimal value = SignificantDecimal(number);
    // This second rounding works on the 15-digit value, not on the exact binary one. The double
    // for 1.005 lies slightly below it, yet is first rounded to 1.00500000000000 and so gives 1.01
    // at two decimals.
    RoundToFraction(value, pattern.maxFraction);
    return Render(value, pattern);
}

const Pattern kGroupedPattern{true, false, 1, 0, 0};

}  // namespace

std::optional<std::string> NumberFormat::Format(double value, std::string_view patternText) {
    auto pattern = ReadPattern(patternText);
    // The "D" form is for integers only, so a double under it gives nothing, as an unreadable
    // pattern does.
    if (!pattern || pattern->integersOnly) {
        return std::nullopt;
    }
    return FormatDouble(value, *pattern);
}

std::optional<std::string> NumberFormat::Format(std::int64_t value, std::string_view patternText) {
    auto pattern = ReadPattern(patternText);
    if (!pattern) {
        return std::nullopt;
    }
    return Render(IntegerDecimal(value), *pattern);
}

std::optional<std::string> NumberFormat::Format(const mpz_class& value, std::string_view patternText) {
    auto pattern = ReadPattern(patternText);
    if (!pattern) {
        return std::nullopt;
    }
    return Render(IntegerDecimal(value), *pattern);
}

std::string NumberFormat::Grouped(double value) { return FormatDouble(value, kGroupedPattern); }

std::string NumberFormat::Grouped(std::int64_t value) { return Render(IntegerDecimal(value), kGroupedPattern); }

std::string NumberFormat::Grouped(const mpz_class& value) { return Render(IntegerDecimal(value), kGroupedPattern); }

// Works on the text alone, so length does not matter and nothing is rounded. Only the digits after
// an optional sign are grouped, up to the first other character: "-1234567.8901" gives
// "-1,234,567.8901".
std::string NumberFormat::GroupDigits(std::string_view decimalText) {
    std::size_t start = (!decimalText.empty() && (decimalText[0] == '-' || decimalText[0] == '+')) ? 1 : 0;
    std::size_t end = start;
    while (end < decimalText.size() && decimalText[end] >= '0' && decimalText[end] <= '9') {
        ++end;
    }
    std::string out(decimalText.substr(0, start));
    out += InsertGroups(decimalText.substr(start, end - start));
    out += decimalText.substr(end);
    return out;
}

std::string NumberFormat::DoubleToDecimalText(double number) {
    if (auto text = NotFiniteText(number)) {
        return *text;
    }
    Decimal value = SignificantDecimal(number);
    // The text never uses an exponent: 1e20 is written out with its twenty zeros, and what is too
    // small for the allowed decimals becomes 0.
    RoundToFraction(value, kDecimalTextMaxFraction);
    return Render(value, Pattern{false, false, 1, 0, kDecimalTextMaxFraction});
}

}  // namespace Kelvaran::Core
