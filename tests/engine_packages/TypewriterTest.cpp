/*
 * Checks a typewriter that shows a text letter by letter while keeping its markup intact. The
 * static Reveal and VisibleLength are tested first, without a runtime; the other tests go through
 * ShowText, which writes into the Text on the same object and advances with the runtime's frames.
 * A listener counts completions, so each test can see that a text reports its end exactly once,
 * whether it was typed out, skipped or had nothing to type.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"

using namespace Engine;

namespace {

struct TypewriterTest : ::testing::Test {
    Runtime runtime;
    GameObject& object = runtime.activeScene().CreateGameObject("Dialogue");
    Text& text = object.AddComponent<Text>();
    Typewriter& typewriter = object.AddComponent<Typewriter>();
    int done = 0;

    void SetUp() override {
        typewriter.onTextShowed.AddListener([this] { ++done; });
    }
};

// Tags cost no count and stay in the result even at count 0, so an open tag is never left without
// its partner. A count past the end gives the whole text.
TEST(TypewriterRevealTest, CountsVisibleCharactersAndKeepsEveryTagWhole) {
    const std::string line = "Hi <color=#FF0000>red</color> end";
    struct Case {
        std::string text;
        size_t count;
        std::string expected;
    } cases[] = {
        {line, 0, "<color=#FF0000></color>"},
        {line, 3, "Hi <color=#FF0000></color>"},
        {line, 4, "Hi <color=#FF0000>r</color>"},
        {line, 7, "Hi <color=#FF0000>red</color> "},
        {line, 99, line},
        {"\xEA\xB0\x80\xEB\x82\x98<b>\xEB\x8B\xA4</b>", 1, "\xEA\xB0\x80<b></b>"},  // three Hangul syllables
        {"a < b", 3, "a <"},  // a '<' with no '>' is text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " @" + std::to_string(c.count));
        EXPECT_EQ(Typewriter::Reveal(c.text, c.count), c.expected);
    }
    // "Hi " and "red" have three letters each and " end" has four, which makes 10.
    EXPECT_EQ(Typewriter::VisibleLength(line), 10u);
    // Counts characters, not bytes: each of the three syllables takes three bytes in UTF-8.
    EXPECT_EQ(Typewriter::VisibleLength("\xEA\xB0\x80\xEB\x82\x98<b>\xEB\x8B\xA4</b>"), 3u);
    EXPECT_EQ(Typewriter::VisibleLength("a < b"), 5u);
    // What shows is always the first n letters of the plain text.
    Text probe;
    probe.text = line;
    const std::string plain = probe.PlainText();
    // Runs up to and including the full length. The line is plain ASCII, so substr, which counts
    // bytes, agrees with a count of letters.
    for (size_t n = 0; n <= plain.size(); ++n) {
        probe.text = Typewriter::Reveal(line, n);
        EXPECT_EQ(probe.PlainText(), plain.substr(0, n));
    }
}

TEST_F(TypewriterTest, RevealsAtItsSpeedFromTheNextFrameAndReportsTheEndOnce) {
    typewriter.charactersPerSecond = 30.0f;  // one letter every two frames at 60 frames a second
    typewriter.ShowText("<b>Hello</b>");
    EXPECT_TRUE(typewriter.isTyping());
    EXPECT_EQ(text.text, "<b></b>");
    struct Step {
        int frames;
        size_t visible;
        std::string shown;
    } steps[] = {{1, 0, "<b></b>"}, {1, 1, "<b>H</b>"}, {4, 3, "<b>Hel</b>"}, {3, 4, "<b>Hell</b>"}};
    for (const Step& s : steps) {
        runtime.RunFrames(s.frames);
        EXPECT_EQ(typewriter.visibleCount(), s.visible);
        EXPECT_EQ(text.text, s.shown);
    }
    EXPECT_EQ(done, 0);
    runtime.RunFrame();  // frame 10: the fifth letter
    EXPECT_FALSE(typewriter.isTyping());
    EXPECT_EQ(text.text, "<b>Hello</b>");
    EXPECT_EQ(done, 1);
    // The completed text stays registered for ten more frames without raising the event again.
    runtime.RunFrames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(TypewriterTest, SkipShowsEverythingAtOnceAndAnEmptyTextIsCompleteAtOnce) {
    typewriter.ShowText("A long line");
    runtime.RunFrames(4);
    typewriter.SkipTypewriter();
    EXPECT_EQ(text.text, "A long line");
    EXPECT_EQ(typewriter.visibleCount(), typewriter.totalVisible());
    EXPECT_EQ(done, 1);
    typewriter.SkipTypewriter();  // nothing left to skip
    EXPECT_EQ(done, 1);
    typewriter.ShowText("");
    EXPECT_FALSE(typewriter.isTyping());
    EXPECT_EQ(done, 2);
    // A speed of zero means no typing at all: the text is shown whole and its end reported inside
    // ShowText.
    typewriter.charactersPerSecond = 0.0f;
    typewriter.ShowText("<i>now</i>");
    EXPECT_EQ(text.text, "<i>now</i>");
    EXPECT_EQ(done, 3);
}

TEST_F(TypewriterTest, GameTimeWaitsAtTimeScaleZeroRealTimeTypesOn) {
    GameObject& other = runtime.activeScene().CreateGameObject("Tutorial");
    Text& otherText = other.AddComponent<Text>();
    Typewriter& realTime = other.AddComponent<Typewriter>();
    realTime.clock = UpdateClock::RealTime;
    realTime.charactersPerSecond = typewriter.charactersPerSecond = 60.0f;
    typewriter.ShowText("abcdef");
    realTime.ShowText("abcdef");
    runtime.SetTimeScale(0.0f);
    // Three frames at 60 letters a second give three letters on the real clock and none on the
    // stopped game clock.
    runtime.RunFrames(3);
    EXPECT_EQ(text.text, "");
    EXPECT_EQ(otherText.text, "abc");
}

}  // namespace
