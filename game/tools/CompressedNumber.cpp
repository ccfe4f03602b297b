/*
 * Converts between big integers and short letter-unit text. Both directions share the table from
 * NumberUnits(), where a unit's index times three is its power of ten. Writing picks the index
 * from the digit count and cuts the digits as text; reading finds the index from the last letters,
 * then scales the integer and fraction digits separately and adds them.
 */
#include "game/tools/CompressedNumber.h"

#include "game/tools/DecimalDigits.h"

namespace Kelvaran::Core::KelvaranTools {

namespace {

constexpr std::size_t kSingleLetterUnits = 26;
constexpr std::size_t kLastUnit = kNumberUnitCount - 1;
// Two-letter units start with "a" to "e".
constexpr char kLastLeadingLetter = 'e';

bool IsUnitLetter(char c) { return c >= 'a' && c <= 'z'; }

// The index of the unit `text` ends with; 0 (the empty unit) when none.
std::size_t TrailingUnit(std::string_view text) {
    std::size_t n = text.size();
    // Two letters are tried first, otherwise "1ab" would be taken as unit "b" with a stray "a"
    // among the digits. A pair such as "fa" falls through to the single letter, and the leftover
    // "f" then fails the digit check.
    if (n >= 2 && IsUnitLetter(text[n - 1]) && text[n - 2] >= 'a' && text[n - 2] <= kLastLeadingLetter) {
        // For "ab" this is 26 + 1 + 0 x 26 + 1 = 28, the slot NumberUnits() gives it.
        return kSingleLetterUnits + 1 + static_cast<std::size_t>(text[n - 2] - 'a') * kSingleLetterUnits +
               static_cast<std::size_t>(text[n - 1] - 'a');
    }
    if (n >= 1 && IsUnitLetter(text[n - 1])) {
        return static_cast<std::size_t>(text[n - 1] - 'a') + 1;
    }
    return 0;
}

}  // namespace

const std::array<std::string, kNumberUnitCount>& NumberUnits() {
    static const std::array<std::string, kNumberUnitCount> units = [] {
        std::array<std::string, kNumberUnitCount> table;
        // Slot 0 stays the empty string, so a number without a unit needs no special case.
        std::size_t i = 1;
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            table[i++] = std::string(1, letter);
        }
        for (char first = 'a'; first <= kLastLeadingLetter; ++first) {
            for (char second = 'a'; second <= 'z'; ++second) {
                table[i++] = std::string{first, second};
            }
        }
        return table;
    }();
    return units;
}

std::string GetCompressedStr(const mpz_class& num) {
    bool negative = mpz_sgn(num.get_mpz_t()) < 0;
    if (mpz_cmpabs_ui(num.get_mpz_t(), 1000) < 0) {
        return num.get_str();
    }
    // Digits of |num| without building a second big integer.
    std::string digits(mpz_sizeinbase(num.get_mpz_t(), 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, num.get_mpz_t());
    // mpz_sizeinbase may overestimate by one in base 10, so trim to the text really written.
    digits.resize(std::char_traits<char>::length(digits.data()));
    std::string_view magnitude(digits);
    if (negative) {
        magnitude.remove_prefix(1);
    }
    std::size_t length = magnitude.size();
    // 1234 has 4 digits: unit 1, head of 1 digit. 123456 has 6: unit 1 again, head of 3.
    std::size_t unit = (length - 1) / 3;
    std::size_t headLength = (length - 1) % 3 + 1;
    if (unit > kLastUnit) {
        unit = kLastUnit;
        headLength = length - 3 * kLastUnit;
    }
    // At least three digits follow the head here, as unit is 1 or more, so the two taken exist.
    // 1050 gives "05" and keeps its inner zero: "1.05a".
    std::string_view tail = magnitude.substr(headLength, 2);
    while (!tail.empty() && tail.back() == '0') {
        tail.remove_suffix(1);
    }
    std::string text;
    text.reserve(headLength + tail.size() + 4);
    if (negative) {
        text.push_back('-');
    }
    text.append(magnitude.substr(0, headLength));
    if (!tail.empty()) {
        text.push_back('.');
        text.append(tail);
    }
    text.append(NumberUnits()[unit]);
    return text;
}

std::optional<BigDecimal> ParseCompressedString(std::string_view compressedStr) {
    std::string_view text = compressedStr;
    bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::size_t unit = TrailingUnit(text);
    text.remove_suffix(NumberUnits()[unit].size());
    std::size_t point = text.find('.');
    std::string_view integerDigits = text.substr(0, point);
    std::string_view fractionDigits = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // The limit of 3 x unit fraction digits keeps the result whole, and keeps the exponent for the
    // fraction below from wrapping under zero.
    if (!DecimalDigits::IsDigitText(integerDigits) ||
        (!fractionDigits.empty() && !DecimalDigits::IsDigitText(fractionDigits)) || fractionDigits.size() > 3 * unit) {
        return std::nullopt;
    }
    mpz_class value(std::string(integerDigits), 10);
    DecimalDigits::MultiplyByPowerOfTen(value, 3 * unit);
    if (!fractionDigits.empty()) {
        mpz_class fraction(std::string(fractionDigits), 10);
        // For "1.5a" the fraction 5 is scaled by 10^(3 - 1) to 500 and added to 1000.
        DecimalDigits::MultiplyByPowerOfTen(fraction, 3 * unit - fractionDigits.size());
        value += fraction;
    }
    // Negate only after the fraction is added, so "-1.5a" is -1500 and not -500.
    if (negative) {
        value = -value;
    }
    return BigDecimal(value);
}

}  // namespace Kelvaran::Core::KelvaranTools
