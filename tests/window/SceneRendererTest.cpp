#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/window/TextLayout.h"
#include "engine/window/Utf8.h"
#include "window/RendererFixture.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UIFactory;
using Engine::Vector2;

constexpr Uint32 kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBackground = 0x000000;

class SceneRendererTest : public RendererFixture {
protected:
    GameObject& ScreenCanvas(const char* name, int order) {
        return Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), name, {1080, 1920}, order);
    }
    Engine::SpriteRenderer& Sprite(const char* sprite, Vector2 at, const char* layer = "Default", int order = 0) {
        GameObject& object = runtime.activeScene().CreateGameObject(sprite);
        object.transform().localPosition = at;
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingLayerName = layer;
        renderer.sortingOrder = order;
        return renderer;
    }
};

// Canvases draw in their sorting order, the later sibling over the earlier; a switched-off canvas
// or a transparent canvas group shows nothing, so what lies under it shows again.
TEST_F(SceneRendererTest, CanvasesDrawInOrderAndHiddenOnesShowNothing) {
    GameObject& high = ScreenCanvas("High", 5);
    UIFactory::AddImage(UIFactory::Box(high.transform(), "BlueBox", {0.5f, 0.5f}, {400, 400}), "Blue");
    GameObject& low = ScreenCanvas("Low", 1);
    UIFactory::AddImage(UIFactory::Stretched(low.transform(), "RedScreen"), "Red");
    UIFactory::AddImage(UIFactory::Box(low.transform(), "GreenCorner", {0.0f, 0.0f}, {400, 400}), "Green");
    EXPECT_EQ(ColourAt(540, 960), kBlue);
    EXPECT_EQ(ColourAt(100, 100), kGreen);  // the later sibling over the screen-wide one
    EXPECT_EQ(ColourAt(540, 1800), kRed);

    high.GetComponent<Engine::Canvas>()->setEnabled(false);
    EXPECT_EQ(ColourAt(540, 960), kRed);
    high.GetComponent<Engine::Canvas>()->setEnabled(true);
    high.AddComponent<Engine::CanvasGroup>().alpha = 0.0f;
    EXPECT_EQ(ColourAt(540, 960), kRed);
    low.SetActive(false);
    EXPECT_EQ(ColourAt(540, 960), kBackground);
}

// A scroll view shows its content only inside its viewport; a filled image shows its filled share
// from the left; an image with no sprite is a plain box in its colour.
TEST_F(SceneRendererTest, ScrollViewsClipAndFilledImagesShowTheirShare) {
    GameObject& canvas = ScreenCanvas("Canvas", 0);
    GameObject& view = UIFactory::Box(canvas.transform(), "View", {0.5f, 0.5f}, {400, 400});
    GameObject& content = runtime.activeScene().CreateGameObject("Content", &view.transform());
    Engine::RectTransform& box = Engine::RectTransform::Of(content);
    box.anchorMin = {0, 1};
    box.anchorMax = {1, 1};
    box.pivot = {0.5f, 1};
    box.sizeDelta = {0, 1200};
    UIFactory::AddImage(content, "Blue");
    view.AddComponent<Engine::ScrollRect>().content = &box;
    EXPECT_EQ(ColourAt(540, 960), kBlue);
    EXPECT_EQ(ColourAt(540, 700), kBackground);  // content below the viewport is cut off

    Engine::Image& bar = UIFactory::AddImage(UIFactory::Box(canvas.transform(), "Bar", {0.5f, 0.1f}, {400, 100}), "Green");
    bar.type = Engine::Image::Type::Filled;
    bar.setFillAmount(0.25f);
    EXPECT_EQ(ColourAt(540 - 160, 192), kGreen);
    EXPECT_EQ(ColourAt(540 + 100, 192), kBackground);

    UIFactory::AddImage(UIFactory::Box(canvas.transform(), "Plain", {0.5f, 0.9f}, {200, 100}), "", Color{1, 0, 0, 1});
    EXPECT_EQ(ColourAt(540, 1728), kRed);
}

// Boxes that meet on an edge lying between two pixels meet on one pixel edge: half-dark pieces round
// a hole (the tutorial's dimming round its frame) leave no doubled line and no gap where they meet,
// also where a piece reaches far past the window, be it scaled while copied or by the renderer.
TEST_F(SceneRendererTest, BoxesMeetingOnAnEdgeLeaveNoSeam) {
    GameObject& canvas = ScreenCanvas("Canvas", 0);
    auto piece = [&canvas](const char* name, Engine::Rect r) -> Engine::RectTransform& {
        GameObject& object = UIFactory::Box(canvas.transform(), name, {0, 0}, {r.width, r.height});
        Engine::RectTransform& rect = Engine::RectTransform::Of(object);
        rect.pivot = {0, 0};
        rect.anchoredPosition = {r.x, r.y};
        UIFactory::AddImage(object, "White", Color{1, 1, 1, 0.5f}, false);
        return rect;
    };
    // The grey of a window pixel, read at its middle: half white over black, once (the two ways of
    // drawing may round it a step apart), twice over where pieces overlap, black in a gap.
    auto pixel = [this](int x, int y) { return static_cast<int>(ColourAt(2.0f * x + 1.0f, 1920.0f - 2.0f * y - 1.0f) & 0xFF); };
    auto once = [](int grey) { return grey >= 126 && grey <= 130; };
    // A piece's reach past the window: one copied at its drawn size, one too large to copy.
    for (const float reach : {1000.0f, 20000.0f}) {
        // Edges at a quarter and three quarters of a window pixel.
        for (const float edge : {1648.5f, 1649.5f}) {
            SCOPED_TRACE(testing::Message() << "reach " << reach << ", edge at " << edge);
            Engine::RectTransform& above = piece("Above", {-reach, edge, 1080 + 2 * reach, reach});
            Engine::RectTransform& below = piece("Below", {0, edge - 400, 1080, 400});
            const int row = static_cast<int>((1920.0f - edge) * 0.5f);
            for (int y = row - 3; y <= row + 3; ++y) EXPECT_PRED1(once, pixel(270, y)) << "window row " << y;
            // The same across: a piece left of an edge, reaching past the window's side, and one right of it.
            above.gameObject().SetActive(false);
            below.gameObject().SetActive(false);
            const float across = edge - 1400.0f;
            Engine::RectTransform& left = piece("Left", {-reach, 800, reach + across, 400});
            Engine::RectTransform& right = piece("Right", {across, 800, 400, 400});
            const int column = static_cast<int>(across * 0.5f);
            for (int x = column - 3; x <= column + 3; ++x) EXPECT_PRED1(once, pixel(x, 400)) << "window column " << x;
            left.gameObject().SetActive(false);
            right.gameObject().SetActive(false);
        }
    }
}

// A text's size is in its own units: under a parent drawn three times larger it is set (shrunk to
// fit included) and drawn as a text three times larger in the same box, the scale of its box.
TEST_F(SceneRendererTest, ATextUnderAScaledParentIsSetAndDrawnAtTheScaledSize) {
    GameObject& canvas = ScreenCanvas("Canvas", 0);
    GameObject& panel = UIFactory::Box(canvas.transform(), "Panel", {0, 0}, {200, 100}, {100, 1200});
    panel.transform().localScale = {3, 3};
    Engine::Text& scaled = UIFactory::AddText(UIFactory::Box(panel.transform(), "Scaled", {0, 0}, {150, 40}), "Meter", 12);
    Engine::Text& shrinking =
        UIFactory::AddText(UIFactory::Box(panel.transform(), "Shrinking", {0, 0}, {100, 20}, {0, 60}), "Damage per second", 16);
    shrinking.autoSizing = true;
    shrinking.fontSizeMin = 4;
    // The same text at its drawn size in a box of its drawn size, unscaled.
    Engine::Text& plain =
        UIFactory::AddText(UIFactory::Box(canvas.transform(), "Plain", {0, 0}, {450, 120}, {100, 600}), "Meter", 36);
    for (Engine::Text* text : {&scaled, &shrinking, &plain}) text->color = Color{1, 1, 1, 1};

    Engine::TextLayout layout(backend->fonts());
    auto entry = [&](const Engine::Text& text) {
        for (const Engine::DrawnGraphic& drawn : Engine::CanvasDrawList::Collect(runtime, {1080, 1920}))
            if (drawn.graphic == &text) return drawn;
        ADD_FAILURE() << text.gameObject().name() << " is not drawn";
        return Engine::DrawnGraphic{};
    };
    const Engine::DrawnGraphic scaledEntry = entry(scaled), plainEntry = entry(plain), shrinkingEntry = entry(shrinking);
    EXPECT_EQ(scaledEntry.box, (Engine::Rect{100, 1200, 450, 120}));
    EXPECT_FLOAT_EQ(scaledEntry.fontScale, 3.0f);
    EXPECT_FLOAT_EQ(plainEntry.fontScale, 1.0f);
    EXPECT_FLOAT_EQ(layout.SettingOf(scaledEntry, 1.0f).pixelSize, 36.0f);
    EXPECT_FLOAT_EQ(layout.SettingOf(scaledEntry, 0.5f).pixelSize, 18.0f);
    // Shrunk to the box it is drawn in: smaller than three times its size, never below three times its least.
    const Engine::TextLayout::Setting fitted = layout.SettingOf(shrinkingEntry, 1.0f);
    EXPECT_LT(fitted.pixelSize, 48.0f);
    EXPECT_GE(fitted.pixelSize, 12.0f);
    auto fits = [&](float pixels) {
        const Engine::TextLayout::Laid laid = layout.Lay(shrinking.text, shrinking.fontName, pixels, fitted.wrapWidth);
        return Engine::TextLayout::Fits(laid, shrinkingEntry.box.width, shrinkingEntry.box.height);
    };
    EXPECT_TRUE(fits(fitted.pixelSize));
    EXPECT_FALSE(fits(fitted.pixelSize + 4.0f));

    const SDL_Rect scaledInk = InkIn(scaledEntry.box), plainInk = InkIn(plainEntry.box);
    ASSERT_GT(plainInk.h, 0);
    EXPECT_NEAR(scaledInk.w, plainInk.w, 1);
    EXPECT_NEAR(scaledInk.h, plainInk.h, 1);
    // Unscaled, the 12-point text would be drawn 6 pixels high in this half-size window.
    EXPECT_GT(scaledInk.h, 10);
}

// A soft hyphen is where a long word may break: a line broken there ends in "-", and a line that
// holds the whole word shows no mark of it.
TEST_F(SceneRendererTest, ALongWordBreaksAtItsSoftHyphenShowingAHyphen) {
    Engine::TextLayout layout(backend->fonts());
    const std::string word = "Grund\u00ADf\u00E4higkeit";
    auto lines = [&](float wrapWidth) {
        std::vector<std::string> texts;
        for (const Engine::TextLayout::Line& line : layout.Lay(word, "", 30.0f, wrapWidth).lines) {
            std::string text;
            for (const Engine::TextLayout::Segment& segment : line.segments) text += segment.text;
            texts.push_back(text);
        }
        return texts;
    };
    EXPECT_EQ(lines(0.0f), (std::vector<std::string>{"Grundf\u00E4higkeit"}));
    EXPECT_EQ(lines(1000.0f), (std::vector<std::string>{"Grundf\u00E4higkeit"}));
    const Engine::TextLayout::Laid narrow = layout.Lay(word, "", 30.0f, 150.0f);
    EXPECT_EQ(lines(150.0f), (std::vector<std::string>{"Grund-", "f\u00E4higkeit"}));
    EXPECT_FALSE(narrow.cutWord);
    // Too narrow even for the parts: they are cut like any word.
    EXPECT_TRUE(layout.Lay(word, "", 30.0f, 40.0f).cutWord);
}

// The world through a camera: a sprite at the camera's position sits at the canvas centre, sorting
// layers decide before orders, a layer outside the culling mask is not drawn; with no camera the
// host's view is used, and none means no world.
TEST_F(SceneRendererTest, ThaiLinesBreakBetweenSyllablesNotInsideThem) {
    // Thai has no spaces: a line may break between characters, but a following vowel (า, ะ, ำ) never
    // starts a line and a leading vowel (เ, ไ) never ends one.
    Engine::TextLayout layout(backend->fonts());
    const std::string text = "ได้จากการอัญเชิญเท่านั้น เลือกไอเทม";
    auto first = [](const std::string& line) { const std::u32string c = Engine::DecodeUtf8(line); return c.empty() ? U'\0' : c.front(); };
    auto last = [](const std::string& line) { const std::u32string c = Engine::DecodeUtf8(line); return c.empty() ? U'\0' : c.back(); };
    for (float wrap : {60.0f, 80.0f, 100.0f, 140.0f}) {
        const Engine::TextLayout::Laid laid = layout.Lay(text, "", 24.0f, wrap);
        ASSERT_GT(laid.lines.size(), 1u) << "at " << wrap;
        for (const Engine::TextLayout::Line& line : laid.lines) {
            std::string written;
            for (const Engine::TextLayout::Segment& segment : line.segments) written += segment.text;
            while (!written.empty() && written.back() == ' ') written.pop_back();
            const char32_t start = first(written), end = last(written);
            EXPECT_FALSE(start == U'\u0E32' || start == U'\u0E30' || start == U'\u0E33') << "at " << wrap << ": " << written;
            EXPECT_FALSE(end >= U'\u0E40' && end <= U'\u0E44') << "at " << wrap << ": " << written;
        }
    }
}

TEST_F(SceneRendererTest, TheWorldIsDrawnThroughItsCamera) {
    GameObject& eye = runtime.activeScene().CreateGameObject("Camera");
    eye.transform().localPosition = {10, 0};
    Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographicSize = 5;
    Sprite("Red", {10, 0}, "Default", 100);
    Sprite("Blue", {10, 0}, "Front", -5);
    EXPECT_EQ(ColourAt(540, 960), kBlue);
    EXPECT_EQ(ColourAt(540, 1400), kBackground);
    // One unit is 1920 / 10 canvas points; the 8-pixel square at 8 per unit is one unit wide.
    Sprite("Green", {11, 0}, "Back");
    EXPECT_EQ(ColourAt(540 + 192, 960), kGreen);
    Engine::SpriteRenderer& hidden = Sprite("Red", {9, 0}, "Front");
    hidden.gameObject().setLayer(8);
    camera.cullingMask = ~Engine::Layers::Bit(8);
    EXPECT_EQ(ColourAt(540 - 192, 960), kBackground);

    eye.SetActive(false);
    EXPECT_EQ(ColourAt(540, 960), kBackground);
    fallback = Engine::WorldView{{11, 0}, 5};
    EXPECT_EQ(ColourAt(540, 960), kGreen);
}

// A sprite that moves shows only where it is now, and of the window only the tiles under where it
// was and where it is are sent to be shown again.
TEST_F(SceneRendererTest, AMovedSpriteChangesOnlyTheTilesUnderItsPlaces) {
    GameObject& eye = runtime.activeScene().CreateGameObject("Camera");
    eye.AddComponent<Engine::Camera>().orthographicSize = 5;
    Engine::SpriteRenderer& red = Sprite("Red", {0, 0});
    std::vector<SDL_Rect> changes;
    backend->Draw(runtime);
    EXPECT_FALSE(backend->scene().TakeChanges(changes));  // the first frame: all of the window
    // Two units on: 384 canvas points, 192 window pixels.
    red.gameObject().transform().localPosition = {2, 0};
    backend->Draw(runtime);
    ASSERT_TRUE(backend->scene().TakeChanges(changes));
    auto sent = [&](int x, int y) {
        const SDL_Point p{x, y};
        return std::any_of(changes.begin(), changes.end(), [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
    };
    EXPECT_TRUE(sent(270, 480));
    EXPECT_TRUE(sent(462, 480));
    EXPECT_FALSE(sent(270, 100));
    long area = 0;
    for (const SDL_Rect& r : changes) area += static_cast<long>(r.w) * r.h;
    EXPECT_LT(area, kWidth * kHeight / 10);
    EXPECT_EQ(ColourAt(540, 960), kBackground);
    EXPECT_EQ(ColourAt(540 + 384, 960), kRed);
}

// Sprites are drawn mirrored by their flags or a negative scale, turned with their object, and
// tinted by their colour.
TEST_F(SceneRendererTest, SpritesAreMirroredTurnedAndTinted) {
    GameObject& eye = runtime.activeScene().CreateGameObject("Camera");
    eye.AddComponent<Engine::Camera>().orthographicSize = 5;
    // Each square is one unit (192 canvas points) wide; its halves are 96 points each.
    Engine::SpriteRenderer& plain = Sprite("Halves", {-2, 0});
    Engine::SpriteRenderer& flipped = Sprite("Halves", {0, 0});
    flipped.flipX = true;
    Engine::SpriteRenderer& mirrored = Sprite("Halves", {2, 0});
    mirrored.transform().localScale = {-1, 1};
    Engine::SpriteRenderer& turned = Sprite("Halves", {0, 3});
    turned.transform().localRotation = 180.0f;
    Engine::SpriteRenderer& tinted = Sprite("White", {0, -3});
    tinted.color = Color{0, 1, 0, 1};
    const float x0 = 540, y0 = 960, unit = 192;
    EXPECT_EQ(ColourAt(x0 - 2 * unit - 48, y0), kRed);
    EXPECT_EQ(ColourAt(x0 - 2 * unit + 48, y0), kBlue);
    EXPECT_EQ(ColourAt(x0 - 48, y0), kBlue);
    EXPECT_EQ(ColourAt(x0 + 48, y0), kRed);
    EXPECT_EQ(ColourAt(x0 + 2 * unit - 48, y0), kBlue);
    EXPECT_EQ(ColourAt(x0 - 48, y0 + 3 * unit), kBlue);
    EXPECT_EQ(ColourAt(x0 + 48, y0 + 3 * unit), kRed);
    EXPECT_EQ(ColourAt(x0, y0 - 3 * unit), kGreen);
    (void)plain;
}

// A tiled sprite repeats its picture at the picture's own size over the whole covered area, and
// nothing beyond it: a small floor patch covers a wide tile.
TEST_F(SceneRendererTest, ATiledSpriteRepeatsItsPictureOverItsSize) {
    GameObject& eye = runtime.activeScene().CreateGameObject("Camera");
    eye.AddComponent<Engine::Camera>().orthographicSize = 5;
    Engine::SpriteRenderer& floor = Sprite("Halves", {0, 0});
    floor.drawMode = Engine::SpriteRenderer::DrawMode::Tiled;
    floor.size = {3, 1};
    const float x0 = 540, y0 = 960, unit = 192;
    for (int copy = -1; copy <= 1; ++copy) {
        EXPECT_EQ(ColourAt(x0 + unit * static_cast<float>(copy) - 48, y0), kRed) << "copy " << copy;
        EXPECT_EQ(ColourAt(x0 + unit * static_cast<float>(copy) + 48, y0), kBlue) << "copy " << copy;
    }
    EXPECT_EQ(ColourAt(x0 + 2 * unit, y0), kBackground);
    EXPECT_EQ(ColourAt(x0, y0 + unit), kBackground);
    // The object's scale stretches the copies with the area: three copies two units wide.
    floor.transform().localScale = {2, 1};
    EXPECT_EQ(ColourAt(x0 + unit + 48, y0), kRed);
    EXPECT_EQ(ColourAt(x0 + 3 * unit - 48, y0), kBlue);
    EXPECT_EQ(ColourAt(x0 + 3 * unit + 48, y0), kBackground);
}

// A body with no sprite of its own shows the frame of its sprite set that its animator's clip is at.
TEST_F(SceneRendererTest, AnAnimatedBodyShowsItsClipsFrame) {
    Engine::AnimatorControllerDefinition definition;
    definition.name = "BODY";
    definition.defaultState = "Run";
    definition.states.push_back({"Run", "Run", 1.0f, true, {}, {}});
    auto controller = Engine::AnimatorController::Build(definition).controller;
    ASSERT_TRUE(controller);
    auto frames = std::make_shared<Engine::SpriteLibraryAsset>("BODY");
    frames->AddEntry("Run", "Cut_0", "Red");
    frames->AddEntry("Run", "Cut_1", "Blue");
    GameObject& body = runtime.activeScene().CreateGameObject("Body");
    Engine::SpriteRenderer& renderer = body.AddComponent<Engine::SpriteRenderer>();
    body.AddComponent<Engine::SpriteLibrary>().setSpriteLibraryAsset(frames);
    body.AddComponent<Engine::Animator>().SetController(controller);
    runtime.RunFrame();
    EXPECT_EQ(backend->scene().SpriteNameOf(renderer), "Red");
    runtime.RunSeconds(0.6);
    EXPECT_EQ(backend->scene().SpriteNameOf(renderer), "Blue");
    renderer.sprite = "Green";  // a named sprite wins
    EXPECT_EQ(backend->scene().SpriteNameOf(renderer), "Green");
}

}  // namespace
