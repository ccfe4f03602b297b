/*
 * Checks the parsers that turn text into integers, big integers, doubles and floats. One table of
 * texts goes through ParseLong, ParseInt and ParseBigInteger together, so the three are held to
 * the same grammar, and a second table does the same job for ParseDouble. Text that is refused
 * must come back as an empty optional, not as zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "game/tools/KelvaranToolsParse.h"

namespace {

namespace KT = Kelvaran::Core::KelvaranTools;

template <class T>
struct ParseCase {
    const char* text;
    // Empty means that the parser must refuse the text.
    std::optional<T> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. It makes a failing case show its text instead of raw bytes.
template <class T>
void PrintTo(const ParseCase<T>& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseIntTest : public ::testing::TestWithParam<ParseCase<int64_t>> {};

TEST_P(ParseIntTest, IntAndLong) {
    const auto& c = GetParam();
    auto asLong = KT::ParseLong(c.text);
    EXPECT_EQ(asLong, c.expected);
    auto asInt = KT::ParseInt(c.text);
    // A valid number outside the 32-bit range must be refused by ParseInt, not cut down:
    // 2147483648 passes as a long and fails as an int.
    bool fitsInt = c.expected && *c.expected >= INT32_MIN && *c.expected <= INT32_MAX;
    if (fitsInt) {
        EXPECT_EQ(asInt, static_cast<int32_t>(*c.expected));
    } else {
        EXPECT_FALSE(asInt.has_value());
    }
    // The big-integer parser accepts exactly the same texts.
    auto big = KT::ParseBigInteger(c.text);
    // Stops the test on a disagreement, since the comparison below reads c.expected and may do so
    // only when it holds a value.
    ASSERT_EQ(big.has_value(), c.expected.has_value());
    if (big) {
        EXPECT_EQ(big->get_str(), std::to_string(*c.expected));
    }
}

// Blanks, tabs and line breaks may surround the number but not stand inside it or after the sign.
// Leading zeros do not mean octal, so 007 is 7. Numbers beyond 64 bits must stay out of this
// table: ParseBigInteger accepts them while ParseLong refuses, and the shared check would fail.
// They have their own test below.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseIntTest,
    ::testing::Values(ParseCase<int64_t>{"0", 0}, ParseCase<int64_t>{"42", 42}, ParseCase<int64_t>{"-17", -17},
                      ParseCase<int64_t>{"+17", 17}, ParseCase<int64_t>{"  12 \t", 12},
                      ParseCase<int64_t>{"\n-3\r", -3}, ParseCase<int64_t>{"007", 7},
                      ParseCase<int64_t>{"2147483647", 2147483647LL}, ParseCase<int64_t>{"-2147483648", -2147483648LL},
                      ParseCase<int64_t>{"2147483648", 2147483648LL},
                      ParseCase<int64_t>{"9223372036854775807", INT64_MAX},
                      ParseCase<int64_t>{"", std::nullopt}, ParseCase<int64_t>{"   ", std::nullopt},
                      ParseCase<int64_t>{"-", std::nullopt}, ParseCase<int64_t>{"+-1", std::nullopt},
                      ParseCase<int64_t>{"1 2", std::nullopt}, ParseCase<int64_t>{"1,000", std::nullopt},
                      ParseCase<int64_t>{"1.0", std::nullopt}, ParseCase<int64_t>{"0x10", std::nullopt},
                      ParseCase<int64_t>{"12a", std::nullopt}, ParseCase<int64_t>{"- 1", std::nullopt},
                      ParseCase<int64_t>{"\xef\xbc\x91", std::nullopt}));  // a full-width digit

TEST(ParseBigInteger, BeyondSixtyFourBits) {
    auto big = KT::ParseBigInteger(" -123456789012345678901234567890 ");
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ(big->get_str(), "-123456789012345678901234567890");
    EXPECT_FALSE(KT::ParseLong("123456789012345678901234567890").has_value());
    EXPECT_FALSE(KT::ParseBigInteger("1 000").has_value());  // GMP would skip the blank
}

class ParseDoubleTest : public ::testing::TestWithParam<ParseCase<double>> {};

// The comparison is exact, with no tolerance, so the parser has to return the same double that the
// compiler picks for the literal.
TEST_P(ParseDoubleTest, Double) { EXPECT_EQ(KT::ParseDouble(GetParam().text), GetParam().expected); }

// Commas are skipped once a digit has come, so 1,234.5 passes and ,5 does not. The two ends of the
// range differ: 1e-400 is too small and becomes 0, while 1e400 is too large and is refused. Names
// such as NaN, hexadecimal floats and a trailing f are refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDoubleTest,
    ::testing::Values(ParseCase<double>{"1.5", 1.5}, ParseCase<double>{"-0.25", -0.25}, ParseCase<double>{"+3", 3.0},
                      ParseCase<double>{" 2.5 ", 2.5}, ParseCase<double>{".5", 0.5}, ParseCase<double>{"5.", 5.0},
                      ParseCase<double>{"1,234.5", 1234.5}, ParseCase<double>{"1,000,000", 1e6},
                      ParseCase<double>{"1e3", 1000.0}, ParseCase<double>{"2.5E-2", 0.025},
                      ParseCase<double>{"1e+2", 100.0}, ParseCase<double>{"1e-400", 0.0},
                      ParseCase<double>{"0.1", 0.1}, ParseCase<double>{"", std::nullopt},
                      ParseCase<double>{".", std::nullopt}, ParseCase<double>{",5", std::nullopt},
                      ParseCase<double>{"1.2.3", std::nullopt}, ParseCase<double>{"1,5e", std::nullopt},
                      ParseCase<double>{"1e", std::nullopt}, ParseCase<double>{"1e400", std::nullopt},
                      ParseCase<double>{"NaN", std::nullopt}, ParseCase<double>{"Infinity", std::nullopt},
                      ParseCase<double>{"0x1p3", std::nullopt}, ParseCase<double>{"1.5f", std::nullopt},
                      ParseCase<double>{"1 .5", std::nullopt}));

TEST(ParseFloat, RoundsOnceToSinglePrecision) {
    EXPECT_EQ(KT::ParseFloat("0.1"), 0.1f);
    // The largest finite float is still accepted, and 3.5e38, which is above it, gives nothing
    // rather than infinity.
    EXPECT_EQ(KT::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    EXPECT_FALSE(KT::ParseFloat("3.5e38").has_value());
    EXPECT_EQ(KT::ParseFloat("1e-50"), 0.0f);
    auto negativeZero = KT::ParseFloat("-1e-50");
    ASSERT_TRUE(negativeZero.has_value());
    // Zero and minus zero compare equal, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(*negativeZero));
    EXPECT_EQ(KT::ParseFloat("-2,048.75"), -2048.75f);
    EXPECT_FALSE(KT::ParseFloat("abc").has_value());
}

}  // namespace
