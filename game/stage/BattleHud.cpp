/*
 * Creates the battle HUD's widgets under the wrappers it is given and stores them in the battle
 * manager's hud, where BattleManager later drives them by handle. Build calls one helper per area:
 * progress bar, boss bar, title and stage controls, training panel and the two toggles. Taps go
 * straight back to BattleManager methods through callbacks that hold a reference to it. Most
 * optional parts are created inactive, and the battle code shows them when the mode calls for it.
 */
#include "game/stage/BattleHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/stage/BattleManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/ui/IconButton.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
using Engine::Vector2;

// A punch of the object's scale, waiting at its start until restarted.
Engine::TweenAnimation& Punch(Engine::GameObject& object, float to, float seconds) {
    auto punch = Engine::Tweens::Scale(object.transform(), to, seconds);
    // Two yoyo loops make one trip out and one back, so a punch to 1.2 over 0.1 seconds lasts 0.2
    // seconds and ends at the original size.
    punch->SetLoops(2, Engine::LoopType::Yoyo);
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(punch);
    return anim;
}

// A bar whose fill scales in x from its left end.
Engine::Image& BarFill(Engine::GameObject& bar, Vector2 size, const Engine::Color& color) {
    // Anchor and pivot both sit at the left edge, so setting the x scale shortens the bar from the
    // right: a 700 wide fill at scale 0.25 covers the leftmost 175. With a centred pivot it would
    // shrink from both sides.
    Engine::GameObject& fill = UIFactory::Box(bar.transform(), "Fill", {0.0f, 0.5f}, size);
    Engine::RectTransform::Of(fill).pivot = Vector2{0.0f, 0.5f};
    return UIFactory::AddImage(fill, "BarFill", color, false);
}

// Builds the stage progress bar. Its buttons and markers are children of the bar, so hiding the
// bar hides them too, whatever their own state.
void BuildProgressBar(Engine::Transform& parent, BattleManager& battle) {
    BattleManager::Hud& hud = battle.hud;
    Engine::GameObject& bar = UIFactory::Box(parent, "BattleProgressBar", {0.5f, 0.845f}, {700, 60});
    hud.battleProgressBarWrapperObj = &bar;
    hud.battleProgressBackgroundImage = &UIFactory::AddImage(bar, "BarBackground", COLOR_PRESET::KELVARAN_COLOR_DARK[0], false);
    hud.battleProgressFillImage = &BarFill(bar, {700, 60}, COLOR_PRESET::KELVARAN_COLOR_DARK[2]);
    auto show = Engine::Tweens::Scale(bar.transform(), 1.0f, 0.3f);
    // Opens the bar sideways from zero width at full height. BattleManager restarts this tween
    // when the bar comes back after a fade.
    show->From(Vector2{0.0f, 1.0f});
    Engine::TweenAnimation& showAnim = bar.AddComponent<Engine::TweenAnimation>();
    showAnim.SetTween(show);
    hud.battleProgressAnimation = &showAnim;
    Engine::GameObject& percent = UIFactory::Box(bar.transform(), "PercentText", {0.5f, 0.5f}, {300, 50});
    hud.battleProgressPercentText = &UIFactory::AddText(percent, "", 32);
    hud.battleProgressPercentTextAnim = &Punch(percent, 1.2f, 0.1f);

    Engine::Button& retry = IconButton::Build(bar.transform(), "BossRetryGaugeButton", {1.0f, 0.5f}, {70, 70}, {50, 0}, "Icon_BossRetry",
                                                  [&battle] { battle.OnClickBossRetryGaugeButton(); });
    hud.battleProgressSliderButtonObj = &retry.gameObject();
    hud.battleProgressSliderButtonImage = retry.gameObject().GetComponent<Engine::Image>();
    auto pulse = Engine::Tweens::Scale(retry.transform(), 1.1f, 0.5f);
    // A loop count of -1 repeats without end; SetBattleRepeatMode plays or pauses the pulse with
    // the mode.
    pulse->SetLoops(-1, Engine::LoopType::Yoyo);
    Engine::TweenAnimation& pulseAnim = retry.gameObject().AddComponent<Engine::TweenAnimation>();
    pulseAnim.SetTween(pulse);
    hud.battleProgressSliderButtonAnim = &pulseAnim;
    Engine::Button& repeat = IconButton::Build(bar.transform(), "RepeatButton", {0.0f, 0.5f}, {70, 70}, {-50, 0}, "Icon_Repeat",
                                                   [&battle] { battle.OnClickRepeatButton(); });
    hud.battleProgressRepeatButtonObj = &repeat.gameObject();
    Engine::GameObject& tryBoss = UIFactory::Box(bar.transform(), "TryBossMarker", {1.0f, 1.0f}, {50, 50});
    UIFactory::AddImage(tryBoss, "TryBoss", Engine::Color{1, 1, 1, 1}, false);
    hud.tryBossObj = &tryBoss;
    Engine::Button& fever = IconButton::Build(bar.transform(), "FeverMarker", {0.0f, 1.0f}, {60, 60}, {}, "Icon_Fever",
                                                  [&battle] { battle.OnClickFeverFire(); });
    hud.battleProgressFeverObj = &fever.gameObject();
    // Retry, repeat and the boss marker are switched together by SetBattleRepeatMode, the fever
    // marker by EnableFeverMode.
    for (auto* object : {&retry.gameObject(), &repeat.gameObject(), &tryBoss, &fever.gameObject()}) object->SetActive(false);
}

// Builds the boss's health bar, timer and element icons. The level manager is needed as well,
// because it receives the entrance tween.
void BuildBossBar(Engine::Transform& parent, BattleManager& battle, KelvaranLevelManager& level) {
    BattleManager::Hud& hud = battle.hud;
    Engine::GameObject& boss = UIFactory::Box(parent, "BossUI", {0.5f, 0.835f}, {760, 110});
    hud.bossUIWrapperObj = &boss;
    Engine::GameObject& health = UIFactory::Box(boss.transform(), "BossHealth", {0.5f, 0.65f}, {700, 50});
    UIFactory::AddImage(health, "BarBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[1], false);
    hud.bossHealthImage = &BarFill(health, {700, 50}, COLOR_PRESET::KELVARAN_BOSS);
    Engine::GameObject& text = UIFactory::Box(health.transform(), "BossHealthText", {0.5f, 0.5f}, {400, 44});
    hud.bossHealthText = &UIFactory::AddText(text, "", 30);
    hud.bossHealthAnim = &Punch(text, 1.15f, 0.08f);
    Engine::GameObject& timer = UIFactory::Box(boss.transform(), "BossTimer", {0.5f, 0.15f}, {700, 16});
    UIFactory::AddImage(timer, "BarBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[1], false);
    // This fill is not moved by BattleManager itself: EnableBossUI passes it to BattleWatch each
    // time the boss bar is shown.
    hud.bossTimerImage = &BarFill(timer, {700, 16}, COLOR_PRESET::KELVARAN_COLOR_LIGHT[1]);
    auto entrance = Engine::Tweens::Scale(boss.transform(), 1.0f, 0.4f);
    // The whole bar starts at 1.3 times its size and shrinks into place.
    entrance->From(Vector2{1.3f, 1.3f});
    Engine::TweenAnimation& entranceAnim = boss.AddComponent<Engine::TweenAnimation>();
    entranceAnim.SetTween(entrance);
    // Assigned, not appended, so the level manager holds just this tween afterwards.
    level.bossSpawnAnims = {&entranceAnim};

    Engine::Button& icons = UIFactory::MakeButton(boss.transform(), "BossElemAttributes", {0.0f, 0.65f}, {130, 60}, {-80, 0},
                                                  "", [&battle] { battle.OnClickBossElemAttributeInfoButton(); });
    hud.bossElemAttributeWrapperObj = &icons.gameObject();
    for (int i = 0; i < BattleHud::kBossElementIconCount; ++i) {
        // The icons sit at 0.25 and 0.75, the centres of the button's two halves. The spacing is
        // made for two icons: a third would land at 1.25, outside the button.
        Engine::GameObject& icon = UIFactory::Box(icons.transform(), "Icon" + std::to_string(i), {0.25f + 0.5f * i, 0.5f}, {56, 56});
        // Appended to the list, whose positions ShowBossElemAttributes matches with the boss's
        // attributes. Build should therefore run once for a given hud, or the list would grow to
        // four.
        hud.bossElemAttributeIcons.emplace_back(&UIFactory::AddImage(icon, "", Engine::Color{1, 1, 1, 1}, false));
    }
    icons.gameObject().SetActive(false);
    boss.SetActive(false);
}

// Builds the title, the quit button, the stage-change buttons and the warning banner. Quit is kept
// as a button because its interactable state changes during a battle; the best-stage button is
// kept as an object because it is only shown or hidden.
void BuildTitleAndStageControls(Engine::Transform& parent, BattleManager& battle) {
    BattleManager::Hud& hud = battle.hud;
    Engine::GameObject& title = UIFactory::Box(parent, "BattleTitle", {0.5f, 0.878f}, {600, 60});
    hud.currentBattleTitleText = &UIFactory::AddText(title, "", 40);
    hud.quitButton = &IconButton::Build(parent, "QuitButton", {0.1f, 0.92f}, {90, 90}, {}, "Icon_Quit",
                                        [&battle] { battle.OnClickQuitButton(); });

    Engine::GameObject& adjust = UIFactory::Box(parent, "StageAdjust", {0.85f, 0.878f}, {260, 90});
    hud.stageAdjustWrapperObj = &adjust;
    IconButton::Build(adjust.transform(), "ChangeStageButton", {0.25f, 0.5f}, {110, 80}, {}, "Icon_Stages",
                      [&battle] { battle.OnClickChangeStageButton(); });
    hud.goToBestStageButtonObj = &IconButton::Build(adjust.transform(), "GoToBestStageButton", {0.75f, 0.5f}, {110, 80}, {},
                                                    "Icon_BestStage", [&battle] { battle.OnClickGoToBestStageButton(); })
                                      .gameObject();
    adjust.SetActive(false);

    Engine::Button& warning = UIFactory::MakeButton(parent, "KelvaranWarning", {0.5f, 0.8f}, {600, 70}, {}, "",
                                                    [&battle] { battle.OnClickKelvaranWarning(); });
    hud.kelvaranWarningWrapperObj = &warning.gameObject();
    // The punch sits on the banner itself and is restarted by StartBattle when the maximum stage
    // begins.
    hud.kelvaranWarningAnimation = &Punch(warning.gameObject(), 1.05f, 0.4f);
    warning.gameObject().SetActive(false);
}

// Builds the dummy counter and its two buttons, both kept as buttons so that UpdateScareCrowStatus
// can disable them at the limits. Minus removes all dummies, not one.
void BuildTrainingPanel(Engine::Transform& parent, BattleManager& battle) {
    BattleManager::Hud& hud = battle.hud;
    Engine::GameObject& info = UIFactory::Box(parent, "TrainingInfo", {0.5f, 0.8f}, {400, 70});
    hud.scareCrowCountText = &UIFactory::AddText(info, "", 36);
    hud.trainingInfoWrapperObj = &info;
    Engine::GameObject& buttons = UIFactory::Box(parent, "TrainingButtons", {0.5f, 0.3f}, {500, 110});
    hud.trainingButtonsWrapperObj = &buttons;
    hud.addScareCrowButton = &UIFactory::MakeButton(buttons.transform(), "AddScareCrowButton", {0.25f, 0.5f}, {200, 100}, {}, "+",
                                                    [&battle] { battle.OnClickOnClickAddScareCrow(); });
    hud.removeScareCrowButton = &UIFactory::MakeButton(buttons.transform(), "RemoveScareCrowButton", {0.75f, 0.5f}, {200, 100}, {},
                                                       "-", [&battle] { battle.OnClickRemoveAllScareCrow(); });
    // Counter and buttons are two separate objects, which is why StartBattle shows or hides both.
    info.SetActive(false);
    buttons.SetActive(false);
    Engine::GameObject& cheat = UIFactory::Box(parent, "CheatBossButton", {0.9f, 0.7f}, {60, 60});
    hud.cheatBossButtonObj = &cheat;
    cheat.SetActive(false);
}

// A toggle with an on face and an off face; a tap flips the choice.
void BuildToggle(Engine::Transform& parent, const std::string& name, Vector2 anchor, Engine::Handle<Engine::GameObject>& on,
                 Engine::Handle<Engine::GameObject>& off, std::function<void()> onClick) {
    // The button has no label of its own; its look comes from two stretched faces of which one is
    // active at a time. The on and off parameters are outputs that receive the faces.
    Engine::Button& button = UIFactory::MakeButton(parent, name, anchor, {110, 110}, {}, "", std::move(onClick));
    Engine::GameObject& onFace = UIFactory::Stretched(button.transform(), "Enabled");
    UIFactory::AddImage(onFace, name + "On", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& offFace = UIFactory::Stretched(button.transform(), "Disabled");
    UIFactory::AddImage(offFace, name + "Off", Engine::Color{1, 1, 1, 1}, false);
    on = &onFace;
    off = &offFace;
    // Starts on the off face, and a tap does not swap the faces here: the callback's method in
    // BattleManager does.
    onFace.SetActive(false);
}

}  // namespace

// The callbacks keep a reference to battle, so it must outlive the widgets. The toggles read the
// current flag when tapped, not when built, so each tap asks for the opposite of the state at that
// moment.
void BattleHud::Build(Engine::Transform& progress, Engine::Transform& autoMove, Engine::Transform& autoSkill,
                      BattleManager& battle, KelvaranLevelManager& level) {
    BuildProgressBar(progress, battle);
    BuildBossBar(progress, battle, level);
    BuildTitleAndStageControls(progress, battle);
    BuildTrainingPanel(progress, battle);
    // Side by side above the dungeon's button: each toggle takes its own taps.
    BuildToggle(autoMove, "AutoMoveButton", {0.05f, 0.335f}, battle.hud.autoMoveEnabledObj, battle.hud.autoMoveDisabledObj,
                [&battle] { battle.EnableAutoMove(!battle.isAutoMoveOn); });
    BuildToggle(autoSkill, "AutoSkillButton", {0.165f, 0.335f}, battle.hud.autoSkillEnabledObj, battle.hud.autoSkillDisabledObj,
                [&battle] { battle.EnableAutoSkill(!battle.isAutoSkillOn); });
}

}  // namespace Kelvaran::Core
