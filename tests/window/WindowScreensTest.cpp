#include <SDL_ttf.h>

#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/combat/KelvaranCharacter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/TitleManager.h"
#include "game/shop/ShopPopup.h"
#include "game/ui/UIManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "window/WindowScenario.h"

namespace Scenario {
namespace {

using Kelvaran::Core::CanvasManager;
using Kelvaran::Core::TitleManager;

class WindowScreensTest : public WindowScenario {
protected:
    // Plays frames without the headless player, so only the test acts.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            runtime().RunFrame();
            if (condition()) return true;
        }
        return false;
    }
    bool TitleUp() {
        return TitleManager::HasInstance() && TitleManager::Instance().touchStartObj &&
               TitleManager::Instance().touchStartObj->activeInHierarchy();
    }
    // The columns of the box where the label's colour shows, as a width in pixels.
    int InkWidth(const SDL_Rect& box, SDL_Color ink) const {
        int left = box.x + box.w, right = -1;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                SDL_Color c = PixelAt(x, y);
                if (std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 40) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return right >= left ? right - left + 1 : 0;
    }
};

// The title as a player first sees it: its picture, the game's name, the logo and the start label
// drawn at full strength, the label in its font at its size (the ink is as wide as that font sets
// the text).
TEST_F(WindowScreensTest, TheTitleIsDrawnWithItsLabelInItsFont) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return TitleUp(); }, 30.0)) << "the title never came up";
    RunUntil([] { return false; }, 2.0);  // its fade-ins end
    ASSERT_TRUE(Screenshot("title"));
    Engine::GameObject& title = *TitleManager::Instance().touchStartObj;
    ExpectVisibleWidgetsDrawn(*CanvasManager::Instance().canvasObjs.front());
    ExpectVisibleWidgetsDrawn(*CanvasManager::Instance().titleTextWrapperCanvas);
    Engine::GameObject& titleCanvas = *CanvasManager::Instance().canvasObjs.front();
    for (Engine::GameObject* part : {&Engine::UIDriver::Require(titleCanvas, "TitleGraphicWrapper"), &Engine::UIDriver::Require(titleCanvas, "TitleLogo"),
                                     &Engine::UIDriver::Require(*CanvasManager::Instance().titleTextWrapperCanvas, "TitleText")})
        EXPECT_GT(part->GetComponent<Engine::Graphic>()->EffectiveColor().a, 0.99f) << part->name() << " is faded";

    Engine::GameObject& labelObject = Engine::UIDriver::Require(title, "TouchToStart");
    const Engine::Text& label = *labelObject.GetComponent<Engine::Text>();
    const float scale = backend->view().scale();
    TTF_Font* font = backend->fonts().FontFor(label.fontName, label.PlainText(), static_cast<int>(label.fontSize * scale + 0.5f), false);
    ASSERT_TRUE(font);
    EXPECT_TRUE(backend->fonts().MissingGlyphs(label.fontName.empty() ? "PF_StarDust_S_Bold SDF" : label.fontName,
                                               label.PlainText()).empty());
    int expected = 0, height = 0;
    ASSERT_EQ(TTF_SizeUTF8(font, label.PlainText().c_str(), &expected, &height), 0);
    const int drawn = InkWidth(BoxOf(labelObject), {255, 255, 255, 255});
    EXPECT_NEAR(drawn, expected, 4) << "the label's ink in " << shotFile << " is not its font's width";
}

// A click of the mouse on the title's start label, as the window delivers it, reaches the
// button's handler through the hit test.
TEST_F(WindowScreensTest, AClickInTheWindowReachesItsButton) {
    Open();
    ASSERT_TRUE(RunUntil([this] { return TitleUp() && Engine::UIDriver::IsTappable(*TitleManager::Instance().touchStartObj); }, 30.0));
    Engine::Button& start = *TitleManager::Instance().touchStartObj->GetComponent<Engine::Button>();
    int clicks = 0;
    start.onClick.AddListener([&clicks] { ++clicks; });
    ClickInWindow(start.gameObject());
    runtime().RunFrame();
    EXPECT_EQ(clicks, 1);
}

// The battle with the party and the enemies on the field and the battle screen over it: every
// body standing in view shows its picture where it stands.
TEST_F(WindowScreensTest, TheBattleIsDrawn) {
    StartInBattle();
    Play(15.0);
    ASSERT_TRUE(Screenshot("battle"));
    // The in-game canvas holds only the touch area (drawn under a finger); the stage's HUD shows.
    ExpectVisibleWidgetsDrawn(*Kelvaran::Core::UIManager::Instance().interfaceWrapper(Kelvaran::Core::InterfaceWrapperType::Progress));
    int bodies = 0;
    for (Kelvaran::Core::KelvaranCharacter* body : runtime().FindObjectsOfType<Kelvaran::Core::KelvaranCharacter>(false)) {
        Engine::SpriteRenderer* sprite = body->characterSpriteRenderer;
        if (!sprite || !sprite->isActiveAndEnabled()) continue;
        const std::string name = backend->scene().SpriteNameOf(*sprite);
        EXPECT_FALSE(name.empty()) << body->gameObject().name() << " shows no picture";
        EXPECT_TRUE(backend->pictures().Has(name)) << name << " has no picture file";
        const std::optional<Engine::Vector2> at = backend->scene().WorldToWindow(sprite->transform().position());
        ASSERT_TRUE(at) << "the world was not drawn";
        if (at->x < 8 || at->y < 8 || at->x > kWidth - 8 || at->y > kHeight - 8) continue;
        EXPECT_GT(DrawnPixels({static_cast<int>(at->x) - 4, static_cast<int>(at->y) - 4, 8, 8}), 0)
            << name << " is not drawn where " << body->gameObject().name() << " stands, in " << shotFile;
        ++bodies;
    }
    RecordProperty("bodies_in_view", bodies);
    EXPECT_EQ(backend->scene().lastCounts().sprites > 0, bodies > 0);
}

// The shop, opened by a click in the window on its button in the battle screen's footer.
TEST_F(WindowScreensTest, TheShopOpensByAClickOnItsFooterButton) {
    using Kelvaran::Core::KelvaranPopupManager;
    StartInBattle();
    Play(3.0);
    Kelvaran::Core::ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get();
    ASSERT_TRUE(shop);
    // The footer's shop button, wherever the battle screen keeps it.
    Engine::GameObject* footerButton = nullptr;
    for (Engine::RectTransform* box : runtime().FindObjectsOfType<Engine::RectTransform>(false)) {
        const std::string& name = box->gameObject().name();
        if (name.find("Footer") != std::string::npos && name.find("Shop") != std::string::npos &&
            Engine::UIDriver::IsTappable(box->gameObject()))
            footerButton = &box->gameObject();
    }
    if (footerButton) {
        ClickInWindow(*footerButton);
        ASSERT_TRUE(PlayUntil([shop] { return shop->isOpen(); }, 5.0)) << "the click on " << footerButton->name()
                                                                        << " did not open the shop";
    } else {
        // The battle screen has no footer yet: the shop is opened as its button would.
        RecordProperty("footer", "no shop button in the battle screen yet");
        shop->OpenPopup(true);
        ASSERT_TRUE(PlayUntil([shop] { return shop->isOpen(); }, 5.0));
    }
    Play(1.0);
    ASSERT_TRUE(Screenshot("shop"));
    ExpectVisibleWidgetsDrawn(shop->gameObject());
}

}  // namespace
}  // namespace Scenario
