/*
 * Builds the loading scene and the main scene in code. The main scene is put together under a root
 * that is switched off: managers first, then the HUD, the canvases and the popups, with callbacks
 * bound along the way. Switching the root on is the turning point, since the creation steps run
 * there and the wiring that needs started managers follows. MainSceneContext brings in the
 * settings store, the data folder and an optional backend client. Without that client no server or
 * save manager is made, and code that may run in either case has to check for them.
 */
#include "game/assembly/MainSceneBuilder.h"

#include "game/data/LoginPopup.h"
#include "game/data/MaintenancePopup.h"
#include "game/assembly/SignInWiring.h"
#include "game/data/UpdatePopup.h"
#include "game/gear/SoulWeaponDetailPopup.h"
#include "game/gear/SoulWeaponSummonResultPopup.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/holdings/ItemInfoPopup.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/FarmingManager.h"
#include "game/shop/HeroSummonProbPopup.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseConfirmPopup.h"
#include "game/shop/PurchaseEventPopup.h"
#include "game/shop/PurchaseGemPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonProbPopup.h"
#include "game/shop/InAppPurchaseManager.h"
#include "game/assembly/ShopWiring.h"
#include "game/shop/UnlockPopup.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/assembly/DungeonWiring.h"
#include "game/assembly/ScenarioWiring.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/SpecDetailPopup.h"
#include "game/holdings/UpgradeResultPopup.h"

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/UIFactory.h"
#include "game/assembly/AccountPagesWiring.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/ContactPopup.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranFileManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/KelvaranVornService.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/ServerManager.h"
#include "game/frame/ATTManager.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/FlowManager.h"
#include "game/assembly/FrameWiring.h"
#include "game/frame/GameManager.h"
#include "game/frame/LoadingSceneController.h"
#include "game/frame/PowerSaveManager.h"
#include "game/assembly/ScreenLinks.h"
#include "game/frame/SplashManager.h"
#include "game/frame/TitleManager.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/ImpactOnTouch.h"
#include "game/combat/KelvaranBuffingSystem.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/assembly/GearWiring.h"
#include "game/gear/KelvaranRuneManager.h"
#include "game/heroes/HeroManager.h"
#include "game/assembly/HeroesWiring.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/KelvaranSynergyManager.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/assembly/HoldingsWiring.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/RewardManager.h"
#include "game/stage/BattleManager.h"
#include "game/assembly/BattleWiring.h"
#include "game/stage/CameraManager.h"
#include "game/stage/DealingStatusManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/KelvaranLevelManager.h"
#include "game/stage/TouchRegionManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/live/EventPopup.h"
#include "game/assembly/LiveWiring.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/MonthlyPassPurchasePopup.h"
#include "game/live/NoticePopupManager.h"
#include "game/live/RoutineEventPopup.h"
#include "game/live/SpireLifeGuidePurchasePopup.h"
#include "game/quests/MissionPopup.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/RoutineEventManager.h"
#include "game/quests/DailyQuestManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/assembly/TelemetryWiring.h"
#include "game/assembly/TutorialWiring.h"
#include "game/quests/RepeatableQuestManager.h"
#include "game/quests/WeeklyQuestManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/SummonManager.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/BackgroundMusic.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/assembly/HudBuilder.h"
#include "game/ui/UILinks.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
using Engine::UIFactory;
using Engine::Vector2;
// Serves as the reference size of the canvases and as the size of the title's tap area, which
// therefore fills its canvas; keep the two tied to this one value.
constexpr Vector2 kScreen{1080, 1920};

// The component is added while the parent is still off, so T's creation step waits until the
// parent is switched on. The order of the calls matters: it sets the order of the children, and
// with it the order in which those steps run.
template <class T>
T& Manager(Engine::Scene& scene, Engine::Transform& parent, const char* name) {
    return scene.CreateGameObject(name, &parent).AddComponent<T>();
}

// The canvas is made without a parent and then moved under the given one, so it goes on and off
// with it. The order values form one scale for the main scene: title 5, title text 6, in-game 8,
// common 20, popups 50, splash 90. A new canvas has to find its place in that scale.
Engine::GameObject& Canvas(Engine::Scene& scene, Engine::Transform& parent, const char* name, int order) {
    Engine::GameObject& canvas = Engine::Canvas::CreateScreenCanvas(scene, name, kScreen, order);
    canvas.transform().SetParent(&parent);
    return canvas;
}

// An authored fade of a canvas group, waiting paused at its start.
Engine::TweenAnimation& FadeAnimation(Engine::GameObject& object, float from, float to, float seconds) {
    // A call adds its own canvas group and animation, so use it once per object. The group covers
    // the object's children too: fading TitleGraphicWrapper takes the background image under it
    // along.
    Engine::CanvasGroup& group = object.AddComponent<Engine::CanvasGroup>();
    auto fade = Engine::Tweens::Fade(group, to, seconds);
    fade->From(from);
    fade->SetUpdate(true);
    Engine::TweenAnimation& anim = object.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(fade);
    return anim;
}

Engine::TweenAnimation& FadeInAnimation(Engine::GameObject& object, float seconds) { return FadeAnimation(object, 0.0f, 1.0f, seconds); }

// The title's name and picture stand while the title shows (its replay rewinds them to the start)
// and fade away as it hands over to the battle.
Engine::TweenAnimation& FadeOutAnimation(Engine::GameObject& object, float seconds) { return FadeAnimation(object, 1.0f, 0.0f, seconds); }

void BuildTitle(Engine::Scene& scene, Engine::Transform& uiRoot, CanvasManager& canvases, TitleManager& title) {
    Engine::GameObject& titleCanvas = Canvas(scene, uiRoot, "TitleCanvas", 5);
    canvases.canvasObjs.push_back(&titleCanvas);
    Engine::GameObject& graphic = UIFactory::Stretched(titleCanvas.transform(), "TitleGraphicWrapper");
    UIFactory::AddImage(graphic, "TitleBackground", Engine::Color{1, 1, 1, 1}, false);
    title.titleGraphicWrapperAnimation = &FadeOutAnimation(graphic, 1.0f);
    Engine::GameObject& logo = UIFactory::Box(titleCanvas.transform(), "TitleLogo", {0.5f, 0.7f}, {800, 400});
    UIFactory::AddImage(logo, "TitleLogo", Engine::Color{1, 1, 1, 1}, false);
    // allTitleAnims gathers the fade-ins of the logo and the touch label, while the picture's
    // fade-out is kept apart in titleGraphicWrapperAnimation. The two run in opposite directions
    // at different moments, so the fade-out must not join this list.
    title.allTitleAnims.push_back(&FadeInAnimation(logo, 1.0f));

    Engine::Button& touchStart = UIFactory::MakeButton(titleCanvas.transform(), "TouchStart", {0.5f, 0.5f}, kScreen, {}, "",
                                                       [&title] { title.OnClickTouchStart(); });
    title.touchStartObj = &touchStart.gameObject();
    // The whole screen takes the tap; only its label shows.
    touchStart.gameObject().GetComponent<Engine::Image>()->color = Engine::Color{1, 1, 1, 0};
    Engine::GameObject& touchLabel = UIFactory::Box(touchStart.transform(), "TouchToStart", {0.5f, 0.2f}, {800, 80});
    title.labels.Add(UIFactory::AddText(touchLabel, "", 40), "TOUCH_TO_START");
    title.allTitleAnims.push_back(&FadeInAnimation(touchLabel, 0.8f));

    // The three buttons share the wrapper's height of 480. Their anchors at 0.82, 0.5 and 0.18 lie
    // 0.32 apart, about 154 units, and a button is 110 high, which leaves some 44 units between
    // neighbours. A fourth button needs a taller wrapper or new anchors.
    Engine::GameObject& buttons = UIFactory::Box(titleCanvas.transform(), "LoginButtonsWrapper", {0.5f, 0.25f}, {700, 480});
    title.loginButtonsWrapper = &buttons;
    title.appleButtonObj = &UIFactory::MakeButton(buttons.transform(), "AppleLoginButton", {0.5f, 0.5f}, {640, 110}, {0, 0},
                                                  "Apple", [&title] { title.OnClickAppleLogin(); })
                                .gameObject();
    title.googleButtonObj = &UIFactory::MakeButton(buttons.transform(), "GoogleLoginButton", {0.5f, 0.82f}, {640, 110}, {0, 0},
                                                   "Google", [&title] { title.OnClickGoogleLogin(); })
                                 .gameObject();
    // The guest button's words come from a key in the title's labels, like those of the touch
    // label, so they can follow the language. Apple and Google are names and are written as they
    // are.
    title.guestLoginButtonObj = &title.labels
                                     .AddButtonLabel(UIFactory::MakeButton(buttons.transform(), "GuestLoginButton", {0.5f, 0.18f},
                                                                           {640, 110}, {0, 0}, "", [&title] { title.OnClickGuestLogin(); }),
                                                     "GUEST_LOGIN")
                                     .gameObject();
    buttons.SetActive(false);

    // The game's name gets a canvas of its own, one order above the title's and outside
    // canvasObjs, so the two can be shown, hidden and faded separately.
    Engine::GameObject& titleText = Canvas(scene, uiRoot, "TitleTextWrapperCanvas", 6);
    canvases.titleTextWrapperCanvas = &titleText;
    Engine::GameObject& name = UIFactory::Box(titleText.transform(), "TitleText", {0.5f, 0.85f}, {900, 160});
    UIFactory::AddText(name, "KELVARAN", 96);
    title.titleTextCanvasGroupAnimation = &FadeOutAnimation(name, 0.5f);
    // Shown by the flow once the splash is over.
    titleCanvas.SetActive(false);
    titleText.SetActive(false);
}

// The stage title's ribbon lies in the HUD part of the battle's progress, under the title the battle
// HUD puts there later: it shows and hides with the title (the first tutorial hides every HUD part).
void BuildCanvases(Engine::Scene& scene, Engine::Transform& root, Engine::Transform& uiRoot, Engine::Transform& progressHud,
                   GameManager& game, CanvasManager& canvases, FlowManager& flow, TitleManager& title) {
    // The battlefield and the lobby behind it.
    canvases.battlePlane = &scene.CreateGameObject("BattlePlane", &root);
    // The planes and the bullets wrapper hang on the scene root and not on the UI root, so hiding
    // the UI leaves the battlefield standing.
    canvases.lobbyPlane = &scene.CreateGameObject("LobbyPlane", &root);
    game.bulletsWrapperObj = &scene.CreateGameObject("BulletsWrapper", &root);

    Engine::GameObject& splash = Canvas(scene, uiRoot, "SplashCanvas", 90);
    UIFactory::AddImage(UIFactory::Stretched(splash.transform(), "SplashImage"), "Splash", Engine::Color{1, 1, 1, 1});
    // Each canvas made by this function and by BuildTitle ends switched off, so none of them
    // appears by itself when the root goes on; whoever holds the pointers has to show them.
    splash.SetActive(false);
    canvases.splashCanvasObj = &splash;

    BuildTitle(scene, uiRoot, canvases, title);

    Engine::GameObject& common = Canvas(scene, uiRoot, "CommonCanvas", 20);
    // The offset of -210 from the right edge is half the text's width of 400 plus a margin of 10,
    // which keeps the text inside the screen.
    Engine::GameObject& version = UIFactory::Box(common.transform(), "VersionText", {1.0f, 0.0f}, {400, 50}, {-210, 30});
    game.versionText = &UIFactory::AddText(version, "", 24, Engine::TextAlignment::Right);
    common.SetActive(false);
    canvases.commonCanvasObj = &common;

    Engine::GameObject& inGame = Canvas(scene, uiRoot, "InGameUICanvas", 8);
    canvases.inGameUICanvasObj = &inGame;
    // The blocker and the touch area below carry an image with alpha 0: it draws nothing but gives
    // touches something to land on, as with the title's tap area. Without the image the object
    // would have nothing to be hit.
    Engine::GameObject& blocker = UIFactory::Stretched(inGame.transform(), "BattleSceneBlocker");
    UIFactory::AddImage(blocker, "", Engine::Color{0, 0, 0, 0});
    flow.battleSceneBlocker = &blocker;
    Engine::GameObject& banner = UIFactory::Box(progressHud, "BattleBanner", {0.5f, 0.9f}, {900, 120});
    UIFactory::AddImage(banner, "BattleBanner", Engine::Color{1, 1, 1, 1}, false);
    flow.battleSceneStartAnims.push_back(&FadeInAnimation(banner, 0.5f));
    // A drag anywhere on the field steers; the stick is drawn only under a finger, so at rest it
    // hides nothing of the battle.
    Engine::GameObject& touchArea = UIFactory::Stretched(inGame.transform(), "TouchController");
    UIFactory::AddImage(touchArea, "", Engine::Color{0, 0, 0, 0});
    Engine::GameObject& base = UIFactory::Box(touchArea.transform(), "JoystickBase", {0.5f, 0.2f}, {280, 280});
    UIFactory::AddImage(base, "JoystickBase", Engine::Color{1, 1, 1, 0.5f}, false);
    Engine::GameObject& knob = UIFactory::Box(base.transform(), "JoystickKnob", {0.5f, 0.5f}, {110, 110});
    UIFactory::AddImage(knob, "JoystickKnob", Engine::Color{1, 1, 1, 0.5f}, false);
    Engine::TouchJoystick& joystick = touchArea.AddComponent<Engine::TouchJoystick>();
    joystick.baseRect = &Engine::RectTransform::Of(base);
    joystick.stickRect = &Engine::RectTransform::Of(knob);
    joystick.hideWhileReleased = true;
    // Matches the released state from the start, before the first touch; the knob is a child of
    // the base and goes with it. The touch area itself stays on within its canvas, or no finger
    // could bring the stick back.
    base.SetActive(false);
    canvases.touchControllerObj = &touchArea;
    inGame.SetActive(false);
}

void WireRegistry(KelvaranPopupManager& registry, bool hasBackend);

// For popups without a Build function of their own: the component goes straight onto a new child.
// The others make their objects themselves under the same parent.
template <class T>
T& Popup(Engine::Scene& scene, Engine::Transform& parent, const char* name) {
    return scene.CreateGameObject(name, &parent).AddComponent<T>();
}

// The popup registry's canvas, which every popup lies on.
Engine::GameObject& BuildPopups(Engine::Scene& scene, Engine::Transform& uiRoot, const Hud& hud, const MainSceneContext& context) {
    // The registry's own object doubles as the popup canvas. The popups become its children first,
    // and the registry component is added at the end, when they and the last parts of the HUD are
    // in place.
    Engine::GameObject& registryObject = Canvas(scene, uiRoot, "KelvaranPopupManager", 50);
    Engine::Transform& parent = registryObject.transform();
    Popup<CharacterSelectPopup>(scene, parent, "CharacterSelectPopup");
    DungeonSelectPopup::Build(parent);
    GrowthPopup::Build(parent).settingsStore = context.settingsStore;
    OfflineRewardPopup::Build(parent);
    Popup<CollectionPopup>(scene, parent, "CollectionPopup");
    Popup<PresetPopup>(scene, parent, "PresetPopup");
    InfoPopup::Build(parent);
    NetworkCheckPopup::Build(parent);
    // The reference is kept because two steps need this popup: the holdings link right here and
    // the property popup below, which stores a pointer to it. It has to be built before both.
    ConfirmPopup& confirm = ConfirmPopup::Build(parent);
    HoldingsWiring::LinkConfirmPopup(confirm);
    SliderPopup::Build(parent);
    DailyRewardPopup::Build(parent);
    MailPopupManager::Build(parent);
    RankingPopup::Build(parent);
    SoulWeaponSelectionPopup::Build(parent);
    SoulWeaponInventoryPopup::Build(parent);
    SpireLifeGuidePopup::Build(parent);
    SupportEventPopup::Build(parent);
    LaunchEventPopup::Build(parent);
    KelvaranRunePopup::Build(parent);
    CouponPopup& coupon = CouponPopup::Build(parent);
    RatePopup& rate = RatePopup::Build(parent);
    ChangeLanguagePopup& language = ChangeLanguagePopup::Build(parent);
    ContactPopup& contact = ContactPopup::Build(parent);
    SettingsPopupManager& settings = SettingsPopupManager::Build(parent);
    settings.settingsStore = context.settingsStore;
    AccountPagesWiring::Link(settings, language, contact, rate, coupon);
    // Without a backend the settings page is still built and linked to its neighbours, but gets no
    // sign-in binding.
    if (context.backendClient) SignInWiring::BindSettingsPage(settings);
    UrgentNoticePopup::Build(parent);
    UpgradeResultPopup& upgradeResult = UpgradeResultPopup::Build(parent);
    PropertyPopup& property = PropertyPopup::Build(parent);
    property.upgradeResultPopup = &upgradeResult;
    property.confirmPopup = &confirm;
    ItemInfoPopup::Build(parent).LinkTo(HoldingsLinks::Current());
    SpecDetailPopup::Build(parent);
    LoginPopup::Build(parent);
    SignInWiring::BindGatePopups(MaintenancePopup::Build(parent), UpdatePopup::Build(parent));
    ShopWiring::BuildScreens(parent, hud);
    DungeonResultPopup::Build(parent);
    ClearGuidePopup::Build(parent);
    SynergyDetailPopup::Build(parent);
    SoulWeaponDetailPopup::Build(parent);
    SoulWeaponSummonResultPopup::Build(parent);
    MissionPopup::Build(parent);
    MonthlyPassPurchasePopup::Build(parent);
    EventPopup::Build(parent);
    SpireLifeGuidePurchasePopup::Build(parent);
    RoutineEventPopup::Build(parent);
    NoticePopupManager::Build(parent);
    MailDetailPopup::Build(parent);
    RewardManager::Build(parent);
    HudBuilder::Finish(hud, registryObject);
    KelvaranPopupManager& registry = registryObject.AddComponent<KelvaranPopupManager>();
    WireRegistry(registry, context.backendClient != nullptr);
    return registryObject;
}

// The string tables are read once, as the app starts, so every screen can look its texts up.
void LoadStringTables() {
    // Both scene builders call this. The early return saves a second read and also protects the
    // language: running the rest again for the main scene would put the device's language over one
    // chosen in the meantime.
    if (Engine::Localization::IsTableLoaded("Localization")) return;
    Engine::Localization::LoadAllTables();
    // The start-up locale is the device's language, until the stored language is read at the splash.
    KelvaranTools::SelectLanguage(Kelvaran::GameConfiguration::LanguageFromSystemLanguage(Engine::Application::GetSystemLanguage()));
}

// The flow's steps into the backend and the save file.
void WireSaveAndServer(FlowManager& flow, GameManager& game, const MainSceneContext& context) {
    FlowServices& s = flow.services;
    // The client must not be null, which the caller has checked; isBackendInitialized uses it
    // without a test. The lambda captures the pointer by value, since it lives on after this
    // function and its locals are gone.
    Platform::BackendClient* client = context.backendClient;
    // Instance() is called inside the lambdas and not while wiring, because the managers' creation
    // steps have not run yet at this point. The services bound in the functions below follow the
    // same rule.
    s.initializeBackEnd = [] { ServerManager::Instance().InitializeBackEnd(); };
    s.isBackendInitialized = [client] { return client->IsInitialized(); };
    s.chartLoadingStart = [] { ServerManager::Instance().ChartLoadingStart({}, false, false); };
    s.dataLoadingStart = [] { ServerManager::Instance().DataLoadingStart(); };
    // The two done flags are read afresh at each call, so the flow can ask repeatedly while
    // loading runs. Capturing the value here would freeze it.
    s.dataLoadingDone = [] { return ServerManager::Instance().dataLoadingDone; };
    s.chartLoadingDone = [] { return ServerManager::Instance().chartLoadingDone; };
    s.myLoginTime = [] { return ServerManager::Instance().myLoginTime; };
    s.serverManagerInit = [] { ServerManager::Instance().Init(); };
    s.loadLocalData = [] { SaveAndLoadManager::Instance().LoadLocalData(); };
    s.startAutoSave = [] { SaveAndLoadManager::Instance().StartAutoSave(); };
    s.stopAutoSave = [] { SaveAndLoadManager::Instance().StopAutoSave(); };
    s.saveAndLoadManagerInit = [] { SaveAndLoadManager::Instance().Init(); };
    game.services.accountKey = [] { return ServerManager::Instance().myInDate; };
}

void WireRegistry(KelvaranPopupManager& registry, bool hasBackend) {
    // Without a backend the registry keeps the services it came with. The lambdas below call
    // Instance() without a test, which holds because the server and save managers are made in
    // exactly the case that gets past this line.
    if (!hasBackend) return;
    PopupRegistryServices& r = registry.services;
    r.isAutoSaving = [] { return SaveAndLoadManager::Instance().isAutoSaving; };
    r.syncData = [] { SaveAndLoadManager::Instance().SyncDataAtFrameEnd(); };
    r.uploadToServer = [] { SaveAndLoadManager::Instance().UploadToServer(); };
    r.myLoginTime = [] { return ServerManager::Instance().myLoginTime; };
    r.myLastServerTime = [] { return ServerManager::Instance().myLastServerTime; };
    r.updateDarkCubeRanking = [](const std::string& rankingUUID, const std::string& serverTime) {
        ServerManager::Instance().UpdateBackendDarkCubeRanking(rankingUUID, serverTime);
    };
}

// The flow's steps into the drawers, the power save and the analytics.
void WireScreens(FlowManager& flow, GameManager& game) {
    flow.services.sendThirdPartyLog = [](const std::string& name) { KelvaranLogger::SendThirdPartyLog(name); };
    // Copies the function set just above, so that assignment has to come first. The copy stands on
    // its own: changing the flow's entry later does not change the game's.
    game.services.sendThirdPartyLog = flow.services.sendThirdPartyLog;
    flow.services.closeSideIconDrawer = [] { IconsDrawerManager::Instance().CloseDrawer(IconsDrawerManager::CLOSED_HEIGHT, false); };
    flow.services.closeMenuDrawer = [] { DrawerManager::Instance().CloseDrawer(false); };
    game.services.setAutoPowerSave = [](bool value) { PowerSaveManager::Instance().SetAutoPowerSave(value); };
    flow.services.settingsPopupReset = [] { SettingsPopupManager::Instance().Reset(); };
    game.services.setJoystickTouchFollowState = [](bool value) { SettingsPopupManager::Instance().SetJoystickTouchFollowState(value); };
    game.services.setJoystickCenterFixedState = [](bool value) { SettingsPopupManager::Instance().SetJoystickCenterFixedSate(value); };
    game.services.isPushEnabled = [] { return SettingsPopupManager::Instance().IsPushEnabled(); };
}

// The game manager's steps into combat, the game data, the fonts, the hero list, the battle, the
// tutorial and the offline reward.
void WireGameManager(GameManager& game) {
    GameManagerServices& s = game.services;
    s.applyCollisionMatrix = [] { CombatLayers::ApplyCollisionMatrix(Engine::PhysicsWorld::Current()); };
    // Nothing to read when the scene builder read the game data first, to build the screens made from it.
    s.loadGameData = [] {
        // A failed read is logged and goes no further. The caller gets no result and the start
        // carries on, so the log is the place where missing game data shows.
        KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        if (!assets.IsMainSceneLoaded())
            if (auto error = assets.InitializeOnMainScene()) KelvaranTools::LogError("The game data did not load: " + error->Message());
    };
    s.updateCombatTexts = [] {
        // The three texts are copied into static strings, so a hit needs no table lookup. The
        // copies hold the language of the moment and stay as they are after a language change
        // until this step runs again.
        KelvaranBuffingSystem::stunnedText = KelvaranTools::GetLocalizedString("General", "POPUP_TEXT_STUNNED");
        ImpactOnTouch::superArmorString = KelvaranTools::GetLocalizedString("General", "POPUP_TEXT_SUPER_ARMORED");
        ImpactOnTouch::dodgeString = KelvaranTools::GetLocalizedString("General", "POPUP_TEXT_DODGED");
    };
    // The written return type lets nullopt and a plain name leave the same lambda. The font is
    // read back from the file manager after the load, so a load that leaves no current font gives
    // an empty result, which the caller has to expect.
    s.loadFontAsset = [](LanguageType language) -> std::optional<std::string> {
        KelvaranFileManager::LoadFontAsset(language);
        const std::optional<FontAsset>& font = KelvaranFileManager::CurrentFontAsset();
        if (!font) return std::nullopt;
        return font->name;
    };
    // The hero list takes over the stored sort order and filters. If the list does not exist,
    // nothing happens and nothing is kept for later, so this step has to run after the popup is
    // there.
    s.applyHeroFilters = [](const Kelvaran::GameConfiguration::AccountSettings& account) {
        CharacterSelectPopup* roster = KelvaranPopupManager::Instance().characterSelectPopup.Get();
        if (!roster) return;
        roster->SetSortLevel(account.heroFilterSortLevelAscending);
        roster->SetOwnedOnly(account.heroFilterOwnedOnly);
        roster->SetElemFilter(account.heroFilterElem);
        roster->SetClassFilter(account.heroFilterClass);
    };
    s.enableAutoMove = [](bool value) { BattleManager::Instance().EnableAutoMove(value); };
    s.enableAutoSkill = [](bool value) { BattleManager::Instance().EnableAutoSkill(value); };
    s.isAutoSkillUnlocked = [] { return GuideTutorialManager::Instance().IsAutoSkillUnlocked(); };
    s.offlineGoldAmount = [](int32_t mins) { return OfflineRewardPopup::CalculateGoldAmount(mins); };
}

void WireUIManager(UIManager& ui) {
    ui.services.isSplashCanvasActive = [] { return CanvasManager::Instance().isSplashCanvasActive(); };
    ui.services.isGoToBattleFromTitle = [] { return TitleManager::Instance().isGoToBattleFromTitle; };
    ui.services.isTutorialShowing = [] {
        // The tutorial counts as showing when its wrapper and the wrapper's parents are active;
        // the wrapper's own switch is not enough. A missing wrapper counts as not showing.
        Engine::GameObject* tutorial = GuideTutorialManager::Instance().tutorialWrapperObj.Get();
        return tutorial && tutorial->activeInHierarchy();
    };
    ui.services.confirmPopup = [] { return KelvaranPopupManager::Instance().confirmPopup.Get(); };
    ui.services.infoPopup = [] { return KelvaranPopupManager::Instance().infoPopup.Get(); };
    ui.services.networkCheckPopup = [] { return KelvaranPopupManager::Instance().networkCheckPopup.Get(); };
    ui.services.sliderPopup = [] { return KelvaranPopupManager::Instance().sliderPopup.Get(); };
    ui.services.exitGame = [] { GameManager::Instance().ExitGame(); };
    // A scene without a backend has no save manager, hence the instance test; the answer is then
    // that no save is running.
    ui.services.isAutoSaving = [] { return SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving; };
    ui.services.isStageBattle = [] { return BattleManager::Instance().currentBattleType == BattleType::Stage; };
    ui.services.isScenarioPlaying = [] { return ConditionalProductManager::Instance().isScenarioPlaying; };
    ui.services.joinedCharacterNameTypes = [] {
        // An absent list becomes an empty one, so the UI can loop over the result, but it cannot
        // tell the two cases apart.
        return KelvaranPlayerManager::Instance().joinedCharacterNameTypes.value_or(std::vector<int32_t>{});
    };
    ui.services.equippedWings = [] { return KelvaranPropertyManager::Instance().equippedWings; };
    ui.services.firstFadeInPopups = [] {
        KelvaranPopupManager& registry = KelvaranPopupManager::Instance();
        std::vector<KelvaranPopup*> popups;
        // The order is kept: property, collection, hero summon odds. A null is left out, so the
        // result may hold fewer than three entries and the caller can use what it gets untested.
        for (KelvaranPopup* popup : std::initializer_list<KelvaranPopup*>{registry.propertyPopup.Get(), registry.collectionPopup.Get(),
                                                                          registry.heroSummonProbPopup.Get()})
            if (popup) popups.push_back(popup);
        return popups;
    };
}
}  // namespace

void MainSceneBuilder::Register(Engine::Runtime& runtime, MainSceneContext context) {
    runtime.RegisterScene(LOADING_SCENE, [](Engine::Scene& scene) { BuildLoadingScene(scene); });
    // The context is captured by value because the builder runs when the scene is loaded, after
    // this call has returned. The backend client inside it is a plain pointer, so the copy does
    // not keep the client alive; its owner has to, for as long as the scene can run.
    runtime.RegisterScene(MAIN_SCENE, [context](Engine::Scene& scene) { BuildMainScene(scene, context); });
}

void MainSceneBuilder::BuildLoadingScene(Engine::Scene& scene) {
    LoadStringTables();
    Engine::GameObject& root = scene.CreateGameObject("LoadingSceneController");
    // The root goes off before the controller is added and on again as the last step, so the
    // controller's creation step finds its scene name, text and dimming set. Moving the switch up
    // would start it with empty fields.
    root.SetActive(false);
    auto& controller = root.AddComponent<LoadingSceneController>();
    controller.mainSceneName = MAIN_SCENE;
    Engine::GameObject& canvas = Canvas(scene, root.transform(), "LoadingCanvas", 0);
    Engine::GameObject& percent = UIFactory::Box(canvas.transform(), "LoadingPercentageText", {0.5f, 0.2f}, {400, 60});
    controller.loadingPercentageText = &UIFactory::AddText(percent, "0 %", 36);
    Engine::GameObject& dimming = UIFactory::Stretched(canvas.transform(), "FadeDimming");
    controller.fadeDimming = &UIFactory::AddImage(dimming, "Dimming", Engine::Color{0, 0, 0, 1}, false);
    root.SetActive(true);
}

void MainSceneBuilder::BuildMainScene(Engine::Scene& scene, const MainSceneContext& context) {
    LoadStringTables();
    HoldingsLinks& links = HoldingsLinks::Current();
    // Both link sets are filled before the first object is made, because building already uses
    // them: the item info popup, for one, links itself to HoldingsLinks inside BuildPopups.
    HoldingsWiring::LinkAll(links);
    FrameWiring::LinkWidgets(UILinks::Current());

    // The game data first: the shop and the offer screens are built from the product table.
    KelvaranAssetManager& assets = scene.CreateGameObject("KelvaranAssetManager").AddComponent<KelvaranAssetManager>();
    // The asset manager is not a child of Main, so the root's switch does not hold it back and its
    // tables can be read before the rest is built. An error is logged and building goes on with
    // whatever the tables hold.
    if (auto error = assets.InitializeOnMainScene()) KelvaranTools::LogError("The game data did not load: " + error->Message());
    // The enemies per stage template: the offline gold, and with it gold packs and honour boxes.
    KelvaranLevelManager::SetStageEnemyCounts(assets.stageEnemyCounts());

    // Built switched off, so every creation step sees its references; switched on at the end, which
    // runs the creation steps in the order of the objects below.
    Engine::GameObject& root = scene.CreateGameObject("Main");
    root.SetActive(false);
    Engine::Transform& managers = root.transform();

    KelvaranAudioManager& audio = Manager<KelvaranAudioManager>(scene, managers, "KelvaranAudioManager");
    audio.settingsStore = context.settingsStore;
    audio.LoadSoundBanks();
    GameManager& game = Manager<GameManager>(scene, managers, "GameManager");
    game.settingsStore = context.settingsStore;
    game.localNotifications = context.localNotifications;
    FlowManager& flow = Manager<FlowManager>(scene, managers, "FlowManager");
    CanvasManager& canvases = Manager<CanvasManager>(scene, managers, "CanvasManager");
    Manager<SplashManager>(scene, managers, "SplashManager");
    Manager<ATTManager>(scene, managers, "ATTManager");
    TitleManager& title = Manager<TitleManager>(scene, managers, "TitleManager");
    Manager<BackgroundMusic>(scene, managers, "BackgroundMusic").LoadClips();

    Manager<GuideQuestManager>(scene, managers, "GuideQuestManager");
    Manager<GuideTutorialManager>(scene, managers, "GuideTutorialManager");
    Manager<DailyQuestManager>(scene, managers, "DailyQuestManager");
    Manager<WeeklyQuestManager>(scene, managers, "WeeklyQuestManager");
    Manager<RepeatableQuestManager>(scene, managers, "RepeatableQuestManager");
    Manager<PurchaseManager>(scene, managers, "PurchaseManager");
    Manager<SummonManager>(scene, managers, "SummonManager");
    Manager<AdManager>(scene, managers, "AdManager");
    Manager<InAppPurchaseManager>(scene, managers, "InAppPurchaseManager");
    KelvaranGemManager& gems = Manager<KelvaranGemManager>(scene, managers, "KelvaranGemManager");
    Manager<ConditionalProductManager>(scene, managers, "ConditionalProductManager");
    Manager<MonthlyPassManager>(scene, managers, "MonthlyPassManager");
    Manager<ProgressPassManager>(scene, managers, "ProgressPassManager");
    Manager<RoutineEventManager>(scene, managers, "RoutineEventManager");
    Manager<KelvaranRuneManager>(scene, managers, "KelvaranRuneManager");
    Manager<SoulWeaponManager>(scene, managers, "SoulWeaponManager");
    // The server and save managers exist only when there is a client. Code that runs in both cases
    // therefore asks HasInstance() first, and the bindings that need these managers sit inside
    // this same condition.
    if (context.backendClient) {
        SaveFileSettings file;
        file.folder = context.dataFolder;
        // Both Configure calls are static and come before the component they serve is created, so
        // the settings are in place whenever the manager starts.
        SaveAndLoadManager::Configure(file);
        ServerManager::Configure({context.backendClient, context.settingsStore});
        ServerManager& server = Manager<ServerManager>(scene, managers, "ServerManager");
        ServerManager::Hooks& serverHooks = server.GetHooks();
        serverHooks.isTutorialOverlayActive = [] {
            Engine::GameObject* tutorial = GuideTutorialManager::Instance().tutorialWrapperObj.Get();
            return tutorial && tutorial->activeInHierarchy();
        };
        // The localisation chart changed texts: every text built by code is written again.
        serverHooks.onSetLanguageComplete = [] { GameManager::Instance().ChangeLanguage(Kelvaran::GameConfiguration::language); };
        SaveAndLoadManager& save = Manager<SaveAndLoadManager>(scene, managers, "SaveAndLoadManager");
        save.GetHooks().registerOfflineRewardPush = [] {
            GameManager::Instance().RegisterLocalPush(PushType::OfflineReward);
        };
        // The flow's services are handed out twice, to this binding and to WireSaveAndServer after
        // it. An entry set by both keeps the later value, so swapping the two calls can change
        // what the flow does.
        SignInWiring::BindBackend(server, &save, &flow.services);
        WireSaveAndServer(flow, game, context);
    }
    // Before the logger, which hands it the log server's address handler.
    Manager<KelvaranVornService>(scene, managers, "KelvaranVornService");
    TelemetryWiring::Link(Manager<KelvaranLogger>(scene, managers, "KelvaranLogger"), gems);
    Manager<KelvaranPropertyManager>(scene, managers, "KelvaranPropertyManager");
    Manager<KelvaranSpecManager>(scene, managers, "KelvaranSpecManager");
    Manager<KelvaranGrowthManager>(scene, managers, "KelvaranGrowthManager");
    KelvaranPlayerManager& player = Manager<KelvaranPlayerManager>(scene, managers, "KelvaranPlayerManager");
    if (context.backendClient) SignInWiring::BindPlayerManager(player);
    Manager<HeroManager>(scene, managers, "HeroManager");
    Manager<KelvaranSynergyManager>(scene, managers, "KelvaranSynergyManager");
    Manager<KelvaranSkillDockManager>(scene, managers, "KelvaranSkillDockManager");
    Manager<CameraManager>(scene, managers, "CameraManager");
    Manager<KelvaranLevelManager>(scene, managers, "KelvaranLevelManager");
    Manager<DungeonManager>(scene, managers, "DungeonManager");
    Manager<TouchRegionManager>(scene, managers, "TouchRegionManager");
    Manager<DealingStatusManager>(scene, managers, "DealingStatusManager");
    Manager<BattleManager>(scene, managers, "BattleManager");

    // The UI root is a child of Main and therefore off as well, so building the canvases and
    // popups under it starts no creation step yet.
    Engine::GameObject& uiRoot = scene.CreateGameObject("UIRoot", &root.transform());
    game.uiRootObj = &uiRoot;
    // The UI manager and the HUD come before the canvases, since the battle banner is placed in
    // the HUD's Progress part, which must exist to be its parent.
    UIManager& ui = UIManager::Build(scene, &uiRoot.transform());
    const Hud hud = HudBuilder::Build(ui);
    BuildCanvases(scene, root.transform(), uiRoot.transform(), ui.interfaceWrapper(InterfaceWrapperType::Progress)->transform(), game,
                  canvases, flow, title);
    Engine::GameObject& popupLayer = BuildPopups(scene, uiRoot.transform(), hud, context);
    WireUIManager(ui);
    PowerSaveManager& powerSave = PowerSaveManager::Build(scene);
    // The power save's Build takes no parent, so its object is moved under the UI root by hand;
    // left outside, it would not be switched together with Main.
    powerSave.gameObject().transform().SetParent(&uiRoot.transform());
    powerSave.settingsStore = context.settingsStore;
    powerSave.uiCamera = &uiRoot;
    WireScreens(flow, game);
    WireGameManager(game);
    BattleWiring::Build(scene, managers, canvases, ui, context.settingsStore);
    DungeonWiring::BuildHud(managers, uiRoot.transform(), ui);
    HeroesWiring::Build(managers, ui, context.settingsStore);
    TutorialWiring::Build(scene, uiRoot.transform());
    ScenarioWiring::Build(scene, managers, popupLayer.transform());

    // Runs the waiting creation steps. The links that ask for started singletons, beginning with
    // KelvaranPopupManager::Instance(), come after this line; placed above it, they would reach
    // for managers that have not started.
    root.SetActive(true);
    ScreenLinks::LinkAll(KelvaranPopupManager::Instance());
    FrameWiring::LinkAll(KelvaranPopupManager::Instance(), hud);
    ShopWiring::Link(KelvaranPopupManager::Instance(), context);
    // After the shop's: the live screens add to the summon services the shop sets.
    LiveWiring::LinkAll(KelvaranPopupManager::Instance());
    GearWiring::LinkAll(KelvaranPopupManager::Instance(), context.settingsStore, hud);
    // The dungeon, tutorial and scenario wiring comes in two halves: the building half ran above
    // while the root was off, and this linking half needs the popup registry and managers started.
    // A new screen of this kind should be split the same way.
    DungeonWiring::Link(KelvaranPopupManager::Instance());
    TutorialWiring::Link(KelvaranPopupManager::Instance());
    ScenarioWiring::Link();
}

}  // namespace Kelvaran::Core
