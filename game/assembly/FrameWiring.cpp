/*
 * Fills the callback slots of the footer, drawer, slider, flow, power-save, audio and HUD code, so
 * that those parts reach popups and managers without naming them. LinkAll runs the steps for the
 * main scene, while LinkWidgets fills a links object handed in by its own caller. The stored
 * functions fetch managers and popups at the moment of the call, and popups are tested before use,
 * so an absent one makes an action do nothing and a question answer false or null. A few links,
 * mostly HUD widgets, are instead written directly at link time.
 */
#include "game/assembly/FrameWiring.h"

#include "engine/bullets/Bullet.h"
#include "engine/core/Runtime.h"
#include "game/combat/CharacterAnimatorControllers.h"
#include "game/combat/CharacterSpriteSets.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/ContactPopup.h"
#include "game/data/ContactType.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/SessionCalls.h"
#include "game/data/ServerManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/frame/FlowManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/CollectionPopup.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/ui/ArrivalBounce.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/UrgentNoticePopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/MissionPopup.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/CameraManager.h"
#include "game/stage/DealingStatusManager.h"
#include "game/stage/OfflineRewardPopup.h"
#include "game/ui/BulletCounter.h"
#include "game/ui/DrawerManager.h"
#include "game/assembly/HudBuilder.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/shop/TestScenario.h"
#include "game/ui/UIAnimationAssets.h"
#include "game/ui/UICharacter.h"
#include "game/ui/UILinks.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

// Called inside the stored functions in place of capturing the registry parameter, so they hold no
// reference that could outlive the registry passed to LinkAll.
KelvaranPopupManager& Registry() { return KelvaranPopupManager::Instance(); }

}  // namespace

// LinkFlowResets and LinkFlowSteps fill different slots of the same FlowServices object, so
// neither overwrites the other. The steps that take registry or hud also write links straight into
// the popups and widgets present now, so both must be filled before this runs.
void FrameWiring::LinkAll(KelvaranPopupManager& registry, const Hud& hud) {
    LinkFooter();
    LinkDrawers(registry, hud);
    LinkSliderPopup(registry);
    LinkFlowResets();
    LinkFlowSteps();
    LinkPowerSave(PowerSaveManager::Instance());
    LinkCommonPopups(registry);
    LinkHud(hud);
}

// The services belong to the XPopupButton class, so one set serves all its buttons. The two
// switches below must cover the same types: one opens the popup, the other returns it.
void FrameWiring::LinkFooter() {
    XPopupButton::services.openPopup = [](XPopupType type, bool playAnim) {
        KelvaranPopupManager& popups = Registry();
        switch (type) {
            case XPopupType::Growth:
                // The flag is inverted here, as for the property, character and shop popups:
                // playAnim true arrives as false.
                if (GrowthPopup* growth = popups.growthPopup.Get()) growth->OpenPopup(!playAnim);
                break;
            case XPopupType::Property:
                if (PropertyPopup* property = popups.propertyPopup.Get()) property->OpenPopup(!playAnim);
                break;
            case XPopupType::Character:
                if (CharacterSelectPopup* roster = popups.characterSelectPopup.Get()) roster->OpenPopup(!playAnim);
                break;
            case XPopupType::Mission:
                // Unlike its neighbours, the mission popup takes playAnim uninverted, as its
                // second argument. With playAnim true it gets true, true, true, where the growth
                // popup gets a single false.
                if (MissionPopup* mission = popups.missionPopup.Get()) mission->OpenPopup(true, playAnim, true);
                break;
            case XPopupType::Shop:
                if (ShopPopup* shop = popups.shopPopup.Get()) shop->OpenPopup(!playAnim);
                break;
        }
    };
    // Returns the popup as its base type, or null when the registry does not hold it, so callers
    // have to test the result.
    XPopupButton::services.popup = [](XPopupType type) -> KelvaranPopup* {
        KelvaranPopupManager& popups = Registry();
        switch (type) {
            case XPopupType::Growth: return popups.growthPopup.Get();
            case XPopupType::Property: return popups.propertyPopup.Get();
            case XPopupType::Character: return popups.characterSelectPopup.Get();
            case XPopupType::Mission: return popups.missionPopup.Get();
            case XPopupType::Shop: return popups.shopPopup.Get();
        }
        // Reached only by a type with no case above. A newly added type ends up here until it gets
        // a case in this switch, and needs one in openPopup too.
        return nullptr;
    };
    XPopupButton::services.invokeDisableMainCamera = [] { CameraManager::Instance().InvokeDisableMainCamera(); };
    XPopupButton::services.enableMainCamera = [] { CameraManager::Instance().EnableMainCamera(); };
    XPopupButton::services.exitSkillDockUnfoldedView = [] {
        KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
        // An unfoldedState of -1 is treated as nothing unfolded, so the dock is left alone in that
        // case.
        if (dock.unfoldedState != -1) dock.ExitUnfoldedView();
    };
}

// Works through a reference to the drawer's own services, so each assignment takes effect at once.
// The registry parameter serves only the two links at the end, which are stored inside the mail
// and notice popups; the menu's functions look their popups up when called.
void FrameWiring::LinkDrawers(KelvaranPopupManager& registry, const Hud& hud) {
    DrawerManager::Services& menu = DrawerManager::Instance().services;
    menu.openSettingsPopup = [] { SettingsPopupManager::Instance().OpenSettingsPopup(); };
    menu.openDailyRewardPopup = [] {
        if (DailyRewardPopup* daily = Registry().dailyRewardPopup.Get()) daily->OnClickOpenPopup();
    };
    menu.openMailPopup = [] {
        if (MailPopupManager* mail = Registry().mailPopupManager.Get()) mail->OpenPopup();
    };
    // With no mail popup the answer is false, so the menu shows no badge. The same holds for the
    // ad badge and the urgent notice mode below.
    menu.isMailNotiShown = [] {
        const MailPopupManager* mail = Registry().mailPopupManager.Get();
        return mail && mail->isNotiShown;
    };
    menu.isMailNotiAd = [] {
        const MailPopupManager* mail = Registry().mailPopupManager.Get();
        return mail && mail->isNotiAd;
    };
    menu.isUrgentNoticeModeEnabled = [] {
        const UrgentNoticePopup* notice = Registry().urgentNoticePopup.Get();
        return notice && notice->isUrgentNoticeModeEnabled;
    };
    menu.showUrgentNotice = [] {
        if (UrgentNoticePopup* notice = Registry().urgentNoticePopup.Get()) notice->ShowUrgentNotice();
    };
    // The menu's badge mirrors the mailbox's, and the notice entry shows in the urgent mode only.
    if (MailPopupManager* mail = registry.mailPopupManager.Get())
        mail->updateDrawerNoti = [] { DrawerManager::Instance().UpdateNoti(); };
    // The notice popup gets the menu entry itself and can show or hide it directly, whereas the
    // mailbox above gets a function to call.
    if (UrgentNoticePopup* notice = registry.urgentNoticePopup.Get()) notice->drawerNoticeButtonObj = hud.noticeEntry;
}

// The services live inside the slider popup, so without that popup there is nothing to fill and
// the step ends.
void FrameWiring::LinkSliderPopup(KelvaranPopupManager& registry) {
    SliderPopup* slider = registry.sliderPopup.Get();
    if (!slider) return;
    SliderPopupServices& s = slider->services;
    s.targetBossRetryPercentage = [] { return BattleManager::Instance().targetBossRetryPercentage; };
    s.setTargetBossRetryPercentage = [](int value, bool isTrigger) {
        BattleManager::Instance().SetTargetBossRetryPercentage(value, isTrigger);
    };
    s.goToNewStage = [](int stage) { return BattleManager::Instance().GoToNewStage(stage); };
    s.bestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
    s.latestStage = [] { return KelvaranPlayerManager::Instance().latestStage; };
    s.soulPowderHeld = [] { return static_cast<int64_t>(KelvaranPropertyManager::Instance().GetItem(ItemType::SoulPowder)); };
    // The exchange is carried out by the soul weapon inventory popup. If that popup is absent
    // nothing is exchanged, and the slider is not told.
    s.exchangeSoulPowder = [](int count) {
        if (SoulWeaponInventoryPopup* inventory = Registry().soulWeaponInventoryPopup.Get())
            inventory->ExchangeSoulPowderInnerRoutine(count);
    };
    s.syncData = SessionCalls::SyncData;
}

// A return to the title resets the account's managers (FlowManager.Init); the title's hand-over
// resets the main popups to their first-open state (TitleManager.Reset).
void FrameWiring::LinkFlowResets() {
    // Nothing is reset while linking; the flow manager runs these functions later and decides
    // their order. Managers are called directly, while popups are looked up and skipped if absent.
    FlowServices& flow = FlowManager::Instance().services;
    flow.characterSelectPopupInit = [] {
        if (CharacterSelectPopup* roster = Registry().characterSelectPopup.Get()) roster->Init();
    };
    flow.guideQuestManagerInit = [] { GuideQuestManager::Instance().Init(); };
    flow.resetMaxSynergyAttributes = [] { KelvaranSynergyManager::Instance().ResetMaxSynergyAttributes(); };
    flow.playerManagerInit = [] { KelvaranPlayerManager::Instance().Init(); };
    flow.initProperties = [] { KelvaranPropertyManager::Instance().InitProperties(); };
    flow.collapseDealingStatus = [] { DealingStatusManager::Instance().CollapseView(); };
    flow.resetSynergyCnt = [] { KelvaranSynergyManager::Instance().ResetSynergyCnt(); };
    flow.specManagerReset = [] { KelvaranSpecManager::Instance().Reset(); };
    flow.propertyPopupReset = [] {
        if (PropertyPopup* property = Registry().propertyPopup.Get()) property->Reset();
    };
    flow.growthPopupReset = [] {
        if (GrowthPopup* growth = Registry().growthPopup.Get()) growth->Reset();
    };
    flow.missionPopupReset = [] {
        if (MissionPopup* mission = Registry().missionPopup.Get()) mission->Reset();
    };
    flow.shopPopupReset = [] {
        if (ShopPopup* shop = Registry().shopPopup.Get()) shop->Reset();
    };
    flow.collectionPopupReset = [] {
        if (CollectionPopup* collection = Registry().collectionPopup.Get()) collection->Reset();
    };
    flow.skillDockManagerReset = [] { KelvaranSkillDockManager::Instance().Reset(); };
}

// The title's camera, the first battle with its popups, and the screens brought up to the
// downloaded account before it.
void FrameWiring::LinkFlowSteps() {
    FlowServices& flow = FlowManager::Instance().services;
    flow.playCameraZoom = [](float from, float to, float zoomSpeed, float preDelay) {
        CameraManager::Instance().PlayZoom(from, to, zoomSpeed, preDelay);
    };
    flow.shouldStartTrainingBattle = [] { return GuideTutorialManager::Instance().ShouldStartTrainingBattle(); };
    flow.latestStage = [] { return KelvaranPlayerManager::Instance().latestStage; };
    flow.startBattle = [](BattleType type, int32_t difficulty, float startPreDelay) {
        BattleManager::Instance().StartBattle(type, difficulty, startPreDelay);
    };
    // The popup is shown only if it reports a reward due for this login time, and the same time is
    // then passed to the display, so test and display work from one moment.
    flow.showDailyRewardAtLogin = [](const std::string& loginTime) {
        DailyRewardPopup* daily = Registry().dailyRewardPopup.Get();
        if (daily && daily->NeedRewardedAtLoginTime(loginTime)) daily->DisplayPopup(loginTime);
    };
    flow.checkAndShowOfflinePopup = [](bool isFirst) {
        if (OfflineRewardPopup* offline = Registry().offlineRewardPopup.Get()) offline->CheckAndShowOfflinePopup(isFirst);
    };
    // Hands the whole refresh to the registry, so the flow manager needs no list of the screens
    // concerned.
    flow.resetAfterDownload = [] { Registry().ResetAfterDownload(); };
}

void FrameWiring::LinkPowerSave(PowerSaveManager& powerSave) {
    PowerSaveServices& s = powerSave.services;
    // True for the Stage type alone; any other battle type answers false.
    s.isStageBattle = [] { return BattleManager::Instance().currentBattleType == BattleType::Stage; };
    s.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
    s.isSummonPopupOpen = [] { return SummonManager::Instance().IsPopupOpen(); };
    s.bestStage = [] { return KelvaranPlayerManager::Instance().bestStage; };
    // Asked for at each call, so a change of leader is picked up without linking again. The same
    // goes for the equipped wings.
    s.leader = [] { return KelvaranPlayerManager::Instance().GetLeader(); };
    s.equippedWings = [] { return KelvaranPropertyManager::Instance().equippedWings; };
}

void FrameWiring::LinkCommonPopups(KelvaranPopupManager& registry) {
    if (InfoPopup* info = registry.infoPopup.Get())
        info->openAccountSupportMail = [] {
            // The inner lookup is separate from the info popup's: the info popup may exist while
            // the contact popup does not, and the request is then dropped. OpenCSMail is given the
            // contact type as a number, hence the cast.
            if (ContactPopup* contact = Registry().contactPopup.Get())
                contact->OpenCSMail(static_cast<int32_t>(ContactType::Account));
        };
    KelvaranAudioManager& audio = KelvaranAudioManager::Instance();
    // An absent shop counts as closed, and so does an absent package popup below.
    audio.isShopPopupOpen = [] {
        const ShopPopup* shop = Registry().shopPopup.Get();
        return shop && shop->isOpen();
    };
    audio.isPopupPackagePopupOpen = [] {
        const PopupPackagePopup* package = Registry().popupPackagePopup.Get();
        return package && package->isOpen();
    };
    audio.isConditionalScenarioPlaying = [] { return ConditionalProductManager::Instance().isScenarioPlaying; };
    // Copies just the two wing values out of the hero's stat record, so the figure code keeps no
    // reference into the asset manager's data.
    UICharacter::heroFigureFacts = [](int heroIdx) {
        const CharacterBasicStat& stat = KelvaranAssetManager::Instance().GetChampBasicStat(heroIdx);
        return UICharacter::HeroFigureFacts{stat.wingOffsetY, stat.isWingFlatRun};
    };
    // These two slots let UI animation code find combat sprites and animators by name without
    // including the combat headers.
    UIAnimationAssets::spriteLibrary = [](std::string_view name) { return CharacterSpriteSets::Library(name); };
    UIAnimationAssets::animatorController = [](std::string_view name) { return CharacterAnimatorControllers::Find(name); };
}

void FrameWiring::LinkHud(const Hud& hud) {
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // The order matters: slot 0 is gold and slot 1 is diamonds, and the rect, animation and text
    // arrays are read and written with the same index.
    holdings.mainMonetaryTextWidgets = {hud.goldText, hud.diamondText};
    for (size_t i = 0; i < holdings.mainMonetaryTextWidgets.size(); ++i) {
        Engine::Text* text = holdings.mainMonetaryTextWidgets[i].Get();
        // A missing label leaves its slot's rect and animation untouched, and the loop goes on to
        // the other currency.
        if (!text) continue;
        holdings.mainMonetaryRectTransforms[i] = &Engine::RectTransform::Of(text->gameObject());
        holdings.mainMonetaryAnims[i] = &AddArrivalBounce(text->gameObject());
        // An amount text worked out before the label was linked is copied in now; if there is none
        // yet, the label keeps what it shows.
        if (!holdings.mainMonetaryTexts[i].empty()) text->text = holdings.mainMonetaryTexts[i];
    }
    // The notice and its label are captured as handles and tested when a message arrives, since
    // the hook can outlast them. The text is set before the banner is activated, so the banner
    // does not appear with an earlier message.
    if (ServerManager::HasInstance())
        ServerManager::Instance().GetSignInHooks().showTempNotice = [notice = hud.tempNotice,
                                                                     text = hud.tempNoticeText](const std::string& message) {
            if (Engine::Text* label = text.Get()) label->text = message;
            if (Engine::GameObject* banner = notice.Get()) banner->SetActive(true);
        };
    KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    // The label is stored before the update is called, so the current battle power has a label to
    // go to straight away.
    spec.battlePowerTextWidget = hud.battlePowerText;
    spec.UpdateBattlePowerText();

    // The developer overlays stay inert; the counter counts the bullets in flight when shown. One
    // walk of the scene finds both kinds.
    for (Engine::Component* component : Engine::Runtime::Current().FindObjectsOfType<Engine::Component>(true)) {
        // The cast gives null for a component of another kind, so the walk can test each component
        // against both types in turn.
        if (BulletCounter* counter = Engine::ComponentCast<BulletCounter>(component))
            counter->liveBulletCount = [] {
                // Counts afresh at each call. This search omits the true argument of the outer
                // walk, so switched-off bullets are not asked for, and isAlive then drops the
                // spent ones: three found with one spent gives 2.
                int32_t live = 0;
                for (const Engine::Bullet* bullet : Engine::Runtime::Current().FindObjectsOfType<Engine::Bullet>())
                    if (bullet->isAlive()) ++live;
                return live;
            };
        if (TestScenario* harness = Engine::ComponentCast<TestScenario>(component))
            harness->manager = &ConditionalProductManager::Instance();
    }
}

// Fills the object passed in, not a shared one, so each UILinks that should have these functions
// needs its own call.
void FrameWiring::LinkWidgets(UILinks& links) {
    links.iconSprite = [](const std::string& iconId) -> std::optional<std::string> {
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        // The icon is checked before it is fetched, so an unknown id gives no value and GetIconDic
        // is called only for ids that exist. The name is returned as a string of its own, not as a
        // reference into the assets.
        if (!assets.HasIcon(iconId)) return std::nullopt;
        return assets.GetIconDic(iconId).name;
    };
    links.basicTutorialCount = [] { return GuideTutorialManager::Instance().currentBasicTutorialIdx; };
}

}  // namespace Kelvaran::Core
