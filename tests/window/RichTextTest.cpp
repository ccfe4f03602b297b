/*
 * Pure calculations, checked without opening a window: marked-up text is split into runs of text,
 * colour, size and boldness, and a portrait canvas is fitted into windows of two shapes. Expected
 * values are worked out by hand from a base text size of 40 and a canvas of 1080 x 1920.
 */
#include <gtest/gtest.h>

#include "engine/window/CanvasView.h"
#include "engine/window/RichText.h"

namespace {

using Engine::Color;
using Engine::ParseRichText;
using Engine::RichTextRun;

TEST(RichTextTest, TagsSplitTheTextIntoRuns) {
    const Color red = *Color::FromHex("FF0000");
    struct Case {
        const char* text;
        std::vector<RichTextRun> runs;
    };
    // With the base size 40, "50%" gives 20, "+10" gives 50 and a bare "30" replaces it. A run
    // without a colour tag holds nullopt, not a default colour.
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt, 40, false}}},
        {"a <color=#FF0000>red</color> b", {{"a ", std::nullopt, 40, false}, {"red", red, 40, false}, {" b", std::nullopt, 40, false}}},
        {"<size=50%>small</size>big", {{"small", std::nullopt, 20, false}, {"big", std::nullopt, 40, false}}},
        {"<size=+10>up</size><size=30>abs</size>", {{"up", std::nullopt, 50, false}, {"abs", std::nullopt, 30, false}}},
        {"<b>bold</b> one<br>two", {{"bold", std::nullopt, 40, true}, {" one\ntwo", std::nullopt, 40, false}}},
        // Unknown tags are dropped; a "<" that opens no tag stays text; stray closings change nothing.
        {"<sprite=3>x</color> 1 < 2", {{"x 1 < 2", std::nullopt, 40, false}}},
        {"<color=purple>p</color>", {{"p", Color::FromRgb(0xA020F0), 40, false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text, 40), c.runs) << c.text;
}

// The portrait canvas fits the window with its aspect kept, centred, and maps both ways.
TEST(RichTextTest, TheCanvasFitsTheWindowWithItsAspectKept) {
    // The smaller ratio wins: 960 / 1920 = 0.5 against 1000 / 1080. The canvas is then 540 wide,
    // and half of the 460 left over is 230.
    const Engine::CanvasView wide({1080, 1920}, 1000, 960);  // bars on the sides
    EXPECT_FLOAT_EQ(wide.scale(), 0.5f);
    EXPECT_FLOAT_EQ(wide.windowArea().x, 230.0f);
    EXPECT_FLOAT_EQ(wide.windowArea().y, 0.0f);
    // Canvas y grows upwards and window y downwards, so the canvas top, 1920, lands on window row
    // 0.
    const Engine::Vector2 topLeft = wide.ToWindow(Engine::Vector2{0, 1920});
    EXPECT_FLOAT_EQ(topLeft.x, 230.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 0.0f);
    const Engine::Vector2 back = wide.ToCanvas(Engine::Vector2{500, 700});
    const Engine::Vector2 again = wide.ToWindow(back);
    EXPECT_NEAR(again.x, 500.0f, 1e-3);
    EXPECT_NEAR(again.y, 700.0f, 1e-3);
    // Here the width decides: 540 / 1080 = 0.5. The canvas is 960 high, and half of the remaining
    // 240 is 120.
    const Engine::CanvasView tall({1080, 1920}, 540, 1200);  // bars above and below
    EXPECT_FLOAT_EQ(tall.scale(), 0.5f);
    EXPECT_FLOAT_EQ(tall.windowArea().y, 120.0f);
}

}  // namespace
