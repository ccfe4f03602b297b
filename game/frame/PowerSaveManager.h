#pragma once

#include <gmpxx.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/PowerSaveServices.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/LocalizedLabelSet.h"
#include "game/ui/UICharacter.h"

namespace Engine {
class Camera;
class SettingsStore;
}

namespace Kelvaran::Core {

class UIManager;

// The three states of the power-save screen.
enum class PowerSaveState { Off, On, Dimmed };

// Power-save mode: a plain screen over the running battle with the clock, the battery, the stages
// cleared and the earnings since it started and the party leader; the battle cameras stop drawing
// the field, every sound is muted and, after 5 seconds of real time without a touch, the screen dims
// to 90 % black. The battle itself runs on unchanged.

class PowerSaveManager : public Wrenfold::Tools::WFSingleton<PowerSaveManager> {
public:
    static constexpr double DIMMING_DELAY = 5.0;  // real seconds without a touch
    static constexpr float MAX_DIMMING_ALPHA = 0.9f;
    static constexpr double CLOCK_STEP = 1.0;  // real seconds between clock passes
    static constexpr int64_t BATTERY_CHECK_SECONDS = 5;
    static constexpr uint32_t CULL_NOTHING = 0;
    static constexpr uint32_t CULL_EVERYTHING = ~0u;
    // The scene layer of the power-save screen ("PowerSave"), until layers are looked up by name.
    static constexpr int32_t DEFAULT_POWER_SAVE_LAYER = 8;

    // Where "AutoPowerSave" is kept (the device's settings store).
    Engine::SettingsStore* settingsStore = nullptr;
    PowerSaveServices services;

    // State.
    bool isPowerSaving = false;
    bool isAutoPowerSave = true;
    int32_t stageCleared = 0;
    mpz_class earnedGold;
    int32_t earnedLoots = 0;
    double startedTime = 0.0;  // game time

    // Scene parts, made by Build.
    Engine::Handle<Engine::GameObject> powerSaveObj;
    Engine::Handle<Engine::Image> dimmingImage;
    Engine::Handle<Engine::Text> currentBatteryAmountText;
    Engine::Handle<Engine::GameObject> isBatteryChargingObj;
    Engine::Handle<Engine::Image> currentBatteryFillImage;
    Engine::Handle<Engine::Text> currentLocalTimeYMD;
    Engine::Handle<Engine::Text> currentLocalTimeHMS;
    Engine::Handle<Engine::Text> currentStageText;
    Engine::Handle<Engine::Text> clearedStageText;
    Engine::Handle<Engine::Text> powerSaveTimeText;
    Engine::Handle<Engine::Text> goldRewardText;
    Engine::Handle<Engine::Text> lootsRewardText;
    Engine::Handle<UICharacter> uiCharacter;
    // Entry 0 shown while the automatic start is on, entry 1 while it is off.
    std::array<Engine::Handle<Engine::GameObject>, 2> autoPowerSaveButtonObjs;
    // The buttons' words, filled again each time the mode starts (the language may have changed).
    LocalizedLabelSet labels;

    // The battle camera and the camera that draws the UI, whose layers the mode narrows (set by
    // SetCameras); uiCamera is the root of the UI (the game manager finds the UI texts below it).
    Engine::Handle<Engine::Camera> mainCamera;
    Engine::Handle<Engine::Camera> uiDrawingCamera;
    Engine::Handle<Engine::GameObject> uiCamera;

    template <class F>
    void VisitLinks(F&& f) const {
        f("settingsStore", settingsStore);
        f("mainCamera", mainCamera);
        f("uiDrawingCamera", uiDrawingCamera);
        f("uiCamera", uiCamera);
    }
    int32_t powerSaveLayer = DEFAULT_POWER_SAVE_LAYER;

    // Builds the power-save canvas in the scene and returns the manager.
    static PowerSaveManager& Build(Engine::Scene& scene);

    void OnCreate() override;
    // Answers the UI manager's power-save questions from now on and lets its idle timer start the mode.
    void Start() override;

    virtual void OnClickEnableAutoPowerSave();
    virtual void OnClickDisableAutoPowerSave();
    // Sets the automatic start and stores it under "AutoPowerSave" (1 or 0) at once.
    virtual void SetAutoPowerSave(bool value);
    virtual void AddEarnedGold(const mpz_class& amount);
    virtual void AddEarnedLoots(int32_t amount);
    virtual void AddStageCleared();
    // Only in a stage battle, after 20 finished basic tutorials and while the summon popup is closed.
    virtual void PowerSaveOn();
    virtual void PowerSaveOff();
    // A touch on the screen: undimmed, and the 5-second wait starts again.
    virtual void OnClickDimming();
    // Takes the power-save layer and the cameras' culling masks, to give back when the mode ends.
    virtual void Initialization();
    void SetCameras(Engine::Camera& battleCamera, Engine::Camera& uiCameraComponent);
    // Undims: the dimmer hidden with alpha 0.
    virtual void Activate();
    virtual void StartDimmingRoutine();
    virtual void StopDimmingRoutine();
    virtual void StartPowerSaveTimeRoutine();
    virtual void StopPowerSaveTimeRoutine();
    virtual void UpdateBatteryChargingStatus();

    PowerSaveState state() const;
    uint32_t mainCameraOriginalCullingMask() const { return _mainCameraOriginalCullingMask; }
    uint32_t uiCameraOriginalCullingMask() const { return _uiCameraOriginalCullingMask; }
    uint32_t powerSaveLayerMask() const { return _powerSaveLayerMask; }

    // The running battle is a stage battle (the only kind power save starts in); no while the scene
    // has no power save.
    static bool IsStageBattle();
    // Whole seconds as "HH:MM:SS".
    static std::string FormatElapsed(int64_t seconds);

private:
    Engine::Routine DimmingRoutine();
    Engine::Routine PowerSaveTimeRoutine();
    void ShowAutoPowerSaveMark();
    void ShowBestStage();
    void ShowEarnings();
    void ConnectUIManager(UIManager& ui);

    uint32_t _mainCameraOriginalCullingMask = CULL_EVERYTHING;
    uint32_t _uiCameraOriginalCullingMask = CULL_EVERYTHING;
    uint32_t _powerSaveLayerMask = 0;
    int32_t _prevBatteryLevelInt = -1;
    int64_t _startedTicks = 0;
    Engine::RoutineId _dimmingRoutine = 0;
    Engine::RoutineId _timeRoutine = 0;
};

}  // namespace Kelvaran::Core
