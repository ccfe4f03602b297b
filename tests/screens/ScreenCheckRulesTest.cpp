#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/window/GameWindowSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIFactory.h"
#include "engine/window/ScreenCheck.h"
#include "engine/window/TextLayout.h"

namespace {

using Engine::GameObject;
using Engine::ScreenCheck;
using Engine::UIFactory;
using Kind = Engine::ScreenCheck::Kind;

// A hand-built screen under the check, with the game's fonts and a picture folder of an opaque
// white square "White", a dark one "Dark" and a hollow frame "Frame".
class ScreenCheckRules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        const char* base = std::getenv("KELVARAN_TEST_TMP");
        pictures = (base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                   ("check-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pictures);
        Square("White", 0xFFFFFFFF, 0xFFFFFFFF);
        Square("Dark", 0x202020FF, 0x202020FF);
        Square("Frame", 0xFFFFFFFF, 0x00000000);
        std::ofstream(pictures / "pictures.json")
            << R"({"pixelsPerUnit": 8, "pictures": {"White": "White.png", "Dark": "Dark.png", "Frame": "Frame.png",)"
            << R"( "Button": "Dark.png"}})";
        fonts = std::make_unique<Engine::FontLibrary>();
        for (const auto& [name, faces] : GameWindowSetup::Fonts()) fonts->Add(name, faces);
        for (const Engine::FontFace& face : GameWindowSetup::FallbackFonts()) fonts->AddFallback(face);
        library = std::make_unique<Engine::PictureLibrary>(nullptr, pictures);
        check = std::make_unique<ScreenCheck>(*fonts, *library, Engine::Vector2{1080, 1920}, std::vector<std::string>{"Button"});
        canvas = &Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "Canvas", {1080, 1920});
        screen = &UIFactory::Stretched(canvas->transform(), "Screen");
    }
    void TearDown() override {
        check.reset();
        library.reset();
        fonts.reset();
        std::filesystem::remove_all(pictures);
        TTF_Quit();
    }
    // An 8-pixel square in one colour, its inner 4 pixels in the second (RGBA).
    void Square(const std::string& name, Uint32 rim, Uint32 inside) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        auto fill = [&](SDL_Rect* r, Uint32 c) {
            SDL_FillRect(s, r, SDL_MapRGBA(s->format, (c >> 24) & 255, (c >> 16) & 255, (c >> 8) & 255, c & 255));
        };
        fill(nullptr, rim);
        SDL_Rect middle{2, 2, 4, 4};
        fill(&middle, inside);
        IMG_SavePNG(s, (pictures / (name + ".png")).string().c_str());
        SDL_FreeSurface(s);
    }

    GameObject& Box(const char* name, Engine::Vector2 at, Engine::Vector2 size, GameObject* parent = nullptr) {
        return UIFactory::Box((parent ? *parent : *screen).transform(), name, {0, 0}, size, at);
    }
    Engine::Text& Label(const char* name, const std::string& text, Engine::Vector2 at, Engine::Vector2 size, float fontSize = 36) {
        Engine::Text& label = UIFactory::AddText(Box(name, at, size), text, fontSize);
        label.color = Engine::Color{0, 0, 0, 1};
        return label;
    }
    // The graphic's entry of the draw list.
    Engine::DrawnGraphic Drawn(const Engine::Graphic& graphic) {
        for (const Engine::DrawnGraphic& drawn : Engine::CanvasDrawList::Collect(runtime, {1080, 1920}))
            if (drawn.graphic == &graphic) return drawn;
        ADD_FAILURE() << graphic.gameObject().name() << " is not drawn";
        return {};
    }
    // The kinds the check finds for the widget named.
    std::vector<Kind> Found(const std::string& name) {
        std::vector<Kind> kinds;
        for (const ScreenCheck::Defect& defect : check->Check(runtime))
            if (defect.widget.ends_with("/" + name)) kinds.push_back(defect.kind);
        return kinds;
    }

    std::filesystem::path pictures;
    std::unique_ptr<Engine::FontLibrary> fonts;
    std::unique_ptr<Engine::PictureLibrary> library;
    std::unique_ptr<ScreenCheck> check;
    Engine::Runtime runtime;
    GameObject* canvas = nullptr;
    GameObject* screen = nullptr;
};

// A button's label is set, shrunk and checked in the button's box less a padding on each side: the
// size the shrink picks is one the check accepts and leaves the glyphs clear of the button's edges;
// a fixed-size label that reaches the edges overflows; a caption at the button's edge keeps its box.
TEST_F(ScreenCheckRules, AButtonsLabelKeepsClearOfItsEdges) {
    Engine::Button& shrinking = UIFactory::MakeButton(screen->transform(), "Shrinking", {0, 0}, {240, 80}, {100, 1700}, "Premium-Pass", {});
    Engine::Button& fixed = UIFactory::MakeButton(screen->transform(), "Fixed", {0, 0}, {240, 80}, {100, 1500}, "Premium-Pass", {});
    fixed.gameObject().GetComponentInChildren<Engine::Text>()->autoSizing = false;
    Engine::Text& caption = UIFactory::AddText(UIFactory::Box(shrinking.transform(), "Caption", {0.5f, 0.0f}, {200, 30}), "59:15", 22);
    Engine::Text& label = *shrinking.gameObject().GetComponentInChildren<Engine::Text>();
    EXPECT_TRUE(Found("Shrinking/Label").empty());
    EXPECT_EQ(Found("Fixed/Label"), std::vector<Kind>{Kind::TextOverflows});
    EXPECT_TRUE(Found("Caption").empty());

    const Engine::DrawnGraphic labelDrawn = Drawn(label);
    const Engine::Rect labelBox = labelDrawn.box, captionBox = Drawn(caption).box;
    const Engine::Rect edges = Engine::RectTransform::Of(shrinking.gameObject()).WorldRect();
    const float padX = std::min(Engine::CanvasDrawList::kLabelPadding, edges.width * Engine::CanvasDrawList::kLabelPaddingShare);
    const float padY = std::min(Engine::CanvasDrawList::kLabelPadding, edges.height * Engine::CanvasDrawList::kLabelPaddingShare);
    EXPECT_GT(padX, 0.0f);
    EXPECT_GT(padY, 0.0f);
    EXPECT_EQ(labelBox, (Engine::Rect{edges.x + padX, edges.y + padY, edges.width - 2 * padX, edges.height - 2 * padY}));
    EXPECT_EQ(captionBox, Engine::RectTransform::Of(caption.gameObject()).WorldRect());
    Engine::TextLayout layout(*fonts);
    const Engine::TextLayout::Setting setting = layout.SettingOf(labelDrawn, 1.0f);
    const Engine::TextLayout::Laid laid = layout.Lay(label.text, label.fontName, setting.pixelSize, setting.wrapWidth);
    EXPECT_LT(setting.pixelSize, label.fontSize);
    EXPECT_LE(static_cast<float>(laid.width), labelBox.width + 1.0f);
}

// An image shows a picture the folder has; a plain box or a name without a file is unfinished.
TEST_F(ScreenCheckRules, AnImageNeedsAPictureThatExists) {
    UIFactory::AddImage(Box("Plain", {0, 0}, {100, 100}), "");
    UIFactory::AddImage(Box("Missing", {200, 0}, {100, 100}), "NoSuchPicture");
    UIFactory::AddImage(Box("Drawn", {400, 0}, {100, 100}), "White");
    EXPECT_EQ(Found("Plain"), std::vector<Kind>{Kind::NoPicture});
    EXPECT_EQ(Found("Missing"), std::vector<Kind>{Kind::NoPicture});
    EXPECT_TRUE(Found("Drawn").empty());

    // Out of view now, in view after a drag or an unfolding: below a list's viewport, outside a
    // mask, off the canvas.
    GameObject& rows = Engine::ScrollList::Build(screen->transform(), "Rows", {0.5f, 0.5f}, {400, 200}, 10.0f);
    // The first row fills the viewport.
    UIFactory::AddImage(UIFactory::Box(rows.transform(), "Filler", {0, 0}, {200, 800}), "White");
    GameObject& mask = Box("Mask", {600, 1200}, {200, 200});
    mask.AddComponent<Engine::RectMask2D>();
    struct Place {
        GameObject* parent;
        Engine::Vector2 at;
    };
    const Place places[] = {{&rows, {0, 0}}, {&mask, {0, 300}}, {screen, {0, -500}}};
    for (const Place& place : places) {
        for (const char* picture : {"NoSuchPicture", "White"}) {
            GameObject& image = UIFactory::Box(place.parent->transform(), picture, {0, 0}, {200, 200}, place.at);
            UIFactory::AddImage(image, picture);
        }
        const std::string parent = place.parent->name() + "/";
        EXPECT_EQ(Found(parent + "NoSuchPicture"), std::vector<Kind>{Kind::NoPicture}) << place.parent->name();
        EXPECT_TRUE(Found(parent + "White").empty()) << place.parent->name();
    }
}

// Texts with nothing to say, or an argument left unfilled, are found; a filled one is not.
TEST_F(ScreenCheckRules, ATextSaysSomethingWithItsArgumentsFilledIn) {
    Label("Empty", " ", {0, 1700}, {400, 60});
    Label("Raw", "Reach stage {0}", {0, 1500}, {600, 60});
    Label("Filled", "Reach stage 12", {0, 1300}, {600, 60});
    EXPECT_EQ(Found("Empty"), std::vector<Kind>{Kind::EmptyText});
    EXPECT_EQ(Found("Raw"), std::vector<Kind>{Kind::RawFormat});
    EXPECT_TRUE(Found("Filled").empty());
}

// A text too large for its box overflows, and a word cut to fit the width ("Clos/e") counts as
// overflowing; the same text set to shrink fits, and the renderer draws it at the smaller size.
TEST_F(ScreenCheckRules, ATextFitsItsBoxOrShrinksAsItsWidgetSays) {
    Label("Long", "A sentence far too long for its little box", {0, 1700}, {300, 50});
    Label("Cut", "Close", {400, 1700}, {80, 80});
    Engine::Text& shrinking = Label("Shrinking", "Close", {600, 1700}, {80, 80});
    shrinking.autoSizing = true;
    EXPECT_EQ(Found("Long"), std::vector<Kind>{Kind::TextOverflows});
    EXPECT_EQ(Found("Cut"), std::vector<Kind>{Kind::TextOverflows});
    EXPECT_TRUE(Found("Shrinking").empty());
    Engine::TextLayout layout(*fonts);
    const Engine::TextLayout::Setting setting = layout.SettingOf(Drawn(shrinking), 1.0f);
    EXPECT_LT(setting.pixelSize, shrinking.fontSize);
    EXPECT_GE(setting.pixelSize, shrinking.fontSizeMin);
}

// Two texts drawn over each other are found, unless an opaque picture laid over one of them
// hides it there; a hollow frame hides nothing.
TEST_F(ScreenCheckRules, TextsDrawnOverEachOtherAreFoundUnlessOneIsHidden) {
    Label("First", "Stage 1", {100, 1000}, {400, 60});
    Label("Second", "Stage 1", {120, 1000}, {400, 60});
    ASSERT_EQ(Found("First"), std::vector<Kind>{Kind::TextsOverlap});
    // A screen of its own over the second: a frame first, then a panel.
    GameObject& over = UIFactory::Stretched(canvas->transform(), "Over");
    Engine::Image& cover = UIFactory::AddImage(Box("Cover", {110, 900}, {600, 300}, &over), "Frame");
    EXPECT_EQ(Found("First"), std::vector<Kind>{Kind::TextsOverlap});
    cover.spriteName = "White";
    EXPECT_TRUE(Found("First").empty());
    EXPECT_TRUE(Found("Second").empty());
}

// Within one screen, a picture over part of a text hides words of it; a text on a picture of
// nearly its own colour cannot be read.
TEST_F(ScreenCheckRules, ATextIsNeitherHalfHiddenNorLostOnItsGround) {
    GameObject& row = Box("Row", {0, 600}, {1080, 200});
    UIFactory::AddText(Box("Title", {0, 60}, {600, 60}, &row), "Power buff video", 36).color = Engine::Color{1, 1, 1, 1};
    UIFactory::AddImage(Box("GetButton", {380, 40}, {300, 100}, &row), "Dark");
    EXPECT_EQ(Found("Title"), std::vector<Kind>{Kind::TextCovered});

    GameObject& ground = Box("Ground", {0, 100}, {600, 200});
    UIFactory::AddImage(ground, "White");
    UIFactory::AddText(Box("Pale", {20, 20}, {500, 60}, &ground), "White on white", 36).color = Engine::Color{0.95f, 0.95f, 0.95f, 1};
    UIFactory::AddText(Box("Plain", {20, 120}, {500, 60}, &ground), "Black on white", 36).color = Engine::Color{0, 0, 0, 1};
    EXPECT_EQ(Found("Pale"), std::vector<Kind>{Kind::Unreadable});
    EXPECT_TRUE(Found("Plain").empty());
}

// A button with nothing on its plain background says nothing; its label or an icon of its own
// picture does. A button off the canvas cannot be reached unless a scroll view can bring it in.
TEST_F(ScreenCheckRules, AButtonSaysWhatItDoesAndLiesWithinReach) {
    UIFactory::MakeButton(screen->transform(), "Blank", {0.2f, 0.5f}, {200, 100}, {}, "", {});
    Engine::Button& labelled = UIFactory::MakeButton(screen->transform(), "Labelled", {0.5f, 0.5f}, {200, 100}, {}, "OK", {});
    labelled.gameObject().GetComponentInChildren<Engine::Text>()->color = Engine::Color{1, 1, 1, 1};
    Engine::Button& icon = UIFactory::MakeButton(screen->transform(), "Icon", {0.8f, 0.5f}, {200, 100}, {}, "", {});
    icon.gameObject().GetComponent<Engine::Image>()->spriteName = "White";
    EXPECT_EQ(Found("Blank"), std::vector<Kind>{Kind::BlankButton});
    EXPECT_TRUE(Found("Labelled").empty());
    EXPECT_TRUE(Found("Icon").empty());
    // A box to tick shows its tick while on: unticked, it is still a box to tick.
    for (const bool withTick : {true, false}) {
        GameObject& box = Box(withTick ? "Tickable" : "Tickless", {100, withTick ? 1500.0f : 1700.0f}, {80, 80});
        UIFactory::AddImage(box, "Button");
        Engine::Toggle& toggle = box.AddComponent<Engine::Toggle>();
        GameObject& tick = Box("Tick", {8, 8}, {64, 64}, &box);
        UIFactory::AddImage(tick, "White", Engine::Color{1, 1, 1, 1}, false);
        if (withTick) toggle.graphic = &tick;
        toggle.SetIsOnWithoutNotify(false);
        tick.SetActive(false);
    }
    EXPECT_TRUE(Found("Tickable").empty());
    EXPECT_EQ(Found("Tickless"), std::vector<Kind>{Kind::BlankButton});

    Engine::Button& below = UIFactory::MakeButton(screen->transform(), "Below", {0.5f, 0.0f}, {200, 100}, {0, -300}, "", {});
    below.gameObject().GetComponent<Engine::Image>()->spriteName = "White";
    EXPECT_EQ(Found("Below"), std::vector<Kind>{Kind::OutOfReach});
    GameObject& list = Box("List", {0, 0}, {1080, 400});
    list.AddComponent<Engine::ScrollRect>();
    below.transform().SetParent(&list.transform());
    EXPECT_TRUE(Found("Below").empty());
}

// Two buttons of one parent over each other take each other's taps; side by side, or a picture
// that takes no taps laid over a button, a lock wholly over its slot, or a row-wide button holding
// the other, are fine.
TEST_F(ScreenCheckRules, ButtonsOfOneParentDoNotOverlap) {
    auto button = [&](Engine::Transform& parent, const char* name, Engine::Vector2 at) {
        Engine::Button& b = UIFactory::MakeButton(parent, name, at, {200, 100}, {}, "OK", {});
        b.gameObject().GetComponentInChildren<Engine::Text>()->color = Engine::Color{1, 1, 1, 1};
        return &b.gameObject();
    };
    button(screen->transform(), "Buy", {0.3f, 0.2f});
    button(screen->transform(), "BuyMax", {0.38f, 0.2f});
    EXPECT_EQ(Found("Buy"), std::vector<Kind>{Kind::TapsOverlap});
    button(screen->transform(), "Left", {0.2f, 0.5f});
    button(screen->transform(), "Right", {0.5f, 0.5f});
    EXPECT_TRUE(Found("Left").empty());
    button(screen->transform(), "Slot", {0.7f, 0.5f});
    button(screen->transform(), "Lock", {0.7f, 0.5f});
    EXPECT_TRUE(Found("Slot").empty());
    GameObject* row = button(screen->transform(), "Row", {0.5f, 0.8f});
    button(row->transform(), "Inner", {0.5f, 0.5f});
    UIFactory::AddImage(Box("Mark", {0, 0}, {100, 100}, row), "White", Engine::Color{1, 1, 1, 1}, false);
    EXPECT_TRUE(Found("Row").empty());
    EXPECT_TRUE(Found("Inner").empty());
}

}  // namespace
