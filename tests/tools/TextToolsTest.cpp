/*
 * Checks helpers for version comparison, text, angles, layer masks, lists and logging. The helpers
 * are called directly and need no scene. Tests that read log lines create a LogCapture before the
 * call. Console output is a global switch, so tests that turn it off turn it on again at their
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <gmpxx.h>

#include "engine/core/Log.h"
#include "game/tools/KelvaranTools.h"
#include "game/tools/WFString.h"

namespace {

namespace KT = Kelvaran::Core::KelvaranTools;

struct VersionCase {
    const char* current;
    const char* latest;
    bool newer;
};

// Makes a failing case print both versions instead of raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.current << " -> " << c.latest; }

class IsNewerVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(IsNewerVersionTest, ComparesPartsAsNumbers) {
    // Cases with a bad part write to the log, which would clutter the test output. The check below
    // is an EXPECT, so the test goes on after a failure and still switches the console back.
    Engine::Log::SetConsoleEnabled(false);
    EXPECT_EQ(KT::IsNewerVersion(GetParam().current, GetParam().latest), GetParam().newer);
    Engine::Log::SetConsoleEnabled(true);
}

// Parts are compared as numbers, because as text 1.10.0 would sort before 1.9.9. In the case of
// 1.a against 9 the first parts alone would already say newer, yet the answer is no: a bad part
// anywhere spoils the whole comparison. An empty part, as in 1..2, counts as bad too.
INSTANTIATE_TEST_SUITE_P(Cases, IsNewerVersionTest,
                         ::testing::Values(VersionCase{"1.2.3", "1.2.4", true}, VersionCase{"1.2.3", "1.3", true},
                                           VersionCase{"1.10.0", "1.9.9", false}, VersionCase{"1.2.3", "1.2.3", false},
                                           VersionCase{"2.0", "1.9", false}, VersionCase{"1.9", "2", true},
                                           // Parts missing on either side count as 0.
                                           VersionCase{"1.2", "1.2.1", true}, VersionCase{"1.2.0", "1.2", false},
                                           VersionCase{"1.2.1", "1.2", false}, VersionCase{"1", "1.0.0.1", true},
                                           // A part that is not a number: never newer.
                                           VersionCase{"1.2", "1.x", false}, VersionCase{"1.2", "2.x", false},
                                           VersionCase{"1.a", "9", false}, VersionCase{"1.2", "", false},
                                           VersionCase{"1..2", "1.1.2", false}));

TEST(IsNewerVersion, NamesTheBadPartInTheLog) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    EXPECT_FALSE(KT::IsNewerVersion("1.0.0", "1.0.beta"));
    // The quotes are part of the search, so the log has to name the part by itself and not merely
    // repeat the whole version.
    EXPECT_TRUE(log.Contains("\"beta\""));
    Engine::Log::SetConsoleEnabled(true);
}

TEST(TextTools, NoNewLineKeepsOnlyTheLoneCarriageReturn) {
    // The pairs and the single line feeds vanish, which joins a, b and c. The carriage return
    // between c and d has no line feed after it and stays.
    EXPECT_EQ(KT::GetNoNewLineString("a\r\nb\nc\rd\n\r\ne"), "abc\rde");
    EXPECT_EQ(KT::GetNoNewLineString(""), "");
}

TEST(TextTools, MonospacedTag) {
    EXPECT_EQ(KT::GetMonospacedText("12:30", 0.6f), "<mspace=0.6em>12:30</mspace>");
    // The width is written without needless decimals, 1em and not 1.0em.
    EXPECT_EQ(KT::GetMonospacedText("x", 1.0f), "<mspace=1em>x</mspace>");
}

TEST(TextTools, PrefixTestsAreSymmetric) {
    // Both functions must give the same answers, so one loop runs the checks through a pointer to
    // each.
    for (auto startsWith : {&KT::CustomStartsWith, &Wrenfold::Tools::WFString::StartsWith}) {
        EXPECT_TRUE(startsWith("ENORM_001", "ENO"));
        // The shorter text decides how many characters are compared, whichever side it is on. That
        // is also why an empty text matches anything.
        EXPECT_TRUE(startsWith("ENO", "ENORM_001"));
        EXPECT_TRUE(startsWith("EN", "ENORM"));
        EXPECT_FALSE(startsWith("EBOSS_001", "ENORM"));
        EXPECT_FALSE(startsWith("ABX", "ABC"));
        EXPECT_TRUE(startsWith("", "ANY"));
        EXPECT_TRUE(startsWith("enorm", "enorm"));
        EXPECT_FALSE(startsWith("enorm", "ENORM"));  // no case folding
    }
}

TEST(MathTools, AnglesLayersAndEase) {
    // The first function measures from straight up, with right at -90 and left at 90. The second
    // measures from straight right, so the same vector gives different angles in the two.
    EXPECT_FLOAT_EQ(KT::GetDegreeVector(0.0f, 1.0f), 0.0f);  // straight up
    EXPECT_FLOAT_EQ(KT::GetDegreeVector(1.0f, 0.0f), -90.0f);
    EXPECT_FLOAT_EQ(KT::GetDegreeVector2(1.0f, 0.0f), 0.0f);  // straight right
    EXPECT_FLOAT_EQ(KT::GetDegreeVector2(-1.0f, -1.0f), -135.0f);
    struct V {
        float x, y, z;
    };
    // The overload for structs works in the plane: z is 5 here and does not change the angle.
    EXPECT_FLOAT_EQ(KT::GetDegreeVector(V{-1.0f, 0.0f, 5.0f}), 90.0f);

    EXPECT_TRUE(KT::LayerInLayerMask(3, 0b1000));
    EXPECT_FALSE(KT::LayerInLayerMask(2, 0b1000));
    EXPECT_TRUE(KT::LayerInLayerMask(35, 0b1000));  // layer mod 32
    // Layer 31 is the sign bit of a 32-bit mask, so the mask is negative here and the test must
    // still find the bit.
    EXPECT_TRUE(KT::LayerInLayerMask(31, static_cast<int32_t>(0x80000000u)));

    EXPECT_FLOAT_EQ(KT::OutBack(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(KT::OutBack(1.0f), 1.0f);
    EXPECT_GT(KT::OutBack(0.7f), 1.0f);  // overshoots in between
}

TEST(ListTools, EntriesAreIndependentCopies) {
    auto lists = KT::GetNewList(3, std::vector<int32_t>{0, 0});
    ASSERT_EQ(lists.size(), 3u);
    // Changing one inner list must not show in the others, as it would if the entries shared
    // storage.
    lists[0][1] = 5;
    EXPECT_EQ(lists[1][1], 0);
    EXPECT_EQ(lists[2][1], 0);
    auto amounts = KT::GetNewList(2, mpz_class(7));
    amounts[0] += 1;
    EXPECT_EQ(amounts[1], 7);
    EXPECT_TRUE(KT::GetNewList(0, 1).empty());
    // A negative count gives an empty list, just like zero. Turned into an unsigned size it would
    // ask for a huge one.
    EXPECT_TRUE(KT::GetNewList(-4, 1).empty());
}

TEST(LogTools, TokensAreRedactedBeforeTheLineIsWritten) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LogCapture log;
    // The JSON form and the key=value form are both covered. Only the value is replaced: the key
    // stays readable, the nickname is left alone, and in the second line the mask ends at the
    // blank, so the last word survives.
    KT::Log(R"(Backend answer {"access_token":"eyJ.abc","refresh_token":"r-1","nickname":"kim"})");
    KT::LogWarning("register pushToken=fcm:XYZ done");
    KT::LogError("plain error");
    auto lines = log.Lines();
    // Stops here if lines are missing, because the checks below index into the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, R"(Backend answer {"access_token":"***","refresh_token":"***","nickname":"kim"})");
    EXPECT_EQ(lines[0].level, Engine::LogLevel::Info);
    EXPECT_EQ(lines[1].text, "register pushToken=*** done");
    EXPECT_EQ(lines[1].level, Engine::LogLevel::Warning);
    EXPECT_EQ(lines[2].level, Engine::LogLevel::Error);
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
