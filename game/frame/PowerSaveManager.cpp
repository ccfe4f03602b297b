/*
 * Covers a running stage battle with a plain black screen that shows a clock, the battery and what
 * was earned, while the cameras draw almost nothing and the sounds are muted. Build makes the
 * screen hidden and wires its buttons; PowerSaveOn checks its conditions, zeroes the counters,
 * narrows the camera masks and starts two routines, one for the clock and one for the dimming.
 * PowerSaveOff restores the masks saved by Initialization, so these must be taken while the mode
 * is off. Both routines are kept by id, with 0 for none, and are restarted by stopping the old one
 * first.
 */
#include "game/frame/PowerSaveManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/GameConfiguration.h"
#include "game/common/KstCalendar.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "platform/DeviceBattery.h"

namespace Kelvaran::Core {

namespace {
void SetText(const Engine::Handle<Engine::Text>& text, std::string value) {
    if (Engine::Text* t = text.Get()) t->text = std::move(value);
}
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}
// A layer belongs to a single object, so the whole tree is walked. A child left on another layer
// would vanish in the mode, when the UI camera draws just the power-save layer.
void SetLayerOfTree(Engine::GameObject& object, int32_t layer) {
    object.setLayer(layer);
    for (Engine::Transform* child : object.transform().children()) SetLayerOfTree(child->gameObject(), layer);
}
}  // namespace

// ---- creation ----

void PowerSaveManager::OnCreate() {
    WFSingleton<PowerSaveManager>::OnCreate();
    Initialization();
}

// Remembers what the cameras normally draw. It overwrites the saved masks with the current ones,
// so running it during the mode would save the narrowed masks as the originals.
void PowerSaveManager::Initialization() {
    // One bit per layer: layer 5 gives 32. The remainder keeps the shift below the 32 bits of the
    // mask, as a wider shift is undefined in C++.
    _powerSaveLayerMask = 1u << (static_cast<uint32_t>(powerSaveLayer) % 32u);
    if (const Engine::Camera* camera = mainCamera.Get()) _mainCameraOriginalCullingMask = camera->cullingMask;
    if (const Engine::Camera* camera = uiDrawingCamera.Get()) _uiCameraOriginalCullingMask = camera->cullingMask;
}

// Saves the masks again, because creation may have run before these cameras were known. Call it
// while the mode is off.
void PowerSaveManager::SetCameras(Engine::Camera& battleCamera, Engine::Camera& uiCameraComponent) {
    mainCamera = &battleCamera;
    uiDrawingCamera = &uiCameraComponent;
    Initialization();
}

void PowerSaveManager::Start() { ConnectUIManager(UIManager::Instance()); }

void PowerSaveManager::ConnectUIManager(UIManager& ui) {
    // The UI manager may outlive this manager: its questions then answer "off".
    Engine::Handle<PowerSaveManager> self(this);
    // The handle is tested before the flag is read, so a destroyed manager is not touched.
    ui.services.isPowerSaving = [self] { return self && self->isPowerSaving; };
    ui.services.isAutoPowerSave = [self] { return self && self->isAutoPowerSave; };
    ui.services.powerSaveOn = [self] {
        if (PowerSaveManager* manager = self.Get()) manager->PowerSaveOn();
    };
}

// ---- the automatic start ----

void PowerSaveManager::OnClickEnableAutoPowerSave() {
    SetAutoPowerSave(true);
    ShowAutoPowerSaveMark();
}

void PowerSaveManager::OnClickDisableAutoPowerSave() {
    SetAutoPowerSave(false);
    ShowAutoPowerSaveMark();
}

// Keeps three copies in step: the member, the shared configuration value and the stored setting.
// Without a store the first two still change, so the choice holds while the app runs.
void PowerSaveManager::SetAutoPowerSave(bool value) {
    isAutoPowerSave = value;
    Kelvaran::GameConfiguration::autoPowerSave = value;
    if (!settingsStore) {
        KelvaranTools::LogWarning("PowerSaveManager: no settings store, \"AutoPowerSave\" is not stored");
        return;
    }
    settingsStore->SetInt(Kelvaran::GameConfiguration::KEY_AUTO_POWER_SAVE, value ? 1 : 0);
}

// Shows one of the two buttons, which lie on the same spot: index 0 while the automatic start is
// on, index 1 while it is off.
void PowerSaveManager::ShowAutoPowerSaveMark() {
    SetActive(autoPowerSaveButtonObjs[0], isAutoPowerSave);
    SetActive(autoPowerSaveButtonObjs[1], !isAutoPowerSave);
}

// ---- counters ----

void PowerSaveManager::AddEarnedGold(const mpz_class& amount) { earnedGold += amount; }

// Just counts; the text follows at the clock routine's next pass through ShowEarnings. Gold works
// the same way.
void PowerSaveManager::AddEarnedLoots(int32_t amount) { earnedLoots += amount; }

// Unlike the earnings, the stage texts are redrawn at once, since the clock routine does not touch
// them.
void PowerSaveManager::AddStageCleared() {
    ++stageCleared;
    SetText(clearedStageText, std::to_string(stageCleared));
    ShowBestStage();
}

void PowerSaveManager::ShowBestStage() {
    SetText(currentStageText, std::to_string(services.bestStage ? services.bestStage() : 0));
}

// Loots are wrapped into a big integer so that both amounts get the same shortened form.
void PowerSaveManager::ShowEarnings() {
    SetText(goldRewardText, KelvaranTools::GetCompressedStr(earnedGold));
    SetText(lootsRewardText, KelvaranTools::GetCompressedStr(mpz_class(earnedLoots)));
}

// ---- the mode ----

bool PowerSaveManager::IsStageBattle() {
    // Asked before a manager exists, the answer is false; an unset service also counts as no stage
    // battle.
    if (!HasInstance()) return false;
    const PowerSaveServices& services = Instance().services;
    return services.isStageBattle && services.isStageBattle();
}

// Any failed condition returns before anything has changed. An unset tutorial count is taken as 0
// and an unset popup query as closed.
void PowerSaveManager::PowerSaveOn() {
    if (!IsStageBattle()) return;
    const int32_t tutorials = services.basicTutorialCount ? services.basicTutorialCount() : 0;
    if (tutorials < Kelvaran::CORE_CONFIG::POWER_SAVE_OPEN_TUTORIAL) return;
    if (services.isSummonPopupOpen && services.isSummonPopupOpen()) return;

    // Goes through the click handlers with the present value: the setting stays the same, is
    // stored again, and the matching button is shown.
    if (isAutoPowerSave)
        OnClickEnableAutoPowerSave();
    else
        OnClickDisableAutoPowerSave();

    labels.Refresh();
    ShowBestStage();
    // The counters cover one stay in the mode, so they restart at each entry, before ShowEarnings
    // draws them.
    stageCleared = 0;
    SetText(clearedStageText, "0");
    earnedGold = 0;
    earnedLoots = 0;
    ShowEarnings();

    // The battle camera keeps running but draws no layer; the UI camera keeps the power-save layer
    // alone, which is why Build puts its whole canvas there.
    if (Engine::Camera* camera = mainCamera.Get()) camera->cullingMask = CULL_NOTHING;
    if (Engine::Camera* camera = uiDrawingCamera.Get()) camera->cullingMask = _powerSaveLayerMask;

    startedTime = Engine::Time::time();
    // Set before the clock routine starts, because that routine measures the elapsed time from it.
    _startedTicks = Engine::Time::gameTicks();
    StartPowerSaveTimeRoutine();

    isPowerSaving = true;
    // PowerSaveOff leaves the dimmer as it was, so a dark one from the previous stay is cleared
    // before the screen appears.
    Activate();
    SetActive(powerSaveObj, true);
    StartDimmingRoutine();

    KelvaranAudioManager::Instance().MuteAllSounds(SoundMuteReason::PowerSave);

    if (UICharacter* figure = uiCharacter.Get()) {
        const std::vector<int32_t> wings = services.equippedWings ? services.equippedWings() : std::vector<int32_t>{};
        const int32_t leader = services.leader ? services.leader() : 0;
        // The figure wears the first equipped wings, or 0 when there are none; a missing leader
        // service gives 0 too.
        figure->SetCharacterGeneral(leader, wings.empty() ? 0 : wings[0], true);
    }
}

void PowerSaveManager::PowerSaveOff() {
    if (Engine::Camera* camera = mainCamera.Get()) camera->cullingMask = _mainCameraOriginalCullingMask;
    if (Engine::Camera* camera = uiDrawingCamera.Get()) camera->cullingMask = _uiCameraOriginalCullingMask;
    isPowerSaving = false;
    StopDimmingRoutine();
    SetActive(powerSaveObj, false);
    // The reason has to match the one given in PowerSaveOn.
    KelvaranAudioManager::Instance().UnmuteAllSounds(SoundMuteReason::PowerSave);
}

// The flag is asked first because the dimmer can stay active after the mode ends. Dimmed is
// answered from the start of the fade, not just at full darkness.
PowerSaveState PowerSaveManager::state() const {
    if (!isPowerSaving) return PowerSaveState::Off;
    const Engine::Image* dimmer = dimmingImage.Get();
    return dimmer && dimmer->gameObject().activeSelf() ? PowerSaveState::Dimmed : PowerSaveState::On;
}

// ---- dimming ----

void PowerSaveManager::OnClickDimming() {
    // A touch removes the darkness and starts the full waiting time over.
    Activate();
    StartDimmingRoutine();
}

void PowerSaveManager::Activate() {
    if (Engine::Image* dimmer = dimmingImage.Get()) {
        dimmer->setAlpha(0.0f);
        dimmer->gameObject().SetActive(false);
    }
}

// Stopping the old routine first keeps two fades from raising the same alpha together.
void PowerSaveManager::StartDimmingRoutine() {
    StopDimmingRoutine();
    _dimmingRoutine = StartRoutine(DimmingRoutine());
}

void PowerSaveManager::StopDimmingRoutine() {
    if (_dimmingRoutine) StopRoutine(_dimmingRoutine);
    _dimmingRoutine = 0;
}

// Waits, switches the dimmer on fully transparent, then darkens it frame by frame up to the limit
// and ends.
Engine::Routine PowerSaveManager::DimmingRoutine() {
    co_await Engine::WaitForSecondsRealtime(DIMMING_DELAY);
    Engine::Image* dimmer = dimmingImage.Get();
    if (!dimmer) co_return;
    dimmer->setAlpha(0.0f);
    dimmer->gameObject().SetActive(true);
    // The fade follows real time, like the wait before it, so it also darkens while the game is paused.
    while (true) {
        co_await Engine::EndOfFrame();
        // Fetched again after each wait, since the image may have gone in the meantime.
        dimmer = dimmingImage.Get();
        if (!dimmer) co_return;
        // Alpha grows by 1 per real second: a frame of 0.02 s takes 0.30 to 0.32. The cap makes
        // the last step land exactly on the limit, which ends the loop.
        const float alpha = std::min(dimmer->alpha() + Engine::Time::unscaledDeltaTime(), MAX_DIMMING_ALPHA);
        dimmer->setAlpha(alpha);
        if (alpha >= MAX_DIMMING_ALPHA) break;
    }
    // A finished routine gives up its id, so a later stop does not use a stale one.
    _dimmingRoutine = 0;
}

// ---- clock and battery ----

std::string PowerSaveManager::FormatElapsed(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 seconds give "01:02:05". Hours do not wrap into days: 360000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void PowerSaveManager::StartPowerSaveTimeRoutine() {
    StopPowerSaveTimeRoutine();
    _timeRoutine = StartRoutine(PowerSaveTimeRoutine());
}

void PowerSaveManager::StopPowerSaveTimeRoutine() {
    if (_timeRoutine) StopRoutine(_timeRoutine);
    _timeRoutine = 0;
}

// Redraws the times and earnings in an endless loop, so it ends only when stopped from outside.
Engine::Routine PowerSaveManager::PowerSaveTimeRoutine() {
    _prevBatteryLevelInt = -1;  // the first pass redraws the battery
    while (true) {
        // Whole ticks, so that a second boundary is never missed by rounding.
        const int64_t elapsed = (Engine::Time::gameTicks() - _startedTicks) / Engine::kTicksPerSecond;
        SetText(powerSaveTimeText, FormatElapsed(elapsed));
        const DateTime now = KstCalendar::NowDeviceLocal();
        SetText(currentLocalTimeYMD, DateTimeText::FormatDate(now));
        SetText(currentLocalTimeHMS, DateTimeText::FormatHourMinute(now));
        // 0 is a multiple too, so the first pass fills in the battery without waiting.
        if (elapsed % BATTERY_CHECK_SECONDS == 0) UpdateBatteryChargingStatus();
        ShowEarnings();
        co_await Engine::WaitForSecondsRealtime(CLOCK_STEP);
    }
}

void PowerSaveManager::UpdateBatteryChargingStatus() {
    const float level = Platform::DeviceBattery::Level();
    // The fraction is cut off, not rounded: a level of 0.579 shows as 57.
    const auto percentage = static_cast<int32_t>(level * 100.0f);
    SetText(currentBatteryAmountText, KelvaranTools::GetLocalizedString("General", "PERCENT_N", percentage));
    // The bar is rescaled when the whole percentage changes; the text and the charging mark are
    // set at each check.
    if (percentage != _prevBatteryLevelInt) {
        if (Engine::Image* fill = currentBatteryFillImage.Get()) fill->transform().localScale.x = level;
        _prevBatteryLevelInt = percentage;
    }
    SetActive(isBatteryChargingObj, Platform::DeviceBattery::IsCharging());
}

// ---- building ----

PowerSaveManager& PowerSaveManager::Build(Engine::Scene& scene) {
    using Engine::UIFactory;
    using Engine::Vector2;
    Engine::GameObject& root = scene.CreateGameObject("PowerSaveManager");
    root.SetActive(false);  // the creation step sees the finished screen
    PowerSaveManager& manager = root.AddComponent<PowerSaveManager>();

    // Over the battle and the HUD, under the fades and toasts.
    Engine::GameObject& canvasObj = scene.CreateGameObject("PowerSaveCanvas", &root.transform());
    Engine::RectTransform& canvasRect = Engine::RectTransform::Of(canvasObj);
    // A fixed area of 1080 by 1920 units; the anchors further down are fractions of it.
    canvasRect.anchorMin = canvasRect.anchorMax = canvasRect.pivot = Vector2{0, 0};
    canvasRect.sizeDelta = Vector2{1080, 1920};
    Engine::Canvas& canvas = canvasObj.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = 90;
    canvas.overrideSorting = true;

    Engine::GameObject& screen = UIFactory::Stretched(canvasObj.transform(), "PowerSave");
    UIFactory::AddImage(screen, "PowerSaveBackground", Engine::Color{0, 0, 0, 1});
    screen.AddComponent<Engine::Button>().onClick.AddListener([&manager] { manager.OnClickDimming(); });
    // The mode switches this screen on and off, while the canvas above it stays active.
    manager.powerSaveObj = &screen;
    Engine::Transform& parent = screen.transform();

    auto text = [&](const char* name, Vector2 anchor, Vector2 size, float fontSize) -> Engine::Text& {
        return UIFactory::AddText(UIFactory::Box(parent, name, anchor, size), "", fontSize);
    };
    manager.currentLocalTimeYMD = &text("CurrentLocalTimeYMD", {0.5f, 0.9f}, {600, 60}, 40);
    manager.currentLocalTimeHMS = &text("CurrentLocalTimeHMS", {0.5f, 0.84f}, {600, 120}, 100);

    Engine::GameObject& battery = UIFactory::Box(parent, "Battery", {0.5f, 0.76f}, {200, 70});
    UIFactory::AddImage(battery, "BatteryFrame", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& fill = UIFactory::Box(battery.transform(), "Fill", {0, 0.5f}, {180, 50}, {10, 0});
    // With the pivot on the left edge, scaling x shortens the bar from the right: level 0.5 leaves
    // 90 of its 180 units.
    Engine::RectTransform::Of(fill).pivot = Vector2{0, 0.5f};
    manager.currentBatteryFillImage = &UIFactory::AddImage(fill, "BatteryFill", Engine::Color{1, 1, 1, 1}, false);
    Engine::GameObject& charging = UIFactory::Box(battery.transform(), "Charging", {1, 0.5f}, {50, 50}, {50, 0});
    UIFactory::AddImage(charging, "BatteryCharging", Engine::Color{1, 1, 1, 1}, false);
    charging.SetActive(false);
    manager.isBatteryChargingObj = &charging;
    manager.currentBatteryAmountText = &text("BatteryAmount", {0.5f, 0.71f}, {200, 50}, 32);

    manager.uiCharacter = &UICharacter::Build(parent, "UICharacter");
    // In the middle of the room between the battery and the counters.
    Engine::RectTransform& hero = Engine::RectTransform::Of(manager.uiCharacter->gameObject());
    hero.anchorMin = hero.anchorMax = Vector2{0.5f, 0.56f};
    // Each counter on a line with its name at the left; a name a language words longer is set smaller.
    auto counter = [&](const char* name, const char* key, float y) -> Engine::Handle<Engine::Text> {
        Engine::GameObject& line = UIFactory::Box(parent, name, {0.5f, y}, {920, 60});
        Engine::Text& label = UIFactory::AddText(UIFactory::Box(line.transform(), "Label", {0.0f, 0.5f}, {540, 60}), "", 36,
                                                 Engine::TextAlignment::Left);
        label.autoSizing = true;
        // The name is registered with its text key, while the value's text goes back to the
        // caller, who fills it in during the mode.
        manager.labels.Add(label, key);
        return &UIFactory::AddText(UIFactory::Box(line.transform(), "Value", {1.0f, 0.5f}, {340, 60}), "", 40,
                                   Engine::TextAlignment::Right);
    };
    manager.currentStageText = counter("CurrentStage", "CURRENT_STAGE", 0.4f);
    manager.clearedStageText = counter("ClearedStage", "POWER_SAVE_CLEARED", 0.35f);
    manager.powerSaveTimeText = counter("PowerSaveTime", "POWER_SAVE_TIME", 0.3f);
    manager.goldRewardText = counter("GoldReward", "POWER_SAVE_GOLD", 0.25f);
    manager.lootsRewardText = counter("LootsReward", "POWER_SAVE_LOOTS", 0.2f);

    // Wide enough for the longest language's words at the size of the counters above.
    constexpr Engine::Vector2 kButtonSize{560, 90};
    // Each of these buttons names the present state and switches to the other, so the "on" button
    // disables.
    Engine::Button& autoOn = UIFactory::MakeButton(parent, "AutoPowerSaveOn", {0.5f, 0.12f}, kButtonSize, {}, "",
                                                   [&manager] { manager.OnClickDisableAutoPowerSave(); });
    Engine::Button& autoOff = UIFactory::MakeButton(parent, "AutoPowerSaveOff", {0.5f, 0.12f}, kButtonSize, {}, "",
                                                    [&manager] { manager.OnClickEnableAutoPowerSave(); });
    // The order matters: ShowAutoPowerSaveMark takes index 0 as the "on" button.
    manager.autoPowerSaveButtonObjs = {&autoOn.gameObject(), &autoOff.gameObject()};
    Engine::Button& leave = UIFactory::MakeButton(parent, "PowerSaveOffButton", {0.5f, 0.05f}, kButtonSize, {}, "",
                                                  [&manager] { manager.PowerSaveOff(); });
    manager.labels.AddButtonLabel(autoOn, "POWER_SAVE_AUTO_ON");
    manager.labels.AddButtonLabel(autoOff, "POWER_SAVE_AUTO_OFF");
    manager.labels.AddButtonLabel(leave, "POWER_SAVE_LEAVE");

    // Above everything on the screen: a touch on the dimmer undims it too.
    Engine::GameObject& dimming = UIFactory::Stretched(parent, "Dimming");
    Engine::Image& dimmer = UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 0});
    dimming.AddComponent<Engine::Button>().onClick.AddListener([&manager] { manager.OnClickDimming(); });
    // Inactive until the wait is over, so the buttons beneath can be touched.
    dimming.SetActive(false);
    manager.dimmingImage = &dimmer;

    // Comes after the last widget is built, as the walk reaches just the children that exist by
    // now.
    SetLayerOfTree(canvasObj, manager.powerSaveLayer);
    // Hidden before the root is activated, so the manager starts with the mode off.
    screen.SetActive(false);
    root.SetActive(true);
    return manager;
}

}  // namespace Kelvaran::Core
