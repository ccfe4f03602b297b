#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "app/CachedLookup.h"
#include "app/WaitingScreens.h"
#include "game/assembly/KelvaranPopupManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/common/DungeonType.h"
#include "game/common/EventType.h"
#include "game/common/SkillType.h"
#include "game/common/SummonType.h"
#include "game/common/XPopupType.h"
#include "game/ui/DrawerButtonType.h"

// Plays between the tutorials as a new player does: follows the guide-quest banner (a tap on it
// opens the goal's screen), does there what the goal asks (buys growth levels and trait levels,
// levels a skill, an item or a hero, enters a dungeon, summons), claims the reached goal from the
// banner, and otherwise turns the gold into growth, strengthens the party, puts its strongest
// skills in the dock, merges runes and claims the quests', the passes' and the events' rewards now
// and then. It thinks twice a second of game time; its choices draw on the run's seed.
class HeadlessGoalPlayer {
public:
    explicit HeadlessGoalPlayer(uint64_t seed = 1) : _random(seed) {}
    // Looks at the screen and takes at most one step; call after every frame.
    void Act(Engine::Runtime& runtime);

private:
    // One step toward the guide quest's goal; false when the goal needs nothing of the player.
    bool WorkOnGoal(Kelvaran::Core::GuideQuestManager& guide);
    bool BuyGrowth(int32_t entry);
    bool BuyTrait(int32_t node);
    bool LevelProperty(const std::string& id);
    // On the shop's summon tab: the largest draw of the kind the gems pay for.
    bool Summon(Kelvaran::Core::SummonType type);
    // On the shop: the currency of a summon not paid in gems bought with gems from the periodic
    // tab's offers until the largest draw is paid, then the shop closed for the banner to open the
    // summon tab again; false when the gems pay no offer and no draw is paid.
    bool BuyWithGems(Kelvaran::Core::SummonType type);
    // On the dungeon screen: the dungeon's detail, then its entry with a key.
    bool EnterDungeon(Kelvaran::Core::DungeonType type);
    // On the heroes screen: the hero looked at, then levelled, with memories of heroes when the
    // level-up wants them.
    bool LevelHero(int32_t hero);
    // The training battle left for the stages, through its quit button and the confirmation.
    bool LeaveTraining();
    // A stage farmed after a defeat switched back to retrying its boss.
    bool ChallengeBoss();
    // Gold into growth: the growth screen opened, some affordable stat bought, the screen closed.
    bool SpendGold();
    // The strongest owned hero outside the party put in an empty place, or in the place of a weaker
    // follower; false when the party is the strongest the roster allows.
    bool ImproveParty();
    // The missions screen opened and every claimable quest reward of its three tabs claimed.
    bool ClaimQuests();
    // The missions screen opened and, on its pass tabs, what each progress pass (login days, best
    // stage, heroes' levels) and the monthly pass (its quests' tickets first, then its levels and
    // bonus chests) have earned claimed.
    bool ClaimPasses();
    // The day's reward of the login (launch) and the support event claimed on their boards,
    // each opened from the event hub.
    bool ClaimEvents();
    // The skills screen opened and, for the basic and the active skills in turn, the strongest held
    // skill outside the dock put in an open empty slot, or in the place of the weakest docked skill
    // it beats; false when the dock holds the strongest it can.
    bool EquipStrongestSkills();
    // A held skill for the dock and the slot it goes to: an open empty one, or the place of the
    // weakest docked skill (replaced) it beats; skill 0 when the dock holds the strongest it can.
    struct DockChoice {
        int32_t skill = 0;
        int32_t set = -1;
        int32_t slot = -1;
        int32_t replaced = 0;
    };
    static DockChoice ChooseDockSlot(Kelvaran::Core::SkillType type);
    // The rune screen opened from the side icons and every rune that can be merged merged.
    bool MergeRunes();
    // The rewards waiting on the side screens: the stage guide's steps claimed through the event
    // hub, a look at the daily reward from the menu drawer (the waiting screens claim it), and the
    // mailbox's mail received.
    bool ClaimRewards();
    bool ClaimStageGuide();
    // An event's own screen opened from the event hub, which the side icons open (a screen over
    // the hub closed first); true while on the way, false after a few looks.
    bool OpenEvent(Kelvaran::Core::EventType type);
    // A side icon tapped (the side icons unfolded first); false after a few looks.
    bool OpenSideIcon(const std::string& button, const std::string& saying);
    bool LookAtDailyReward();
    bool ClaimMail();
    // The menu drawer opened and its entry of that kind tapped; false after a few looks.
    bool OpenMenuEntry(Kelvaran::Core::DrawerButtonType type, const std::string& saying);
    // The shop's summon tab opened and the summons drawn with what the player holds: heroes while
    // the hero crystals pay, then one draw of skills or gear (the seed picks) with gems.
    bool SummonWithHoldings();
    // The dungeon screen opened and one dungeon whose key is held entered, starting from one the
    // seed picks; the run plays itself out before the errand ends.
    bool RunDungeon();
    // The skills and gear screen opened and, tab by tab, every kind levelled with its copies
    // through the tab's upgrade-all button while it allows; new gear it brings is equipped.
    bool UpgradeAllProperties();
    // An errand's screen opened once by its footer button (what covers it closed first); false once
    // the screen, tapped open before, is closed again: the errand is over.
    bool OpenByFooter(Kelvaran::Core::XPopupType type, bool& tapped, const std::string& saying);
    // What opened over the widget the player last failed to tap (an offer over a dungeon's
    // results) closed by its close button, else by the back key when it is the top screen; false
    // when nothing covers it, or what does passes by itself (a toast, a fade).
    bool Uncover();
    // Closes the screen on top with the back key; false when none is open.
    bool CloseTopScreen();

    CachedLookup<Kelvaran::Core::GuideTutorialManager> _tutorials;
    CachedLookup<Kelvaran::Core::GuideQuestManager> _guide;
    CachedLookup<Kelvaran::Core::KelvaranPopupManager> _popups;
    WaitingScreens _waiting;
    std::mt19937_64 _random;
    int _frames = 0;
    // What the player went to do between the guide's goals.
    enum class Errand { None, Growth, Party, Quests, Rewards, Summons, Dungeon, Property, Skills, Passes, Events, Runes };
    // The errand of this turn of the round, or the gold into growth while its screen is locked.
    Errand NextErrand();
    Errand _errand = Errand::None;
    int _errandsRun = 0;
    int _thinksUntilErrand = 0;
    bool _growthTapped = false;
    bool _missionsTapped = false;
    int _questTab = 0;
    int _passStep = 0;
    int _eventStep = 0;
    bool _eventOpened = false;
    int _skillTab = 0;
    int _skillSteps = 0;
    bool _runesTapped = false;
    int _rewardStep = 0;
    bool _menuEntryTapped = false;
    int _looksAtRewards = 0;
    bool _shopTapped = false;
    bool _propertyTapped = false;
    int _propertyTab = 0;
    Kelvaran::Core::SummonType _gemSummonType = Kelvaran::Core::SummonType::Skill;
    bool _gemSummonDrawn = false;
    bool _dungeonsTapped = false;
    int _dungeonTurn = 0;
    int _dungeonsLookedAt = 0;
    bool _dungeonEntered = false;
    bool _dungeonRowTapped = false;
    bool _inDungeon = false;
    int _looksAtGrowth = 0;
    int _looksAtGoal = 0;
    // A goal whose screen offered nothing to do, left until the next errand is over.
    std::string _goalLeftAlone;
    bool _bossWorthTrying = false;
};
