#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "VeteranScenario.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchJoystick.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranFileManager.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/PowerSaveManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/heroes/CharacterSelectPopup.h"
#include "game/heroes/HeroDetailPanel.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/live/RatePopup.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialOverlay.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/UnlockPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonResultPopup.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/UICollectibleObject.h"
#include "game/ui/XPopupButton.h"
#include "game/ui/XPopupButtonLock.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class GuidedTutorial : public VeteranScenario {
protected:
    static GuideTutorialManager& Tutorials() { return GuideTutorialManager::Instance(); }
    static GuideTutorialOverlay& Overlay() { return Tutorials().overlay; }
    static bool Shown(const Engine::Handle<Engine::GameObject>& object) { return VeteranScenario::Shown(object.Get()); }
    static bool InterfaceShown(InterfaceWrapperType type) {
        return UIManager::Instance().isInterfaceShown[static_cast<size_t>(type)];
    }
    static std::string StepId() { return Tutorials().currentStep().id; }

    // Taps through whatever the running step shows, as a player would: a tap on the dialogue box
    // completes a typing line, the next tap ends it; the highlighted button takes the tap itself,
    // through the circle drawn on it, and a tap on a spotlit widget goes on. True once the step changed.
    bool TakeStep() {
        const std::string step = StepId();
        const int32_t count = Tutorials().currentBasicTutorialIdx;
        auto moved = [&] { return StepId() != step || Tutorials().currentBasicTutorialIdx != count; };
        ExpectNothingWaitingUnderTheStep();
        if (Shown(Overlay().dialogueObj)) {
            Engine::GameObject& box = Engine::UIDriver::Require(*Overlay().dialogueObj, "DialogueBox");
            if (Shown(Overlay().dialogueSkipObj) && !TapWhereShown(box)) return false;
            if (!PlayUntil([] { return Shown(Overlay().dialogueHandObj); }, 2.0)) return false;
            if (!TapWhereShown(box)) return false;
        } else if (Engine::GameObject* close = RewardsCloseButton(); close && Tappable(*close)) {
            // The rewards of the tutorial just finished lie over the screen until put away.
            Tap(*close);
        } else if (Engine::Button* target = Tutorials().currentTargetButton(); target && Shown(Overlay().highlightCircleObj)) {
            // The player waits for the pointed button to come to rest (a footer sliding in), then taps
            // the button itself where the circle shows it.
            Engine::Rect last;
            PlayUntil([&] {
                const Engine::Rect now = Engine::RectTransform::Of(target->gameObject()).WorldRect();
                return std::exchange(last, now) == now && !Shown(Overlay().highlightPlaceholderObj);
            }, 2.0);
            ExpectTheOverlayOnItsTarget();
            // A spotlit widget is only shown: the tap on it goes on.
            if (Shown(Overlay().spotlightContinueObj)) {
                EXPECT_TRUE(TapWhereShown(target->gameObject())) << "at step " << step;
            } else {
                EXPECT_TRUE(Tap(target->gameObject())) << "at step " << step << ": " << Engine::UIDriver::LastRefusal();
            }
        } else if (ConfirmUnlock()) {
        } else if (Engine::GameObject* summons = SummonManager::Instance().popup.Get(); Shown(summons)) {
            // The summon's results, skipped to the end and closed.
            for (const char* button : {"SkipButton", "CloseButton"})
                if (Engine::GameObject* b = Engine::UIDriver::Find(*summons, button); b && Tappable(*b)) Tap(*b);
        } else {
            return false;
        }
        return PlayUntil(moved, 2.0);
    }

    // A new hero or item presented: the player confirms it once the button shows. False when
    // nothing is presented.
    bool ConfirmUnlock() {
        UnlockPopup* unlock = KelvaranPopupManager::Instance().unlockPopup.Get();
        if (!unlock || !unlock->isOpen()) return false;
        Engine::GameObject& confirm = Engine::UIDriver::Require(unlock->gameObject(), "ConfirmButton");
        if (Tappable(confirm)) Tap(confirm);
        return true;
    }

    // The circle lies on the pointed button, the hand shown beside it points at it, and beside the
    // circle the overlay takes every tap: only the pointed button can be pressed.
    void ExpectTheOverlayOnItsTarget() {
        Engine::Button* target = Tutorials().currentTargetButton();
        ASSERT_NE(target, nullptr);
        PlayUntil([] { return !Shown(Overlay().highlightPlaceholderObj); }, 2.0);
        Play(0.5);
        const Engine::Vector2 middle = Engine::RectTransform::Of(target->gameObject()).WorldRect().center();
        const Engine::Rect circleRect = Engine::RectTransform::Of(*Overlay().highlightCircleObj).WorldRect();
        EXPECT_LT(Engine::Vector2::Distance(middle, circleRect.center()), 1.0f) << "the circle is off its button at " << StepId();
        // The frame holds the whole button, and the dimming round it leaves the button bright.
        const Engine::Rect button = Engine::RectTransform::Of(target->gameObject()).WorldRect();
        EXPECT_TRUE(circleRect.Contains({button.x, button.y}) && circleRect.Contains({button.x + button.width, button.y + button.height}))
            << "the frame cuts its button at " << StepId();
        for (const auto& dimming : Overlay().buttonDimmingImages)
            EXPECT_FALSE(Engine::RectTransform::Of(dimming->gameObject()).WorldRect().Contains(middle))
                << dimming->gameObject().name() << " dims the button at " << StepId();
        for (const Engine::Vector2 beside : {Engine::Vector2{circleRect.x - 20.0f, middle.y},
                                             Engine::Vector2{circleRect.x + circleRect.width + 20.0f, middle.y}}) {
            if (beside.x < 0.0f || beside.x > 1080.0f) continue;
            Engine::GameObject* top = Engine::EventSystem::Current().Raycast(beside);
            EXPECT_TRUE(top && top->transform().IsChildOf(Tutorials().tutorialWrapperObj->transform()))
                << "a tap beside the circle at " << StepId() << " reaches " << (top ? top->name() : std::string("nothing"));
        }
        // The button is drawn over every screen that lies between it and the overlay.
        EXPECT_EQ(DrawnOver(*target, middle), "") << "drawn over the button at " << StepId();
        // And it is the top-most widget at its point on its own: it does not lie under a screen the
        // step left open, which drawing it over that screen and letting taps through to it would hide.
        // The steps that point under the screen they keep open, which the overlay draws the target over:
        // the skill dock's slot while the property screen shows its active skills, and the skill's Equip
        // button while the unfolded active dock still lies over the property screen.
        const std::set<std::string> kUnderTheirScreen = {"TUT_007_11", "TUT_007_14"};
        Engine::Canvas* lifted = target->gameObject().GetComponent<Engine::Canvas>();
        ASSERT_NE(lifted, nullptr);
        const bool overriding = std::exchange(lifted->overrideSorting, false);
        if (!kUnderTheirScreen.contains(StepId())) EXPECT_EQ(DrawnOver(*target, middle, true), "") << "the button lies under it at " << StepId();
        lifted->overrideSorting = overriding;
        int shown = 0;
        for (const auto& hand : Overlay().hands) {
            if (!Shown(hand)) continue;
            ++shown;
            // The picture points up; a positive turn is counter-clockwise.
            const float turn = hand->transform().localRotation * 3.14159265f / 180.0f;
            const Engine::Vector2 pointing{-std::sin(turn), std::cos(turn)};
            const Engine::Vector2 toTarget = middle - Engine::RectTransform::Of(*hand).WorldRect().center();
            const float length = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
            ASSERT_GT(length, 0.0f);
            EXPECT_GT((pointing.x * toTarget.x + pointing.y * toTarget.y) / length, 0.99f) << hand->name() << " points away from its button at " << StepId();
            // Whole on the screen, and beside the button, not over it.
            const Engine::Rect at = Engine::RectTransform::Of(*hand).WorldRect();
            EXPECT_TRUE(at.x >= 0.0f && at.y >= 0.0f && at.x + at.width <= 1080.0f && at.y + at.height <= 1920.0f)
                << hand->name() << " leaves the screen at " << StepId();
            const bool over = at.x < button.x + button.width && button.x < at.x + at.width && at.y < button.y + button.height &&
                              button.y < at.y + at.height;
            EXPECT_FALSE(over) << hand->name() << " covers its button at " << StepId();
        }
        EXPECT_EQ(shown, 1);
    }

    // The first graphic drawn over the widget's point, apart from the widget's own and the overlay's
    // (with tapTargetsOnly, of those that take taps: a screen's, not an effect passing over), named
    // with its order and the widget's; empty when none is.
    std::string DrawnOver(const Engine::Button& target, Engine::Vector2 point, bool tapTargetsOnly = false) {
        const std::vector<Engine::DrawnGraphic> drawn = Engine::CanvasDrawList::Collect(runtime(), {1080, 1920});
        const auto own = [&target](const Engine::Graphic* g) {
            return g->gameObject().transform().IsChildOf(target.transform()) || &g->gameObject() == &target.gameObject();
        };
        const auto first = std::find_if(drawn.begin(), drawn.end(), [&own](const Engine::DrawnGraphic& d) { return own(d.graphic); });
        if (first == drawn.end()) return "nothing of the widget";
        for (auto d = first; d != drawn.end(); ++d) {
            const Engine::GameObject& over = d->graphic->gameObject();
            if (own(d->graphic) || over.transform().IsChildOf(Tutorials().tutorialWrapperObj->transform())) continue;
            if (tapTargetsOnly && !d->graphic->raycastTarget) continue;
            if (Engine::ClipArea::Overlap(d->box, d->clip).Contains(point))
                return over.name() + " (" + std::to_string(d->sortingOrder) + ", widget " + std::to_string(first->sortingOrder) + ")";
        }
        return "";
    }

    // Under a step the player reads or follows lies nothing that waits for a tap of its own: the
    // rewards just paid, a new hero presented, a summon's results.
    static void ExpectNothingWaitingUnderTheStep() {
        if (!Shown(Overlay().dialogueObj) && !Shown(Overlay().highlightCircleObj)) return;
        EXPECT_FALSE(RewardsCloseButton()) << "the rewards lie under " << StepId();
        const UnlockPopup* unlock = KelvaranPopupManager::Instance().unlockPopup.Get();
        EXPECT_FALSE(unlock && unlock->isOpen()) << "a presentation lies under " << StepId();
        EXPECT_FALSE(VeteranScenario::Shown(SummonManager::Instance().popup.Get())) << "summon results lie under " << StepId();
    }

    // The banner's reward shows a picture of its kind, whatever the kind: a collectible's own icon,
    // else the icon of the currency, item or pack.
    void ExpectTheBannerToPictureItsReward() {
        const GuideQuestManager& guide = GuideQuestManager::Instance();
        const Engine::Transform& icon = guide.banner.rewardIcon->transform();
        const std::vector<Engine::DrawnGraphic> drawn = Engine::CanvasDrawList::Collect(runtime(), {1080, 1920});
        const bool pictured = std::any_of(drawn.begin(), drawn.end(), [&icon](const Engine::DrawnGraphic& d) {
            const auto* image = dynamic_cast<const Engine::Image*>(d.graphic);
            return image && image->transform().IsChildOf(icon) && !image->spriteName.empty() &&
                   KelvaranFileManager::LoadPictureSize(image->spriteName);
        });
        EXPECT_TRUE(pictured) << "the banner shows no picture of " << Wrenfold::Tools::EnumName(guide.currentGuideQuest.reward.rewardType)
                              << " at " << guide.currentGuideQuestId;
    }

    static bool SoulFireButtonShown() { return Shown(SoulWeaponManager::Instance().soulFireButtonWrapperObj); }

    // What the player's taps did in the tutorial just finished, by the count it brought.
    static void CheckWhatWasTaught(int32_t finished) {
        const KelvaranSkillDockManager& dock = KelvaranSkillDockManager::Instance();
        const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
        const struct {
            int32_t finished;
            const char* what;
            std::function<bool()> done;
        } kTaught[] = {
            {5, "basic skill 1 in the dock", [&] { return dock.IsSkillEquipped(SkillType::BasicSkill, 1); }},
            {6, "active skill 9 in the dock", [&] { return dock.IsSkillEquipped(SkillType::ActiveSkill, 9); }},
            {7, "auto move and auto skill on", [] { return BattleManager::Instance().isAutoMoveOn && BattleManager::Instance().isAutoSkillOn; }},
            {8, "the synergy detail closed", [] { return !KelvaranPopupManager::Instance().synergyDetailPopup->isOpen(); }},
            {10, "weapon 1 worn", [&] { return holdings.equippedWeapon == 1; }},
            {11, "armour 1 worn", [&] { return holdings.equippedArmor == 1; }},
        };
        for (const auto& taught : kTaught) {
            if (taught.finished != finished) continue;
            EXPECT_TRUE(taught.done()) << taught.what << " after " << finished << " tutorials";
        }
    }

    // The summon tutorials show the shop's summon tab at the row of their kind, as the shop's own
    // table places it; checked once per tutorial, once the shop is up.
    static void CheckSummonTabRow(std::set<std::string>& checked) {
        const std::string tutorial = StepId().substr(0, 7);
        const std::map<std::string, SummonType> kinds = {{"TUT_013", SummonType::Skill},     {"TUT_014", SummonType::Equipment},
                                                         {"TUT_015", SummonType::Equipment}, {"TUT_016", SummonType::Hero},
                                                         {"TUT_017", SummonType::Hero}};
        const auto kind = kinds.find(tutorial);
        ShopPopup* shop = KelvaranPopupManager::Instance().shopPopup.Get();
        if (kind == kinds.end() || checked.count(tutorial) || !shop || !shop->isOpen() || UIManager::Instance().isLoadingShown()) return;
        checked.insert(tutorial);
        EXPECT_EQ(shop->currentFocusedTabType, ShopCategory::Summon) << tutorial;
        EXPECT_FLOAT_EQ(shop->lastScrollPosition, ShopPopup::GetSummonTabVerticalNormalizedPosition(kind->second)) << tutorial;
    }

    // The rewards popup's close button while it shows.
    static Engine::GameObject* RewardsCloseButton() {
        Engine::GameObject* rewards = RewardManager::Instance().rewardInfoPopupObject.Get();
        return Shown(rewards) ? Engine::UIDriver::Find(*rewards, "CloseButton") : nullptr;
    }

    // Each footer button shown is locked exactly while fewer tutorials than its gate are done;
    // remembers which were seen locked and which open.
    void CheckFooterLocks(std::set<XPopupType>& seenLocked, std::set<XPopupType>& seenOpen) {
        const int32_t done = Tutorials().currentBasicTutorialIdx;
        for (XPopupButtonLock* lock : runtime().FindObjectsOfType<XPopupButtonLock>(true)) {
            if (!lock->gameObject().activeInHierarchy()) continue;
            const int32_t gate = Kelvaran::CORE_CONFIG::XPOPUP_OPEN_TUTORIAL[static_cast<size_t>(lock->xPopupType)];
            const bool locked = Shown(lock->lockedObj);
            EXPECT_EQ(locked, done < gate) << Wrenfold::Tools::EnumName(lock->xPopupType) << " after " << done << " tutorials";
            (locked ? seenLocked : seenOpen).insert(lock->xPopupType);
        }
    }

    // Takes steps until the named step runs (or the tutorials stop).
    void PlayToStep(const std::string& stepId) {
        for (int i = 0; i < 60 && StepId() != stepId; ++i) {
            if (!TakeStep()) Play(0.1);
        }
        ASSERT_EQ(StepId(), stepId);
    }

    // One round of work on the banner's goal, as a player does it between two claims: the banner of a
    // goal not reached yet jumps to the screen where it is worked on, and the player taps there with
    // what the battles have earned so far; stages fall to the idle battle itself. The battle then
    // plays on a while, for the gold, trait points and stages of the next round.
    void WorkOnGuideGoal() {
        const Quest quest = GuideQuestManager::Instance().currentGuideQuest;
        const int32_t target = static_cast<int32_t>(quest.targetNum.get_si());
        const std::string& what = quest.extraInfo;
        auto number = [&what] { return std::stoi(what.substr(what.find('_') + 1)); };
        EXPECT_GT(Engine::Time::timeScale(), 0.0f) << "no tutorial runs, yet the battle is paused at " << quest.questID;
        LeavePowerSaving();
        CloseEveryScreen();
        AnswerTheRatingPrompt();
        switch (quest.questType) {
            case QuestType::ReachStage:
                // The training battle of the tutorials clears no stage: the player leaves it.
                if (BattleManager::Instance().currentBattleType == BattleType::Training) LeaveTheTraining();
                break;
            case QuestType::ReachGrowthLevel:
                BuyGrowthLevels(number(), target);
                break;
            case QuestType::ReachTraitLevel:
                BuyTraitLevels(number(), target);
                break;
            case QuestType::ReachPropertyLevel: {
                const auto [kind, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(what);
                if (kind == PropertyType::Hero) {
                    LevelUpHero(idx, target);
                } else {
                    UpgradeProperty(kind, idx, target);
                }
                break;
            }
            case QuestType::ReachDungeonLevel:
                RunDungeon(*Wrenfold::Tools::ParseEnum<DungeonType>(what));
                break;
            default:
                FAIL() << "the chain asks for a goal the test does not work on: " << quest.questID;
        }
        ConfirmRewards();
        CloseEveryScreen();
        if (!GuideQuestManager::Instance().isCleared) Play(kRoundSeconds);
        AnswerTheRatingPrompt();
    }
    static constexpr double kRoundSeconds = 5.0;
    static constexpr int32_t kMaxRounds = 200;

    // A battle left to itself goes into power saving; the player wakes the screen and leaves it.
    void LeavePowerSaving() {
        PowerSaveManager& saving = PowerSaveManager::Instance();
        if (!saving.isPowerSaving) return;
        Engine::GameObject& screen = *saving.powerSaveObj;
        if (Engine::GameObject* dimming = Engine::UIDriver::Find(screen, "Dimming"); Shown(dimming)) {
            ASSERT_TRUE(Tap(*dimming));
        }
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(screen, "PowerSaveOffButton")));
        ASSERT_TRUE(PlayUntil([&saving] { return !saving.isPowerSaving; }, 2.0));
    }
    // The rating prompt of stage 10 asks until it is answered; the player likes the game.
    void AnswerTheRatingPrompt() {
        RatePopup* rating = KelvaranPopupManager::Instance().ratePopup.Get();
        if (!rating || !rating->isOpen()) return;
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(rating->gameObject(), "YesButton")));
    }

    void LeaveTheTraining() {
        ASSERT_TRUE(Tap(BattleManager::Instance().hud.quitButton->gameObject())) << "the quit button cannot be tapped";
        ConfirmPopup& confirm = *KelvaranPopupManager::Instance().confirmPopup.Get();
        ASSERT_TRUE(PlayUntil([&confirm] { return confirm.isOpen(); }, 2.0));
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(confirm.gameObject(), "ConfirmButton")));
        ASSERT_TRUE(PlayUntil([] { return BattleManager::Instance().currentBattleType == BattleType::Stage; }, 10.0))
            << "leaving the training did not bring the stage back";
    }

    // The banner tapped while its goal is not reached: the jump to where it is worked on.
    void JumpFromTheBanner() {
        Engine::GameObject& banner = *GuideQuestManager::Instance().banner.bannerObj;
        PlayUntil([&banner] { return Tappable(banner); }, 2.0);
        ASSERT_TRUE(Tap(banner)) << "the banner cannot be tapped: " << Engine::UIDriver::LastRefusal();
        Play(0.5);
    }
    // Taps a button while the measure grows towards the target; stops when a tap changes nothing
    // (too little to pay with) or the button cannot be tapped.
    void TapTowards(Engine::GameObject& button, const std::function<int32_t()>& measure, int32_t target) {
        for (int i = 0; i < 100 && measure() < target; ++i) {
            const int32_t before = measure();
            PlayUntil([&button] { return Tappable(button); }, 1.0);
            if (!Tap(button)) return;
            Play(0.1);
            if (measure() == before) return;
        }
    }

    void BuyGrowthLevels(int32_t stat, int32_t target) {
        JumpFromTheBanner();
        KelvaranPopup& growth = *XPopupButton::services.popup(XPopupType::Growth);
        ASSERT_TRUE(growth.isOpen());
        Engine::GameObject& row = Engine::UIDriver::Require(growth.gameObject(), "GrowthEntry" + std::to_string(stat));
        TapTowards(Engine::UIDriver::Require(row, "BuyButton"),
                   [stat] { return KelvaranGrowthManager::Instance().GetGrowthLevel(stat); }, target);
    }

    void BuyTraitLevels(int32_t trait, int32_t target) {
        JumpFromTheBanner();
        GrowthPopup& growth = *KelvaranPopupManager::Instance().growthPopup.Get();
        ASSERT_TRUE(growth.isOpen());
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(growth.gameObject(), "TraitEntry" + std::to_string(trait))));
        TapTowards(Engine::UIDriver::Require(growth.gameObject(), "TraitUpgradeButton"),
                   [&growth, trait] { return growth.traitLevels.at(static_cast<size_t>(trait)); }, target);
    }

    void UpgradeProperty(PropertyType kind, int32_t idx, int32_t target) {
        JumpFromTheBanner();
        PropertyPopup& property = *KelvaranPopupManager::Instance().propertyPopup.Get();
        ASSERT_TRUE(property.isOpen());
        Engine::GameObject& content =
            Engine::UIDriver::Require(property.gameObject(), "Content" + std::to_string(Wrenfold::Tools::ToInt(kind)));
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(content, "PropertyEntry" + std::to_string(idx))));
        TapTowards(Engine::UIDriver::Require(property.gameObject(), "UpgradeButton"),
                   [kind, idx] { return KelvaranPropertyManager::Instance().GetPropertyLevel(kind, idx); }, target);
    }

    // A hero levels in the roster with its copies, or with memories of heroes while it has too few.
    void LevelUpHero(int32_t hero, int32_t target) {
        CharacterSelectPopup& roster = *KelvaranPopupManager::Instance().characterSelectPopup.Get();
        ASSERT_TRUE(Tap(FooterButton(XPopupType::Character)));
        ASSERT_TRUE(PlayUntil([&roster] { return roster.isOpen(); }, 3.0));
        ASSERT_TRUE(Tap(roster.GetCharacterSelectIndex(hero)->gameObject()));
        auto level = [hero] { return KelvaranPropertyManager::Instance().GetPropertyLevel(PropertyType::Hero, hero); };
        HeroDetailPanel& detail = *roster.heroDetail;
        for (int i = 0; i < 100 && level() < target; ++i) {
            Engine::Button& levelUp = *detail.levelUpButton;
            CustomButton& memories = *detail.heroDetailMemoryOfHeroCustomButton;
            if (levelUp.interactable) {
                if (!Tap(levelUp.gameObject())) return;
            } else if (!memories.interactable || !Tap(memories.gameObject())) {
                return;
            }
            Play(0.1);
        }
    }

    // Before a dungeon run, whose timer asks for all the power there is, the gold held goes into power.
    void SpendTheGoldOnPower() {
        KelvaranPopup& growth = *XPopupButton::services.popup(XPopupType::Growth);
        ASSERT_TRUE(Tap(FooterButton(XPopupType::Growth)));
        ASSERT_TRUE(PlayUntil([&growth] { return growth.isOpen(); }, 3.0));
        Engine::GameObject& row = Engine::UIDriver::Require(growth.gameObject(), "GrowthEntry1");
        if (!Shown(&row)) {
            ASSERT_TRUE(Tap(Engine::UIDriver::Require(growth.gameObject(), "GrowthTabButton")));
        }
        Engine::GameObject& buyMax = Engine::UIDriver::Require(row, "BuyMaxButton");
        if (PlayUntil([&buyMax] { return Tappable(buyMax); }, 1.0)) {
            ASSERT_TRUE(Tap(buyMax));
        }
        CloseEveryScreen();
    }

    void RunDungeon(DungeonType kind) {
        SpendTheGoldOnPower();
        JumpFromTheBanner();
        DungeonSelectPopup& dungeons = *KelvaranPopupManager::Instance().dungeonSelectPopup.Get();
        ASSERT_TRUE(dungeons.isOpen()) << "the jump opens the dungeon list during a stage battle";
        ASSERT_TRUE(Tap(Engine::UIDriver::Require(dungeons.gameObject(),
                                                  "DungeonSelectIndex_" + std::string(Wrenfold::Tools::EnumName(kind)))));
        // A stage ending or a fade refuses the entry for a moment ("You cannot enter right now"):
        // the player taps again.
        auto entered = [] { return BattleManager::Instance().currentBattleType != BattleType::Stage; };
        Engine::GameObject& enter = Engine::UIDriver::Require(dungeons.gameObject(), "EnterButton");
        for (int i = 0; i < 10 && !entered(); ++i) {
            if (PlayUntil([&enter] { return Tappable(enter); }, 1.0)) { ASSERT_TRUE(Tap(enter)); }
            PlayUntil(entered, 1.0);
        }
        ASSERT_TRUE(entered()) << "the dungeon was not entered";
        // Won, the result shows until the player leaves; lost, the stage comes back by itself.
        DungeonResultPopup& result = *KelvaranPopupManager::Instance().dungeonResultPopup.Get();
        auto backInStage = [] { return BattleManager::Instance().currentBattleType == BattleType::Stage; };
        ASSERT_TRUE(PlayUntil([&] { return result.isOpen() || backInStage(); }, 120.0)) << "the dungeon run did not end";
        if (result.isOpen()) {
            ASSERT_TRUE(Tap(Engine::UIDriver::Require(result.gameObject(), "ExitButton")));
        }
        ASSERT_TRUE(PlayUntil(backInStage, 10.0));
        // The way back opens the dungeon list again, which the player closes.
        PlayUntil([&dungeons] {
            const UIManager& ui = UIManager::Instance();
            return dungeons.isOpen() && !ui.isFading() && !ui.isInGameFading();
        }, 10.0);
    }

    // The diamond icons flying to the HUD's counter now.
    static long FlyingDiamonds() {
        Engine::Transform* holder = CanvasManager::Instance().uiParentObjTransform.Get();
        long flying = 0;
        for (int i = 0; holder && i < holder->childCount(); ++i) {
            Engine::GameObject& icon = holder->GetChild(i)->gameObject();
            const UICollectibleObject* collectible = icon.GetComponent<UICollectibleObject>();
            if (icon.activeSelf() && collectible && collectible->collectibleType() == UICollectibleType::Diamond) ++flying;
        }
        return flying;
    }

    // The player's finger on the joystick, pushing the leader one way.
    static void Steer(Engine::Vector2 axes) {
        Engine::TouchJoystick* joystick = KelvaranPlayerBrain::Instance().controls.joystick.Get();
        ASSERT_NE(joystick, nullptr);
        joystick->SetPressed(axes.x != 0.0f || axes.y != 0.0f);
        joystick->SetAxes(axes);
    }
};

TEST_F(GuidedTutorial, ANewPlayerIsLedThroughTheFirstTutorialsByTaps) {
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([] { return Tutorials().isTutorialIng(); }, 10.0)) << "no tutorial started for a new player";
    EXPECT_EQ(Tutorials().currentBasicTutorialIdx, 0);
    EXPECT_FALSE(InterfaceShown(InterfaceWrapperType::FooterMain)) << "the first tutorial hides the whole HUD";
    // The guide speaks first, his figure at his picture's own size, drawn as large as it shows (one
    // picture point a canvas point, so not blurred), standing on the dialogue box as tall as the box.
    Engine::GameObject& figure = Overlay().illustrationImage->gameObject();
    ASSERT_TRUE(PlayUntil([&figure] { return Shown(Overlay().dialogueObj) && VeteranScenario::Shown(&figure); }, 10.0));
    const auto native = KelvaranFileManager::LoadPictureSize(std::string("SPEAKER_MysteriousMan") + GuideTutorialManager::kDialogueFigureSuffix);
    ASSERT_TRUE(native);
    Play(0.5);  // the box's opening
    const Engine::Rect shown = Engine::RectTransform::Of(figure).WorldRect();
    EXPECT_FLOAT_EQ(shown.width, native->x);
    EXPECT_FLOAT_EQ(shown.height, native->y);
    const Engine::Rect box = Engine::RectTransform::Of(Engine::UIDriver::Require(*Overlay().dialogueObj, "DialogueBox")).WorldRect();
    EXPECT_NEAR(shown.y, box.y + box.height, 1.0f) << "the figure stands on the box";
    EXPECT_GE(shown.height, box.height) << "the figure is as tall as the box";

    // The opening lines, then the walk: distance counts, so back and forth completes it.
    PlayToStep("TUT_000_17");
    EXPECT_FALSE(Overlay().blockerImage->raycastTarget) << "the walk lets touches reach the game";
    Steer({1.0f, 0.0f});
    Play(1.0);
    Steer({-1.0f, 0.0f});
    ASSERT_TRUE(PlayUntil([] { return Tutorials().currentBasicTutorialIdx == 1; }, 20.0)) << "the walk never ended";
    Steer({0.0f, 0.0f});

    // The second chains on: the battle fills its bar, the footer comes back and the growth screen is taught.
    ASSERT_TRUE(PlayUntil([] { return StepId().starts_with("TUT_001"); }, 2.0));
    ASSERT_TRUE(PlayUntil([] { return StepId() == "TUT_001_01"; }, 120.0)) << "the battle bar never reached half";
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the game stops while the guide talks";
    PlayToStep("TUT_001_07");
    EXPECT_TRUE(InterfaceShown(InterfaceWrapperType::FooterMain));
    ASSERT_TRUE(TakeStep());  // the growth button, pressed through the circle
    EXPECT_TRUE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());
    PlayToStep("TUT_001_13");
    ASSERT_TRUE(TakeStep());  // the close button
    EXPECT_FALSE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());
    PlayToStep("TUT_001_16");
    EXPECT_GT(Engine::Time::timeScale(), 0.0f) << "the boss fight runs the clock again";
    EXPECT_TRUE(InterfaceShown(InterfaceWrapperType::GuideQuest));
    ASSERT_TRUE(PlayUntil([] { return Tutorials().currentBasicTutorialIdx == 2; }, 240.0)) << "stage 1 was never cleared";
    EXPECT_GT(KelvaranPlayerManager::Instance().bestStage, 1);
    // Its rewards show, and the next tutorial waits until the player has put them away.
    ASSERT_TRUE(PlayUntil([] { return RewardsCloseButton() && Tappable(*RewardsCloseButton()); }, 3.0)) << "no rewards shown";
    Play(3.0);
    EXPECT_EQ(StepId(), "TUT_001_16") << "a step of the next tutorial plays over the rewards";
    EXPECT_FALSE(Shown(Overlay().dialogueObj));
    ASSERT_TRUE(Tap(*RewardsCloseButton())) << "the rewards cannot be put away: " << Engine::UIDriver::LastRefusal();

    // The third teaches the guide-quest banner: its first goal (stage 2) is reached, so pressing it
    // through the circle pays the quest and moves the chain on.
    GuideQuestManager& guide = GuideQuestManager::Instance();
    ASSERT_TRUE(PlayUntil([] { return StepId().starts_with("TUT_002"); }, 2.0));
    EXPECT_TRUE(guide.isCleared);
    EXPECT_TRUE(Shown(guide.banner.focusObj)) << "a reached goal is marked on the banner";
    const mpz_class diamonds = KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond);
    PlayToStep("TUT_002_03");
    ASSERT_TRUE(TakeStep());
    EXPECT_EQ(guide.guideQuestProgress, 2);
    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond), diamonds + 100);
    EXPECT_FALSE(guide.isCleared) << "the next goal (growth level 5) is not reached yet";
    // Then the growth screen opens on the trait tab.
    PlayToStep("TUT_002_06");
    ASSERT_TRUE(TakeStep());
    EXPECT_TRUE(XPopupButton::services.popup(XPopupType::Growth)->isOpen());
}

// From a new save to the last tutorial: every step taken by taps (the walk by the joystick), every
// guide goal worked on from its banner's jump and by the idle battle, and claimed on the banner once
// reached; each tutorial starts when the chain reaches its step, and the footer buttons open at
// their counts.
TEST_F(GuidedTutorial, ANewPlayerPlaysEveryTutorialAsTheGuideQuestsOpenThem) {
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([] { return Tutorials().isTutorialIng(); }, 10.0));
    GuideTutorialManager& tutorials = Tutorials();
    GuideQuestManager& guide = GuideQuestManager::Instance();
    const int32_t last = Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM;
    ASSERT_EQ(last, 22);
    int32_t idle = 0;
    int32_t rounds = 0;  // of work on the current goal
    int32_t counted = -1;
    std::set<XPopupType> seenLocked, seenOpen;
    std::set<std::string> summonRowsChecked;
    while (tutorials.currentBasicTutorialIdx < last) {
        CheckSummonTabRow(summonRowsChecked);
        if (tutorials.currentBasicTutorialIdx != counted) {
            counted = tutorials.currentBasicTutorialIdx;
            CheckFooterLocks(seenLocked, seenOpen);
            EXPECT_FALSE(SoulFireButtonShown()) << "after " << counted << " tutorials";
            CheckWhatWasTaught(counted);
        }
        const std::string before = StepId() + "/" + std::to_string(tutorials.currentBasicTutorialIdx) + "/" +
                                   std::to_string(guide.guideQuestProgress);
        if (tutorials.isTutorialIng()) {
            const bool walking = StepId() == "TUT_000_17";
            Steer({walking ? (idle % 2 == 0 ? 1.0f : -1.0f) : 0.0f, 0.0f});
            if (!TakeStep()) Play(walking ? 0.5 : 0.2);
        } else if (Steer({0.0f, 0.0f}); !PlayUntil([] { return Tutorials().isTutorialIng(); }, 1.0)) {
            for (int i = 0; i < 20 && ConfirmUnlock(); ++i) Play(0.5);
            ConfirmRewards();
            CloseEveryScreen();
            if (!guide.isCleared) {
                WorkOnGuideGoal();
                ++rounds;
            } else {
                ExpectTheBannerToPictureItsReward();
                const Reward reward = guide.currentGuideQuest.reward;
                const mpz_class diamonds = KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond);
                ASSERT_TRUE(Tap(*guide.banner.bannerObj))
                    << "the banner cannot be tapped at " << guide.currentGuideQuestId << " after "
                    << tutorials.currentBasicTutorialIdx << " tutorials, with " << UIManager::Instance().uiStack().size()
                    << " screens open";
                if (reward.rewardType == RewardType::Diamond) {
                    EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond), diamonds + reward.rewardCount)
                        << guide.currentGuideQuestId << " before it did not pay its diamonds";
                    EXPECT_EQ(FlyingDiamonds(), reward.rewardCount.get_si() / 100) << "one diamond flies per hundred claimed";
                }
                Play(0.5);
                rounds = 0;
            }
        }
        const std::string after = StepId() + "/" + std::to_string(tutorials.currentBasicTutorialIdx) + "/" +
                                  std::to_string(guide.guideQuestProgress);
        idle = after == before ? idle + 1 : 0;
        ASSERT_LT(idle, 1500) << "stuck at " << after << " (step/finished/guide)";
        ASSERT_LT(rounds, kMaxRounds) << guide.currentGuideQuestId << " not reached in " << kMaxRounds << " rounds";
    }
    // The last tutorials start at guide step 19, each claim paid on the way.
    EXPECT_EQ(guide.guideQuestProgress, 19);
    EXPECT_FALSE(tutorials.isTutorialIng());
    EXPECT_GT(Engine::Time::timeScale(), 0.0f) << "the game runs on once the tutorials are over";
    EXPECT_TRUE(InterfaceShown(InterfaceWrapperType::FooterMain));
    // The next claim shows the banner again, which finds no tutorial left and opens soul weapons.
    ConfirmRewards();
    CloseEveryScreen();
    for (int round = 0; round < kMaxRounds && !guide.isCleared; ++round) WorkOnGuideGoal();
    ASSERT_TRUE(guide.isCleared) << guide.currentGuideQuestId << " not reached";
    LeavePowerSaving();
    ASSERT_TRUE(Tap(*guide.banner.bannerObj)) << Engine::UIDriver::LastRefusal();
    EXPECT_TRUE(SoulFireButtonShown()) << "the last tutorial opens soul weapons";
    EXPECT_FALSE(tutorials.isTutorialIng());
    CheckFooterLocks(seenLocked, seenOpen);
    const std::set<XPopupType> gated = {XPopupType::Property, XPopupType::Character, XPopupType::Mission, XPopupType::Shop};
    EXPECT_EQ(seenLocked, gated) << "each gated footer button is seen locked before its tutorial";
    EXPECT_EQ(seenOpen.size(), 5u) << "every footer button opens by the end";
    EXPECT_EQ(summonRowsChecked.size(), 5u) << "each summon tutorial showed the shop";
}

}  // namespace
}  // namespace Scenario
