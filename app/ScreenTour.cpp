#include "app/ScreenTour.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "app/HeadlessPlaythrough.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "engine/tween/TweenAnimation.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/DungeonType.h"
#include "game/common/EventType.h"
#include "game/common/ItemType.h"
#include "game/common/MonetaryType.h"
#include "game/common/PropertyType.h"
#include "game/common/GameConfiguration.h"
#include "game/data/ChangeLanguagePopup.h"
#include "game/data/KelvaranLanguageButton.h"
#include "game/data/LoginPopup.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/data/SettingsPopupManager.h"
#include "game/frame/FlowManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/frame/TitleManager.h"
#include "game/heroes/CharacterSelectIndex.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/EventIndex.h"
#include "game/live/EventPopup.h"
#include "game/live/MailDetailPopup.h"
#include "game/live/MailListIndex.h"
#include "game/live/MailPopupManager.h"
#include "game/live/RankingPopup.h"
#include "game/live/RoutineEventPopup.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/live/UrgentNoticePopup.h"
#include "game/gear/SoulWeapon.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/shop/CPSelectionPopup.h"
#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseConfirmPopup.h"
#include "game/shop/PurchaseGemPopup.h"
#include "game/shop/ShopListIndexIAP.h"
#include "game/shop/ShopListIndexPopupPackage.h"
#include "game/shop/ShopPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/ClearGuidePopup.h"
#include "game/stage/DealingStatusManager.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/DungeonSelectIndex.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/shop/SummonManager.h"
#include "game/shop/UnlockPopup.h"
#include "game/tools/DateTimeText.h"
#include "game/tools/EnumNames.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/DrawerIndex.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/IStackableUI.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "platform/backend/BackendAdmin.h"

using namespace Kelvaran::Core;

namespace {

// Long enough for a popup's opening tweens and its server answers.
constexpr double kSettleSeconds = 1.0;
// The best stage of the returning player: past the unlock of every screen the tour opens.
constexpr int32_t kReturningBestStage = 350;
// The basic skills the returning player holds a copy of, not yet levelled.
constexpr int32_t kReturningSkillCopies = 6;
// The returning player's gear: the kind, the item and the slot it is worn in (-1: held, not worn).
struct HeldGear {
    PropertyType kind;
    int32_t item, slot;
};
constexpr HeldGear kReturningGear[] = {
    {PropertyType::Weapon, 5, 0}, {PropertyType::Armor, 3, 0}, {PropertyType::Relic, 12, 0},
    {PropertyType::Relic, 20, 1}, {PropertyType::Wing, 4, 0}, {PropertyType::Relic, 1, -1},
};
// The grades and option values of the returning player's soul weapons.
constexpr int32_t kReturningWeaponGrade = 50;
// The guide step of the returning player: past every collection entry's opening, so that the book
// lists them all.
constexpr int32_t kReturningGuideProgress = 71;
// Skill summons of the returning player: ten short of summon level 10, whose reach opens an offer.
constexpr int32_t kReturningSkillSummons = 4590;
// The tutorial steps looked at as the new player meets them, one of each kind: the guide's line with
// his figure and name, the player's own line, a footer button framed by the highlight with its hand
// over the dimmed screen, the growth screen as a new player first sees it (auto growth and the traits
// still locked), the boss's gauge spotlit, the line after the first tutorial's rewards were
// put away, the guide-quest banner offering a skill, the auto-move button framed at the screen's
// edge, a side icon spotlit at the end; and the property screen as the new player first meets it, most of
// its tabs still locked.
struct PicturedTutorialStep {
    const char* step;
    const char* screen;
};
constexpr PicturedTutorialStep kPicturedTutorialSteps[] = {
    {"TUT_000_01", "FirstTutorial"},       {"TUT_000_02", "Tutorial-PlayerLine"}, {"TUT_001_07", "Tutorial-Highlight"},
    {"TUT_001_09", "Tutorial-Growth"}, {"TUT_001_15", "Tutorial-Spotlight"}, {"TUT_002_01", "Tutorial-AfterRewards"},
    {"TUT_003_00", "Tutorial-GuideQuestSkillReward"}, {"TUT_004_03", "Tutorial-Property"},
    {"TUT_006_04", "Tutorial-HighlightAtTheEdge"}, {"TUT_020_09", "Tutorial-SideIconSpotlight"},
};
// A step is looked at once its highlight has found the target, before the player, who reads a second,
// takes it.
constexpr int kTutorialStepSettleFrames = 40;
// The new player meets the last pictured step well within this.
constexpr double kTutorialsSeconds = 600.0;
// How long the backend's notification thread may take to deliver what the operator posted.
constexpr std::chrono::seconds kDeliverySeconds{20};
// Long enough for a dungeon fight to run out of time.
constexpr double kDungeonFightSeconds = 120.0;
// Taps on a dungeon's entry before the tour gives up.
constexpr int kEntryTries = 10;
// The footer's popups, left to right.
constexpr XPopupType kFooterPopups[] = {XPopupType::Growth, XPopupType::Property, XPopupType::Character, XPopupType::Mission,
                                        XPopupType::Shop};
// The server's time when the tour starts, running on from there: noon KST inside the dark-cube
// event's days, so that its screen is toured with every other event of the hub.
constexpr std::string_view kServerTimeAtStart = "2024-06-16T03:00:00.000Z";

std::string PathOf(const Engine::GameObject* object) {
    std::string path;
    for (const Engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        path = t->gameObject().name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Why a tap on the widget would not reach it.
std::string WhyNotTappable(Engine::GameObject& widget) {
    if (!widget.activeInHierarchy()) return "it is hidden";
    Engine::GameObject* top = Engine::EventSystem::Current().Raycast(Engine::UIDriver::CenterOf(widget));
    return top ? "covered by " + PathOf(top) : "nothing takes a tap there";
}

Engine::GameObject& UIRoot() { return UIManager::Instance().gameObject(); }

}  // namespace

ScreenTour::ScreenTour(Options options, Hooks hooks) : options_(std::move(options)), hooks_(std::move(hooks)) {
    using std::chrono::system_clock;
    const auto parsed = DateTimeText::ParseInstant(kServerTimeAtStart, std::chrono::minutes{0});
    const system_clock::time_point start = parsed ? std::chrono::time_point_cast<system_clock::duration>(*parsed) : system_clock::now();
    // Both starts of the device share one server clock, which the backend's thread reads too.
    serverClock_ = [start, since = std::chrono::steady_clock::now()] {
        return start + std::chrono::duration_cast<system_clock::duration>(std::chrono::steady_clock::now() - since);
    };
}

ScreenTour::~ScreenTour() = default;

bool ScreenTour::Open(std::string& error) {
    session_.reset();
    Engine::Application::Reset();
    Engine::Application::SetSystemLanguage(options_.language);
    player_ = HeadlessPlayer{};
    session_ = GameSession::Open({options_.dataFolder, options_.seed, {}, false, serverClock_}, error);
    if (!session_) return false;
    session_->Start();
    return true;
}

bool ScreenTour::PlayUntil(const std::function<bool()>& condition, double maxSeconds) {
    const int frames = static_cast<int>(maxSeconds * 60.0 + 0.5);
    for (int i = 0; i < frames && !session_->runtime().quitRequested(); ++i) {
        Frame();
        if (condition()) return true;
    }
    return false;
}

void ScreenTour::Play(double seconds) { PlayUntil([] { return false; }, seconds); }

bool ScreenTour::PlayUntilDelivered(const std::function<bool()>& condition) {
    // Frames without drawing run far faster than the thread is woken on a loaded machine: each frame
    // leaves it a moment, and the wait ends by the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + kDeliverySeconds;
    while (std::chrono::steady_clock::now() < deadline && !session_->runtime().quitRequested()) {
        Frame();
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void ScreenTour::Frame() {
    Engine::Runtime& runtime = session_->runtime();
    runtime.RunFrame();
    player_.Act(runtime);
}

void ScreenTour::UntilLoaded() {
    PlayUntil([] { return !UIManager::Instance().isLoadingShown(); }, 5.0);
}

void ScreenTour::Look(const std::string& screen) {
    // A screen reached twice (a tab that was already open) is looked at once.
    if (!looked_.insert(screen).second) return;
    // The battle's progress bar grows in at the start of every fight, also under a screen: the
    // look waits until it stands.
    if (BattleManager::HasInstance())
        PlayUntil([] {
            const Engine::TweenAnimation* growing = BattleManager::Instance().hud.battleProgressAnimation.Get();
            return !growing || !growing->IsPlaying();
        }, kSettleSeconds);
    // A toast half faded out is no sight to judge: the look waits until it has gone.
    auto toastFading = [] {
        const Engine::GameObject* toast = UIManager::Instance().toastObj.Get();
        const Engine::CanvasGroup* group = UIManager::Instance().toastGroup.Get();
        return toast && toast->activeInHierarchy() && group && group->alpha < 1.0f;
    };
    if (toastFading()) PlayUntil([&] { return !toastFading(); }, kSettleSeconds);
    if (hooks_.look) hooks_.look(session_->runtime(), screen);
}

void ScreenTour::Missed(const std::string& step, const std::string& why) {
    if (hooks_.missed) hooks_.missed(step, why);
}

bool ScreenTour::TapOn(Engine::GameObject* widget, const std::string& step) {
    if (!widget) {
        Missed(step, "no such widget");
        return false;
    }
    // What opens over the screen may take a moment to settle.
    PlayUntil([widget] { return Engine::UIDriver::IsTappable(*widget); }, 1.0);
    if (!Engine::UIDriver::Tap(*widget)) {
        Missed(step, PathOf(widget) + " cannot be tapped: " + WhyNotTappable(*widget));
        return false;
    }
    Play(kSettleSeconds);
    return true;
}

bool ScreenTour::TapNamed(Engine::GameObject& root, const std::string& nameOrPath, const std::string& step) {
    return TapOn(Engine::UIDriver::Find(root, nameOrPath), step);
}

void ScreenTour::Back() {
    // The back key does nothing while the screen is dimmed for a change (a lost fight's fade, a load):
    // a player presses it once the dimming has gone.
    UIManager& ui = UIManager::Instance();
    auto shown = [](const Engine::Handle<Engine::GameObject>& object) { return object && object->activeInHierarchy(); };
    PlayUntil([&] { return !shown(ui.dimmingObj) && !shown(ui.inGameDimmingObj) && !ui.isLoadingShown(); }, 3.0);
    Engine::UIDriver::PressKey();
    Play(0.5);
}

size_t ScreenTour::StackDepth() const { return UIManager::Instance().uiStack().size(); }

Engine::GameObject* ScreenTour::TopScreen() const {
    const std::vector<IStackableUI*> stack = UIManager::Instance().uiStack();
    if (stack.empty()) return nullptr;
    auto* component = dynamic_cast<Engine::Component*>(stack.back());
    return component ? &component->gameObject() : nullptr;
}

void ScreenTour::TakeInterruptions() {
    // What the game opens by itself between two steps (a request to rate the game, an offer) is
    // a screen too.
    for (int i = 0; i < 3 && StackDepth() > 0; ++i) {
        Engine::GameObject* top = TopScreen();
        Look("Popup-" + (top ? top->name() : std::string("?")));
        Back();
        // One the back key leaves open (the request to rate the game) is declined by its buttons.
        if (!top || TopScreen() != top) continue;
        for (const char* answer : {"DislikeButton", "CloseButton"})
            if (Engine::GameObject* button = Engine::UIDriver::Find(*top, answer); button && button->activeInHierarchy())
                TapOn(button, "Popup-" + top->name() + "-" + answer);
    }
}

void ScreenTour::CloseEverything() {
    if (RewardManager::HasInstance() && RewardManager::Instance().rewardInfoPopup) RewardManager::Instance().HideRewardPopup();
    for (int i = 0; i < 12 && StackDepth() > 0; ++i) Back();
    // The quit question the last back key may ask.
    if (StackDepth() > 0) Back();
}

bool ScreenTour::Run(std::string& error) {
    std::error_code ignored;
    std::filesystem::remove_all(options_.dataFolder, ignored);
    if (!StartUp(error, true)) {
        session_.reset();
        return false;
    }
    Tutorials();
    if (!BecomeReturningPlayer(error)) {
        session_.reset();
        return false;
    }
    BattleScreen();
    FooterPopups();
    MenuDrawer();
    SideIcons();
    Dungeons();
    Summons();
    Mail();
    UrgentNotice();
    Offer();
    Settings();
    LanguageChange();
    session_->runtime().Quit();
    session_.reset();
    return true;
}

// ---- a new player ----

bool ScreenTour::StartUp(std::string& error, bool lookAtScreens) {
    if (!Open(error)) return false;
    Engine::Runtime& runtime = session_->runtime();
    // The start-up's screens, each looked at once it has settled and before the player answers it.
    struct Step {
        const char* screen;
        std::function<bool()> up;
    };
    auto title = [] { return TitleManager::HasInstance() ? &TitleManager::Instance() : nullptr; };
    auto login = [] {
        return KelvaranPopupManager::HasInstance() ? KelvaranPopupManager::Instance().loginPopup.Get() : nullptr;
    };
    const std::vector<Step> steps = {
        {"Title", [&] { return title() && title()->touchStartObj && title()->touchStartObj->activeInHierarchy(); }},
        {"Title-SignIn", [&] { return title() && title()->loginButtonsWrapper && title()->loginButtonsWrapper->activeInHierarchy(); }},
        {"Terms", [&] { return login() && login()->isAgreePanelShown(); }},
        {"Nickname", [&] { return login() && login()->isNicknamePanelShown(); }},
    };
    size_t next = lookAtScreens ? 0 : steps.size();
    int settled = 0;
    const int frames = 120 * 60;
    for (int i = 0; i < frames && !session_->BattleScreenUp(); ++i) {
        runtime.RunFrame();
        if (next < steps.size() && steps[next].up()) {
            // The player waits until the screen has finished coming in.
            if (++settled < static_cast<int>(kSettleSeconds * 60)) continue;
            Look(steps[next].screen);
            ++next;
            settled = 0;
        }
        player_.Act(runtime);
    }
    if (!session_->BattleScreenUp()) {
        error = "the start-up did not reach the battle";
        return false;
    }
    for (; next < steps.size(); ++next) Missed(steps[next].screen, "the start-up never showed it");
    return true;
}

void ScreenTour::Tutorials() {
    // The new player plays on as the headless run does, and each pictured step is looked at once
    // it has settled (its line typed out), before the player takes it: the tour's own frames while
    // it looks leave the player out.
    HeadlessPlaythrough newPlayer(options_.seed);
    Engine::Runtime& runtime = session_->runtime();
    const GuideTutorialManager& tutorials = GuideTutorialManager::Instance();
    std::vector<const PicturedTutorialStep*> unseen;
    for (const PicturedTutorialStep& step : kPicturedTutorialSteps) unseen.push_back(&step);
    std::string step;
    int framesOnStep = 0;
    const int frames = static_cast<int>(kTutorialsSeconds * 60.0);
    for (int i = 0; i < frames && !unseen.empty(); ++i) {
        runtime.RunFrame();
        const std::string shown = tutorials.isTutorialIng() ? tutorials.currentStep().id : std::string();
        if (shown != step) {
            step = shown;
            framesOnStep = 0;
        }
        const Engine::GameObject* skip = tutorials.overlay.dialogueSkipObj.Get();
        const bool typing = skip && skip->activeInHierarchy();
        const auto pictured = std::find_if(unseen.begin(), unseen.end(), [&](const PicturedTutorialStep* p) { return step == p->step; });
        if (pictured != unseen.end() && ++framesOnStep >= kTutorialStepSettleFrames && !typing) {
            Look((*pictured)->screen);
            unseen.erase(pictured);
        }
        newPlayer.Act(runtime);
    }
    for (const PicturedTutorialStep* missed : unseen)
        Missed(missed->screen, std::string("the new player never met tutorial step ") + missed->step);
}

bool ScreenTour::BecomeReturningPlayer(std::string& error) {
    // A device of its own, started as the new player's was and left in the first tutorial.
    session_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(options_.dataFolder, ignored);
    if (!StartUp(error, false)) return false;
    Play(3.0);
    // The save of a player past every tutorial and well into the stages, with something to spend.
    GuideTutorialManager::Instance().SetBasicTutorialIdx(Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM, true);
    KelvaranPlayerManager::Instance().SetBestStage(kReturningBestStage, true);
    GuideQuestManager::Instance().SetGuideQuestProgress(kReturningGuideProgress, true);
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    holdings.EarnMonetary(MonetaryType::Gold, mpz_class("5000000000"), ChangeSourceType::PurchaseReward);
    holdings.EarnMonetary(MonetaryType::Diamond, mpz_class(200000), ChangeSourceType::PurchaseReward);
    holdings.EarnMonetary(MonetaryType::HeroCrystal, mpz_class(20000), ChangeSourceType::PurchaseReward);
    // Chests for the farming chest's icon to open into the rewards popup.
    holdings.EarnItem(ItemType::FarmingChest, 5);
    // Copies of a few basic skills, for the upgrade of all of them at once.
    for (int32_t skill = 1; skill <= kReturningSkillCopies; ++skill) holdings.EarnPropertyAmount(PropertyType::BasicSkill, skill, 1, true);
    // Gear worn in each kind of slot the property screen shows, a relic slot and a wing slot left empty,
    // and a relic to place.
    for (const auto& [kind, item, slot] : kReturningGear) {
        holdings.SetPropertyLevel(kind, item, 1, true, true);
        if (slot >= 0) holdings.SetEquippedProperty(kind, item, slot, true, true);
    }
    // A soul weapon of each tier in the inventory, for the disassemble mode to pick from.
    for (int32_t tier = 1; tier <= Kelvaran::CORE_CONFIG::SOUL_WEAPON_MAX_TIER; ++tier) {
        const std::vector<ItemOption> options(static_cast<size_t>(SoulWeapon::GetSoulWeaponOptionCounts(tier)),
                                              ItemOption{ItemOptionType::PowerMultiplier, kReturningWeaponGrade});
        SoulWeaponManager::Instance().EarnSoulWeapon(
            SoulWeapon(tier, tier, 1, kReturningWeaponGrade, kReturningWeaponGrade, kReturningWeaponGrade, options, false));
    }
    std::vector<int32_t> summonCounts = SummonManager::Instance().summonCountList;
    summonCounts[static_cast<size_t>(SummonType::Skill)] = kReturningSkillSummons;
    SummonManager::Instance().SetSummonCountList(summonCounts, true);
    SaveAndLoadManager::Instance().SyncData();
    if (!Open(error)) return false;
    if (!PlayUntil([this] { return session_->BattleScreenUp(); }, 120.0)) {
        error = "the second start did not reach the battle";
        return false;
    }
    PlayUntil([] { return FlowManager::Instance().isBattleCanvasLoadingDone; }, 10.0);
    Play(1.5);
    // What the entry shows (the daily login reward, the offline reward) is its own screen.
    if (StackDepth() > 0) Look("Entry-" + PathOf(TopScreen()));
    CloseEverything();
    Play(1.0);
    CloseEverything();
    return true;
}

// ---- a returning player ----

void ScreenTour::BattleScreen() {
    Play(3.0);
    Look("Battle");
    // The damage meter unfolded, with a row of each kind of damage dealer, short amounts and long.
    if (!TapOn(Engine::UIDriver::Find(UIRoot(), "ExpandButton"), "Battle-DamageMeter")) return;
    DealingStatusManager& meter = DealingStatusManager::Instance();
    constexpr std::array<double, 4> kDealt = {1.5e3, 4.5e6, 987.65e9, 123.45e15};
    for (size_t kind = 0; kind < kDealt.size(); ++kind)
        meter.AddDealingAmount(static_cast<DealingType>(kind), 1, BigDecimal(kDealt[kind]));
    meter.ShowAllValidDealingIndices();
    Play(kSettleSeconds);
    Look("Battle-DamageMeter");
    TapOn(Engine::UIDriver::Find(UIRoot(), "CollapseButton"), "Battle-DamageMeter-Folded");
}

void ScreenTour::Visit(const std::string& screen, Engine::GameObject* wayIn, const std::function<void()>& inside,
                       const std::string& tab) {
    if (StackDepth() == 0) TakeInterruptions();
    const size_t depth = StackDepth();
    if (!TapOn(wayIn, screen)) return;
    auto opened = [&] { return StackDepth() > depth || RewardManager::Instance().rewardInfoPopup; };
    PlayUntil([&] { return opened() && !UIManager::Instance().isLoadingShown(); }, 5.0);
    if (!opened()) {
        Missed(screen, "the tap opened nothing");
        return;
    }
    Engine::GameObject* top = StackDepth() > depth ? TopScreen() : nullptr;
    if (top && !tab.empty()) TapNamed(*top, tab, screen + "-" + tab);
    Look(screen);
    if (top && !inside) VisitTabs(screen, *top);
    if (inside) inside();
    for (int i = 0; i < 6 && StackDepth() > depth; ++i) {
        if (RewardManager::Instance().rewardInfoPopup) RewardManager::Instance().HideRewardPopup();
        Back();
    }
}

void ScreenTour::VisitTabs(const std::string& screen, Engine::GameObject& root) {
    std::set<const Engine::GameObject*> visited;
    VisitTabsShownSince(screen, root, {}, visited);
}

std::vector<Engine::GameObject*> ScreenTour::ShownTabs(Engine::GameObject& root) {
    std::vector<Engine::GameObject*> tabs;
    for (Engine::Button* button : root.GetComponentsInChildren<Engine::Button>(false)) {
        const std::string& name = button->gameObject().name();
        if (name.find("Tab") != std::string::npos && name.find("Lock") == std::string::npos) tabs.push_back(&button->gameObject());
    }
    return tabs;
}

void ScreenTour::VisitTabsShownSince(const std::string& screen, Engine::GameObject& root,
                                     const std::set<const Engine::GameObject*>& before,
                                     std::set<const Engine::GameObject*>& visited) {
    // Every button named as a tab that was not shown before, in the order the screen holds them;
    // the tabs a tab opens are visited before its neighbours, as they show only while it is on.
    for (bool found = true; found;) {
        found = false;
        const std::vector<Engine::GameObject*> shown = ShownTabs(root);
        for (Engine::GameObject* tab : shown) {
            if (before.count(tab) || visited.count(tab)) continue;
            visited.insert(tab);
            const std::string step = screen + "-" + tab->name();
            if (!Engine::UIDriver::IsTappable(*tab)) {
                Engine::GameObject* top = Engine::EventSystem::Current().Raycast(Engine::UIDriver::CenterOf(*tab));
                // A tab under its lock's cover is closed to the player for now.
                if (top && PathOf(top).find("Lock") != std::string::npos) continue;
            }
            if (!TapOn(tab, step)) continue;
            Look(step);
            VisitTabsShownSince(screen, root, {shown.begin(), shown.end()}, visited);
            found = true;
            break;
        }
    }
}

void ScreenTour::FooterPopups() {
    for (XPopupType type : kFooterPopups) {
        const std::string name(Wrenfold::Tools::EnumName(type));
        Engine::GameObject* button = Engine::UIDriver::Find(UIRoot(), "XPopupButton_" + name);
        std::function<void()> inside;
        if (type == XPopupType::Growth)
            inside = [this] {
                Engine::GameObject* growth = TopScreen();
                if (!growth) return;
                VisitTabs("Growth", *growth);
                // A trait of the second tier, whose prerequisite is not mastered yet, in detail.
                if (TapNamed(*growth, "TraitEntry2", "Growth-LockedTrait")) Look("Growth-LockedTrait");
            };
        if (type == XPopupType::Property)
            inside = [this] {
                if (Engine::GameObject* property = TopScreen()) {
                    VisitTabs("Property", *property);
                    UpgradeResults(*property);
                }
            };
        if (type == XPopupType::Character)
            inside = [this] {
                // The first hero of the roster in detail.
                CharacterSelectPopup* roster = KelvaranPopupManager::Instance().characterSelectPopup.Get();
                for (const auto& cell : roster ? roster->characterSelectIndices : decltype(roster->characterSelectIndices){})
                    if (cell.Get() && cell.Get()->gameObject().activeInHierarchy()) {
                        if (TapOn(&cell.Get()->gameObject(), "Character-HeroDetail")) Look("Character-HeroDetail");
                        break;
                    }
            };
        if (type == XPopupType::Mission)
            inside = [this] {
                Engine::GameObject* mission = TopScreen();
                if (!mission) return;
                // The quest tab's weekly and repeatable lists, which its tab shows before any tap.
                for (const char* tab : {"QuestTabButton1", "QuestTabButton2"})
                    if (TapNamed(*mission, tab, std::string("Mission-") + tab)) Look(std::string("Mission-") + tab);
                VisitTabs("Mission", *mission);
                PassPurchase(*mission);
            };
        Visit(name, button, inside);
    }
}

void ScreenTour::PassPurchase(Engine::GameObject& mission) {
    // A section of the progress pass is bought through its confirmation, which lays itself out first.
    PurchaseConfirmPopup* confirm = KelvaranPopupManager::Instance().purchaseConfirmPopup.Get();
    if (!confirm || !TapNamed(mission, "MissionTabButton1", "Mission-PassPurchase-Tab")) return;
    Engine::GameObject* offer = Engine::UIDriver::Find(mission, "PurchaseWrapper");
    if (!TapOn(offer ? Engine::UIDriver::Find(*offer, "PurchaseButton") : nullptr, "Mission-PassPurchase")) return;
    if (!PlayUntil([confirm] { return confirm->isOpen() && !confirm->isLayingOut(); }, 3.0)) {
        Missed("Mission-PassPurchase", "the pass's purchase button asked nothing");
        return;
    }
    Play(kSettleSeconds);
    Look("Mission-PassPurchase");
    Back();
}

void ScreenTour::UpgradeResults(Engine::GameObject& property) {
    // The basic skills' tab, whose copies the returning player holds.
    if (!TapNamed(property, "Tab0", "Property-UpgradeResults-Tab")) return;
    Visit("Property-UpgradeResults", Engine::UIDriver::Find(property, "UpgradeAllButton"), [this] {
        // The rows come in one after another.
        Play(3.0);
        Look("Property-UpgradeResults-Done");
    });
    // A skill just levelled, put into the skill dock: the dock raised over the screen.
    if (!TapNamed(property, "PopupObj/Panel/ScrollView/Content0/PropertyEntry1", "Property-EquipSkill")) return;
    if (!TapNamed(property, "PopupObj/Panel/PropertyDetail/EquipButton", "Property-EquipSkill")) return;
    Look("Property-EquipSkill");
    Back();
    // The relic held but not worn, on its way into a slot: the overlay of the relic slots.
    if (!TapNamed(property, "PopupObj/Panel/Tab4", "Property-EquipRelic")) return;
    if (!TapNamed(property, "PopupObj/Panel/ScrollView/Content4/PropertyEntry1", "Property-EquipRelic")) return;
    if (!TapNamed(property, "PopupObj/Panel/PropertyDetail/EquipButton", "Property-EquipRelic")) return;
    Look("Property-EquipRelic");
    Back();
}

void ScreenTour::OpenMenu() {
    DrawerManager& menu = DrawerManager::Instance();
    if (!menu.isDrawerOpened) TapNamed(menu.gameObject(), "DrawerOpenButton", "MenuDrawer");
    Play(1.5);
}

void ScreenTour::CloseMenu() {
    DrawerManager& menu = DrawerManager::Instance();
    if (menu.isDrawerOpened) TapNamed(menu.gameObject(), "DrawerCloseButton", "MenuDrawer-Close");
    Play(1.0);
}

Engine::GameObject* ScreenTour::MenuEntry(DrawerButtonType type) {
    for (const auto& index : DrawerManager::Instance().drawerIndices())
        if (index.Get() && index.Get()->drawerButtonType == type) return &index.Get()->gameObject();
    return nullptr;
}

void ScreenTour::MenuDrawer() {
    TakeInterruptions();
    OpenMenu();
    Look("MenuDrawer");
    for (const auto& entry : DrawerManager::Instance().drawerIndices()) {
        DrawerIndex* index = entry.Get();
        if (!index || !index->gameObject().activeInHierarchy()) continue;
        const std::string name = "Menu-" + std::string(Wrenfold::Tools::EnumName(index->drawerButtonType));
        OpenMenu();
        if (index->drawerButtonType == DrawerButtonType::PowerSave) {
            // Power save is a screen of its own: it dims after a while, a tap wakes it, and its
            // own button leaves it.
            if (!TapOn(&index->gameObject(), name)) continue;
            Look(name);
            Play(6.0);
            Look(name + "-Dimmed");
            Engine::GameObject& screen = PowerSaveManager::Instance().gameObject();
            TapNamed(screen, "Dimming", name + "-Wake");
            TapNamed(screen, "PowerSaveOffButton", name + "-Leave");
            continue;
        }
        // The mailbox and the settings have their own visits.
        if (index->drawerButtonType == DrawerButtonType::Mailbox || index->drawerButtonType == DrawerButtonType::Settings) continue;
        Visit(name, &index->gameObject());
    }
    CloseMenu();
}

std::vector<Engine::Handle<Engine::GameObject>> ScreenTour::OpenSideIcons(const std::string& screen) {
    IconsDrawerManager& drawer = IconsDrawerManager::Instance();
    if (!drawer.isDrawerOpened) TapNamed(drawer.gameObject(), "DrawerOpenButton", screen);
    Play(2.1);
    Look(screen);
    std::vector<Engine::Handle<Engine::GameObject>> icons;
    for (Engine::Button* button : drawer.gameObject().GetComponentsInChildren<Engine::Button>(false))
        if (button->gameObject().name().find("Drawer") == std::string::npos) icons.emplace_back(&button->gameObject());
    return icons;
}

void ScreenTour::SideIcons() {
    const std::vector<Engine::Handle<Engine::GameObject>> icons = OpenSideIcons("SideIcons");
    for (const auto& icon : icons) {
        Engine::GameObject* object = icon.Get();
        if (!object || !object->activeInHierarchy()) continue;
        const std::string screen = "Side-" + object->name();
        std::function<void()> inside;
        if (object->name() == "EventButton") inside = [this] { Events(); };
        if (object->name() == "RankingButton") inside = [this, screen] { RankingRewards(screen); };
        if (object->name() == "SoulWeaponInventoryButton") inside = [this, screen] { SoulWeaponViews(screen); };
        if (object->name() == "PresetButton") inside = [this, screen] { PresetViews(screen); };
        Visit(screen, object, inside);
    }
}

void ScreenTour::Events() {
    EventPopup* hub = KelvaranPopupManager::Instance().eventPopup.Get();
    if (!hub) return;
    for (const auto& entry : hub->eventIndices) {
        EventIndex* row = entry.Get();
        if (!row || !row->gameObject().activeInHierarchy()) continue;
        const std::string screen = "Event-" + std::string(Wrenfold::Tools::EnumName(row->eventType));
        std::function<void()> inside;
        if (row->eventType == EventType::SpireLifeGuide) inside = [this, screen] { StageGuide(screen); };
        if (row->eventType == EventType::RoutineEvent) inside = [this, screen] { RoutineEvent(screen); };
        Visit(screen, Engine::UIDriver::Find(row->gameObject(), "EnterButton"), inside);
    }
}

void ScreenTour::StageGuide(const std::string& screen) {
    SpireLifeGuidePopup* guide = KelvaranPopupManager::Instance().spireLifeGuidePopup.Get();
    if (!guide || guide->spireLifeGuideIndices.empty()) return;
    // The ladder's first and last steps, dragged into view as a finger would.
    for (const auto& [step, name] : {std::pair{guide->spireLifeGuideIndices.front(), "-FirstStep"},
                                     std::pair{guide->spireLifeGuideIndices.back(), "-LastStep"}}) {
        SpireLifeGuideIndex* index = step.Get();
        if (!index || !Engine::UIDriver::DragIntoView(index->gameObject(), [this] { Frame(); })) {
            Missed(screen + name, "the ladder could not be dragged to it: " + Engine::UIDriver::LastRefusal());
            continue;
        }
        Play(kSettleSeconds);
        Look(screen + name);
    }
    Visit(screen + "-GuidePass", guide->purchaseGuidePassButtonObj.Get());
}

void ScreenTour::RoutineEvent(const std::string& screen) {
    // The event's cover, then the event itself once joined, and its odds.
    RoutineEventPopup* event = KelvaranPopupManager::Instance().routineEventPopup.Get();
    if (!event || !TapNamed(event->gameObject(), "JoinButton", screen + "-Join")) return;
    UntilLoaded();
    if (RewardManager::Instance().rewardInfoPopup) RewardManager::Instance().HideRewardPopup();
    Play(kSettleSeconds);
    Look(screen + "-Joined");
    if (!TapNamed(event->gameObject(), "SummonProbButton", screen + "-Odds")) return;
    Look(screen + "-Odds");
    Back();
}

void ScreenTour::RankingRewards(const std::string& screen) {
    RankingPopup* ranking = KelvaranPopupManager::Instance().rankingPopup.Get();
    if (!ranking) return;
    const std::string step = screen + "-Rewards";
    if (!TapOn(ranking->rewardInfoButtonObj.Get(), step)) return;
    UntilLoaded();
    Engine::GameObject* panel = ranking->rewardInfoPopupObj.Get();
    if (!panel || !panel->activeInHierarchy()) {
        Missed(step, "the tap showed no rewards");
        return;
    }
    Play(kSettleSeconds);
    Look(step);
    TapNamed(*panel, "CloseButton", step + "-Close");
}

void ScreenTour::SoulWeaponViews(const std::string& screen) {
    Engine::GameObject* inventory = TopScreen();
    if (!inventory) return;
    // Every hero's soul weapons, left by its own close button.
    if (!TapNamed(*inventory, "ViewAllHeroesButton", screen + "-AllHeroes")) return;
    Look(screen + "-AllHeroes");
    TapNamed(*inventory, "ViewAllHeroesCloseButton", screen + "-AllHeroes-Close");
    // The disassemble mode with every weapon picked, left by the back key.
    if (!TapNamed(*inventory, "DisassembleButton", screen + "-Disassemble")) return;
    TapNamed(*inventory, "DisassembleToggle0", screen + "-Disassemble-All");
    Look(screen + "-Disassemble");
    Back();
}

void ScreenTour::PresetViews(const std::string& screen) {
    Engine::GameObject* presets = TopScreen();
    if (!presets) return;
    // The first preset, empty, in detail; saved (an empty preset takes the whole setup at once);
    // and its row in the list once it holds the party.
    if (!TapNamed(*presets, "PresetListIndex0", screen + "-Detail")) return;
    Play(kSettleSeconds);
    Look(screen + "-Detail");
    if (!TapNamed(*presets, "SaveButton", screen + "-Detail-Saved")) return;
    Play(kSettleSeconds);
    Look(screen + "-Detail-Saved");
    TapNamed(*presets, "CloseDetailButton", screen + "-Detail-Close");
    Play(kSettleSeconds);
    Look(screen + "-Saved");
}

void ScreenTour::Dungeons() {
    Visit("Dungeons", Engine::UIDriver::Find(UIRoot(), "DungeonButton"), [this] { ClearGuide(); });
}

void ScreenTour::ClearGuide() {
    // The last dungeon open to the returning player (the tomb): its first level's enemies are far
    // above the party, so the fight is lost.
    DungeonSelectPopup* dungeons = KelvaranPopupManager::Instance().dungeonSelectPopup.Get();
    if (!dungeons) return;
    auto rowOf = [dungeons](DungeonType type) {
        return Engine::UIDriver::Find(dungeons->gameObject(), "DungeonSelectIndex_" + std::string(Wrenfold::Tools::EnumName(type)));
    };
    // Each open dungeon's detail, its row dragged into view as a finger would; the last one looked
    // at is the one entered.
    for (int32_t kind = 0; kind <= Wrenfold::Tools::ToInt(DungeonType::Tomb); ++kind) {
        const auto type = static_cast<DungeonType>(kind);
        const std::string screen = "Dungeons-Detail-" + std::string(Wrenfold::Tools::EnumName(type));
        Engine::GameObject* row = rowOf(type);
        const DungeonSelectIndex* index = row ? row->GetComponent<DungeonSelectIndex>() : nullptr;
        if (!row || !index || index->isLocked()) {
            Missed(screen, "the returning player's dungeon is not open");
            continue;
        }
        if (!Engine::UIDriver::DragIntoView(*row, [this] { Frame(); })) {
            Missed(screen, "the dungeon list could not be dragged to it: " + Engine::UIDriver::LastRefusal());
            continue;
        }
        if (!TapOn(row, screen)) continue;
        Look(screen);
    }
    if (!dungeons->IsDetailShown() || dungeons->currentDungeonType != DungeonType::Tomb) return;
    // Between two of the stage's fights the entry is closed for a moment, and the player taps again.
    Engine::GameObject* enter = dungeons->enterButton.Get() ? &dungeons->enterButton.Get()->gameObject() : nullptr;
    for (int i = 0; i < kEntryTries && dungeons->isOpen(); ++i)
        if (!TapOn(enter, "Dungeons-Enter")) return;
    ClearGuidePopup* guide = KelvaranPopupManager::Instance().clearGuidePopup.Get();
    DungeonResultPopup* result = KelvaranPopupManager::Instance().dungeonResultPopup.Get();
    PlayUntil([guide, result] { return (guide && guide->isOpen()) || (result && result->isOpen()); }, kDungeonFightSeconds);
    if (!guide || !guide->isOpen()) {
        Missed("ClearGuide", "the dungeon fight ended without the guide");
        if (result && result->isOpen()) TapNamed(result->gameObject(), "ExitButton", "ClearGuide-LeaveResult");
        return;
    }
    // The dungeon list opens again over the guide, and its close button leaves it.
    PlayUntil([dungeons] { return dungeons->isOpen(); }, 3.0);
    Play(kSettleSeconds);
    for (int i = 0; i < 3 && TopScreen() && TopScreen() != &guide->gameObject(); ++i)
        TapNamed(*TopScreen(), "CloseButton", "ClearGuide-CloseDungeons");
    if (TopScreen() != &guide->gameObject()) {
        Missed("ClearGuide", "the guide is not on top");
        return;
    }
    Look("ClearGuide");
    Back();
}

void ScreenTour::Summons() {
    // The shop reopens on the tab it was left on: the summons' own.
    Visit("Summon", Engine::UIDriver::Find(UIRoot(), "XPopupButton_Shop"), [this] {
        ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get();
        if (!shop) return;
        SummonOdds(shop->gameObject());
        SummonBatch(shop->gameObject(), "HeroSummonButton11", "Summon");
        // The skill batch reaches the summon level that opens an offer: the offer list comes up
        // once the summon screen closes.
        SummonBatch(shop->gameObject(), "SkillSummonButton11", "Summon-Skills");
        ConditionalOffer();
    }, "SummonTabButton");
    // The offer's side icon, shown from now on: the drawer unfolds to its five rows, beside the battle.
    IconsDrawerManager& drawer = IconsDrawerManager::Instance();
    if (!drawer.isDrawerOpened) TapNamed(drawer.gameObject(), "DrawerOpenButton", "SideIcons");
    Play(2.1);
    Look("SideIcons-FiveRows");
    Visit("Side-ConditionalProductButton", Engine::UIDriver::Find(drawer.gameObject(), "ConditionalProductButton"));
}

void ScreenTour::SummonOdds(Engine::GameObject& shop) {
    // The odds of a kind of its own (the heroes, by pool) and of the others' kind; the hero row last,
    // so that the list is left at its top.
    for (const char* row : {"SkillSummon", "HeroSummon"}) {
        const std::string screen = std::string("Summon-Odds-") + row;
        Engine::GameObject* box = Engine::UIDriver::Find(shop, row);
        Engine::GameObject* info = box ? Engine::UIDriver::Find(*box, "SummonInfoButton") : nullptr;
        if (info && !Engine::UIDriver::DragIntoView(*info, [this] { Frame(); })) {
            Missed(screen, "the summon list could not be dragged to it: " + Engine::UIDriver::LastRefusal());
            continue;
        }
        const size_t depth = StackDepth();
        if (!TapOn(info, screen)) continue;
        Look(screen);
        for (int i = 0; i < 3 && StackDepth() > depth; ++i) Back();
    }
}

void ScreenTour::SummonBatch(Engine::GameObject& shop, const std::string& button, const std::string& screen) {
    if (!TapNamed(shop, button, screen + "-" + button)) return;
    SummonManager& summons = SummonManager::Instance();
    UnlockPopup* unlock = KelvaranPopupManager::Instance().unlockPopup.Get();
    // Something new is presented on the way.
    bool presented = false;
    PlayUntil([&] {
        Engine::GameObject* confirm = unlock ? unlock->confirmButtonObj.Get() : nullptr;
        if (confirm && confirm->activeInHierarchy() && Engine::UIDriver::IsTappable(*confirm)) {
            if (!presented) {
                Play(1.0);
                Look(screen + "-New");
                presented = true;
            }
            Engine::UIDriver::Tap(*confirm);
        }
        Engine::GameObject* close = summons.closeButtonObj.Get();
        return !summons.isBatchRunning() && close && close->activeInHierarchy();
    }, 40.0);
    Play(kSettleSeconds);
    Look(screen + "-Results");
    TapOn(summons.closeButtonObj.Get(), screen + "-Close");
    // Inside the dark-cube event a summon pays cubes too, shown once the results close.
    if (RewardManager::Instance().rewardInfoPopup) {
        Look(screen + "-DarkCubes");
        RewardManager::Instance().HideRewardPopup();
        Play(kSettleSeconds);
    }
}

void ScreenTour::ConditionalOffer() {
    ConditionalProductPopup* list = KelvaranPopupManager::Instance().conditionalProductPopup.Get();
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    if (!list || !PlayUntil([list] { return list->isOpen(); }, 3.0)) {
        Missed("Offer-Conditional", "reaching the summon level opened no offer list");
        return;
    }
    Play(kSettleSeconds);
    Look("Offer-Conditional");
    // The offer's scene, skipped to its three choices, which the player leaves for later.
    if (!TapNamed(list->gameObject(), "EnterButton", "Offer-Conditional-Scene")) return;
    Play(2.0);
    Look("Offer-Conditional-Scene");
    Engine::Button* skip = offers.skipButton.Get();
    if (!TapOn(skip ? &skip->gameObject() : nullptr, "Offer-Conditional-Skip")) return;
    CPSelectionPopup* selection = offers.conditionalPopup.Get();
    if (!selection || !PlayUntil([selection] { return selection->isShown(); }, 3.0)) {
        Missed("Offer-Conditional-Choices", "the skip did not reach the choices");
        return;
    }
    Play(kSettleSeconds);
    Look("Offer-Conditional-Choices");
    Engine::Button* later = selection->laterButton.Get();
    TapOn(later ? &later->gameObject() : nullptr, "Offer-Conditional-Later");
}

void ScreenTour::Mail() {
    TakeInterruptions();
    OpenMenu();
    Visit("Mail", MenuEntry(DrawerButtonType::Mailbox), [this] {
        MailPopupManager* box = KelvaranPopupManager::Instance().mailPopupManager.Get();
        if (!box) return;
        VisitTabs("Mail", box->gameObject());
        TapNamed(box->gameObject(), "AdminTabButton", "Mail-Admin");
        for (const auto& row : box->adminRows) {
            MailListIndex* mail = row.Get();
            if (!mail || !mail->gameObject().activeInHierarchy()) continue;
            if (!TapNamed(mail->gameObject(), "RowButton", "Mail-Detail")) break;
            Look("Mail-Detail");
            MailDetailPopup* detail = KelvaranPopupManager::Instance().mailDetailPopup.Get();
            if (!detail || !TapNamed(detail->gameObject(), "GetRewardButton", "Mail-Receive")) break;
            UntilLoaded();
            Play(kSettleSeconds);
            if (RewardManager::Instance().rewardInfoPopup)
                Look("Rewards");
            else
                Missed("Rewards", "receiving a mail showed no rewards popup");
            break;
        }
        if (Engine::GameObject* notices = Engine::UIDriver::Find(box->gameObject(), "NoticeButton")) {
            const size_t depth = StackDepth();
            if (RewardManager::Instance().rewardInfoPopup) RewardManager::Instance().HideRewardPopup();
            if (TapOn(notices, "Mail-Notices")) {
                UntilLoaded();
                Look("Mail-Notices");
                for (int i = 0; i < 3 && StackDepth() > depth; ++i) Back();
            }
        }
    });
    CloseMenu();
}

void ScreenTour::UrgentNotice() {
    // The menu's Notice entry shows only while the newest notice is an operator's urgent one; it
    // opens over the game as it comes in, and an ordinary notice after it takes the entry away.
    Platform::BackendAdmin admin(session_->backend());
    UrgentNoticePopup* urgent = KelvaranPopupManager::Instance().urgentNoticePopup.Get();
    if (!urgent || !admin.AddNotice(UrgentNoticePopup::kUrgentTitle, "URGENT_MAINTENANCE").ok) {
        Missed("Menu-Notice", "no urgent notice could be posted");
        return;
    }
    if (!PlayUntilDelivered([urgent] { return urgent->isUrgentNoticeModeEnabled; })) {
        Missed("Menu-Notice", "the urgent notice did not reach the game");
        return;
    }
    Play(kSettleSeconds);
    TakeInterruptions();
    OpenMenu();
    Visit("Menu-Notice", MenuEntry(DrawerButtonType::Notice));
    CloseMenu();
    admin.AddNotice("Maintenance is over", "The game is open again.");
    PlayUntilDelivered([urgent] { return !urgent->isUrgentNoticeModeEnabled; });
}

void ScreenTour::Offer() {
    TakeInterruptions();
    Visit("Offer-Booster", Engine::UIDriver::Find(UIRoot(), "BoosterOffIcon"), [this] { OfferGems(); });
}

void ScreenTour::OfferGems() {
    // The booster's gem price, tapped without gems, leads to the gem packs; the largest bought, the
    // same tap asks to confirm.
    PopupPackagePopup* offer = KelvaranPopupManager::Instance().popupPackagePopup.Get();
    PurchaseGemPopup* gems = KelvaranPopupManager::Instance().purchaseGemPopup.Get();
    if (!offer || !gems) return;
    // The button of the last row shown in a list of rows.
    auto shownRowButton = [](const auto& rows, const std::string& button) -> Engine::GameObject* {
        Engine::GameObject* found = nullptr;
        for (const auto& handle : rows)
            if (auto* row = handle.Get(); row && row->gameObject().activeInHierarchy())
                found = Engine::UIDriver::Find(row->gameObject(), button);
        return found;
    };
    Engine::GameObject* byGem = shownRowButton(offer->shopListIndices, "PurchaseByGemButton");
    if (!TapOn(byGem, "Offer-Booster-Gems")) return;
    if (!PlayUntil([gems] { return gems->isOpen(); }, 3.0)) {
        Missed("Offer-Booster-Gems", "the gem price opened no gem packs");
        return;
    }
    Look("Offer-Booster-Gems");
    if (!TapOn(shownRowButton(gems->shopListIndices, "PurchaseButton"), "Offer-Booster-GemPack")) return;
    UntilLoaded();
    // The gems granted are shown, then the packs are closed by their own button.
    PlayUntil([] { return static_cast<bool>(RewardManager::Instance().rewardInfoPopup); }, 3.0);
    if (RewardManager::Instance().rewardInfoPopup) RewardManager::Instance().HideRewardPopup();
    Play(kSettleSeconds);
    if (gems->isOpen()) TapNamed(gems->gameObject(), "CloseButton", "Offer-Booster-GemsClose");
    if (!TapOn(byGem, "Offer-Booster-Confirm")) return;
    Look("Offer-Booster-Confirm");
    Back();
}

void ScreenTour::Settings() {
    TakeInterruptions();
    OpenMenu();
    Visit("Settings", MenuEntry(DrawerButtonType::Settings), [this] {
        Engine::GameObject& page = SettingsPopupManager::Instance().gameObject();
        for (const char* button : {"ChangeNicknameButton", "SaveButton", "LanguageButton", "CouponButton", "ContactButton", "WithdrawalButton"}) {
            const size_t depth = StackDepth();
            const std::string screen = std::string("Settings-") + button;
            if (!TapNamed(page, button, screen)) continue;
            // The manual save waits for the backend's thread, which runs in real time.
            PlayUntilDelivered([] { return !UIManager::Instance().isLoadingShown(); });
            Look(screen);
            // A nickname of signs is refused with a toast, once its price is agreed to.
            if (Engine::GameObject* nickname = Engine::UIDriver::Find(page, "ChangeNicknamePopup"); nickname && nickname->activeInHierarchy()) {
                Engine::GameObject* field = Engine::UIDriver::Find(*nickname, "NicknameInputField");
                ConfirmPopup* price = UIManager::SharedPopup(&UIManagerServices::confirmPopup);
                if (TapOn(field, screen + "-Refused-Field") && Engine::UIDriver::Type(*field, "ab!?") &&
                    TapNamed(*nickname, "ConfirmButton", screen + "-Refused-Confirm") && price &&
                    TapNamed(price->gameObject(), "ConfirmButton", screen + "-Refused"))
                    Look(screen + "-Refused");
            }
            for (int i = 0; i < 3 && StackDepth() > depth; ++i) Back();
            // The nickname and account panels lie on the page itself, closed by their own button.
            for (const char* panel : {"ChangeNicknamePopup", "WithdrawalPopup"})
                if (Engine::GameObject* shown = Engine::UIDriver::Find(page, panel); shown && shown->activeInHierarchy())
                    TapNamed(*shown, "CloseButton", screen + "-Close");
        }
    });
    CloseMenu();
}

void ScreenTour::LanguageChange() {
    TakeInterruptions();
    OpenMenu();
    if (!TapOn(MenuEntry(DrawerButtonType::Settings), "LanguageChange-Settings")) return;
    Engine::GameObject& page = SettingsPopupManager::Instance().gameObject();
    if (!TapNamed(page, "LanguageButton", "LanguageChange-List")) return;
    // The next language of the list, so that over the eight tours every language is left once.
    ChangeLanguagePopup* list = KelvaranPopupManager::Instance().changeLanguagePopup.Get();
    if (!list) return;
    const auto count = static_cast<int32_t>(list->kelvaranLanguageButtons.size());
    const int32_t next = (static_cast<int32_t>(Kelvaran::GameConfiguration::language) + 1) % std::max(count, 1);
    if (next >= count || !TapOn(&list->kelvaranLanguageButtons[static_cast<size_t>(next)].Get()->gameObject(), "LanguageChange-Pick"))
        return;
    if (!TapNamed(list->gameObject(), "ConfirmButton", "LanguageChange-Confirm")) return;
    PlayUntil([] { return !UIManager::Instance().isLoadingShown(); }, 10.0);
    Play(kSettleSeconds);
    Look(kLanguageChanged);
    CloseEverything();
    Play(kSettleSeconds);
    Look(std::string(kLanguageChanged) + "-Battle");
    ScreensInTheNewLanguage();

    // Signed out, the title speaks the new language too.
    OpenMenu();
    if (!TapOn(MenuEntry(DrawerButtonType::Settings), "LanguageChange-SignOut-Settings")) return;
    if (!TapNamed(page, "SignOutButton", "LanguageChange-SignOut")) return;
    ConfirmPopup* confirm = KelvaranPopupManager::Instance().confirmPopup.Get();
    if (confirm && PlayUntil([confirm] { return confirm->isOpen(); }, kSettleSeconds)) Look(std::string(kLanguageChanged) + "-SignOut");
    if (!confirm || !TapNamed(confirm->gameObject(), "ConfirmButton", "LanguageChange-SignOut-Confirm")) return;
    const TitleManager& title = TitleManager::Instance();
    PlayUntil([&title] { return title.touchStartObj.Get() && title.touchStartObj.Get()->activeInHierarchy(); }, 15.0);
    Play(kSettleSeconds);
    Look(std::string(kLanguageChanged) + "-Title");
}

void ScreenTour::ScreensInTheNewLanguage() {
    // Screens that were closed while the language changed, opened again: each footer popup, the
    // menu drawer, the side icons and each screen they lead to (their tabs left out, to keep the
    // tour short).
    const std::string prefix = std::string(kLanguageChanged) + "-";
    auto noTabs = [] {};
    for (XPopupType type : kFooterPopups) {
        const std::string name(Wrenfold::Tools::EnumName(type));
        Visit(prefix + name, Engine::UIDriver::Find(UIRoot(), "XPopupButton_" + name), noTabs);
    }
    TakeInterruptions();
    OpenMenu();
    Look(prefix + "MenuDrawer");
    CloseMenu();
    // The farming chest's icon opened its chests on the first visit and has none left to open.
    for (const auto& icon : OpenSideIcons(prefix + "SideIcons"))
        if (Engine::GameObject* object = icon.Get(); object && object->activeInHierarchy() && object->name() != "FarmingManager")
            Visit(prefix + "Side-" + object->name(), object, noTabs);
    Visit(prefix + "Dungeons", Engine::UIDriver::Find(UIRoot(), "DungeonButton"), noTabs);
}
