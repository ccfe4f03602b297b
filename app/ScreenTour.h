#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/HeadlessPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "game/ui/DrawerButtonType.h"

namespace Engine {
class GameObject;
class Runtime;
}  // namespace Engine

// A walk through every screen of the game by taps, as a player finds them. First a new player's
// start in the device's language (the title, the sign-in buttons, the terms, the nickname) and the
// tutorials it plays, a step of each kind pictured (the guide's line, the player's, circled buttons
// with and without dimming, spotlights); then a device of a returning player well into the
// game: the battle screen, each footer popup and each of its tabs, each menu-drawer entry, each
// side icon and what it leads to (each event of the event hub, the stage guide's whole ladder, the
// dark-cube event joined and its odds, the ranking's rewards), the upgrade results, the dungeon
// list with each open dungeon's detail and the guide a lost dungeon fight opens, a summon's results (and the dark cubes it pays)
// and the conditional offer a skill summon's level opens (its list, scene, choices and side icon),
// the rewards popup, an offer, a mail and its detail, the menu's Notice entry while an operator's
// urgent notice stands, the settings pages, the rune and soul-weapon screens with the disassemble
// mode, the hero detail and the presets; last a change of language on the settings page, after
// which the footer popups, the drawers and the side icons' screens open again and the sign-out
// question and the title are looked at in the new language. The
// server's clock runs from a day inside the dark-cube event, so that the tour meets it. At each
// screen, once it has settled, `look` gets its name; a step the tour could not take (the widget
// missing, hidden or covered) goes to `missed` with the reason, and the tour goes on.
class ScreenTour {
public:
    struct Options {
        std::filesystem::path dataFolder;  // a new device: emptied first
        uint64_t seed = 1;
        Engine::SystemLanguage language = Engine::SystemLanguage::English;
    };
    struct Hooks {
        std::function<void(Engine::Runtime& runtime, const std::string& screen)> look;
        std::function<void(const std::string& step, const std::string& why)> missed;
    };
    // The screen the tour shows right after the language change, with the language it left.
    static constexpr const char* kLanguageChanged = "Settings-Language-Changed";

    ScreenTour(Options options, Hooks hooks);
    ~ScreenTour();

    // False, with the reason, when the game could not be opened or never reached the battle.
    bool Run(std::string& error);

private:
    bool Open(std::string& error);
    bool PlayUntil(const std::function<bool()>& condition, double maxSeconds);
    void Play(double seconds);
    // Plays until what the backend's notification thread delivers (an operator's notice) has come,
    // waiting by the wall clock: that thread runs in real time, which a count of frames says nothing of.
    bool PlayUntilDelivered(const std::function<bool()>& condition);
    // One frame of the tour, as a drag plays them.
    void Frame();
    // Waits for the server answers the screen asked for.
    void UntilLoaded();
    void Look(const std::string& screen);
    void Missed(const std::string& step, const std::string& why);
    // A tap on the widget, as a finger would; false (told to `missed`) when it cannot be tapped.
    bool TapOn(Engine::GameObject* widget, const std::string& step);
    bool TapNamed(Engine::GameObject& root, const std::string& nameOrPath, const std::string& step);
    void Back();
    void CloseEverything();
    void TakeInterruptions();
    void OpenMenu();
    void CloseMenu();
    static Engine::GameObject* MenuEntry(Kelvaran::Core::DrawerButtonType type);
    size_t StackDepth() const;
    Engine::GameObject* TopScreen() const;

    // Opens the data folder's device and plays its start-up to the battle, looking at each of its
    // screens when asked.
    bool StartUp(std::string& error, bool lookAtScreens);
    // The new player plays the tutorials, and the tour looks at a step of each kind.
    void Tutorials();
    bool BecomeReturningPlayer(std::string& error);
    void BattleScreen();
    // Opens a screen by a tap on its way in, looks at it and at each of its tabs, and closes it. A
    // screen that reopens on the tab it was left on is looked at on `tab`, tapped first.
    void Visit(const std::string& screen, Engine::GameObject* wayIn, const std::function<void()>& inside = {},
               const std::string& tab = {});
    void VisitTabs(const std::string& screen, Engine::GameObject& root);
    static std::vector<Engine::GameObject*> ShownTabs(Engine::GameObject& root);
    void VisitTabsShownSince(const std::string& screen, Engine::GameObject& root,
                             const std::set<const Engine::GameObject*>& before,
                             std::set<const Engine::GameObject*>& visited);
    void FooterPopups();
    void PassPurchase(Engine::GameObject& mission);
    void UpgradeResults(Engine::GameObject& property);
    void MenuDrawer();
    // Unfolds the side icons (if folded), looks at them, and returns the icons shown.
    std::vector<Engine::Handle<Engine::GameObject>> OpenSideIcons(const std::string& screen);
    void SideIcons();
    void Events();
    void StageGuide(const std::string& screen);
    void RoutineEvent(const std::string& screen);
    void RankingRewards(const std::string& screen);
    void SoulWeaponViews(const std::string& screen);
    void PresetViews(const std::string& screen);
    void Dungeons();
    void ClearGuide();
    void Summons();
    // The odds of the hero summon and of the skill summon, from their rows' info buttons.
    void SummonOdds(Engine::GameObject& shop);
    // A summon of eleven by the shop's button, what it presents on the way, and its results.
    void SummonBatch(Engine::GameObject& shop, const std::string& button, const std::string& screen);
    void ConditionalOffer();
    void Mail();
    void UrgentNotice();
    void Offer();
    void OfferGems();
    void Settings();
    void LanguageChange();
    void ScreensInTheNewLanguage();

    Options options_;
    Hooks hooks_;
    Platform::BackendClock serverClock_;
    std::unique_ptr<GameSession> session_;
    HeadlessPlayer player_;
    std::set<std::string> looked_;
};
