/*
 * Checks the small animated widgets: hero and wing figures, floating combat texts, the popup title
 * and a few visual effects. Each test builds its widget in the fixture's scene, changes its state,
 * runs a counted number of frames and compares sprites, colours, scales or sizes with values
 * worked out beforehand. A frame lasts a sixtieth of a second here, so the frame counts stand for
 * exact times. Some settings are static and outlive a test, which is why they are put back after
 * use.
 */
#include "UITestScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "game/common/GameConfiguration.h"
#include "game/tools/WFSimpleObjectPooler.h"
#include "game/combat/PoolingManager.h"
#include "game/combat/PopupText.h"
#include "game/ui/PopupTitle.h"
#include "game/ui/UICharacter.h"
#include "game/ui/EffectRotatingLines.h"
#include "game/ui/SimpleAlphaAnimation.h"
#include "game/ui/UpgradeFrameEffect.h"

namespace UITest {
namespace {

class WidgetFigureTest : public UIScene {};

// Wings 3 and 23 keep the ordinary set even when the flat one is asked for; wing 5 follows the
// flag either way.
TEST_F(WidgetFigureTest, WingsUseTheFlatRunExceptWingsThreeAndTwentyThree) {
    UICharacter& figure = UICharacter::Build(popupCanvas->transform(), "Figure");
    struct Case {
        int wing;
        bool flat;
        const char* set;
    } cases[] = {{3, true, "WING_Main_UI"}, {23, true, "WING_Main_UI"}, {5, true, "WING_MainFlat_UI"},
                 {5, false, "WING_Main_UI"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wing);
        figure.SetWing(c.wing, c.flat);
        EXPECT_EQ(figure.wingAnimator->controller()->name(), c.set);
        EXPECT_TRUE(figure.wingObj->activeSelf());
    }
    // The last case left wing 5 on; its number is padded to three digits in the asset name.
    EXPECT_EQ(figure.wingSpriteLibrary->spriteLibraryAsset()->name(), "WING_005");
    // Wing 0 means no wing: the object is switched off.
    figure.SetWing(0, true);
    EXPECT_FALSE(figure.wingObj->activeSelf());
}

TEST_F(WidgetFigureTest, AFigureShowsItsHeroAndWingInTheRequestedPoseAndMoves) {
    // The figure asks this static hook for facts about a hero. Hero 7 gets 7 * 0.1 = 0.7 and true.
    UICharacter::heroFigureFacts = [](int hero) { return UICharacter::HeroFigureFacts{hero * 0.1f, hero == 7}; };
    UICharacter& figure = UICharacter::Build(popupCanvas->transform(), "Figure");
    figure.SetCharacterGeneral(7, 5, false);
    EXPECT_TRUE(figure.heroObj->activeSelf());
    EXPECT_TRUE(figure.wingObj->activeSelf());
    EXPECT_EQ(figure.heroSpriteLibrary->spriteLibraryAsset()->name(), "CHAMP_007");
    EXPECT_EQ(figure.heroAnimator->controller()->name(), UICharacter::kHeroAnimationSet);
    EXPECT_EQ(figure.wingAnimator->controller()->name(), "WING_MainFlat_UI");
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(*figure.wingObj).anchoredPosition.y, 14.0f);
    EXPECT_EQ(figure.heroImage->spriteName, "CHAMP_007/Idle/Cut_0");
    // The pose changes within the call: both animators and both sprites are checked before a frame
    // is run.
    figure.SetRunState(true);
    EXPECT_TRUE(figure.heroAnimator->GetBool("Run"));
    EXPECT_TRUE(figure.wingAnimator->GetBool("Run"));
    EXPECT_EQ(figure.heroImage->spriteName, "CHAMP_007/Run/Cut_0");
    EXPECT_EQ(figure.wingImage->spriteName, "WING_005/Run/Cut_0");
    runtime.RunFrame();  // the animation has not moved on yet: the pose's first frame stays
    EXPECT_EQ(figure.heroImage->spriteName, "CHAMP_007/Run/Cut_0");

    // The run loops over a second in two frames, hero and wing alike.
    runtime.RunFrames(40);
    EXPECT_EQ(figure.heroImage->spriteName, "CHAMP_007/Run/Cut_1");
    EXPECT_EQ(figure.wingImage->spriteName, "WING_005/Run/Cut_1");
    // 71 frames are about 1.18 s; the loop has wrapped to 0.18 s and is back at the first picture.
    runtime.RunFrames(30);
    EXPECT_EQ(figure.heroImage->spriteName, "CHAMP_007/Run/Cut_0");

    // Hidden and shown again, as by a screen closed and reopened, the figure still runs.
    figure.gameObject().SetActive(false);
    figure.gameObject().SetActive(true);
    // The run flag has to survive the deactivation, or the reopened figure would stand idle.
    EXPECT_TRUE(figure.heroAnimator->GetBool("Run"));
    runtime.RunFrames(30);
    EXPECT_EQ(figure.heroImage->spriteName, "CHAMP_007/Run/Cut_1");
    figure.SetColor(Engine::Color(0.25f, 0.25f, 0.25f, 1.0f));
    EXPECT_EQ(figure.wingImage->color, Engine::Color(0.25f, 0.25f, 0.25f, 1.0f));
    // Without a hero the wing is hidden too, although wing 5 is asked for.
    figure.SetCharacterGeneral(0, 5, true);
    EXPECT_FALSE(figure.heroObj->activeSelf());
    EXPECT_FALSE(figure.wingObj->activeSelf());
    // The hook is static and would otherwise still answer in later tests.
    UICharacter::heroFigureFacts = nullptr;
}

TEST_F(WidgetFigureTest, FloatingTextsComeInTurnAndRiseFadeAndReturn) {
    Wrenfold::Tools::WFSimpleObjectPooler::Settings poolSettings;
    poolSettings.objectToPool = Engine::Prefab{"PopupText", [](Engine::GameObject& o) { PopupText::BuildPooledText(o); }};
    // Two texts for three requests, so that the third has to take one that is still in use.
    poolSettings.poolSize = 2;
    // Pooled objects stay active even when free, so a text is judged by isInUse and its alpha, not
    // by its active state.
    poolSettings.isActivatedObjects = true;
    auto& pool = runtime.activeScene().CreateGameObject("PopupTextPool").AddComponent<Wrenfold::Tools::WFSimpleObjectPooler>(poolSettings);
    // PopupText::Create is given no pool and draws from this one, so it must be set before the
    // first call.
    PoolingManager::Instance().popupTextPooler = &pool;
    Engine::GameObject& a = runtime.activeScene().CreateGameObject("enemyA");
    Engine::GameObject& b = runtime.activeScene().CreateGameObject("enemyB");
    b.transform().localPosition = {10, 0};

    PopupText::Create(a.transform(), PopupTextType::EnemyDamage, "12", 1.0f, 0.5f, 5.0f, 0.0f, 2.0f);
    PopupText::Create(a.transform(), PopupTextType::Clear, "CLEAR", 1.0f, 0.5f, 5.0f, 0.0f, 2.0f);
    PopupText::Create(b.transform(), PopupTextType::Heal, "+5", 1.0f, 0.5f, 5.0f, 0.0f, 2.0f);  // reuses the oldest
    PopupText* first = pool.pooledObjects()[0]->GetComponent<PopupText>();
    PopupText* second = pool.pooledObjects()[1]->GetComponent<PopupText>();
    // The first text was showing "12" over the other enemy. Target, text, size and colour must all
    // come from the new request, with nothing left of the old one.
    EXPECT_EQ(first->target(), &b.transform());
    Engine::Text* firstText = first->gameObject().GetComponent<Engine::Text>();
    EXPECT_EQ(firstText->text, "+5");
    EXPECT_FLOAT_EQ(firstText->fontSize, first->healFontSize);
    EXPECT_EQ(firstText->color, COLOR_PRESET::GetColorWithAlpha(COLOR_PRESET::GetColorByPopupTextType(PopupTextType::Heal), 1.0f));
    // The Clear type uses the larger size, unlike Heal.
    EXPECT_FLOAT_EQ(second->gameObject().GetComponent<Engine::Text>()->fontSize, second->largeInfoFontSize);

    runtime.RunFrames(10);
    EXPECT_GT(first->transform().position().y, 1.0f);  // rising on its own
    EXPECT_FLOAT_EQ(first->transform().position().x, 10.0f);  // following its target sideways
    // Moves the target while the text is in the air; the text takes over its x on the next frame.
    b.transform().localPosition = {20, 0};
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(first->transform().position().x, 20.0f);
    // Together with the 11 frames before, that is 51 frames or 0.85 s, past the 0.7 s the text
    // needs to wait and fade.
    runtime.RunFrames(40);  // 0.5 s to wait, 0.2 s to fade at 5 a second
    EXPECT_FALSE(first->isInUse());
    EXPECT_FLOAT_EQ(firstText->color.a, 0.0f);
    EXPECT_TRUE(first->gameObject().activeSelf());  // invisible until handed out again

    Kelvaran::GameConfiguration::popupTextEnabled = false;
    // With the switch off no text is handed out. The second one had the same timing as the first
    // and is free by now.
    PopupText::Create(a.transform(), PopupTextType::Info, "off", 1.0f, 0.5f, 5.0f, 0.0f, 2.0f);
    EXPECT_FALSE(second->isInUse());
    Kelvaran::GameConfiguration::popupTextEnabled = true;

    // Clearing the pool sends every text back at once.
    PopupText::Create(a.transform(), PopupTextType::Info, "again", 1.0f, 0.5f, 5.0f, 0.0f, 2.0f);
    ASSERT_TRUE(second->isInUse());
    PoolingManager::Instance().ClearPopupTextPooler();
    EXPECT_FALSE(second->isInUse());
    EXPECT_FLOAT_EQ(second->gameObject().GetComponent<Engine::Text>()->color.a, 0.0f);
}

TEST_F(WidgetFigureTest, PopupTitleRefitsItsFrames) {
    Engine::GameObject& frame = Engine::UIFactory::Box(popupCanvas->transform(), "TitleFrame", {0.5f, 0.5f}, {10, 60});
    Engine::GameObject& label = Engine::UIFactory::Box(frame.transform(), "Title", {0, 1}, {10, 60});
    PopupTitle& title = frame.AddComponent<PopupTitle>();
    title.titleText = &Engine::UIFactory::AddText(label, "", 40);
    Engine::ContentSizeFitter& labelFit = label.AddComponent<Engine::ContentSizeFitter>();
    labelFit.horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    Engine::ContentSizeFitter& frameFit = frame.AddComponent<Engine::ContentSizeFitter>();
    frameFit.horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    Engine::LayoutGroup& row = frame.AddComponent<Engine::LayoutGroup>();
    row.axis = Engine::LayoutGroup::Axis::Horizontal;
    row.padding.left = row.padding.right = 30;
    // The label comes before its frame, because the frame's preferred width is made of the
    // label's.
    title.layoutFitters = {&labelFit, &frameFit};
    // The boxes are refitted inside the call; no frame is run before the widths are read.
    title.SetTitle("Shop");
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(label).rect().width, 80.0f);
    // The label's 80 plus 30 of padding on each side.
    EXPECT_FLOAT_EQ(Engine::RectTransform::Of(frame).rect().width, 140.0f);
}

TEST_F(WidgetFigureTest, EffectsTintReplayAndFollowTheirCurve) {
    EffectRotatingLines& lines = EffectRotatingLines::Build(popupCanvas->transform(), "Lines");
    lines.ShowEffect(COLOR_PRESET::HERO_EFFECT_ROTATING_COLOR);
    for (auto& line : lines.lineImages) EXPECT_EQ(line->color, COLOR_PRESET::HERO_EFFECT_ROTATING_COLOR);
    // The effect starts at half size and has grown to full size 20 frames later.
    EXPECT_EQ(lines.transform().localScale, (Engine::Vector2{0.5f, 0.5f}));
    runtime.RunFrames(20);
    EXPECT_EQ(lines.transform().localScale, Engine::Vector2::One());

    UpgradeFrameEffect& frame = UpgradeFrameEffect::Build(popupCanvas->transform(), "Frame");
    // The frame flashes up fully opaque at once and has faded out after 24 frames, which is 0.4 s.
    frame.PlayFrameAnim();
    EXPECT_FLOAT_EQ(frame.frameAnimImage->color.a, 1.0f);
    runtime.RunFrames(24);
    EXPECT_FLOAT_EQ(frame.frameAnimImage->color.a, 0.0f);

    Engine::GameObject& glow = runtime.activeScene().CreateGameObject("Glow");
    Engine::SpriteRenderer& image = glow.AddComponent<Engine::SpriteRenderer>();
    image.color = Engine::Color(1, 0, 0, 1);
    SimpleAlphaAnimation& pulse = glow.AddComponent<SimpleAlphaAnimation>();
    // Alpha over one period: from 0 up to 1 in the middle and back to 0.
    pulse.animCurve = Engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    pulse.period = 2.0f;
    // 30 frames are 0.5 s, or 0.25 of the 2 s period. That is half way to the key at 0.5, so alpha
    // is 0.5.
    runtime.RunFrames(30);  // a quarter of the period: half way up
    EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
    // Only alpha follows the curve; the image keeps its own red.
    EXPECT_FLOAT_EQ(image.color.r, 1.0f);
    runtime.RunFrames(120);  // one more period later: the same
    EXPECT_NEAR(image.color.a, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace UITest
