/*
 * Checks how nicknames are judged and made, and which versions of the terms must be accepted
 * again. A word list is parsed from text or read from the resources, handed to a policy that gives
 * one verdict per name, and that policy in turn filters what the generator offers. Most checks use
 * the small list below in place of the shipped one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/data/ForbiddenWordList.h"
#include "game/data/NicknameGenerator.h"
#include "game/data/NicknamePolicy.h"
#include "game/data/TermsPolicy.h"

using namespace Kelvaran::Core;

namespace {

// A word list as the content ships it, with the untidy lines a hand-edited file gets.
constexpr std::string_view kWordListText = "\xEF\xBB\xBF" "admin\r\n\n   \n\tfuck \r\nkelvaran\n바보\n\n";

// The ForbiddenWord cases further down rest on these four words, so a change to the list text
// changes their verdicts.
NicknamePolicy FixturePolicy() { return NicknamePolicy(ForbiddenWordList::Parse(kWordListText)); }

}  // namespace

TEST(ForbiddenWordList, OneWordPerLineWithBlankLinesIgnored) {
    // The byte-order mark must not stick to the first word, nor the tab, the space and the
    // carriage return to the second. Four words are left.
    EXPECT_EQ(ForbiddenWordList::Parse(kWordListText), (std::vector<std::string>{"admin", "fuck", "kelvaran", "바보"}));
    EXPECT_TRUE(ForbiddenWordList::Parse("\n\r\n  \n").empty());
    // An empty entry handed in some other way still refuses nothing.
    EXPECT_TRUE(NicknamePolicy({"", "admin"}).Check("Hero12").accepted());
}

TEST(ForbiddenWordList, IsReadFromTheResources) {
    const char* base = std::getenv("KELVARAN_TEST_TMP");
    const std::filesystem::path root =
        std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / "publisher-words";
    // An output stream creates the file but not its folders, so they have to exist before the
    // write.
    std::filesystem::create_directories(root / "Kelvaran/Databases");
    // Binary mode keeps the line ends as they stand in the constant. The unnamed stream is
    // destroyed at the end of the statement, which closes the file before Load reads it.
    std::ofstream(root / ForbiddenWordList::RESOURCE_PATH, std::ios::binary) << kWordListText;
    Engine::Resources::SetRoot(root);
    EXPECT_EQ(ForbiddenWordList::Load().size(), 4u);

    std::filesystem::remove(root / ForbiddenWordList::RESOURCE_PATH);
    Engine::LogCapture log;
    // A missing file gives an empty list and a line in the log, not an exception.
    EXPECT_TRUE(ForbiddenWordList::Load().empty());
    EXPECT_TRUE(log.Contains("Forbidden words"));
    // The resource root is shared by the whole process and would otherwise still point at this
    // folder in later tests.
    Engine::Resources::ResetRoot();
}

// The first rule that matches decides. GM also begins with the prefix of rule 2, and admin is also
// in the word list, yet both are BannedName because rule 1 comes first.
TEST(NicknamePolicy, RulesInOrderWithTheirMessages) {
    const NicknamePolicy policy = FixturePolicy();
    struct Case {
        const char* name;
        NicknameVerdict verdict;
    };
    using V = NicknameVerdict;
    const Case cases[] = {
        // Rule 1: whole names, case-sensitive.
        {"Admin", V::BannedName},
        {"admin", V::BannedName},
        {"관리자", V::BannedName},
        {"TEST", V::BannedName},
        {"GM", V::BannedName},
        {"ADMIN", V::Accepted},
        {"Admin1", V::Accepted},
        {"TEST1", V::Accepted},
        // Rule 2.
        {"GMaster", V::GmPrefix},
        {"gmaster", V::Accepted},
        // Rule 3: parts anywhere, case-sensitive.
        {"ilovesex", V::BannedPart},
        {"SEXY7", V::BannedPart},
        {"운영팀장", V::BannedPart},
        {"sEx1", V::Accepted},
        // Rule 4: words of the list anywhere, case-sensitive.
        {"superadmin9", V::ForbiddenWord},
        {"mrfuckit", V::ForbiddenWord},
        {"kelvaranfan", V::ForbiddenWord},
        {"나는바보", V::ForbiddenWord},
        {"Kelvaran", V::BannedName},
        {"Fuckface", V::Accepted},
        // Rule 5: letters of any script, combining marks, ASCII digits.
        {"용사123", V::Accepted},
        {"龍騎士", V::Accepted},
        {"ゆうしゃ", V::Accepted},
        {"นักรบ", V::Accepted},
        {"Воин7", V::Accepted},
        {"فارس", V::Accepted},
        {"योद्धा", V::Accepted},
        {"Éloïse", V::Accepted},
        {"E\xCC\x81lo", V::Accepted},  // a combining acute accent
        {"a b", V::InvalidCharacters},
        {"a_b", V::InvalidCharacters},
        {"a-b", V::InvalidCharacters},
        {"name!", V::InvalidCharacters},
        {"☆star", V::InvalidCharacters},
        {"😀ab", V::InvalidCharacters},
        {"ab１", V::InvalidCharacters},   // a full-width digit
        {"ab١٢", V::InvalidCharacters},   // Arabic-Indic digits
        {"ab\xFF\xFE", V::InvalidCharacters},  // not UTF-8
        // Length, before the rules: 2 to 12 UTF-16 units.
        {"", V::Empty},
        {"a", V::BadLength},
        {"ab", V::Accepted},
        {"abcdefghijkl", V::Accepted},
        {"abcdefghijklm", V::BadLength},
        {"용사용사용사용사용사용사", V::Accepted},
        {"용사용사용사용사용사용사용", V::BadLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NicknameCheck check = policy.Check(c.name);
        EXPECT_EQ(check.verdict, c.verdict);
        // An accepted name carries no message key, an empty one asks for input, and the other
        // refusals share one text whatever rule was broken.
        const std::string_view expectedKey = c.verdict == V::Accepted ? ""
                                             : c.verdict == V::Empty  ? NicknamePolicy::MESSAGE_PLEASE_ENTER
                                                                      : NicknamePolicy::MESSAGE_CANNOT_USE;
        EXPECT_EQ(check.messageKey, expectedKey);
        // Names stopped by the length stage are left out, as the yes-or-no form is compared here
        // on the rules alone.
        if (c.verdict != V::Empty && c.verdict != V::BadLength) {
            EXPECT_EQ(policy.CheckNickNamePolicy(c.name), c.verdict == V::Accepted);
        }
    }
}

TEST(NicknamePolicy, LengthCountsUtf16Units) {
    // A Hangul syllable is one unit and this emoji a surrogate pair, so both texts count 2; the
    // emoji alone thus meets the minimum. The lone lead byte is not valid UTF-8 and has no length.
    EXPECT_EQ(NicknamePolicy::Utf16Length("용사"), 2);
    EXPECT_EQ(NicknamePolicy::Utf16Length("😀"), 2);
    EXPECT_EQ(NicknamePolicy::Utf16Length("\xC3"), std::nullopt);
    EXPECT_TRUE(NicknamePolicy::IsLengthAllowed("😀"));
    EXPECT_FALSE(NicknamePolicy::IsLengthAllowed("a"));
    // These counts pin the built-in lists: adding or removing an entry means changing the number
    // here.
    EXPECT_EQ(NicknamePolicy::BannedNickNames().size(), 10u);
    EXPECT_EQ(NicknamePolicy::BannedNickNameContainings().size(), 40u);
}

TEST(TermsPolicy, TermsBeforeTheCurrentVersionMustBeAcceptedAgain) {
    // Versions compare as plain integers: 20231231 is still too old, 20240101 is enough, and 0
    // counts as older than the current one.
    EXPECT_TRUE(TermsPolicy::NeedsAcceptance(0));
    EXPECT_TRUE(TermsPolicy::NeedsAcceptance(20231231));
    EXPECT_FALSE(TermsPolicy::NeedsAcceptance(20240101));
    EXPECT_FALSE(TermsPolicy::NeedsAcceptance(20250301));
    EXPECT_TRUE(TermsPolicy::CanAgree(true, true));
    EXPECT_FALSE(TermsPolicy::CanAgree(true, false));
    EXPECT_FALSE(TermsPolicy::CanAgree(false, true));
    EXPECT_EQ(TermsPolicy::MESSAGE_APPROVED, "PRIVACY_POLICY_APPROVED");
}

TEST(NicknameGenerator, EveryGeneratedNamePassesTheRules) {
    const NicknamePolicy policy = FixturePolicy();
    const NicknameGenerator generator(policy);
    Engine::RandomStream random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        const std::optional<std::string> name = generator.Generate(random);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(name.has_value());
        EXPECT_TRUE(policy.Check(*name).accepted()) << *name;
        seen.insert(*name);
    }
    // The set drops repeats, so 300 draws may hold at most 49 of them.
    EXPECT_GT(seen.size(), 250u);  // names differ from player to player

    // Two new streams are needed, because the one above has already advanced through 300 names.
    Engine::RandomStream again(7);
    Engine::RandomStream first(7);
    EXPECT_EQ(generator.Generate(again), generator.Generate(first));  // a seed replays the run
}

TEST(NicknameGenerator, GivesUpWhenThePolicyRefusesEverything) {
    // With the ten digits as forbidden words, a name holding one is refused. The test relies on
    // the generator putting a digit into its names; one without would pass this policy.
    const NicknamePolicy refuseDigits({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    Engine::RandomStream random(1);
    EXPECT_EQ(NicknameGenerator(refuseDigits).Generate(random), std::nullopt);
}
