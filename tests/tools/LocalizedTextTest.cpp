/*
 * Tests the texts a player reads: localized strings with placeholders, remaining times, and texts
 * that hold several languages in one string. The fixture loads two small tables into the global
 * localization state and selects English, and the helpers look keys up there. Remaining times pick
 * a key by the length of the span and fill in the numbers. CustomText works without tables and
 * chooses a part by language number.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "game/common/GameConfiguration.h"
#include "game/common/CustomText.h"
#include "game/tools/KelvaranTools.h"

namespace {

namespace KT = Kelvaran::Core::KelvaranTools;
using namespace std::chrono_literals;
using Kelvaran::Core::LanguageType;

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Log output and the tables are global, so TearDown clears the tables and turns the
        // console back on for later tests.
        Engine::Log::SetConsoleEnabled(false);
        Engine::Localization::Clear();
        ASSERT_TRUE(Engine::Localization::LoadTableFromText("Localization", R"({
            "LESS_THAN_ONE_HOUR": {"en": "less than 1h", "ko": "1시간 미만"},
            "DAY_AND_HOUR": {"en": "{0}d {1}h"},
            "HOUR_ONLY": {"en": "{0}h"},
            "HOUR_AND_MINUTE": {"en": "{0}h {1}m"},
            "PERCENT_N": {"en": "{0}% {{literal}} {1}"}
        })"));
        ASSERT_TRUE(Engine::Localization::LoadTableFromText("Mail", R"({"MAIL_GIFT": {"en": "A gift of {0}"}})"));
        Engine::Localization::SelectLocale("en");
    }
    void TearDown() override {
        Engine::Localization::Clear();
        Engine::Log::SetConsoleEnabled(true);
    }
};

TEST_F(LocalizedTextTest, CategoryIsIgnoredAndArgumentsFillPlaceholders) {
    EXPECT_EQ(KT::GetLocalizedString("General", "HOUR_ONLY", 5), "5h");
    EXPECT_EQ(KT::GetLocalizedString("Shop", "HOUR_ONLY", "5"), "5h");
    // Doubled braces are an escape and come out as single ones, without being taken for a
    // placeholder. Numbers are converted to text, and 2.5 keeps its short form.
    EXPECT_EQ(KT::GetLocalizedString("CP", "PERCENT_N", 30, 2.5), "30% {literal} 2.5");
    EXPECT_EQ(KT::GetLocalizedMailString("MAIL_GIFT", "gold"), "A gift of gold");
    KT::SelectLanguage(LanguageType::ko);
    EXPECT_EQ(Engine::Localization::SelectedLocale(), "ko");
    EXPECT_EQ(KT::GetLocalizedString("General", "LESS_THAN_ONE_HOUR"), "1시간 미만");
    KT::SelectLanguage(LanguageType::th);
    // Selecting a language works even when the loaded tables hold no text for it.
    EXPECT_EQ(Engine::Localization::SelectedLocale(), "th");
}

TEST_F(LocalizedTextTest, MissingTextIsEmptyNeverTheKey) {
    // An unknown key gives empty text with or without arguments, so callers can test for empty and
    // no key reaches the screen.
    EXPECT_EQ(KT::GetLocalizedString("General", "NO_SUCH_KEY"), "");
    EXPECT_EQ(KT::GetLocalizedString("General", "NO_SUCH_KEY", 1), "");
    Engine::Localization::Clear();  // nothing loaded yet
    EXPECT_EQ(KT::GetLocalizedString("General", "HOUR_ONLY"), "");
    EXPECT_EQ(KT::GetLocalizedMailString("MAIL_GIFT"), "");
}

TEST_F(LocalizedTextTest, PlaceholdersWithoutArgumentsStay) {
    Engine::LogCapture log;
    // Only {0} has an argument. {1} stays and is logged once, while {x} and the unclosed brace are
    // plain text and cause no such message.
    EXPECT_EQ(KT::FormatPlaceholders("{0} and {1} and {x} and {", std::vector<std::string>{"a"}),
              "a and {1} and {x} and {");
    EXPECT_EQ(log.CountContaining("cannot fill"), 1u);
}

// One time span with the text expected from each of the four formatting functions. The test reads
// the fields by name, but the cases below fill them by position.
struct SpanCase {
    std::chrono::nanoseconds gap;
    const char* hour;
    const char* plain;
    const char* detail;
    const char* colon;
};

// GoogleTest finds this function through the argument's namespace and uses it to print a case.
// Without it, the struct would appear as raw bytes.
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.gap.count() << "ns"; }

// Deriving from the fixture gives each case freshly loaded tables; the second base supplies the
// parameter that TEST_P needs.
class RemainingTimeTest : public LocalizedTextTest, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(RemainingTimeTest, AllFourForms) {
    const auto& c = GetParam();
    EXPECT_EQ(KT::GetLocalizedRemainingTimeStringHour(c.gap), c.hour);
    EXPECT_EQ(KT::GetLocalizedRemainingTimeString(c.gap), c.plain);
    EXPECT_EQ(KT::GetLocalizedRemainingTimeStringDetail(c.gap), c.detail);
    EXPECT_EQ(KT::GetLocalizedRemainingTimeStringColon(c.gap), c.colon);
}

// Negative spans count as zero, and fractions of a second are cut, so 59:59.999 stays below the
// hour. The forms change at exactly 60 minutes and at 24 hours. The colon form shows no days and
// wraps around: 25h 2m 3s gives 01:02:03, and 40 days and 5 hours give 05:00:00.
INSTANTIATE_TEST_SUITE_P(
    Spans, RemainingTimeTest,
    ::testing::Values(
        SpanCase{0s, "less than 1h", "less than 1h", "00:00", "00:00"},
        SpanCase{-90s, "less than 1h", "less than 1h", "00:00", "00:00"},
        SpanCase{5min + 9s, "less than 1h", "less than 1h", "05:09", "05:09"},
        SpanCase{59min + 59s + 999ms, "less than 1h", "less than 1h", "59:59", "59:59"},
        SpanCase{60min, "1h", "1h 0m", "1h 0m", "01:00:00"},
        SpanCase{23h + 59min + 30s, "23h", "23h 59m", "23h 59m", "23:59:30"},
        SpanCase{24h, "1d 0h", "1d 0h", "1d 0h", "00:00:00"},
        SpanCase{25h + 2min + 3s, "1d 1h", "1d 1h", "1d 1h", "01:02:03"},
        SpanCase{std::chrono::hours(24 * 40 + 5), "40d 5h", "40d 5h", "40d 5h", "05:00:00"}));

TEST(CustomText, PicksTheLanguageAndFallsBack) {
    // Parts are separated by slashes and selected by the number of the language, so their order
    // has to match LanguageType.
    Kelvaran::Core::CustomText full("Hello/안녕/こんにちは/你好/你好/Bonjour/Hallo/สวัสดี");
    EXPECT_EQ(full.splitText.size(), 8u);
    EXPECT_EQ(full.GetText(LanguageType::ko), "안녕");
    EXPECT_EQ(full.GetText(LanguageType::th), "สวัสดี");

    // GetText without an argument reads the globally configured language, which is why the test
    // restores the defaults at the end.
    Kelvaran::GameConfiguration::language = LanguageType::fr;
    EXPECT_EQ(full.GetText(), "Bonjour");

    Kelvaran::Core::CustomText shortText("Maintenance/점검");
    EXPECT_EQ(shortText.GetText(LanguageType::ko), "점검");
    EXPECT_EQ(shortText.GetText(LanguageType::de), "Maintenance");  // missing part: English
    Kelvaran::Core::CustomText emptyParts("Notice//");
    // Empty parts at the end are kept by the split, so two slashes give three parts.
    EXPECT_EQ(emptyParts.splitText.size(), 3u);
    EXPECT_EQ(emptyParts.GetText(LanguageType::ja), "Notice");  // empty part: English
    Kelvaran::Core::CustomText noEnglish("/점검");
    EXPECT_EQ(noEnglish.GetText(LanguageType::fr), "/점검");  // nothing usable: the raw text
    Kelvaran::Core::CustomText plain("Just one text");
    EXPECT_EQ(plain.GetText(LanguageType::zht), "Just one text");
    // A language number outside the parts, even a negative one, must fall back instead of being
    // used as an index.
    EXPECT_EQ(plain.GetText(static_cast<LanguageType>(-1)), "Just one text");
    Kelvaran::GameConfiguration::ResetToDefaults();
}

}  // namespace
