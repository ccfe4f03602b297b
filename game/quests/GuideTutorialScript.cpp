#include "game/quests/GuideTutorialScript.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/KelvaranCharacterMovement.h"
#include "game/combat/KelvaranCharacterPlayer.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/ServerManager.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/QuestLinks.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/tools/BattleEvent.h"
#include "game/tools/GeneralEvent.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

using W = InterfaceWrapperType;
using Engine::Vector2;

// The tutorial number of "TUT_007" or of a step "TUT_007_03"; -1 for anything else.
int32_t TutorialNumber(const std::string& id) {
    if (id.size() < 7 || id.compare(0, 4, "TUT_") != 0) return -1;
    int32_t number = 0;
    for (size_t i = 4; i < 7; ++i) {
        if (id[i] < '0' || id[i] > '9') return -1;
        number = number * 10 + (id[i] - '0');
    }
    return number;
}

UIManager& Ui() { return UIManager::Instance(); }

void HideAllExcept(std::initializer_list<W> shown) {
    Ui().HideAllInterfaces(true);
    for (W type : shown) Ui().ShowInterface(type, false);
}

bool IsOpen(const KelvaranPopup* popup) { return popup && popup->isOpen(); }

bool IsTrainingBattle() { return BattleManager::Instance().currentBattleType == BattleType::Training; }

int32_t BestStage() { return KelvaranPlayerManager::Instance().bestStage; }

bool IsSkillInDock(SkillType type, int32_t idx) {
    return KelvaranSkillDockManager::HasInstance() && KelvaranSkillDockManager::Instance().IsSkillEquipped(type, idx);
}

int32_t PropertyLevel(PropertyType type, int32_t idx) { return KelvaranPropertyManager::Instance().GetPropertyLevel(type, idx); }

void FoldSkillDock() {
    if (KelvaranSkillDockManager::HasInstance() && KelvaranSkillDockManager::Instance().isUnfoldedViewOpen)
        KelvaranSkillDockManager::Instance().ExitUnfoldedView();
}

void OpenPropertyTab(PropertyType tab) {
    XPopupButton::OpenThroughFooter(XPopupType::Property);
    if (PropertyPopup* property = QuestLinks::Find(&QuestLinks::propertyPopup)) {
        property->ActivateTab(tab);
        property->MoveScrollTo(0);
    }
}

void PropertyScrollToTop() {
    if (PropertyPopup* property = QuestLinks::Find(&QuestLinks::propertyPopup)) property->MoveScrollTo(0);
}

// The summon tab, scrolled to the row of the summon kind.
// An open shop scrolls its summon tab to the kind's row; a closed one opens on the summon tab at
// that row once its server time is in.
void OpenSummonTab(SummonType type) {
    ShopPopup* shop = QuestLinks::Find(&QuestLinks::shopPopup);
    if (!shop) {
        XPopupButton::OpenThroughFooter(XPopupType::Shop);
        return;
    }
    if (IsOpen(shop))
        shop->SetSummonTabVerticalNormalizedPosition(type);
    else
        shop->OpenSummonTab(type);
}

void OpenIconsDrawer() {
    if (IconsDrawerManager::HasInstance()) IconsDrawerManager::Instance().OpenDrawer(true);
}

std::string LastServerTime() { return ServerManager::HasInstance() ? ServerManager::Instance().myLastServerTime : std::string(); }

const std::set<std::string>& PreActionSteps() {
    static const std::set<std::string> steps = {"TUT_000_01", "TUT_000_02", "TUT_007_08", "TUT_007_11",
                                                "TUT_007_17", "TUT_007_20", "TUT_020_00"};
    return steps;
}

const std::set<std::string>& PostActionSteps() {
    static const std::set<std::string> steps = {"TUT_005_02", "TUT_007_13"};
    return steps;
}

}  // namespace

// ---- the HUD and the preparation ----

void GuideTutorialScript::InterfaceSettings(const std::string& tutorialId) {
    const int32_t n = TutorialNumber(tutorialId);
    if (n == 0) {
        Ui().HideAllInterfaces(true);
    } else if (n == 1) {
        HideAllExcept({W::Dungeon, W::Progress, W::PlayerHealthBar, W::Settings});
    } else if (n == 2) {
        HideAllExcept({W::Dungeon, W::Progress, W::PlayerHealthBar, W::Settings, W::FooterMain, W::FooterExtra, W::GuideQuest});
    } else if (n >= 3 && n <= 6) {
        HideAllExcept({W::Dungeon, W::Progress, W::PlayerHealthBar, W::Settings, W::FooterMain, W::FooterExtra, W::GuideQuest,
                       W::SkillDock});
    } else if (n == 7) {
        HideAllExcept({W::Dungeon, W::Progress, W::PlayerHealthBar, W::Settings, W::FooterMain, W::FooterExtra, W::GuideQuest,
                       W::SkillDock, W::AutoMove, W::AutoSkill});
    } else if (n >= 8 && n <= 20) {
        Ui().ShowAllInterfaces(true);
        for (W type : {W::Menu, W::DPS, W::Preset, W::Collection, W::Event, W::FarmingChest, W::GradePackage,
                       W::ConditionalProduct, W::Rune, W::Ranking, W::SoulWeaponInventory, W::SideIconButtonsToggle})
            Ui().HideInterface(type, true);
    } else if (n == 21) {
        Ui().ShowAllInterfaces(true);
        Ui().HideInterface(W::Settings, true);
        Ui().HideInterface(W::ConditionalProduct, true);
    }
}

void GuideTutorialScript::BeforeTutorialRoutines(const std::string& tutorialId) {
    manager_.CloseSettingsPopup();
    PropertyPopup* property = QuestLinks::Find(&QuestLinks::propertyPopup);
    if (property && property->isEquipMode())
        property->CloseEquipSkill();
    else
        FoldSkillDock();
    InterfaceSettings(tutorialId);
    const int32_t n = TutorialNumber(tutorialId);
    switch (n) {
        case 0:
            SetPlayerMovement(false);
            break;
        case 2:
            if (GrowthPopup* growth = QuestLinks::Find(&QuestLinks::growthPopup)) growth->UpdateTraitNotification();
            break;
        case 3:
            PropertyScrollToTop();
            break;
        case 4:
        case 7:
            if (property) property->SetIsFirstOpen(true);
            PropertyScrollToTop();
            break;
        case 5:
            if (!IsOpen(property) && !IsSkillInDock(SkillType::ActiveSkill, 9)) OpenPropertyTab(PropertyType::BasicSkill);
            break;
        case 9:
            if (property) property->SetIsFirstOpen(true);
            PropertyScrollToTop();
            manager_.InvokeTimeOff(2.0f);
            break;
        case 10:
            if (!IsOpen(property) && KelvaranPropertyManager::Instance().equippedArmor <= 0) OpenPropertyTab(PropertyType::Weapon);
            manager_.InvokeTimeOff(2.0f);
            break;
        case 11:
        case 12:
        case 18:
            manager_.InvokeTimeOff(2.0f);
            break;
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            OpenSummonTab(n == 13 ? SummonType::Skill : n <= 15 ? SummonType::Equipment : SummonType::Hero);
            manager_.InvokeTimeOff(2.0f);
            break;
        case 19:
            GeneralEvent::Trigger(GeneralEventType::CloseAllPopup, "");
            break;
        case 20:
            GeneralEvent::Trigger(GeneralEventType::CloseAllPopup, "");
            manager_.InvokeTimeOff(0.5f);
            break;
        default:
            break;
    }
}

// ---- skipping ----

bool GuideTutorialScript::CheckIsSkip(const std::string& tutorialId, int32_t i) {
    const int32_t n = TutorialNumber(tutorialId);
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    switch (n) {
        case 0:
            return i == 0;
        case 1: {
            const bool pastFirstStage = BestStage() > 1 || KelvaranPlayerManager::Instance().bestBossOpened > 0;
            if ((i >= 0 && i <= 4) || (i >= 6 && i <= 8) || i == 14 || i == 15) return pastFirstStage;
            if (i >= 9 && i <= 12) return KelvaranGrowthManager::Instance().GetGrowthLevel(1) > 0;
            if (i == 13) return !IsOpen(QuestLinks::Find(&QuestLinks::growthPopup));
            return false;
        }
        case 2: {
            GrowthPopup* growth = QuestLinks::Find(&QuestLinks::growthPopup);
            const bool traitLearned = growth && !growth->traitLevels.empty() && growth->traitLevels[0] > 0;
            if (i == 0 || i == 4 || i == 5 || i == 6 || i == 8) return traitLearned;
            if (i >= 1 && i <= 3) return GuideQuestManager::Instance().guideQuestProgress > 1 || traitLearned;
            if (i == 7) return growth && growth->currentFocusedTabType == GrowthCategory::Trait;
            if (i == 9 || i == 10) return !IsOpen(growth);
            return false;
        }
        case 3:
            return (i == 0 || i == 1) && IsTrainingBattle();
        case 4: {
            const bool equipped = IsSkillInDock(SkillType::BasicSkill, 1);
            if (i == 0) return IsTrainingBattle();
            // The skill the guide quest gave is raised to level 1 (step 5) before it can be equipped.
            if (i >= 2 && i <= 4) return equipped;
            if (i == 5) return equipped || PropertyLevel(PropertyType::BasicSkill, 1) > 0;
            if (i == 6 || i == 7) return equipped;
            return false;
        }
        case 5: {
            const bool equipped = IsSkillInDock(SkillType::ActiveSkill, 9);
            if (i == 0) return IsTrainingBattle();
            if (i == 1 || i == 2 || i == 3 || i == 5 || i == 6) return equipped;
            if (i == 4) return equipped || PropertyLevel(PropertyType::ActiveSkill, 9) > 0;
            if (i == 7) return !IsOpen(QuestLinks::Find(&QuestLinks::propertyPopup));
            return false;
        }
        case 7:
            manager_.SetCanvasOrder(306);
            return false;
        case 9:
            if (i == 4 && PropertyLevel(PropertyType::Weapon, 1) > 0) return true;
            return i >= 0 && i <= 5 && holdings.equippedWeapon > 0;
        case 10:
            if (i == 3 && PropertyLevel(PropertyType::Armor, 1) > 0) return true;
            return i >= 0 && i <= 4 && holdings.equippedArmor > 0;
        case 14:
        case 16:
        case 18:
            if (i == 0) manager_.SetBlockerRaycast(false);
            if (i == 1) manager_.SetBlockerRaycast(true);
            return false;
        default:
            return false;
    }
}

// ---- the actions around steps ----

bool GuideTutorialScript::HasPreAction(const std::string& stepId) { return PreActionSteps().contains(stepId); }

bool GuideTutorialScript::HasPostAction(const std::string& stepId) { return PostActionSteps().contains(stepId); }

Engine::Routine GuideTutorialScript::TutorialPreAction(std::string stepId) {
    Ui().SetTouchBlocked(true);
    if (stepId == "TUT_007_08" || stepId == "TUT_007_11" || stepId == "TUT_007_17" || stepId == "TUT_007_20") {
        co_await Engine::WaitForSecondsRealtime(0.75);
    } else if (stepId == "TUT_020_00" && IsTrainingBattle()) {
        BattleEvent::Trigger(BattleEventType::EndBattle, "DEFEAT");
    }
    Ui().SetTouchBlocked(false);
}

Engine::Routine GuideTutorialScript::TutorialPostAction(std::string /*stepId*/) {
    Ui().SetTouchBlocked(true);
    if (PropertyPopup* property = QuestLinks::Find(&QuestLinks::propertyPopup)) property->MoveScrollTo(9);
    Ui().SetTouchBlocked(false);
    co_return;
}

// ---- the scripted steps ----

Engine::Routine GuideTutorialScript::TutorialAction(std::string stepId) {
    if (stepId == "TUT_000_17") {
        co_await WalkAction();
    } else if (stepId == "TUT_001_00") {
        manager_.SetBlockerRaycast(false);
        co_await Engine::WaitUntil([] { return BattleManager::Instance().currentProgress >= 0.5f; });
        manager_.TimeOff();
        manager_.SetBlockerRaycast(true);
    } else if (stepId == "TUT_001_05") {
        Ui().ShowInterface(W::FooterMain, false);
    } else if (stepId == "TUT_001_16") {
        manager_.SetBlockerRaycast(false);
        manager_.TimeOn();
        Ui().ShowInterface(W::GuideQuest, false);
        co_await WaitForBestStageAbove(1);
    } else if (stepId == "TUT_002_00" || stepId == "TUT_006_00" || stepId == "TUT_007_00" || stepId == "TUT_020_00") {
        co_await PauseTail();
    } else if (stepId == "TUT_003_01") {
        co_await TrainingBattleAction();
    } else if (stepId == "TUT_005_10") {
        co_await Engine::WaitForSeconds(1.0);
    } else if (stepId == "TUT_005_12") {
        manager_.SetBlockerRaycast(false);
        BattleEvent::Trigger(BattleEventType::EndBattle, "DEFEAT");
        co_await WaitForBestStageAbove(2);
    } else if (stepId == "TUT_006_03" || stepId == "TUT_006_07") {
        Ui().ShowInterface(stepId == "TUT_006_03" ? W::AutoMove : W::AutoSkill, false);
        co_await Engine::WaitForSecondsRealtime(0.5);
    } else if (stepId == "TUT_006_10") {
        manager_.SetBlockerRaycast(false);
        manager_.TimeOn();
        co_await WaitForBestStageAbove(3);
    } else if (stepId == "TUT_007_34") {
        if (SynergyDetailPopup* synergy = QuestLinks::Find(&QuestLinks::synergyDetailPopup); IsOpen(synergy))
            synergy->ClosePopupWithNoSound();
        if (CharacterSelectPopup* roster = QuestLinks::Find(&QuestLinks::characterSelectPopup)) roster->CloseHeroDetail();
    } else if (stepId == "TUT_008_00") {
        manager_.SetBlockerRaycast(false);
        manager_.TimeOn();
        co_await WaitForBestStageAbove(4);
        co_await PauseTail();
    } else if (stepId == "TUT_014_00" || stepId == "TUT_016_00" || stepId == "TUT_018_00") {
        co_await Engine::WaitUntil([] {
            const Engine::GameObject* result = SummonManager::HasInstance() ? SummonManager::Instance().popup.Get() : nullptr;
            return !result || !result->activeInHierarchy();
        });
    } else if (stepId == "TUT_020_03") {
        Ui().ShowInterface(W::Preset, false);
        Ui().ShowInterface(W::SideIconButtonsToggle, false);
        OpenIconsDrawer();
        co_await Engine::WaitForSecondsRealtime(0.5);
    } else if (stepId == "TUT_020_08") {
        // The missions the step before opened lie over the side icons: they close before the
        // collection's icon is shown.
        GeneralEvent::Trigger(GeneralEventType::CloseAllPopup, "");
        Ui().ShowInterface(W::Collection, false);
        OpenIconsDrawer();
        co_await Engine::WaitForSecondsRealtime(0.5);
    } else if (stepId == "TUT_021_00") {
        co_await LastTutorialAction();
    } else {
        co_await Engine::NextFrame();
    }
}

Engine::Routine GuideTutorialScript::WalkAction() {
    manager_.SetBlockerRaycast(false);
    SetPlayerMovement(true);
    float walked = 0.0f;
    KelvaranCharacterPlayer* player = KelvaranPlayerManager::Instance().linkedPlayer();
    Vector2 last = player ? player->transform().position() : Vector2{};
    Engine::GameObject* guide = manager_.overlay.joystickGuideObj.Get();
    while (walked < kWalkDistance) {
        co_await Engine::NextFrame();
        player = KelvaranPlayerManager::Instance().linkedPlayer();
        if (!player) continue;
        const Vector2 now = player->transform().position();
        walked += (now - last).Magnitude();
        last = now;
        const Engine::Rigidbody2D* body = player->rigidBody();
        if (guide && walked < kWalkDistance) guide->SetActive(body && body->velocity().Magnitude() == 0.0f);
    }
    if (guide) guide->SetActive(false);
    manager_.SetBlockerRaycast(true);
    SetPlayerMovement(false);
    KelvaranLogger::SendThirdPartyLog("tuto_move");
}

Engine::Routine GuideTutorialScript::WaitForBestStageAbove(int32_t stage) {
    co_await Engine::WaitUntil([stage] { return BestStage() > stage; });
    manager_.SetBlockerRaycast(true);
}

Engine::Routine GuideTutorialScript::PauseTail() {
    co_await Engine::WaitForSecondsRealtime(0.5);
    const bool firstSinceLoad = manager_.currentBasicTutorialIdx == manager_.startingTutorialIdx;
    manager_.InvokeTimeOff(firstSinceLoad ? 1.5f : 3.7f);
    GeneralEvent::Trigger(GeneralEventType::CloseAllPopup, "");
    FoldSkillDock();
}

Engine::Routine GuideTutorialScript::TrainingBattleAction() {
    manager_.TimeOn();
    // Shared with the fades, which may end after a replaced tutorial stopped this routine.
    auto fadedIn = std::make_shared<bool>(false);
    Ui().FadeOut([fadedIn] {
        BattleManager::Instance().StartBattle(BattleType::Training, 1, 1.5f);
        Ui().FadeIn([fadedIn] { *fadedIn = true; });
    });
    // The frame keeps the flag alive while it waits; the wait's condition holds no owner of its own,
    // as a condition object with an owner inside an awaited expression is released twice by the compiler.
    co_await Engine::WaitUntil([flag = fadedIn.get()] { return *flag; });
}

Engine::Routine GuideTutorialScript::LastTutorialAction() {
    OpenIconsDrawer();
    manager_.TimeOn();
    const QuestLinks& links = QuestLinks::Current();
    if (links.refreshSpireLifeGuide) links.refreshSpireLifeGuide();
    const std::string serverTime = LastServerTime();
    if (links.openRoutineEvent) links.openRoutineEvent(serverTime);
    if (manager_.currentBasicTutorialIdx >= 20 && links.displayDailyReward) links.displayDailyReward(serverTime);
    co_return;
}

void GuideTutorialScript::AfterTutorialRoutines(const std::string& tutorialId) {
    const int32_t n = TutorialNumber(tutorialId);
    if (n == 5) {
        KelvaranLogger::SendThirdPartyLog("tuto_skill");
    } else if (n == 12 || n == 14) {
        if (SummonManager::HasInstance()) SummonManager::Instance().UpdateAllSummonButtonStatus();
    } else if (n == 16) {
        if (SummonManager::HasInstance()) {
            SummonManager::Instance().UpdateMonetaryAmountText(MonetaryType::HeroCrystal);
            SummonManager::Instance().UpdateAllSummonButtonStatus();
        }
    } else if (n == 18) {
        manager_.TimeOn();
    }
}

void GuideTutorialScript::SetPlayerMovement(bool enabled) {
    KelvaranCharacterPlayer* player = KelvaranPlayerManager::Instance().linkedPlayer();
    if (!player) return;
    for (KelvaranCharacterAbility* ability : player->kelvaranCharacterAbilities())
        if (auto* movement = dynamic_cast<KelvaranCharacterMovement*>(ability)) movement->SetAbilityEnabled(enabled);
}

}  // namespace Kelvaran::Core
