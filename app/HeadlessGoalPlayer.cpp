/*
 * Plays the game toward the guide quest's goal and runs errands between, through widget taps and
 * the back key. Act is called once a frame but decides only every thirtieth call, and a decision
 * stops at the first thing that takes the look. The errand and goal methods share one convention:
 * true means the look was spent or something is still awaited, false means there is nothing left
 * to do. They read the screen's state afresh on each look and take the next tap from it, while
 * member counters and flags carry an errand across looks.
 */
#include "app/HeadlessGoalPlayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/HeadlessFinger.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIDriver.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/heroes/HeroDetailPanel.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/SkillDockEntry.h"
#include "game/heroes/PartyHeroIndex.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/MonetaryType.h"
#include "game/common/ProgressPassCategory.h"
#include "game/holdings/GrowthPopup.h"
#include "game/live/DailyRewardPopup.h"
#include "game/live/EventIndex.h"
#include "game/live/EventPopup.h"
#include "game/live/LaunchEventPopup.h"
#include "game/live/MonthlyPassManager.h"
#include "game/live/MonthlyPassView.h"
#include "game/live/ProgressPassManager.h"
#include "game/live/SupportEventPopup.h"
#include "game/live/MailPopupManager.h"
#include "game/live/SpireLifeGuidePopup.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/holdings/PropertyEntry.h"
#include "game/holdings/PropertyPopup.h"
#include "game/tools/KelvaranToolsText.h"
#include "game/quests/MissionCategory.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestListIndex.h"
#include "game/shop/ShopListIndex.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonSelectIndex.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/tools/EnumNames.h"
#include "game/ui/ConfirmPopup.h"
#include "game/ui/CustomButton.h"
#include "game/ui/DrawerIndex.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

using namespace Kelvaran::Core;

namespace {

// Twice a second of game time: a player's look at the screen and the tap that follows.
constexpr int kFramesPerThought = 30;
// An errand (the gold into growth, the party, the quests) every half minute to two minutes of game time.
constexpr int kShortestErrandGap = 60;
// Counted in looks, not frames: 240 looks of 30 frames are 7200 frames. The countdown runs only on
// looks that reach it, so tutorials, covering screens and guide quest claims stretch the gap.
constexpr int kLongestErrandGap = 240;
// Looks at a screen with nothing to do there before the player leaves it.
constexpr int kLooksBeforeLeaving = 3;
// Looks of one skills errand: two taps an equip, eight slots or more of each kind.
constexpr int kMostSkillSteps = 60;

// Reads the index out of an id such as "HR_007", which gives 7. An id without an underscore gives
// -1 and a tail without digits gives 0, so callers check the range before they index with it.
int32_t NumberAfterUnderscore(const std::string& id) {
    const size_t cut = id.rfind('_');
    return cut == std::string::npos ? -1 : std::atoi(id.c_str() + cut + 1);
}

Engine::GameObject* Child(Engine::GameObject& root, const std::string& nameOrPath) {
    return Engine::UIDriver::Find(root, nameOrPath);
}

// Names an event for the "[player]" lines. The routine event's text stands after the switch, so a
// value without a case of its own gets it too and the function always returns.
std::string EventName(EventType type) {
    switch (type) {
        case EventType::SpireLifeGuide:
            return "stage guide";
        case EventType::SupportEvent:
            return "support event";
        case EventType::LaunchEvent:
            return "login event";
        case EventType::RoutineEvent:
            break;
    }
    return "routine event";
}

}  // namespace

// The order of the checks is the order of priority: covered targets and waiting screens, the claim
// of a cleared guide quest, the errand, one try at the boss, then the goal. Each of them returns
// once it has used the look, so two of them do not act on the same screen state.
void HeadlessGoalPlayer::Act(Engine::Runtime& runtime) {
    GuideTutorialManager* tutorials = _tutorials.Get(runtime);
    // Zeroing the count here makes the player wait a full 30 frames after a tutorial ends before
    // it looks again.
    if (!tutorials || tutorials->isTutorialIng() || !UIManager::HasInstance()) {
        _frames = 0;
        return;
    }
    if (++_frames < kFramesPerThought) return;
    _frames = 0;
    // Covers go first because the taps below go through the screen and would miss a widget that
    // something lies over. When Uncover has acted, CloseOne is not asked in the same look.
    if (Uncover() || _waiting.CloseOne(runtime)) return;
    GuideQuestManager* guide = _guide.Get(runtime);
    if (!guide || !guide->IsQuestLoaded()) return;
    // A cleared quest is claimed even in the middle of an errand. The errand's fields stay
    // untouched, so it resumes at the same step on a later look, and the countdown to the next
    // errand stands still meanwhile.
    if (!guide->IsChainFinished() && guide->isCleared) {
        // The claim is the banner's tap; whatever screen is over it goes first.
        if (!HeadlessFinger::Tap(guide->banner.bannerObj.Get(), "claims the guide quest " + guide->currentGuideQuestId))
            CloseTopScreen();
        return;
    }
    if (_thinksUntilErrand > 0) --_thinksUntilErrand;
    // An errand starts in the very look in which the countdown reaches 0, with its progress fields
    // reset below before its first step runs.
    if (_errand == Errand::None && _thinksUntilErrand == 0) {
        _errand = NextErrand();
        // The fields are reset together, whichever errand comes next, because several are shared:
        // _missionsTapped serves quests and passes, _propertyTapped the docking and the levelling,
        // _looksAtRewards the rewards, events and runes. A value left over from the last errand
        // would make the next one end early.
        _growthTapped = false;
        _missionsTapped = false;
        _questTab = 0;
        _passStep = 0;
        _eventStep = 0;
        _eventOpened = false;
        _skillTab = 0;
        _skillSteps = 0;
        _runesTapped = false;
        _rewardStep = 0;
        _menuEntryTapped = false;
        _shopTapped = false;
        _propertyTapped = false;
        _propertyTab = 0;
        // Drawn at the start of every errand, though only the summons use it. The same holds for
        // the dungeon pick below, so making either draw conditional would shift the later draws
        // from _random.
        _gemSummonType = std::bernoulli_distribution(0.5)(_random) ? SummonType::Skill : SummonType::Equipment;
        _gemSummonDrawn = false;
        _dungeonsTapped = false;
        // Both ends of the distribution are included, hence the size less one: the pick is an
        // index from 0 up to the last dungeon.
        _dungeonTurn = std::uniform_int_distribution<int>(0, static_cast<int>(kDungeonTypeNames.size()) - 1)(_random);
        _dungeonsLookedAt = 0;
        _dungeonEntered = false;
        _dungeonRowTapped = false;
        _inDungeon = false;
        _looksAtRewards = 0;
    }
    // One step of the running errand per look. Property has no test of its own and is what the
    // last branch stands for, so a newly added errand without a test here would run the property
    // levelling.
    if (_errand != Errand::None) {
        const bool busy = _errand == Errand::Growth  ? SpendGold()
                          : _errand == Errand::Party ? ImproveParty()
                          : _errand == Errand::Quests ? ClaimQuests()
                          : _errand == Errand::Rewards ? ClaimRewards()
                          : _errand == Errand::Summons ? SummonWithHoldings()
                          : _errand == Errand::Dungeon ? RunDungeon()
                          : _errand == Errand::Skills ? EquipStrongestSkills()
                          : _errand == Errand::Passes ? ClaimPasses()
                          : _errand == Errand::Events ? ClaimEvents()
                          : _errand == Errand::Runes ? MergeRunes()
                                                       : UpgradeAllProperties();
        if (busy) return;
        // The errand is over: the next gap is drawn, the boss and a goal left alone are opened up
        // again, and the screen the errand leaves behind is closed. The closing uses up this look,
        // so the boss and the goal wait for the next one.
        _errand = Errand::None;
        _thinksUntilErrand = std::uniform_int_distribution<int>(kShortestErrandGap, kLongestErrandGap)(_random);
        // Stronger now: the stage's boss is worth another try, and a goal left alone another look.
        _bossWorthTrying = true;
        _goalLeftAlone.clear();
        if (CloseTopScreen()) return;
    }
    // The flag is cleared before the attempt, so each finished errand buys one attempt whether or
    // not the tap lands. While a screen is stacked the flag stays set and the attempt is put off,
    // not lost.
    if (_bossWorthTrying && UIManager::Instance().uiStack().empty()) {
        _bossWorthTrying = false;
        if (ChallengeBoss()) return;
    }
    // A goal whose id is in _goalLeftAlone is passed over until a finished errand clears it. A new
    // guide quest has another id and is worked on at once.
    if (!guide->IsChainFinished() && guide->currentGuideQuestId != _goalLeftAlone && WorkOnGoal(*guide)) return;
}

// Walks a fixed round of sixteen places, so the seventeenth errand is the first place again. An
// errand whose screen cannot be opened yet becomes Growth, and its place in the round is used up
// all the same.
HeadlessGoalPlayer::Errand HeadlessGoalPlayer::NextErrand() {
    // Gold most often; between, the party (three times a round: the last summons may have brought
    // stronger heroes), the skills' dock, the quests, the rewards, the passes, the summons, the
    // dungeons, the events, the skills and gear once their screens are open, and the runes.
    static constexpr Errand kRound[] = {Errand::Growth, Errand::Party,   Errand::Skills,  Errand::Quests,
                                        Errand::Party,  Errand::Rewards, Errand::Passes,  Errand::Summons,
                                        Errand::Party,  Errand::Dungeon, Errand::Events,  Errand::Property,
                                        Errand::Growth, Errand::Runes,   Errand::Growth,  Errand::Growth};
    const Errand errand = kRound[static_cast<size_t>(_errandsRun++) % std::size(kRound)];
    switch (errand) {
        case Errand::Party:
            return XPopupButton::IsOpenable(XPopupType::Character) ? errand : Errand::Growth;
        case Errand::Quests:
        case Errand::Passes:
            return XPopupButton::IsOpenable(XPopupType::Mission) ? errand : Errand::Growth;
        case Errand::Summons:
            return XPopupButton::IsOpenable(XPopupType::Shop) ? errand : Errand::Growth;
        case Errand::Skills:
        case Errand::Property:
            return XPopupButton::IsOpenable(XPopupType::Property) ? errand : Errand::Growth;
        case Errand::Runes:
            // The rune screen's side icon shows from its stage on.
            return UIManager::Instance().isInterfaceShown[static_cast<size_t>(InterfaceWrapperType::Rune)] ? errand : Errand::Growth;
        // Growth, rewards, the dungeon and the events start without a check here. Their own steps
        // return false when the screen cannot be reached, which ends the errand.
        default:
            return errand;
    }
}

// Takes one step toward the guide quest. When the goal's screen is open, its case tries one action
// there; otherwise control falls to the end, where stacked screens are closed one a look and the
// banner is then tapped to jump to the screen. False leaves the look unused.
bool HeadlessGoalPlayer::WorkOnGoal(GuideQuestManager& guide) {
    const Quest& quest = guide.currentGuideQuest;
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    bool onGoalScreen = false;
    switch (quest.questType) {
        case QuestType::ReachGrowthLevel:
            // An open growth popup showing another of its tabs does not count as the goal's
            // screen. The code below then closes it and lets the banner lead to the right tab.
            if (GrowthPopup* growth = popups.growthPopup.Get(); growth && growth->isGrowthTabShown()) {
                onGoalScreen = true;
                if (BuyGrowth(NumberAfterUnderscore(quest.extraInfo))) return true;
            }
            break;
        case QuestType::ReachTraitLevel:
            if (GrowthPopup* growth = popups.growthPopup.Get();
                growth && growth->isOpen() && growth->currentFocusedTabType == GrowthCategory::Trait) {
                onGoalScreen = true;
                if (BuyTrait(NumberAfterUnderscore(quest.extraInfo))) return true;
            }
            break;
        case QuestType::ReachPropertyLevel:
            // Heroes are levelled on the roster, not on the property screen. LevelHero opens that
            // roster itself, so its answer is returned directly and neither the banner nor the
            // count of idle looks comes into play.
            if (KelvaranPropertyManager::GetPropertyTypeAndIdx(quest.extraInfo).first == PropertyType::Hero)
                return LevelHero(NumberAfterUnderscore(quest.extraInfo));
            if (PropertyPopup* property = popups.propertyPopup.Get(); property && property->isOpen()) {
                onGoalScreen = true;
                if (LevelProperty(quest.extraInfo)) return true;
            }
            break;
        case QuestType::ReachDungeonLevel:
            // The battle type matters only while the dungeon screen is closed. Returning false
            // during another kind of battle keeps the banner from being tapped in the middle of a
            // run.
            if (DungeonSelectPopup* dungeons = popups.dungeonSelectPopup.Get(); dungeons && dungeons->isOpen()) {
                onGoalScreen = true;
                if (const auto type = Wrenfold::Tools::ParseEnum<DungeonType>(quest.extraInfo); type && EnterDungeon(*type))
                    return true;
            } else if (BattleManager::HasInstance() && BattleManager::Instance().currentBattleType != BattleType::Stage) {
                // A dungeon run in progress plays itself out.
                return false;
            }
            break;
        case QuestType::ReachSummonLevel:
            // The draw is tried first; gems go into more of the summon's currency only when no
            // summon button could be tapped.
            if (ShopPopup* shop = popups.shopPopup.Get(); shop && shop->isOpen()) {
                onGoalScreen = true;
                if (const auto type = Wrenfold::Tools::ParseEnum<SummonType>(quest.extraInfo);
                    type && (Summon(*type) || BuyWithGems(*type)))
                    return true;
            }
            break;
        case QuestType::ReachStage:
            // Stages are reached by growing, in the stage battle.
            return LeaveTraining();
        default:
            return false;
    }
    // Reached when the goal's screen is open but its action was not possible. With a limit of
    // three, the first two such looks just wait, which gives a screen time to settle, and the
    // third gives the goal up.
    if (onGoalScreen) {
        // Nothing to do there yet: the screen is closed and the goal left until after the next errand.
        if (++_looksAtGoal < kLooksBeforeLeaving) return true;
        _looksAtGoal = 0;
        // Remembering the id is what stops a loop: without it the next look would tap the banner
        // and open the screen that has just been closed.
        _goalLeftAlone = guide.currentGuideQuestId;
        return CloseTopScreen();
    }
    // Away from the goal's screen the count starts over, so the next visit gets its full number of
    // looks.
    _looksAtGoal = 0;
    // The banner jumps to the goal's screen once nothing covers it.
    if (CloseTopScreen()) return true;
    return HeadlessFinger::Tap(guide.banner.bannerObj.Get(), "follows the guide quest " + guide.currentGuideQuestId +
                                                               " to its screen");
}

// Buys one stat on the growth screen. Index 0 is refused along with anything past the end, and so
// is a row whose button is greyed out, so false means this stat cannot be bought now.
bool HeadlessGoalPlayer::BuyGrowth(int32_t entry) {
    GrowthPopup* growth = KelvaranPopupManager::Instance().growthPopup.Get();
    if (!growth || entry <= 0 || entry >= static_cast<int32_t>(growth->growthEntries.size())) return false;
    GrowthEntry* row = growth->growthEntries[entry];
    if (!row) return false;
    Engine::GameObject* buyMax = Child(row->gameObject(), "BuyMaxButton");
    if (!HeadlessFinger::LooksEnabled(buyMax)) return false;
    return HeadlessFinger::ScrollAndTap(buyMax, fmt::format("buys {} up to what the gold pays ({})", row->nameText, row->levelText));
}

// Needs up to two looks: the first selects the node, a later one presses the upgrade. Unlike
// growth entries, node 0 is a valid index here.
bool HeadlessGoalPlayer::BuyTrait(int32_t node) {
    GrowthPopup* growth = KelvaranPopupManager::Instance().growthPopup.Get();
    if (!growth || node < 0 || node >= static_cast<int32_t>(growth->traitNodeButtons.size())) return false;
    // The upgrade button belongs to the trait in focus, so both the detail and the focused index
    // are checked first. Pressing it without this check could put the level into another trait.
    if (!growth->traitDetailShown || growth->currentFocusedTraitIdx != node) {
        Engine::Button* button = growth->traitNodeButtons[node].Get();
        return button && HeadlessFinger::Tap(&button->gameObject(), fmt::format("looks at trait {}", node));
    }
    Engine::Button* upgrade = growth->traitUpgradeButtonWidget.Get();
    if (!upgrade || !HeadlessFinger::LooksEnabled(&upgrade->gameObject())) return false;
    return HeadlessFinger::Tap(&upgrade->gameObject(), "buys a level of " + growth->traitDetailTitle);
}

// Moves one tap at a time from tab to entry to upgrade button, each look skipping the steps
// already done. The type's numeric value is part of the widget names Tab and Content, so the order
// of PropertyType has to match the screen. Heroes are turned away, as they have no tab here.
bool HeadlessGoalPlayer::LevelProperty(const std::string& id) {
    PropertyPopup* property = KelvaranPopupManager::Instance().propertyPopup.Get();
    const auto [type, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(id);
    if (!property || type == PropertyType::Hero) return false;
    const int tab = static_cast<int>(type);
    if (property->currentFocusedTabType != type)
        return HeadlessFinger::Tap(property->gameObject(), fmt::format("Tab{}", tab), "opens the tab of " + id);
    if (property->currentDisplayingPropertyIdx != idx) {
        // The entry is looked up below its own tab's list, since entry names carry only an index
        // and the same number may stand in another tab.
        Engine::GameObject* list = Child(property->gameObject(), fmt::format("Content{}", tab));
        return list && HeadlessFinger::Tap(*list, fmt::format("PropertyEntry{}", idx), "looks at " + id);
    }
    Engine::Button* upgrade = property->upgradeButton.Get();
    if (!upgrade || !HeadlessFinger::LooksEnabled(&upgrade->gameObject())) return false;
    return HeadlessFinger::Tap(&upgrade->gameObject(), "levels up " + id);
}

// Presses one summon button of the given type. The reverse walk finds the largest draw first,
// which rests on the buttons being listed from small to large; a greyed-out or unreachable button
// passes the turn to the next smaller one. A type without buttons gives false.
bool HeadlessGoalPlayer::Summon(SummonType type) {
    if (!SummonManager::HasInstance()) return false;
    const SummonManager& summons = SummonManager::Instance();
    const std::vector<Engine::Handle<Engine::Button>>* buttons = type == SummonType::Skill       ? &summons.skillSummonButtons
                                                                : type == SummonType::Equipment ? &summons.equipSummonButtons
                                                                : type == SummonType::Hero      ? &summons.heroSummonButtons
                                                                                                : nullptr;
    if (!buttons) return false;
    // The largest draw the gems pay for.
    for (auto it = buttons->rbegin(); it != buttons->rend(); ++it)
        if (Engine::Button* button = it->Get(); button && HeadlessFinger::LooksEnabled(&button->gameObject()) &&
                                                HeadlessFinger::Tap(&button->gameObject(),
                                                                    "summons with gems: " + std::string(Wrenfold::Tools::EnumName(type))))
            return true;
    return false;
}

// Gets more of a summon's currency from the shop's gem offers, one tap a look: to the offers tab,
// to an offer, to the confirmation, and out again once enough is held. It does nothing for a
// summon paid in diamonds directly, since there is no other currency to buy.
bool HeadlessGoalPlayer::BuyWithGems(SummonType type) {
    ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get();
    const auto kind = static_cast<size_t>(type);
    const MonetaryType currency = SummonManager::GetSummonCurrency(type);
    if (!shop || kind >= Kelvaran::CORE_CONFIG::SUMMON_PRICE.size() || currency == MonetaryType::Diamond) return false;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const mpz_class held = holdings.GetMonetary(currency);
    const auto& prices = Kelvaran::CORE_CONFIG::SUMMON_PRICE[kind];
    const bool onOffers = shop->currentFocusedTabType == ShopCategory::Periodic;
    // An open confirmation is dealt with before anything else, because it belongs to the purchase
    // tapped on an earlier look. Away from the offers tab it is not this purchase's, so it is not
    // agreed to.
    if (ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup); confirm && confirm->isOpen())
        return onOffers && HeadlessFinger::Tap(confirm->gameObject(), "ConfirmButton", "agrees to the purchase");
    // The offers of that currency priced in gems; on their tab, the one paying the most that the gems pay for.
    const auto currencyReward = static_cast<RewardType>(Wrenfold::Tools::ToInt(RewardType::Gold) + Wrenfold::Tools::ToInt(currency));
    // The reward type is found by adding the currency's value to RewardType::Gold, so the
    // currencies must stand in the same order in both enums. An affordable row sets offered, which
    // is enough to turn to the tab; offer also needs the row to be purchasable. Of two purchasable
    // rows paying 10 and 50, the one paying 50 is kept.
    bool offered = false;
    ShopListIndex* offer = nullptr;
    for (ShopListIndex* row : shop->AllRows())
        if (row->product.purchaseMethodType == PurchaseMethodType::Diamond && row->product.reward.rewardType == currencyReward &&
            holdings.GetMonetary(MonetaryType::Diamond) >= row->product.price) {
            offered = true;
            if (row->isPurchasable() && (!offer || row->product.reward.rewardCount > offer->product.reward.rewardCount)) offer = row;
        }
    // The yardstick is the last price in the list. If that were 30, a holding of 20 would still
    // want an offer and a holding of 30 would not.
    const bool wanted = held < prices.back() && offered;
    if (wanted && !onOffers)
        return HeadlessFinger::Tap(shop->gameObject(), "PeriodicTabButton", "turns to the shop's offers for gems");
    if (wanted && offer) {
        Engine::Button* buy = offer->purchaseButton.Get();
        return buy && HeadlessFinger::ScrollAndTap(&buy->gameObject(), fmt::format("buys {} {} with gems for the summons",
                                                                         offer->product.reward.rewardCount.get_str(),
                                                                         Wrenfold::Tools::EnumName(currency)));
    }
    // A draw paid: the banner opens the summon tab again.
    return onOffers && held >= prices[1] && CloseTopScreen();
}

// Two steps: a tap on the row brings up the dungeon's detail, a later look presses enter. Once the
// right detail is shown, true can only mean that the enter button was tapped, and RunDungeon
// relies on that. False there means the button is greyed out or out of reach.
bool HeadlessGoalPlayer::EnterDungeon(DungeonType type) {
    DungeonSelectPopup* dungeons = KelvaranPopupManager::Instance().dungeonSelectPopup.Get();
    if (!dungeons) return false;
    const std::string name(Wrenfold::Tools::EnumName(type));
    if (!dungeons->IsDetailShown() || dungeons->currentDungeonType != type) {
        DungeonSelectIndex* row = dungeons->GetDungeonSelectIndex(type);
        return row && HeadlessFinger::Tap(&row->gameObject(), "looks at the " + name);
    }
    Engine::Button* enter = dungeons->enterButton.Get();
    return enter && HeadlessFinger::LooksEnabled(&enter->gameObject()) &&
           HeadlessFinger::Tap(&enter->gameObject(), "enters the " + name + " with a key");
}

// Levels one hero on the roster, opening the roster first when needed. Index 0 is refused, as it
// stands for no hero. The name is padded to three digits, so hero 7 is spoken of as HR_007.
bool HeadlessGoalPlayer::LevelHero(int32_t hero) {
    CharacterSelectPopup* roster = KelvaranPopupManager::Instance().characterSelectPopup.Get();
    if (!roster || hero <= 0 || hero >= static_cast<int32_t>(roster->characterSelectIndices.size())) return false;
    const std::string name = fmt::format("HR_{:03}", hero);
    if (!roster->isOpen()) {
        // The footer button can lie under a stacked screen, so one such screen is closed per look
        // before the button is tried.
        if (CloseTopScreen()) return true;
        XPopupButton* button = XPopupButton::Find(XPopupType::Character);
        return button && HeadlessFinger::Tap(&button->gameObject(), "opens the heroes");
    }
    // The detail panel's buttons act on the hero it shows, so the right hero is selected before
    // any of them is pressed.
    if (roster->heroDetailHeroIdx != hero) {
        CharacterSelectIndex* cell = roster->characterSelectIndices[hero].Get();
        return cell && HeadlessFinger::Tap(&cell->gameObject(), "looks at " + name);
    }
    HeroDetailPanel* detail = roster->heroDetail.Get();
    if (!detail) return false;
    if (Engine::Button* levelUp = detail->levelUpButton.Get();
        levelUp && HeadlessFinger::LooksEnabled(&levelUp->gameObject()) &&
        HeadlessFinger::Tap(&levelUp->gameObject(), "levels up " + name))
        return true;
    // Tried only when the level-up button could not be tapped. False from here tells the caller
    // that neither way of strengthening the hero is open now.
    CustomButton* memories = detail->heroDetailMemoryOfHeroCustomButton.Get();
    return memories && memories->interactable &&
           HeadlessFinger::Tap(&memories->gameObject(), "gives " + name + " a memory of heroes");
}

// Decides who should join and where, then makes the next tap toward it. Both choices are worked
// out again on each look from the current party, so a hero who has joined is no longer a
// candidate, and the errand ends when no one left would improve the party.
bool HeadlessGoalPlayer::ImproveParty() {
    CharacterSelectPopup* roster = KelvaranPopupManager::Instance().characterSelectPopup.Get();
    if (!roster) return false;
    const std::vector<int32_t> party =
        KelvaranPlayerManager::Instance().joinedCharacterNameTypes.value_or(std::vector<int32_t>(CharacterSelectPopup::kPartySize, 0));
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // Hero 0 means nobody and counts as level 0. That lets the starting candidate lose to any hero
    // of level 1 or more and spares the comparisons below a special case.
    auto level = [&holdings](int32_t hero) { return hero > 0 ? holdings.GetPropertyLevel(PropertyType::Hero, hero) : 0; };
    // The strongest owned hero outside the party; ties go to the one met first.
    int32_t candidate = 0;
    // The comparison is strict, so with levels 3, 5 and 5 for heroes 1 to 3 the choice falls on
    // hero 2.
    for (int32_t hero = 1; hero < static_cast<int32_t>(roster->characterSelectIndices.size()); ++hero)
        if (level(hero) > level(candidate) && std::find(party.begin(), party.end(), hero) == party.end()) candidate = hero;
    // It takes an empty open slot, else the place of the weakest follower it beats.
    int32_t slot = -1;
    // The first open empty place ends the search, even if a weaker follower was noted before it.
    // Locked places are skipped.
    for (int32_t s = 0; s < static_cast<int32_t>(party.size()) && s < CharacterSelectPopup::kPartySize; ++s) {
        PartyHeroIndex* index = roster->partyHeroIndices[static_cast<size_t>(s)].Get();
        if (!index || (index->lockedObj && index->lockedObj->activeSelf())) continue;
        if (party[s] == 0) {
            slot = s;
            break;
        }
        // Place 0 is filled when empty but its hero is not replaced. With a candidate of level 7
        // and a party of levels 9, 4 and 2, place 1 is noted first and then gives way to place 2,
        // where the weakest follower stands.
        if (s > 0 && level(party[s]) < level(candidate) && (slot < 0 || level(party[s]) < level(party[slot]))) slot = s;
    }
    if (candidate == 0 || slot < 0) return false;
    const std::string name = fmt::format("HR_{:03}", candidate);
    if (!roster->isOpen()) {
        if (CloseTopScreen()) return true;
        XPopupButton* button = XPopupButton::Find(XPopupType::Character);
        return button && HeadlessFinger::Tap(&button->gameObject(), "opens the heroes to strengthen the party");
    }
    // The dimming shows while the roster waits to be told which place the hero takes. It has to be
    // checked before the steps below, or the look after the join tap would go back to selecting
    // the hero instead of picking the place.
    if (Engine::GameObject* dimming = roster->joinPartyDimmingObj.Get(); dimming && dimming->activeInHierarchy()) {
        PartyHeroIndex* index = roster->partyHeroIndices[static_cast<size_t>(slot)].Get();
        return index && HeadlessFinger::Tap(index->addButtonObj.Get(), fmt::format("puts {} in party place {}", name, slot + 1));
    }
    if (roster->heroDetailHeroIdx != candidate) {
        CharacterSelectIndex* cell = roster->characterSelectIndices[candidate].Get();
        return cell && HeadlessFinger::Tap(&cell->gameObject(), "looks at " + name);
    }
    // Asking to join is not the last tap: the errand stays busy, and the next look finds the
    // dimming and picks the place.
    HeroDetailPanel* detail = roster->heroDetail.Get();
    Engine::Button* join = detail ? detail->joinHeroButton.Get() : nullptr;
    return join && HeadlessFinger::Tap(&join->gameObject(), "asks " + name + " to join the party");
}

// Makes one claim per look. _questTab keeps the place between looks and moves on only when the
// current tab has nothing more to tap, so a tab with several rewards is visited again until it is
// empty.
bool HeadlessGoalPlayer::ClaimQuests() {
    MissionPopup* missions = KelvaranPopupManager::Instance().missionPopup.Get();
    if (!missions) return false;
    if (!missions->isOpen()) return OpenByFooter(XPopupType::Mission, _missionsTapped, "opens the missions for their rewards");
    // Daily, weekly and repeatable quests in turn; a reward is claimable while its button is.
    for (; _questTab < MissionPopup::kQuestInnerTabCount; ++_questTab) {
        Engine::GameObject* content = missions->questInnerTabContentObjs[static_cast<size_t>(_questTab)].Get();
        if (!content) continue;
        // A tab switch uses up the look, and its content is read on the next one. A tab that
        // cannot be tapped is passed by, so it does not hold up the rest.
        if (!content->activeInHierarchy()) {
            Engine::Button* tab = missions->questInnerTabButtons[static_cast<size_t>(_questTab)].Get();
            if (tab && HeadlessFinger::Tap(&tab->gameObject(), fmt::format("turns to quest tab {}", _questTab + 1))) return true;
            continue;
        }
        // The bonus of the claimed quests (hero crystals a day, memories of heroes a week) above the list.
        for (const auto& get : missions->milestoneGetRewardObjs)
            if (HeadlessFinger::Tap(get.Get(), "claims the quests' bonus")) return true;
        // The rows are collected afresh each time because the function returns after each claim,
        // so a list that changed with the claim is not walked further.
        for (QuestListIndex* row : content->GetComponentsInChildren<QuestListIndex>())
            if (Engine::Button* reward = row->rewardButton.Get();
                reward && HeadlessFinger::LooksEnabled(&reward->gameObject()) &&
                HeadlessFinger::Tap(&reward->gameObject(), "claims a quest's reward"))
                return true;
    }
    return false;
}

// Goes through the passes by _passStep: with three progress passes, steps 0 to 2 are those, step 3
// the monthly pass's quests and step 4 its rewards. A tap that lands returns with the step
// unchanged, so the next look checks the same step again and leaves it only when nothing there can
// be tapped.
bool HeadlessGoalPlayer::ClaimPasses() {
    MissionPopup* missions = KelvaranPopupManager::Instance().missionPopup.Get();
    if (!missions || !ProgressPassManager::HasInstance() || !MonthlyPassManager::HasInstance()) return false;
    if (!missions->isOpen()) return OpenByFooter(XPopupType::Mission, _missionsTapped, "opens the missions for the passes' rewards");
    // While the loading sign shows, the look is spent waiting and no step is given up, since a
    // button may be greyed out only until the answer arrives.
    if (UIManager::Instance().isLoadingShown()) return true;
    // The three progress passes, then the monthly pass: its quests' tickets raise its level, so
    // they come before its rewards.
    constexpr int kProgressPasses = ProgressPassManager::kCategoryCount;
    for (; _passStep < kProgressPasses + MissionPopup::kMonthlyPassInnerTabCount; ++_passStep) {
        const bool progress = _passStep < kProgressPasses;
        const MissionCategory tab = progress ? MissionCategory::ProgressPass : MissionCategory::MonthlyPass;
        // The outer tab is settled before the inner one: the inner tabs and claim buttons further
        // down can be tapped only on the tab that shows them.
        if (missions->currentFocusedTabType != tab) {
            Engine::Button* button = missions->missionTabButtons[static_cast<size_t>(tab)].Get();
            if (button && HeadlessFinger::Tap(&button->gameObject(), progress ? "turns to the progress passes" : "turns to the monthly pass"))
                return true;
            continue;
        }
        if (progress) {
            // The step number serves as category, inner tab index and index into the claim buttons
            // at once, so these three have to keep the same order.
            const auto category = static_cast<ProgressPassCategory>(_passStep);
            const std::string name(Wrenfold::Tools::EnumName(category));
            if (missions->currentFocusedProgressPassInnerTabType != _passStep) {
                Engine::Button* inner = missions->progressPassInnerTabButtons[static_cast<size_t>(_passStep)].Get();
                if (inner && HeadlessFinger::Tap(&inner->gameObject(), "turns to the " + name + " pass")) return true;
                continue;
            }
            Engine::Button* all = ProgressPassManager::Instance().rewardAllButtons[static_cast<size_t>(_passStep)].Get();
            if (all && HeadlessFinger::LooksEnabled(&all->gameObject()) &&
                HeadlessFinger::Tap(&all->gameObject(), "claims the " + name + " pass's rewards"))
                return true;
            continue;
        }
        // The first step after the progress passes is the quests tab; later ones are the rewards
        // tab.
        const auto inner = static_cast<int32_t>(_passStep == kProgressPasses ? MonthlyPassTabCategory::Quests : MonthlyPassTabCategory::Rewards);
        if (missions->currentFocusedMonthlyPassInnerTabType != inner) {
            Engine::Button* button = missions->monthlyInnerTabButtons[static_cast<size_t>(inner)].Get();
            if (button && HeadlessFinger::Tap(&button->gameObject(), _passStep == kProgressPasses ? "turns to the monthly pass's quests"
                                                                                                  : "turns to the monthly pass's rewards"))
                return true;
            continue;
        }
        MonthlyPassView* view = MonthlyPassManager::Instance().view.Get();
        if (!view) continue;
        const bool quests = inner == static_cast<int32_t>(MonthlyPassTabCategory::Quests);
        Engine::Button* claim = (quests ? view->rewardAllQuestsButton : view->rewardAllButton).Get();
        if (claim && HeadlessFinger::LooksEnabled(&claim->gameObject()) &&
            HeadlessFinger::Tap(&claim->gameObject(), quests ? "claims the monthly pass's quests" : "claims the monthly pass's rewards"))
            return true;
        // The bonus chest is looked for on the rewards step only, and after the claim-all button,
        // so it is opened once the plain rewards can no longer be claimed.
        Engine::Button* chest = quests ? nullptr : view->bonusChestButton.Get();
        if (chest && HeadlessFinger::LooksEnabled(&chest->gameObject()) &&
            HeadlessFinger::Tap(&chest->gameObject(), "opens the monthly pass's bonus chest"))
            return true;
    }
    return false;
}

// Runs three smaller errands in a row. Moving to the next one also resets the look count and the
// menu flag, which they share; otherwise the mail would find the menu entry already tapped for the
// daily reward and would wait for a mailbox nobody opened.
bool HeadlessGoalPlayer::ClaimRewards() {
    // The stage guide, the daily reward, then the mail, each left after a few looks.
    for (; _rewardStep < 3; ++_rewardStep, _looksAtRewards = 0, _menuEntryTapped = false)
        if (_rewardStep == 0 ? ClaimStageGuide() : _rewardStep == 1 ? LookAtDailyReward() : ClaimMail()) return true;
    return false;
}

// Once the guide is open, a claim button that cannot be tapped ends this step at once. Until then
// OpenEvent does the work and limits how many looks it may take.
bool HeadlessGoalPlayer::ClaimStageGuide() {
    SpireLifeGuidePopup* guide = KelvaranPopupManager::Instance().spireLifeGuidePopup.Get();
    if (!guide) return false;
    if (guide->isOpen()) {
        Engine::Button* all = guide->rewardAllButton.Get();
        return all && HeadlessFinger::LooksEnabled(&all->gameObject()) &&
               HeadlessFinger::Tap(&all->gameObject(), "claims the stage guide's rewards");
    }
    return OpenEvent(EventType::SpireLifeGuide);
}

// Visits the launch event and then the support event, claiming on each board until its button is
// greyed out. The step's look count and opened flag are reset when it moves on, so a board that
// could not be reached costs the next one nothing.
bool HeadlessGoalPlayer::ClaimEvents() {
    static constexpr EventType kDayByDay[] = {EventType::LaunchEvent, EventType::SupportEvent};
    KelvaranPopupManager& popups = KelvaranPopupManager::Instance();
    for (; _eventStep < static_cast<int>(std::size(kDayByDay)); ++_eventStep, _looksAtRewards = 0, _eventOpened = false) {
        const EventType type = kDayByDay[_eventStep];
        // The cast gives both branches of the choice the common base type, so the rest of the loop
        // handles either board through one pointer.
        DayByDayEventPopup* board = type == EventType::LaunchEvent ? static_cast<DayByDayEventPopup*>(popups.launchEventPopup.Get())
                                                                   : popups.supportEventPopup.Get();
        if (!board) continue;
        if (board->isOpen()) {
            // The get button is usable while today's reward waits; the claim redraws the board.
            _eventOpened = true;
            Engine::Button* get = board->board.getButton.Get();
            if (get && HeadlessFinger::LooksEnabled(&get->gameObject()) &&
                HeadlessFinger::Tap(&get->gameObject(), "claims the day's reward of the " + EventName(type)))
                return true;
            // With the answer still under way the board is kept for another look; moving on now
            // could miss a button that becomes usable when the answer arrives.
            if (UIManager::Instance().isLoadingShown()) return true;
            continue;
        }
        // A board that was open once and is closed now counts as done. Without the flag it would
        // be opened again and again.
        if (!_eventOpened && OpenEvent(type)) return true;
    }
    return false;
}

// Brings up an event's screen by way of the hub, one tap a look. It answers true even when a tap
// misses, so the limit is what ends it: six calls go on and the seventh gives up. Looks at the
// loading sign count too, as the count is raised before that test. Callers reset the count between
// events.
bool HeadlessGoalPlayer::OpenEvent(EventType type) {
    EventPopup* hub = KelvaranPopupManager::Instance().eventPopup.Get();
    // A few looks while a screen opens or the drawer unfolds, then the player gives up on it.
    if (!hub || ++_looksAtRewards > kLooksBeforeLeaving * 2) return false;
    if (UIManager::Instance().isLoadingShown()) return true;
    if (hub->isOpen()) {
        // Another event's screen over the hub goes first.
        const std::vector<IStackableUI*> stack = UIManager::Instance().uiStack();
        // The hub can be open and still lie under another event's screen, where its rows cannot be
        // reached. That screen is closed first, and the hub's row is tapped on a later look.
        if (!stack.empty() && stack.back() != static_cast<IStackableUI*>(hub)) return CloseTopScreen();
        EventIndex* row = hub->eventIndices[static_cast<size_t>(type)].Get();
        if (row) HeadlessFinger::Tap(row->gameObject(), "EnterButton", "opens the " + EventName(type));
        return true;
    }
    return OpenSideIcon("EventButton", "opens the events");
}

// Taps a side icon, unfolding the drawer when the icon is out of reach. Apart from a missing
// drawer manager the answer is true, even if no tap landed, so a caller has to limit its own looks
// or it would try without end.
bool HeadlessGoalPlayer::OpenSideIcon(const std::string& button, const std::string& saying) {
    if (CloseTopScreen()) return true;
    if (!IconsDrawerManager::HasInstance()) return false;
    IconsDrawerManager& icons = IconsDrawerManager::Instance();
    if (HeadlessFinger::Tap(icons.gameObject(), button, saying)) return true;
    // The icon itself is tapped on a later look, once the unfolded drawer shows it.
    if (!icons.isDrawerOpened) HeadlessFinger::Tap(icons.drawerToggleButtons[0].Get(), "opens the side icons");
    return true;
}

// Only opens the reward. After the menu entry was tapped, the step stays busy while the screen is
// open or loading and ends when neither holds any more.
bool HeadlessGoalPlayer::LookAtDailyReward() {
    DailyRewardPopup* daily = KelvaranPopupManager::Instance().dailyRewardPopup.Get();
    if (!daily) return false;
    // The server's answer opens the reward, and the waiting screens claim it.
    if (_menuEntryTapped) return daily->isOpen() || UIManager::Instance().isLoadingShown();
    return OpenMenuEntry(DrawerButtonType::DailyReward, "looks at the daily reward");
}

// First the menu entry, then a wait for the mailbox, then the receive-all button. _menuEntryTapped
// separates the first stage from the others, and OpenMenuEntry zeroes the look count when it sets
// the flag, so the wait starts from 0.
bool HeadlessGoalPlayer::ClaimMail() {
    MailPopupManager* mail = KelvaranPopupManager::Instance().mailPopupManager.Get();
    if (!mail) return false;
    if (!_menuEntryTapped) return OpenMenuEntry(DrawerButtonType::Mailbox, "opens the mailbox");
    // The server's answer fills the mailbox; its receive-all button shows while a mail waits.
    if (!mail->isOpen()) return UIManager::Instance().isLoadingShown() || ++_looksAtRewards < kLooksBeforeLeaving;
    // A button that is hidden or greyed out means no mail is waiting, which ends the step at once.
    // A usable one that the tap cannot reach gets a few more looks.
    Engine::Button* all = mail->receiveAllButton.Get();
    if (!all || !all->gameObject().activeInHierarchy() || !HeadlessFinger::LooksEnabled(&all->gameObject())) return false;
    return HeadlessFinger::Tap(&all->gameObject(), "receives all the mail") || ++_looksAtRewards < kLooksBeforeLeaving;
}

// Opens the drawer, then taps the entry of the given type on a later look. The answer is true
// whether or not the entry was hit; callers learn of the hit from _menuEntryTapped. As in
// OpenEvent, the seventh call without a hit gives up.
bool HeadlessGoalPlayer::OpenMenuEntry(DrawerButtonType type, const std::string& saying) {
    if (!DrawerManager::HasInstance() || ++_looksAtRewards > kLooksBeforeLeaving * 2) return false;
    DrawerManager& menu = DrawerManager::Instance();
    if (!menu.isDrawerOpened) {
        if (CloseTopScreen()) return true;
        HeadlessFinger::Tap(menu.drawerToggleButtons[0].Get(), "opens the menu");
        return true;
    }
    for (const auto& entry : menu.drawerIndices())
        if (entry.Get() && entry.Get()->drawerButtonType == type && HeadlessFinger::Tap(&entry.Get()->gameObject(), saying)) {
            _menuEntryTapped = true;
            // The count so far was for finding the entry. Starting over gives the screen behind it
            // its own looks to open.
            _looksAtRewards = 0;
        }
    return true;
}

// Draws heroes for as long as a hero button can be tapped, one draw a look, and then makes a
// single draw of the type picked when the errand began. If the shop is not on its summon tab, the
// errand ends.
bool HeadlessGoalPlayer::SummonWithHoldings() {
    ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get();
    if (!shop) return false;
    if (!shop->isOpen()) return OpenByFooter(XPopupType::Shop, _shopTapped, "opens the shop to summon with what it holds");
    if (shop->currentFocusedTabType != ShopCategory::Summon) return false;
    if (Summon(SummonType::Hero)) return true;
    // One draw with gems an errand: the rest is kept for the guide's summon goals.
    if (_gemSummonDrawn) return false;
    // Set before the draw is tried, so a failed try ends the errand as well and is not repeated on
    // the next look.
    _gemSummonDrawn = true;
    return Summon(_gemSummonType);
}

// Visits the tabs below Hero in the order of PropertyType and presses the upgrade-all button on
// each until it is greyed out. _propertyTab stays put after a tap that lands, so the tab is looked
// at again before the next one.
bool HeadlessGoalPlayer::UpgradeAllProperties() {
    PropertyPopup* property = KelvaranPopupManager::Instance().propertyPopup.Get();
    if (!property) return false;
    if (!property->isOpen())
        return OpenByFooter(XPopupType::Property, _propertyTapped, "opens the skills and gear to level them");
    // A levelling that brought new gear offers to equip it; the player takes it.
    if (ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup); confirm && confirm->isOpen())
        return HeadlessFinger::Tap(confirm->gameObject(), "ConfirmButton", "equips the new gear the levelling brought");
    // The skills' and the gear's tabs in turn; a locked tab is passed by.
    for (; _propertyTab < static_cast<int>(PropertyType::Hero); ++_propertyTab) {
        // Changing tabs uses up a look, since the upgrade-all button read below acts on the tab in
        // focus.
        if (property->currentFocusedTabType != static_cast<PropertyType>(_propertyTab)) {
            if (HeadlessFinger::Tap(property->gameObject(), fmt::format("Tab{}", _propertyTab),
                                    fmt::format("turns to the {} tab", Wrenfold::Tools::EnumName(static_cast<PropertyType>(_propertyTab)))))
                return true;
            continue;
        }
        Engine::Button* all = property->upgradeAllButton.Get();
        if (all && HeadlessFinger::LooksEnabled(&all->gameObject()) &&
            HeadlessFinger::Tap(&all->gameObject(), "levels up every one it can with their copies"))
            return true;
    }
    return false;
}

// Picks the strongest skill of a kind that is not docked yet, and the slot it should take, without
// tapping anything. The answer names the skill, the set, the slot and the skill it replaces, 0 for
// an empty slot. Callers take skill 0 to mean that the dock cannot be improved.
HeadlessGoalPlayer::DockChoice HeadlessGoalPlayer::ChooseDockSlot(SkillType type) {
    const KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const PropertyType kind = type == SkillType::BasicSkill ? PropertyType::BasicSkill : PropertyType::ActiveSkill;
    const std::vector<KelvaranSkill>& skills = dock.idleKelvaranSkills[type == SkillType::BasicSkill ? 0 : 1];
    // The power the skill's detail shows: its own power at its level; 0 for a skill not held.
    auto power = [&](int32_t idx) {
        const int32_t level = holdings.GetPropertyLevel(kind, idx);
        return idx > 0 && level > 0 && idx < static_cast<int32_t>(skills.size())
                   ? KelvaranSpecManager::GetSkillPowerMultiplier(skills[static_cast<size_t>(idx)].power, level)
                   : 0.0;
    };
    // Skill 0 has power 0 and stands for none, so only a held skill with some power can take over.
    // On equal power the lower index is kept.
    int32_t strongest = 0;
    for (int32_t idx = 1; idx < static_cast<int32_t>(skills.size()); ++idx)
        if (power(idx) > power(strongest) && !dock.IsSkillEquipped(type, idx)) strongest = idx;
    if (strongest == 0) return {};
    // An open empty slot first, else the place of the weakest docked skill it beats.
    DockChoice choice;
    // Starting from the newcomer's own power means only weaker docked skills qualify. For a
    // newcomer of 50 and docked skills of 60, 40 and 30, the 60 is passed, the 40 is noted, and
    // the 30 then replaces it as the choice.
    double weakest = power(strongest);
    for (int32_t set = 0; set < KelvaranSkillDockManager::kSetCount; ++set) {
        const SkillDockEntry* entry = dock.Entry(type, set);
        if (!entry) continue;
        const std::vector<int32_t> slots = entry->GetEquippedSkillList(true);
        for (int32_t slot = 0; slot < SkillDockEntry::kSlotCount && slot < static_cast<int32_t>(slots.size()); ++slot) {
            if (!entry->IsSlotUnlocked(slot)) continue;
            const int32_t docked = slots[static_cast<size_t>(slot)];
            // Returning here puts an empty slot ahead of a replacement noted earlier in the walk,
            // so no docked skill is given up while there is room.
            if (docked == 0) return {strongest, set, slot, 0};
            if (power(docked) < weakest) {
                weakest = power(docked);
                choice = {strongest, set, slot, docked};
            }
        }
    }
    return choice;
}

// Docks skills one tap a look: choose the skill in its list, which starts the equip mode, then
// press the chosen slot's button. The choice is worked out again each time, so a docked skill
// drops out by itself and the next strongest follows until ChooseDockSlot finds nothing better.
bool HeadlessGoalPlayer::EquipStrongestSkills() {
    PropertyPopup* property = KelvaranPopupManager::Instance().propertyPopup.Get();
    if (!property || !KelvaranSkillDockManager::HasInstance()) return false;
    if (!property->isOpen()) return OpenByFooter(XPopupType::Property, _propertyTapped, "opens the skills to dock the strongest");
    // Two taps an equip; a choice that does not take is not tried without end.
    if (++_skillSteps > kMostSkillSteps) return false;
    for (; _skillTab <= static_cast<int>(PropertyType::ActiveSkill); ++_skillTab) {
        const auto kind = static_cast<PropertyType>(_skillTab);
        const SkillType type = kind == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
        // Tabs are not changed while the equip mode is on; the kind is passed by instead.
        if (property->currentFocusedTabType != kind) {
            if (!property->isEquipMode() &&
                HeadlessFinger::Tap(property->gameObject(), fmt::format("Tab{}", _skillTab),
                                    fmt::format("turns to the {} tab", Wrenfold::Tools::EnumName(kind))))
                return true;
            continue;
        }
        const DockChoice choice = ChooseDockSlot(type);
        if (choice.skill == 0) continue;
        const std::string name = KelvaranPropertyManager::GetPropertyIdByIdx(kind, choice.skill);
        // The equip mode may be showing a skill other than the current choice. The slot is tapped
        // only when kind and index both match, because the tap docks whatever skill is displayed.
        if (property->isEquipMode()) {
            // The dock shows an equip button on an empty slot and a change button on a held one.
            const bool chosen = property->displayedEquipSkillType == type && property->displayedEquipSkillIdx == choice.skill;
            SkillDockEntry* entry = chosen ? KelvaranSkillDockManager::Instance().Entry(type, choice.set) : nullptr;
            const auto slot = static_cast<size_t>(choice.slot);
            // The two button rows share the slot index. A replaced skill of 0 means an empty slot
            // and selects the equip button, any other value the change button.
            Engine::Button* button = !entry ? nullptr : choice.replaced ? entry->changeButtons[slot].Get() : entry->equipButtons[slot].Get();
            const std::string saying = choice.replaced
                                           ? fmt::format("puts {} in the place of the weaker {}", name,
                                                         KelvaranPropertyManager::GetPropertyIdByIdx(kind, choice.replaced))
                                           : fmt::format("equips {} in skill set {}", name, choice.set + 1);
            if (button && HeadlessFinger::Tap(&button->gameObject(), saying)) return true;
            // Another skill's equipping, or the slot out of reach: the kind is left as it stands.
            if (chosen) ++_skillTab;
            Engine::GameObject* overlay = property->equipSkillOverlay.Get();
            if (!overlay || !HeadlessFinger::Tap(*overlay, "CloseButton", "closes the skill's equipping")) CloseTopScreen();
            return true;
        }
        // Skills count from 1 and the list from 0, so skill 1 is found at index 0. A skill equal
        // to the list's size is still valid, which is why the test allows equality.
        PropertyEntry* cell = choice.skill <= static_cast<int32_t>(property->_propertyEntriesList[static_cast<size_t>(_skillTab)].size())
                                  ? property->_propertyEntriesList[static_cast<size_t>(_skillTab)][static_cast<size_t>(choice.skill - 1)]
                                  : nullptr;
        if (cell && HeadlessFinger::ScrollAndTap(cell->equipButtonObj.Get(), "chooses to equip " + name)) return true;
    }
    return false;
}

// Opens the rune screen through the side icons and presses merge-all until the button is greyed
// out. OpenSideIcon sets no limit of its own, so the looks are counted here: six tries, then the
// errand ends.
bool HeadlessGoalPlayer::MergeRunes() {
    KelvaranRunePopup* runes = KelvaranPopupManager::Instance().runePopup.Get();
    if (!runes) return false;
    if (!runes->isOpen()) {
        // Once seen open, a closed screen means the errand is over.
        if (_runesTapped || ++_looksAtRewards > kLooksBeforeLeaving * 2) return false;
        return OpenSideIcon("RuneButton", "opens the runes to merge them");
    }
    // Set when the screen is seen open, not when the icon is tapped, because OpenSideIcon does not
    // tell whether its tap landed.
    _runesTapped = true;
    Engine::Button* all = runes->mainMergeAllButton.Get();
    return all && HeadlessFinger::LooksEnabled(&all->gameObject()) &&
           HeadlessFinger::Tap(&all->gameObject(), "merges every rune it can");
}

// Has two stages, split by _dungeonEntered: finding a dungeon that can be entered, and waiting
// until its run is over. A missing battle manager counts as being in the stages.
bool HeadlessGoalPlayer::RunDungeon() {
    const bool inStages = !BattleManager::HasInstance() || BattleManager::Instance().currentBattleType == BattleType::Stage;
    if (_dungeonEntered) {
        // The run plays itself out; its results are left by the waiting screens.
        if (!inStages) _inDungeon = true;
        return !inStages || (!_inDungeon && ++_dungeonsLookedAt < kLooksBeforeLeaving * 4);
    }
    // Some other battle that this errand did not start is left alone.
    if (!inStages) return false;
    DungeonSelectPopup* dungeons = KelvaranPopupManager::Instance().dungeonSelectPopup.Get();
    if (!dungeons) return false;
    if (!dungeons->isOpen()) {
        if (_dungeonsTapped) return false;
        if (CloseTopScreen()) return true;
        // The flag takes the tap's own result: a tap that missed ends the errand now, and one that
        // landed keeps a closed screen from being opened a second time.
        _dungeonsTapped = HeadlessFinger::Tap(UIManager::Instance().gameObject(), "DungeonButton", "opens the dungeons");
        return _dungeonsTapped;
    }
    // Each dungeon once, from the seed's pick on; the first whose key is held is entered.
    const int count = static_cast<int>(kDungeonTypeNames.size());
    for (; _dungeonsLookedAt < count; ++_dungeonsLookedAt) {
        // The remainder wraps the walk around. With a pick of 3 among five dungeons, the order
        // would be 3, 4, 0, 1, 2.
        const auto type = static_cast<DungeonType>((_dungeonTurn + _dungeonsLookedAt) % count);
        if (!dungeons->IsDetailShown() || dungeons->currentDungeonType != type) {
            // A row whose tap showed no detail (a locked dungeon) is passed by.
            DungeonSelectIndex* row = dungeons->GetDungeonSelectIndex(type);
            // The flag covers one row at a time. The first look taps the row; if the next still
            // shows another detail or none, the row is passed by and the flag cleared, so the
            // following dungeon gets a tap of its own.
            if (!_dungeonRowTapped && row &&
                HeadlessFinger::Tap(&row->gameObject(), "looks at the " + std::string(Wrenfold::Tools::EnumName(type)))) {
                _dungeonRowTapped = true;
                return true;
            }
            _dungeonRowTapped = false;
            continue;
        }
        _dungeonRowTapped = false;
        // The right detail is already showing here, so true means the run was entered and not
        // merely that a row was tapped. When the enter button cannot be used, the loop goes on to
        // the next dungeon in the same look.
        if (EnterDungeon(type)) {
            _dungeonEntered = true;
            // The counter of dungeons looked at now becomes the counter of looks spent waiting for
            // the run to start, so it has to begin at 0 again.
            _dungeonsLookedAt = 0;
            return true;
        }
    }
    return false;
}

// Opens the growth screen, turns to its gold tab, switches auto growth on, ticks the stats for it
// and then buys by hand, one tap a look in that order. A step already done is skipped by reading
// the screen. The errand ends when nothing can be bought for a few looks.
bool HeadlessGoalPlayer::SpendGold() {
    GrowthPopup* growth = KelvaranPopupManager::Instance().growthPopup.Get();
    if (!growth) return false;
    if (!growth->isOpen()) {
        // Once its button was tapped, a closed screen means the errand is over.
        if (_growthTapped) return false;
        if (CloseTopScreen()) return true;
        XPopupButton* button = XPopupButton::Find(XPopupType::Growth);
        _growthTapped = button && HeadlessFinger::Tap(&button->gameObject(), "opens the growth screen for the gold");
        // The count is zeroed with the opening tap, so the looks granted further down are all
        // available to the screen that is about to open.
        _looksAtGrowth = 0;
        return _growthTapped;
    }
    if (!growth->isGrowthTabShown())
        return HeadlessFinger::Tap(growth->gameObject(), "GrowthTabButton", "turns to the gold growth") ||
               ++_looksAtGrowth < kLooksBeforeLeaving;
    // Once it is open, auto growth spends the gold second by second.
    if (!growth->isAutoUpgrading &&
        HeadlessFinger::Tap(growth->autoUpgradeOffObject.Get(), "turns auto growth on"))
        return true;
    // Auto growth buys only the stats ticked for it: every stat still to grow is ticked, one a look.
    const auto shown = [](const Engine::Handle<Engine::GameObject>& object) { return object.Get() && object.Get()->activeInHierarchy(); };
    // Entry 0 is skipped, as BuyGrowth does too. Locked stats and those at their highest level are
    // left unticked.
    for (size_t entry = 1; entry < growth->growthEntries.size(); ++entry)
        if (GrowthEntry* row = growth->growthEntries[entry];
            row && shown(row->excludedObject) && !shown(row->lockedObject) && !shown(row->maxLevelObject) &&
            HeadlessFinger::ScrollAndTap(row->excludedObject.Get(), "ticks " + row->nameText + " for auto growth"))
            return true;
    // A careful player spreads the gold over all the stats it can buy, down the whole list.
    std::vector<int32_t> affordable;
    for (int32_t entry = 1; entry < static_cast<int32_t>(growth->growthEntries.size()); ++entry)
        if (GrowthEntry* row = growth->growthEntries[entry]) {
            Engine::GameObject* buyMax = Child(row->gameObject(), "BuyMaxButton");
            if (buyMax && buyMax->activeInHierarchy() && HeadlessFinger::LooksEnabled(buyMax)) affordable.push_back(entry);
        }
    // The empty case is handled first because size() - 1 would wrap around to a huge number there.
    // The 0 it gives is not used as an index, since the test below stops at the empty list.
    const size_t pick = affordable.empty() ? 0 : std::uniform_int_distribution<size_t>(0, affordable.size() - 1)(_random);
    // The screen may still be opening: a few looks before the gold counts as spent.
    if (affordable.empty() || !BuyGrowth(affordable[pick])) return ++_looksAtGrowth < kLooksBeforeLeaving;
    // A purchase restarts the patience: only looks in a row without one count. Two such looks are
    // waited out and the third ends the errand.
    _looksAtGrowth = 0;
    return true;
}

// Brings the battle back from training to the stages. The confirmation is tested before the quit
// button because it appears in answer to that button's tap. Outside training the answer is false,
// so a stage goal takes no tap and the stage battle simply goes on.
bool HeadlessGoalPlayer::LeaveTraining() {
    if (!BattleManager::HasInstance()) return false;
    BattleManager& battle = BattleManager::Instance();
    if (battle.currentBattleType != BattleType::Training) return false;
    if (ConfirmPopup* confirm = UIManager::SharedPopup(&UIManagerServices::confirmPopup); confirm && confirm->isOpen())
        return HeadlessFinger::Tap(confirm->gameObject(), "ConfirmButton", "agrees to leave the training");
    Engine::Button* quit = battle.hud.quitButton.Get();
    return quit && HeadlessFinger::LooksEnabled(&quit->gameObject()) &&
           HeadlessFinger::Tap(&quit->gameObject(), "leaves the training for the stages");
}

// Turns on the repeated retry of the boss in a stage battle. With the mode already on, nothing is
// tapped, as another tap on the same button could switch it back.
bool HeadlessGoalPlayer::ChallengeBoss() {
    if (!BattleManager::HasInstance()) return false;
    BattleManager& battle = BattleManager::Instance();
    if (battle.currentBattleType != BattleType::Stage || battle.isRepeatRetryBoss) return false;
    return HeadlessFinger::Tap(battle.hud.battleProgressRepeatButtonObj.Get(), "switches the battle to retrying the boss");
}

// Opens a screen by its footer button, after closing stacked screens one a look. The caller's flag
// is set only by a tap that landed. Callers come here while their screen is closed, so a set flag
// means it was opened and closed again, and false then ends their errand.
bool HeadlessGoalPlayer::OpenByFooter(XPopupType type, bool& tapped, const std::string& saying) {
    if (tapped) return false;
    if (CloseTopScreen()) return true;
    XPopupButton* button = XPopupButton::Find(type);
    tapped = button && HeadlessFinger::Tap(&button->gameObject(), saying);
    return tapped;
}

// Clears the way to a widget that an earlier tap could not reach. Taking the target also forgets
// it, so one missed tap leads to one attempt here. The cover is looked up anew, and if it has gone
// in the meantime nothing is done.
bool HeadlessGoalPlayer::Uncover() {
    Engine::GameObject* target = HeadlessFinger::TakeCoveredTarget();
    Engine::GameObject* cover = HeadlessFinger::CoverOf(target);
    if (!cover) return false;
    if (HeadlessFinger::CloseWhatCovers(*target, *cover)) return true;
    // The back key closes the top screen: pressed only when that screen is what covers the target.
    const std::vector<IStackableUI*> stack = UIManager::Instance().uiStack();
    // The stack holds interface pointers, so the cast gets at the component behind the top one. It
    // gives null when that is not a component, and the test below then leaves the back key alone.
    const auto* top = stack.empty() ? nullptr : dynamic_cast<const Engine::Component*>(stack.back());
    const auto onTop = [top](const Engine::GameObject& object) {
        return &object == &top->gameObject() || object.transform().IsChildOf(top->transform());
    };
    // The null test must stand first, since onTop reads through top. A target that belongs to the
    // top screen itself is also ruled out: the back key would close the target along with its
    // cover.
    if (!top || !onTop(*cover) || onTop(*target)) return false;
    HeadlessFinger::Back("closes " + top->gameObject().name() + ", which lies over " + target->name());
    return true;
}

// Presses the back key once when a screen is stacked. True tells that the key was pressed, not
// that the screen is gone, so callers end their look here and check the stack again on the next.
bool HeadlessGoalPlayer::CloseTopScreen() {
    if (UIManager::Instance().uiStack().empty()) return false;
    HeadlessFinger::Back("closes the screen");
    return true;
}
