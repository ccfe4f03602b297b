/*
 * Turns number texts into integers, big integers and floating-point values, giving nothing when a
 * part of the text is not understood. Each parser trims blanks, rewrites the text into the plain
 * form the library accepts, then converts it. Integers go through IntegerDigits, reals through
 * CleanReal, which also estimates the number's size so that ParseReal can tell underflow from
 * overflow.
 */
#include "game/tools/KelvaranToolsParse.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace Kelvaran::Core::KelvaranTools {

namespace {

// The range from '\t' to '\r' holds tab, line feed, vertical tab, form feed and carriage return.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// "[-]digits" of an integer text, or nothing.
std::optional<std::string> IntegerDigits(std::string_view str) {
    std::string_view s = Trim(str);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    for (char c : s) {
        if (!IsDigit(c)) return std::nullopt;
    }
    std::string out;
    out.reserve(s.size() + 1);
    // Only a minus is written back, because from_chars rejects a leading plus.
    if (negative) out += '-';
    out.append(s);
    return out;
}

template <class T>
std::optional<T> ParseInteger(std::string_view str) {
    auto digits = IntegerDigits(str);
    if (!digits) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
    // A value that does not fit T is an error and never wraps: "2147483648" gives nothing for
    // int32_t.
    if (ec != std::errc{} || end != digits->data() + digits->size()) return std::nullopt;
    return value;
}

struct RealText {
    std::string text;      // "[-]int.frac[e[-]exp]" for from_chars
    bool negative = false;
    int64_t magnitude = 0;  // position of the first significant digit relative to the point, plus the exponent
};

// Drops commas and a leading plus, and works out the magnitude on the way. "1,234.5e2" becomes
// "1234.5e2" with magnitude 4 + 2 = 6; "0.005" has two zeros after the point, so its magnitude is
// -2.
std::optional<RealText> CleanReal(std::string_view str) {
    std::string_view s = Trim(str);
    RealText out;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        out.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (out.negative) out.text += '-';
    size_t i = 0;
    int64_t intDigits = 0, fracDigits = 0, significantInt = 0, leadingFracZeros = 0;
    bool seenSignificant = false;
    // Commas count only after a first integer digit, and their spacing is not checked: "1,2,3"
    // reads as 123.
    while (i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && intDigits > 0))) {
        if (s[i] != ',') {
            out.text += s[i];
            ++intDigits;
            if (s[i] != '0') seenSignificant = true;
            if (seenSignificant) ++significantInt;
        }
        ++i;
    }
    if (i < s.size() && s[i] == '.') {
        out.text += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            out.text += s[i];
            ++fracDigits;
            if (!seenSignificant) {
                if (s[i] == '0') {
                    ++leadingFracZeros;
                } else {
                    seenSignificant = true;
                }
            }
            ++i;
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass while "." does not.
    if (intDigits + fracDigits == 0) return std::nullopt;
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        out.text += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            negativeExponent = s[i] == '-';
            if (negativeExponent) out.text += '-';
            ++i;
        }
        size_t start = i;
        while (i < s.size() && IsDigit(s[i])) {
            out.text += s[i];
            // Growth stops once the exponent reaches the int32_t maximum, so a very long one
            // cannot overflow int64_t; the text still receives all its digits.
            if (exponent < std::numeric_limits<int32_t>::max()) exponent = exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == start) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (i != s.size()) return std::nullopt;
    out.magnitude = (significantInt > 0 ? significantInt : -leadingFracZeros) + exponent;
    return out;
}

template <class T>
std::optional<T> ParseReal(std::string_view str) {
    auto clean = CleanReal(str);
    if (!clean) return std::nullopt;
    const char* begin = clean->text.data();
    const char* end = begin + clean->text.size();
    T value{};
    auto [stop, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars gives the same error for both extremes and leaves value untouched, so the
    // magnitude decides. As a double, "1e-400" has magnitude -399 and reads as zero, while "1e400"
    // has 401 and gives nothing.
    if (ec == std::errc::result_out_of_range) {
        // Too small to be told from zero reads as zero; too large is no number of this type.
        if (clean->magnitude <= 0) return clean->negative ? -T{0} : T{0};
        return std::nullopt;
    }
    if (ec != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view str) { return ParseInteger<int32_t>(str); }
std::optional<int64_t> ParseLong(std::string_view str) { return ParseInteger<int64_t>(str); }

std::optional<mpz_class> ParseBigInteger(std::string_view str) {
    auto digits = IntegerDigits(str);
    if (!digits) return std::nullopt;
    mpz_class value;
    // mpz_class grows with the text, so unlike in ParseInteger no number is refused for its size.
    if (value.set_str(*digits, 10) != 0) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view str) { return ParseReal<float>(str); }
std::optional<double> ParseDouble(std::string_view str) { return ParseReal<double>(str); }

}  // namespace Kelvaran::Core::KelvaranTools
