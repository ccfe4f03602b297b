#pragma once

#include <string>
#include <vector>

#include "data/DataFixture.h"
#include "engine/core/Localization.h"
#include "game/assembly/FrameWiring.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/assembly/FrameWiring.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "engine/core/Camera.h"
#include "game/stage/CameraManager.h"
#include "game/tools/EventRegister.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/ui/UILinks.h"
#include "platform/DeviceBattery.h"
#include "ui/UITestScene.h"

namespace HudTest {

using namespace Kelvaran::Core;

// The UI frame with the power-save screen and the managers the HUD reads: a stage battle with
// 20 finished basic tutorials, the HUD's icons on small tables of their own, and the two toast
// keys in English.
class HudScene : public UITest::UIScene {
protected:
    HudScene() {
        // The widgets' icons and tutorial count as the main scene wires them, before any widget is built.
        FrameWiring::LinkWidgets(UILinks::Current());
        Platform::DeviceBattery::Reset();
        Engine::Localization::SetLocales({"en"});
        Engine::Localization::SelectLocale("en");
        Engine::Localization::SetEntry("Localization", "CANNOT_USE_YET", "en", "Not yet");
        Engine::Localization::SetEntry("Localization", "POWER_SAVER_WARNING", "en", "Stage battles only");

        powerSave = &PowerSaveManager::Build(runtime.activeScene());
        powerSave->settingsStore = settings.get();
        FrameWiring::LinkPowerSave(*powerSave);
        for (const char* table : {"KelvaranEnemyHealth_DB", "KelvaranEnemyPower_DB", "KelvaranEnemyGold_DB"})
            resources.Table(table, DataTest::json::array({{{"VALUE", "1"}}}));
        resources.Asset("Sprites", "Icons",
                        {{"folder", "Icons"}, {"sprites", {"Notification_Normal", "Notification_Ad", "x-close-red"}}});
        KelvaranAssetManager::Instance().SetIconDic();
        SetBattle(BattleType::Stage);
        SetTutorial(20);
        KelvaranPlayerManager::Instance().bestStage = 57;
        KelvaranPlayerManager::Instance().joinedCharacterNameTypes = std::vector<int32_t>{24, 0, 0};
        CameraManager& cameras = CameraManager::Instance();
        cameras.mainCamera = &cameras.gameObject().AddComponent<Engine::Camera>();
        // As the main scene wires them.
        ui->services.isStageBattle = [] { return PowerSaveManager::IsStageBattle(); };
        ui->services.isScenarioPlaying = [] { return ConditionalProductManager::Instance().isScenarioPlaying; };
        runtime.RunFrame();
        TakeUiSounds();
    }
    ~HudScene() override {
        UILinks::Current() = UILinks{};
        Engine::Localization::Clear();
        Platform::DeviceBattery::Reset();
    }

    static void SetBattle(BattleType type) { BattleManager::Instance().currentBattleType = type; }
    static void SetTutorial(int32_t idx) { GuideTutorialManager::Instance().SetBasicTutorialIdx(idx, true); }
    bool ToastShows(const std::string& text) const { return ui->toastObj->activeSelf() && ui->toastText->text == text; }
    void HideToast() { ui->toastObj->SetActive(false); }

    DataTest::TempResources resources;
    PowerSaveManager* powerSave = nullptr;
};

// The extra texts of the GeneralEvent records of one kind raised while it lives.
class GeneralEventJournal : public Wrenfold::Tools::WFEventListener<GeneralEvent> {
public:
    explicit GeneralEventJournal(GeneralEventType type) : type_(type) {
        Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
    }
    void OnWFEvent(const GeneralEvent& e) override {
        if (e.generalEventType == type_) extras.push_back(e.extraInfo);
    }
    std::vector<std::string> extras;

private:
    GeneralEventType type_;
};

}  // namespace HudTest
