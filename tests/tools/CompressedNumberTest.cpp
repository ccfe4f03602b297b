/*
 * Tests the short number texts that use letter units, in both directions. Writing picks the power
 * of 1000 that fits, cuts the value to two decimals and appends the unit's letters; reading
 * multiplies the decimal text by the unit again. Values are big integers because the units reach
 * 10^468. Writing loses digits, so the round-trip test compares texts instead of the original
 * numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tools/CompressedNumber.h"
#include "game/tools/DecimalDigits.h"

namespace Kelvaran::Core::KelvaranTools {
namespace {

mpz_class Pow10(std::size_t k) { return DecimalDigits::PowerOfTen(k); }

TEST(NumberUnits, TableLayout) {
    // The index is the power of 1000. Single letters fill 1 to 26 and each first letter of a pair
    // covers 26 more, so ez sits at 26 + 5 * 26 = 156.
    const auto& units = NumberUnits();
    EXPECT_EQ(units[0], "");
    EXPECT_EQ(units[1], "a");
    EXPECT_EQ(units[26], "z");
    EXPECT_EQ(units[27], "aa");
    EXPECT_EQ(units[52], "az");
    EXPECT_EQ(units[53], "ba");
    EXPECT_EQ(units[156], "ez");
}

TEST(GetCompressedStr, Examples) {
    struct Case {
        mpz_class number;
        const char* text;
    };
    // Digits past the second decimal are cut, not rounded, so 1999 gives 1.99a, and the negative
    // cases mirror the positive ones. Trailing zeros go as well: 1050 gives 1.05a but 1005 gives
    // just 1a.
    const std::vector<Case> cases = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1a"},
        {1234, "1.23a"},
        {1005, "1a"},
        {1050, "1.05a"},
        {1999, "1.99a"},
        {-1500, "-1.5a"},
        {12345, "12.34a"},
        {123456, "123.45a"},
        {999999, "999.99a"},
        {1234567, "1.23b"},
        {Pow10(78), "1z"},
        {Pow10(81), "1aa"},
        {Pow10(3 * 53), "1ba"},
        {Pow10(468), "1ez"},
        {Pow10(471) - 1, "999.99ez"},
        {-(Pow10(471) - 1), "-999.99ez"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCompressedStr(c.number), c.text) << c.number.get_str();
    }
}

TEST(GetCompressedStr, EveryUnitBoundary) {
    const auto& units = NumberUnits();
    for (std::size_t k = 1; k < kNumberUnitCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(GetCompressedStr(Pow10(3 * k)), "1" + units[k]);
        EXPECT_EQ(GetCompressedStr(-Pow10(3 * k)), "-1" + units[k]);
        // One less than a unit's value must stay in the unit below, where rounding up would give
        // 1000. Below the first unit there are no letters and no decimals, hence the plain 999.
        std::string below = k == 1 ? "999" : "999.99" + units[k - 1];
        EXPECT_EQ(GetCompressedStr(Pow10(3 * k) - 1), below);
    }
}

TEST(GetCompressedStr, PastTheLastUnitStaysReadableAndReadsBack) {
    // With no unit after ez, the whole part simply grows: 10^471 is 1000 times 10^468.
    EXPECT_EQ(GetCompressedStr(Pow10(471)), "1000ez");
    EXPECT_EQ(GetCompressedStr(Pow10(471) * 12345), "12345000ez");
    mpz_class thousandDigits = Pow10(999) * 7 + 123;
    std::string text = GetCompressedStr(thousandDigits);
    // The number has 1000 digits. The unit ez stands for 468 of them, which leaves 532 digits plus
    // the two letters. The decimals are zero, so no point is written.
    ASSERT_EQ(text.size(), 1000U - 468U + 2U);
    EXPECT_EQ(text.substr(0, 2), "70");
    EXPECT_EQ(text.substr(text.size() - 2), "ez");
    auto back = ParseCompressedString(text);
    ASSERT_TRUE(back.has_value());
    // The added 123 lies far below the digits kept and is gone after reading back.
    EXPECT_EQ(back->integerValue(), Pow10(999) * 7);
}

TEST(ParseCompressedString, ReadsLetterUnitTexts) {
    struct Case {
        const char* text;
        mpz_class value;
    };
    // The unit ab is number 28, worth 10^84, so 1.23ab is 123 * 10^82. A point with no digits
    // after it and up to three decimals are accepted.
    const std::vector<Case> cases = {
        {"1.5a", 1500},
        {"-2b", -2000000},
        {"12", 12},
        {"0", 0},
        {"1.23ab", Pow10(82) * 123},
        {"999.99ez", Pow10(466) * 99999},
        {"1000ez", Pow10(471)},
        {"1.a", 1000},
        {"1.234a", 1234},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCompressedString(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(BigDecimal::Compare(*parsed, BigDecimal(c.value)), 0) << c.text;
        EXPECT_EQ(parsed->fractionalValue(), 0) << c.text;
        EXPECT_EQ(parsed->scale(), 1) << c.text;
    }
}

TEST(ParseCompressedString, RejectsBadText) {
    // Decimals need a unit, so 1.5 fails although 12 parses. Four decimals, capital letters,
    // spaces, a plus sign and a unit without digits are refused too.
    for (const char* text : {"", "-", "a", "ab", "1.5", "1.2345a", "1.2.3a", "1x5a", "1.5A", "1,5a", " 1a", "1 a",
                             "--1a", "1.5fa", "+1a", "1.-5a"}) {
        EXPECT_FALSE(ParseCompressedString(text).has_value()) << '"' << text << '"';
    }
}

TEST(ParseCompressedString, ReadsBackWhatGetCompressedStrWrites) {
    const std::vector<mpz_class> numbers = {1234567, -987654321, Pow10(100) * 31415, Pow10(470) * 9};
    for (const mpz_class& number : numbers) {
        std::string text = GetCompressedStr(number);
        auto back = ParseCompressedString(text);
        ASSERT_TRUE(back.has_value()) << text;
        // integerValue carries no sign, so it is multiplied by sign() before being written again.
        // For 1234567 the text 1.23b reads back as 1230000, which gives the same text.
        EXPECT_EQ(GetCompressedStr(back->integerValue() * back->sign()), text);
    }
}

}  // namespace
}  // namespace Kelvaran::Core::KelvaranTools
