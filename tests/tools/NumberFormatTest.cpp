/*
 * Checks number-to-text formatting in two ways: against tables of fixed answers, and against a
 * second calculation built on printf. PrintfDecimalText turns a double into text of 15 significant
 * digits, and RoundedText cuts such a text to a given number of fraction digits. Two sweeps over
 * random values compare these helpers with DoubleToDecimalText and Format. The generators have
 * fixed seeds, so a failing run can be repeated with the same standard library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <limits>
#include <string>
#include <vector>

#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {
namespace {

TEST(NumberFormat, DoublesUnderPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Doubles are rounded to 15 significant digits first and to the pattern's places second. 1.005
    // is stored a little below 1.005, so rounding once would give 1; the first step restores 1.005
    // and the second gives 1.01. Ties go away from zero, hence 3 and -3 for 2.5 and -2.5. A result
    // of zero loses its minus sign, as with -0.4.
    const std::vector<Case> cases = {
        {1234567.891, "#,0", "1,234,568"},
        {999.5, "#,0", "1,000"},
        {2.5, "#,0", "3"},
        {-2.5, "#,0", "-3"},
        {-0.4, "#,0", "0"},
        {0.0, "#,0", "0"},
        {1234.5, "#,0.##", "1,234.5"},
        {1234.0, "#,0.##", "1,234"},
        {0.005, "#,0.##", "0.01"},
        {1.005, "#,0.##", "1.01"},
        {0.285 * 100, "#,0.##", "28.5"},
        {-0.001, "#,0.##", "0"},
        {12.3456, "#,0.###", "12.346"},
        {0.1 + 0.2, "0.##", "0.3"},
        {3.0, "0.00", "3.00"},
        {7.0, "000", "007"},
        {1234.56, "N1", "1,234.6"},
        {60.0, "N1", "60.0"},
        {-0.05, "N1", "-0.1"},
        {16.6666, "N1", "16.7"},
        {1234.5, "N", "1,234.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Format(c.value, c.pattern).value_or("<none>"), c.text)
            << c.value << " as " << c.pattern;
    }
}

TEST(NumberFormat, IntegersUnderPatterns) {
    EXPECT_EQ(NumberFormat::Format(std::int64_t{5}, "D2"), "05");
    // The number after D counts digits and leaves out the sign: -5 is padded to -05, and 123 is
    // longer than two digits and stays whole.
    EXPECT_EQ(NumberFormat::Format(std::int64_t{-5}, "D2"), "-05");
    EXPECT_EQ(NumberFormat::Format(std::int64_t{123}, "D2"), "123");
    EXPECT_EQ(NumberFormat::Format(std::int64_t{0}, "D0"), "0");
    EXPECT_EQ(NumberFormat::Format(std::int64_t{1234}, "#,0.##"), "1,234");
    EXPECT_EQ(NumberFormat::Format(std::int64_t{1234}, "N1"), "1,234.0");
    // The smallest 64-bit integer has no positive counterpart in its type, so code that negates
    // first and then groups the digits would overflow here.
    EXPECT_EQ(NumberFormat::Grouped(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{999}), "999");
    EXPECT_EQ(NumberFormat::Grouped(std::int64_t{-1000}), "-1,000");
    EXPECT_EQ(NumberFormat::Grouped(mpz_class("123456789012345678901234567890")),
              "123,456,789,012,345,678,901,234,567,890");
    EXPECT_EQ(NumberFormat::Format(mpz_class(-42), "D4"), "-0042");
}

TEST(NumberFormat, UnknownPatternsGiveNothing) {
    // A pattern outside the known set gives an empty result. It does not fall back to some default
    // format.
    for (const char* pattern : {"", "#", "#,#", "X", "0.#0", "D", "Dx", "D100", "N-1", "0,0"}) {
        EXPECT_FALSE(NumberFormat::Format(1.5, pattern).has_value()) << pattern;
    }
    // "D" is for integers only.
    EXPECT_FALSE(NumberFormat::Format(5.0, "D2").has_value());
}

TEST(NumberFormat, NotFiniteDoubles) {
    EXPECT_EQ(NumberFormat::Grouped(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberFormat::Grouped(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::DoubleToDecimalText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberFormat, DoubleToDecimalText) {
    struct Case {
        double value;
        std::string text;
    };
    // Digits past the fifteenth are rounded off and refilled with zeros: 123456789012345678
    // becomes 123456789012346 followed by 000. Very small values end at the thirtieth fraction
    // digit, so 5e-31 rounds up to a 1 in that place, while 1.5e-31 becomes 0. The largest double
    // has 309 whole digits, 15 of them kept and 294 zeros.
    const std::vector<Case> cases = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e-5, "0.00001"},
        {-1.25, "-1.25"},
        {5e-31, "0.000000000000000000000000000001"},
        {1.5e-31, "0"},
        {-1e-40, "0"},
        {std::ldexp(1.0, -1074), "0"},
        {1.7976931348623157e308, "179769313486232" + std::string(294, '0')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::DoubleToDecimalText(c.value), c.text) << c.value;
    }
}

// The double's exact digits as printf writes them, cut to 15 and rounded half away from zero,
// then written out in full.
std::string PrintfDecimalText(double value) {
    char buffer[80];
    // The sign is left out here and put back at the end. The text has one digit, a point, 40
    // digits and an exponent of up to three digits with its sign, 47 characters at most, so the
    // buffer is large enough.
    std::snprintf(buffer, sizeof buffer, "%.40e", std::fabs(value));
    const std::string text = buffer;
    // Character 0 is the first digit and character 1 the point, so these two pieces give the 15
    // leading digits as one integer. Character 16 is then the sixteenth digit, and it alone
    // decides the rounding, since half away from zero needs no look at what follows.
    long long leading = std::stoll(text.substr(0, 1) + text.substr(2, 14));
    int exponent = std::stoi(text.substr(text.find('e') + 1));
    if (text[16] >= '5') ++leading;
    // Rounding up fifteen nines gives a sixteen-digit number. Dividing by ten loses nothing,
    // because it ends in zeros, and the exponent takes over the factor.
    if (leading == 1'000'000'000'000'000LL) {
        leading /= 10;
        ++exponent;
    }
    const std::string digits = std::to_string(leading);
    std::string out;
    // At exponent 14 the fifteen digits are exactly the whole part, and larger exponents need
    // zeros behind them. For 1e-5 the last branch writes four zeros after the point and then the
    // digits.
    if (exponent >= 14) {
        out = digits + std::string(static_cast<size_t>(exponent - 14), '0');
    } else if (exponent >= 0) {
        out = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    } else {
        out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    // Zeros are trimmed only behind a point. Without this test 1e20 would shrink to "1".
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0') out.pop_back();
        if (out.back() == '.') out.pop_back();
    }
    return (value < 0 ? "-" : "") + out;
}

// A decimal text rounded half away from zero to exactly `places` fraction digits, as "0.000" writes it.
std::string RoundedText(const std::string& text, size_t places) {
    const bool negative = text[0] == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    size_t point = digits.find('.');
    if (point == std::string::npos) {
        point = digits.size();
        digits += '.';
    }
    // The padding makes sure that the digit after the last kept one exists, even for a text with
    // no fraction at all.
    digits.append(places + 1, '0');
    const bool up = digits[point + 1 + places] >= '5';
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, places);
    // Carries the rounding to the left: nines turn into zeros until another digit can take the
    // one. If the first digit was a nine too, a new 1 goes in front. 9.9995 at three places keeps
    // 9999, which becomes 10000 and reads 10.000.
    for (size_t i = kept.size(); up && i-- > 0;) {
        if (kept[i] != '9') {
            ++kept[i];
            break;
        }
        kept[i] = '0';
        if (i == 0) kept.insert(0, "1");
    }
    // The split is counted from the end, because a carry may have made the whole part one digit
    // longer.
    const std::string whole = kept.substr(0, kept.size() - places);
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + (whole.empty() ? "0" : whole) + "." + kept.substr(kept.size() - places);
}

TEST(NumberFormat, FractionDigitsRoundTheFifteenSignificantOnesHalfAway) {
    std::mt19937_64 random(11);
    // The exponent is drawn evenly, not the value, so small and large magnitudes come up equally
    // often. Drawing the value itself would leave hardly any below 1.
    std::uniform_real_distribution<double> power(-6.0, 15.0);
    std::uniform_int_distribution<int> sign(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const double value = (sign(random) ? -1.0 : 1.0) * std::pow(10.0, power(random));
        EXPECT_EQ(NumberFormat::Format(value, "0.000"), RoundedText(PrintfDecimalText(value), 3)) << value;
    }
    // Ties of both signs, a value just under a tie, and two whose carry runs through all their
    // nines.
    for (double value : {0.0005, -0.0005, 0.0004999, 9.9995, 999999999999.9995})
        EXPECT_EQ(NumberFormat::Format(value, "0.000"), RoundedText(PrintfDecimalText(value), 3)) << value;
}

TEST(NumberFormat, DoubleToDecimalTextOfManySizes) {
    std::mt19937_64 random(7);
    // The lower end matters: 15 digits starting at the fifteenth fraction place end at the
    // twenty-ninth, inside the thirty that DoubleToDecimalText writes. PrintfDecimalText has no
    // such limit, so much smaller values would make the two differ.
    std::uniform_real_distribution<double> power(-15.0, 15.0);
    std::uniform_int_distribution<int> sign(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const double value = (sign(random) ? -1.0 : 1.0) * std::pow(10.0, power(random));
        EXPECT_EQ(NumberFormat::DoubleToDecimalText(value), PrintfDecimalText(value)) << value;
    }
    // Powers of ten and their neighbours, where the count of whole digits changes.
    for (int exponent = -15; exponent <= 15; ++exponent) {
        const double ten = std::pow(10.0, exponent);
        for (double value : {ten, std::nextafter(ten, 0.0), std::nextafter(ten, 1e300)})
            EXPECT_EQ(NumberFormat::DoubleToDecimalText(value), PrintfDecimalText(value)) << value;
    }
    // A tie at the sixteenth digit goes away from zero.
    EXPECT_EQ(NumberFormat::DoubleToDecimalText(123456789012344.5), "123456789012345");
    EXPECT_EQ(NumberFormat::DoubleToDecimalText(-0.0000000000000125), "-0.0000000000000125");
    // Both arguments are stored slightly below 0.85. Rounded directly they would give 0.8; the
    // fifteen-digit step makes them 0.85 first.
    EXPECT_EQ(NumberFormat::Format(0.85, "0.0"), "0.9");
    EXPECT_EQ(NumberFormat::Format(1.0 - 9.0 / 60.0, "0.0"), "0.9");
}

TEST(NumberFormat, GroupDigits) {
    EXPECT_EQ(NumberFormat::GroupDigits("-1234567"), "-1,234,567");
    // Grouping stops at the point; the fraction digits stay as they are.
    EXPECT_EQ(NumberFormat::GroupDigits("1234.5678"), "1,234.5678");
    EXPECT_EQ(NumberFormat::GroupDigits("123"), "123");
    // A leading group of exactly three digits gets no comma in front of it.
    EXPECT_EQ(NumberFormat::GroupDigits("100000"), "100,000");
    EXPECT_EQ(NumberFormat::GroupDigits(""), "");
}

}  // namespace
}  // namespace Kelvaran::Core
