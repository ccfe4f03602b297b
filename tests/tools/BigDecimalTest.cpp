/*
 * Pins down the behaviour of a signed decimal number held in four parts: a sign, a whole part, the
 * fraction digits as an integer, and the power of ten they are divided by. The tests follow a
 * value from construction through arithmetic, comparison and hashing to doubles and text. Many
 * check the parts and not just the value, because == compares the parts while Compare goes by
 * value, and the two can disagree.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/tools/BigDecimal.h"
#include "engine/core/Log.h"

namespace Kelvaran::Core {
namespace {

// The expected parts of a number, whose value is sign * (integerValue + fractionalValue / scale).
// For 1.05 they are 1, 1, 5 and 100: the scale keeps the zero that the 5 alone would lose. The
// parts are texts because they can outgrow every built-in integer.
struct Fields {
    int sign;
    const char* integerValue;
    const char* fractionalValue;
    const char* scale;
};

void ExpectFields(const BigDecimal& value, const Fields& expected) {
    EXPECT_EQ(value.sign(), expected.sign) << value.ToString();
    EXPECT_EQ(value.integerValue().get_str(), expected.integerValue) << value.ToString();
    EXPECT_EQ(value.fractionalValue().get_str(), expected.fractionalValue) << value.ToString();
    EXPECT_EQ(value.scale().get_str(), expected.scale) << value.ToString();
}

// Malformed text throws std::invalid_argument, so a typing error in a test value does not pass
// unnoticed.
BigDecimal D(const char* text) { return BigDecimal(std::string_view(text)); }

TEST(BigDecimalConstruction, FromIntegersDoublesAndTexts) {
    ExpectFields(BigDecimal(-42), {-1, "42", "0", "1"});
    ExpectFields(BigDecimal(mpz_class("123456789012345678901234567890")),
                 {1, "123456789012345678901234567890", "0", "1"});
    ExpectFields(BigDecimal(1.0 / 3.0), {1, "0", "333333333333333", "1000000000000000"});
    ExpectFields(BigDecimal(-2.5), {-1, "2", "5", "10"});
    ExpectFields(BigDecimal(1e20), {1, "100000000000000000000", "0", "1"});
    // A double is read to 15 significant digits. Nine of them are whole digits here, which leaves
    // six for the fraction, and .123456789 is rounded to .123457.
    ExpectFields(BigDecimal(123456789.123456789), {1, "123456789", "123457", "1000000"});
    // Too small to show, yet still negative.
    ExpectFields(BigDecimal(-1e-40), {-1, "0", "0", "1"});
    // Negative zero as a double gets sign 1, unlike the text "-0" below and the tiny negative
    // double above, which both keep -1.
    ExpectFields(BigDecimal(-0.0), {1, "0", "0", "1"});
    ExpectFields(D("1.05"), {1, "1", "5", "100"});
    // Outer blanks are skipped, and trailing zeros count: .50 is held as 50 over 100, not as 5
    // over 10.
    ExpectFields(D(" -12.50 "), {-1, "12", "50", "100"});
    ExpectFields(D("+007.0100"), {1, "7", "100", "10000"});
    ExpectFields(D("-0"), {-1, "0", "0", "1"});
    // A text keeps every fraction digit it has; only arithmetic cuts to 10.
    ExpectFields(D("0.123456789012345"), {1, "0", "123456789012345", "1000000000000000"});
    ExpectFields(BigDecimal::Zero(), {1, "0", "0", "1"});
    ExpectFields(BigDecimal::One(), {1, "1", "0", "1"});
    ExpectFields(BigDecimal::MinusOne(), {-1, "1", "0", "1"});
}

TEST(BigDecimalConstruction, ADoubleMadeAgainGivesTheSameValue) {
    // More doubles than are remembered, so some share a place; and pairs that differ only in sign.
    std::vector<double> doubles = {0.0, -0.0, 1e-40, -1e-40, 2.5, -2.5};
    for (int i = 1; i <= 300; ++i) doubles.push_back(i * 0.37);
    std::vector<BigDecimal> first;
    for (double d : doubles) first.emplace_back(d);
    // Goes backwards so that recently made doubles come first, while the earlier ones may have
    // lost their place to later ones; a remembered and a newly built value must agree. The index
    // is tested before it is lowered, so the unsigned counter ends at 0 without wrapping.
    for (size_t i = doubles.size(); i-- > 0;) {
        const BigDecimal again(doubles[i]);
        EXPECT_TRUE(again == first[i]) << doubles[i];
        // Checked separately because == treats all zeros as equal: 1e-40 and -1e-40 are both held
        // as zero and differ only in sign.
        EXPECT_EQ(again.sign(), first[i].sign()) << doubles[i];
    }
    EXPECT_EQ(BigDecimal(-1e-40).sign(), -1);
    EXPECT_EQ(BigDecimal(1e-40).sign(), 1);
}

TEST(BigDecimalConstruction, RejectsMalformedTextAndNonFiniteDoubles) {
    // A point needs digits on both sides, and exponents, group commas and inner blanks are
    // refused. TryParse reports this with an empty result, the constructors below with an
    // exception.
    for (const char* text : {"", " ", "-", ".5", "-.5", "5.", "1.2.3", "abc", "1e5", "--5", "1.-5", "+-1", "1,000",
                             "12a", "0x10", "1. 5"}) {
        EXPECT_FALSE(BigDecimal::TryParse(text).has_value()) << '"' << text << '"';
    }
    EXPECT_THROW(BigDecimal(std::string_view("1.2.3")), std::invalid_argument);
    EXPECT_THROW(BigDecimal{std::numeric_limits<double>::quiet_NaN()}, std::invalid_argument);
    EXPECT_THROW(BigDecimal(-std::numeric_limits<double>::infinity()), std::invalid_argument);
}

struct ArithmeticCase {
    const char* name;
    BigDecimal result;
    Fields expected;
};

// Sums take the larger scale, products multiply the scales, and quotients are held at 10^10. At
// most 10 fraction digits survive arithmetic, the rest being cut toward zero. A product or
// quotient cut to nothing falls back to scale 1 but keeps its sign.
TEST(BigDecimalArithmetic, PrecisionRules) {
    // The results are computed while this list is built, before the loop names any case. At the
    // limit, 0.00001 * 0.00001 is 1 over 10^10 and just fits, while 0.000001 * 0.00001 would need
    // an eleventh digit and becomes zero. A remainder takes the sign of the dividend, so -7.5 % 2
    // is -1.5.
    const std::vector<ArithmeticCase> cases = {
        {"0.1 + 0.2", BigDecimal(0.1) + BigDecimal(0.2), {1, "0", "3", "10"}},
        {"1.05 + 2.5", D("1.05") + D("2.5"), {1, "3", "55", "100"}},
        {"1.5 - 2.25", D("1.5") - D("2.25"), {-1, "0", "75", "100"}},
        {"12 digits cut to 10", D("0.123456789012") + BigDecimal::Zero(), {1, "0", "1234567890", "10000000000"}},
        {"negative sum cut toward zero",
         D("-0.99999999999") + BigDecimal::Zero(),
         {-1, "0", "9999999999", "10000000000"}},
        {"1.5 * 1.5", D("1.5") * D("1.5"), {1, "2", "25", "100"}},
        {"0.5 * 0.2", D("0.5") * D("0.2"), {1, "0", "10", "100"}},
        {"0.00001 * 0.00001", D("0.00001") * D("0.00001"), {1, "0", "1", "10000000000"}},
        {"0.000001 * 0.00001", D("0.000001") * D("0.00001"), {1, "0", "0", "1"}},
        {"0.000001 * -0.00001", D("0.000001") * D("-0.00001"), {-1, "0", "0", "1"}},
        {"1 / 3", BigDecimal::One() / BigDecimal(3), {1, "0", "3333333333", "10000000000"}},
        {"2 / 3 is cut, not rounded", BigDecimal(2) / BigDecimal(3), {1, "0", "6666666666", "10000000000"}},
        {"-7 / 2", BigDecimal(-7) / BigDecimal(2), {-1, "3", "5000000000", "10000000000"}},
        {"-1 / 3", BigDecimal(-1) / BigDecimal(3), {-1, "0", "3333333333", "10000000000"}},
        {"4 / 2 keeps scale 10^10", BigDecimal(4) / BigDecimal(2), {1, "2", "0", "10000000000"}},
        {"1 / 7000", BigDecimal(1) / BigDecimal(7000), {1, "0", "1428571", "10000000000"}},
        {"-1 / 10^11 is a zero with sign -1",
         BigDecimal(-1) / BigDecimal(mpz_class("100000000000")),
         {-1, "0", "0", "1"}},
        {"1.5 / -0.5", D("1.5") / D("-0.5"), {-1, "3", "0", "10000000000"}},
        {"7.5 % 2", D("7.5") % BigDecimal(2), {1, "1", "5", "10"}},
        {"-7.5 % 2", D("-7.5") % BigDecimal(2), {-1, "1", "5", "10"}},
        {"-Zero", -BigDecimal::Zero(), {-1, "0", "0", "1"}},
        {"Abs", BigDecimal::Abs(D("-2.50")), {1, "2", "50", "100"}},
        {"GetIntegerOnlyDecimal", D("-2.99").GetIntegerOnlyDecimal(), {-1, "2", "0", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFields(c.result, c.expected);
    }
    // Holds here although it fails for plain doubles, since each double is turned into its short
    // decimal form before the addition.
    EXPECT_TRUE(BigDecimal(0.1) + BigDecimal(0.2) == BigDecimal(0.3));
}

TEST(BigDecimalArithmetic, LargeValuesStayExact) {
    mpz_class huge = mpz_class("1" + std::string(299, '0'));
    BigDecimal a(huge);
    BigDecimal third = a / BigDecimal(3);
    EXPECT_EQ(third.integerValue().get_str(), std::string(299, '3'));
    EXPECT_EQ(third.fractionalValue().get_str(), "3333333333");
    // The quotient was cut after ten 3s, so three times it falls short of a by exactly 10^-10.
    // Adding that amount in the next line restores equality.
    EXPECT_EQ(BigDecimal::Compare(third * BigDecimal(3), a), -1);
    EXPECT_EQ(BigDecimal::Compare(third * BigDecimal(3) + D("0.0000000001"), a), 0);
    EXPECT_EQ(BigDecimal::Compare((a + BigDecimal::One()) - a, BigDecimal::One()), 0);
}

TEST(BigDecimalArithmetic, ThousandsOfDigitsFromTextAreCutOnFirstUse) {
    BigDecimal longFraction(std::string_view("0." + std::string(5000, '3')));
    // Two characters for "0." and all 5000 digits: building from text cuts nothing.
    EXPECT_EQ(longFraction.ToString().size(), 5002U);
    ExpectFields(longFraction + BigDecimal::Zero(), {1, "0", "3333333333", "10000000000"});
    ExpectFields(longFraction / BigDecimal(mpz_class("1" + std::string(6000, '0'))), {1, "0", "0", "1"});
}

TEST(BigDecimalArithmetic, DivisionByZeroFails) {
    // A plain zero, one with sign -1 and one written with fraction digits: all must be recognised
    // as a zero divisor.
    for (const BigDecimal& zero : {BigDecimal::Zero(), -BigDecimal::Zero(), D("0.000")}) {
        try {
            (void)(BigDecimal::One() / zero);
            // Reached only if the division did not throw. The try block is used because the
            // message is checked too.
            ADD_FAILURE() << "no error";
        } catch (const std::domain_error& error) {
            EXPECT_STREQ(error.what(), "Divisor cannot be zero.");
        }
        EXPECT_THROW((void)(BigDecimal::One() % zero), std::domain_error);
    }
}

TEST(BigDecimalArithmetic, InPlaceChangesTouchOnlyTheCallersCopy) {
    BigDecimal held = D("-1.5");
    BigDecimal copy = held;
    // ToAbs and ToInteger change the object they are called on, so -1.5 becomes 1.5 and then 1,
    // while the value it was copied from must stay as it was.
    copy.ToAbs();
    copy.ToInteger();
    ExpectFields(copy, {1, "1", "0", "1"});
    ExpectFields(held, {-1, "1", "5", "10"});
    BigDecimal sum = held;
    sum += BigDecimal(2);
    ExpectFields(held, {-1, "1", "5", "10"});
    ExpectFields(sum, {1, "0", "5", "10"});
}

TEST(BigDecimalComparison, RepresentationEqualityVersusValueOrder) {
    BigDecimal fromText = D("1.50");
    BigDecimal fromDouble(1.5);
    // The same value in different parts: the text gives 50 over 100, the double 5 over 10. Code
    // that means equal in value has to use Compare.
    EXPECT_FALSE(fromText == fromDouble);
    EXPECT_TRUE(fromText != fromDouble);
    EXPECT_EQ(BigDecimal::Compare(fromText, fromDouble), 0);
    EXPECT_EQ(fromText.CompareTo(fromDouble), 0);
    EXPECT_FALSE(fromText < fromDouble);
    EXPECT_FALSE(fromText > fromDouble);
    EXPECT_TRUE(fromText <= fromDouble && fromText >= fromDouble);
    // A quotient is held at scale 10^10: equal in value to 2, not in representation.
    BigDecimal quotient = BigDecimal(4) / BigDecimal(2);
    EXPECT_FALSE(quotient == BigDecimal(2));
    EXPECT_EQ(BigDecimal::Compare(quotient, BigDecimal(2)), 0);
    // Any two zeros are equal, whatever their sign and scale.
    EXPECT_TRUE(BigDecimal::Zero() == -BigDecimal::Zero());
    EXPECT_TRUE(D("0.000") == D("-0"));
    EXPECT_EQ(BigDecimal::Compare(-BigDecimal::Zero(), BigDecimal::Zero()), 0);
}

TEST(BigDecimalComparison, OrdersByValueAcrossSignsAndScales) {
    const std::vector<BigDecimal> ascending = {D("-1000"),   D("-2"), D("-1.5"),          D("-1.4999999999999"),
                                               D("-0.01"),   D("0"),  D("0.0000000001"),  D("0.5"),
                                               D("0.50001"), D("1"),  D("999.999999999"), D("1000")};
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            // The list is strictly ascending, so the positions alone predict the answer: -1, 0 or
            // 1. Every pair is tried in both orders, and each value against itself.
            int expected = (i > j) - (i < j);
            EXPECT_EQ(BigDecimal::Compare(ascending[i], ascending[j]), expected) << i << " vs " << j;
        }
    }
}

TEST(BigDecimalComparison, MinMaxClampReturnOneOfTheirArguments) {
    BigDecimal a = D("1.50");
    BigDecimal b(1.5);
    // Equal values: Min and Max both answer b.
    EXPECT_TRUE(BigDecimal::Min(a, b) == b);
    // The two are equal in value but not under ==, so this check can tell which argument came
    // back.
    EXPECT_TRUE(BigDecimal::Max(a, b) == b);
    EXPECT_TRUE(BigDecimal::Min(D("-3"), D("2")) == D("-3"));
    EXPECT_TRUE(BigDecimal::Max(D("-3"), D("2")) == D("2"));
    EXPECT_TRUE(BigDecimal::Clamp(D("5"), D("1"), D("3")) == D("3"));
    EXPECT_TRUE(BigDecimal::Clamp(D("-5"), D("1"), D("3")) == D("1"));
    EXPECT_TRUE(BigDecimal::Clamp(D("2.5"), D("1"), D("3")) == D("2.5"));
}

TEST(BigDecimalComparison, HashAgreesWithEquality) {
    EXPECT_EQ(BigDecimal::Zero().GetHashCode(), (-BigDecimal::Zero()).GetHashCode());
    EXPECT_EQ(BigDecimal::Zero().GetHashCode(), D("0.00").GetHashCode());
    EXPECT_EQ(D("12.34").GetHashCode(), D("12.34").GetHashCode());
    // The two zeros fall together and so do the two 1.5s, but 1.50 has other parts and stays an
    // entry of its own, which makes three.
    std::unordered_set<BigDecimal> set = {D("0"), D("-0.0"), D("1.5"), D("1.50"), D("1.5")};
    EXPECT_EQ(set.size(), 3U);
}

TEST(BigDecimalConversion, ToDoubleAndFloat) {
    EXPECT_DOUBLE_EQ((BigDecimal(-7) / BigDecimal(2)).ToDouble(), -3.5);
    EXPECT_DOUBLE_EQ(D("1234.5").ToDouble(), 1234.5);
    // The quotient holds ten 3s and no more, so the expected number is not one third.
    EXPECT_DOUBLE_EQ(static_cast<double>(BigDecimal::One() / BigDecimal(3)), 0.3333333333);
    EXPECT_FLOAT_EQ(D("-0.25").ToFloat(), -0.25f);
    EXPECT_FLOAT_EQ(static_cast<float>(D("2")), 2.0f);
    // Fractions held with more digits than a double's range still convert.
    BigDecimal longFraction(std::string_view("-1." + std::string(400, '5')));
    // The scale is 10^400, beyond the largest double of about 1.8 * 10^308, so the fraction cannot
    // be found by converting both parts as they stand.
    EXPECT_DOUBLE_EQ(longFraction.ToDouble(), -1.5555555555555556);
    EXPECT_FLOAT_EQ(longFraction.ToFloat(), -1.5555556f);
}

TEST(BigDecimalConversion, ToDoubleAndFloatAreTheWholePartPlusTheFractionOverTheScale) {
    // Both sides of the edges of a value held in one limb whose parts are doubles exactly.
    for (const char* text : {"0", "-0.0", "-3.14159", "9007199254740991", "9007199254740993", "9007199254740993.5",
                             "-12.0000000000000000001", "0.1234567890123456789", "18446744073709551615",
                             "18446744073709551616.25", "123456789012.3456789"}) {
        const BigDecimal value{std::string_view(text)};
        // The whole part as GMP gives it: cut toward zero past 2^53.
        double expected = value.integerValue().get_d();
        if (value.fractionalValue() != 0) expected += value.fractionalValue().get_d() / value.scale().get_d();
        EXPECT_EQ(value.ToDouble(), value.sign() < 0 ? -expected : expected) << text;
        // The float is built from parts that were narrowed first, not by narrowing the finished
        // double; the two ways can round differently.
        auto expectedFloat = static_cast<float>(value.integerValue().get_d());
        if (value.fractionalValue() != 0)
            expectedFloat += static_cast<float>(value.fractionalValue().get_d()) / static_cast<float>(value.scale().get_d());
        EXPECT_EQ(value.ToFloat(), value.sign() < 0 ? -expectedFloat : expectedFloat) << text;
    }
}

TEST(BigDecimalText, Forms) {
    EXPECT_EQ((BigDecimal(-7) / BigDecimal(2)).ToString(), "-3.5000000000");
    // The zero comes from the scale: 10 over 100 is written with two places.
    EXPECT_EQ((D("0.5") * D("0.2")).ToString(), "0.10");
    EXPECT_EQ(D("1.05").ToString(), "1.05");
    EXPECT_EQ((-BigDecimal::Zero()).ToString(), "-0");
    // The short form drops the sign of a zero, which ToString keeps.
    EXPECT_EQ((-BigDecimal::Zero()).ToStringCompressed(), "0");
    // The letter a stands for thousands. 1234.99 is 1.23499 thousand and is cut to two places, not
    // rounded.
    EXPECT_EQ(D("1234.99").ToStringCompressed(), "1.23a");
    EXPECT_EQ(D("999.9").ToStringCompressed(), "999");
    // Below one thousand the fraction is dropped entirely, so a value just under 1000 never shows
    // as 1000.
    EXPECT_EQ(D("999.99999999999999").ToStringCompressed(), "999");
    EXPECT_EQ(D("-1500.5").ToStringCompressed(), "-1.5a");
    // The argument is the number of places: a shorter fraction is padded and a longer one is cut,
    // as with 1234.056 below. A number without a fraction gets no point at all.
    EXPECT_EQ(D("-1234.5").ToStringWithComma(2), "-1,234.50");
    EXPECT_EQ(D("1234").ToStringWithComma(2), "1,234");
    EXPECT_EQ(D("1234.5").ToStringWithComma(0), "1,234");
    EXPECT_EQ(D("1234.056").ToStringWithComma(2), "1,234.05");
    EXPECT_EQ(D("-1234567.25").ToString("#,0"), "-1,234,567.25");
    EXPECT_EQ(D("-12.5").ToString(""), "-12.5");
    // The empty format and "#,0" are accepted above; this one is refused with an exception.
    EXPECT_THROW((void)D("1").ToString("#,#"), std::invalid_argument);
    // Both integer forms print the whole part without its sign, so a caller that needs the minus
    // has to add it.
    EXPECT_EQ(D("-1234567.8").ToStringInteger(), "1234567");
    EXPECT_EQ(D("-1234567.8").ToStringIntegerWithComma(), "1,234,567");
}

TEST(BigDecimalText, PrintValuesWritesOneLine) {
    Engine::LogCapture capture;
    D("-1.05").PrintValues();
    auto lines = capture.Lines();
    // The four parts form a single log entry with line breaks inside its text, not four entries.
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text, "sign : -1\nintegerValue : 1\nfractionalValue : 5\nscale : 100");
}

}  // namespace
}  // namespace Kelvaran::Core
