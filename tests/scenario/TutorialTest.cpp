#include <functional>
#include <map>
#include <set>

#include "VeteranScenario.h"
#include "engine/ui/TouchJoystick.h"
#include "game/combat/KelvaranPlayerBrain.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/frame/CanvasManager.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/heroes/KelvaranSkillDockManager.h"
#include "game/heroes/SynergyDetailPopup.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/quests/GuideQuestManager.h"
#include "game/quests/GuideTutorialOverlay.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/UnlockPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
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

    // Taps through whatever the running step shows, as a player would: a typing line is completed,
    // a finished line is tapped away, the highlighted button is pressed through its circle and a
    // spotlight is tapped on. True once the step changed.
    bool TakeStep() {
        const std::string step = StepId();
        const int32_t count = Tutorials().currentBasicTutorialIdx;
        auto moved = [&] { return StepId() != step || Tutorials().currentBasicTutorialIdx != count; };
        if (Shown(Overlay().dialogueObj)) {
            if (Shown(Overlay().dialogueSkipObj) && !Tap(*Overlay().dialogueSkipObj)) return false;
            if (!PlayUntil([] { return Shown(Overlay().dialogueHandObj); }, 2.0)) return false;
            if (!Tap(*Overlay().dialogueObj)) return false;
        } else if (Shown(Overlay().spotlightContinueObj)) {
            Engine::UIDriver::TapAt({100.0f, 1800.0f});
        } else if (Engine::Button* circle = Overlay().highlightCircleButton.Get(); circle && Shown(&circle->gameObject())) {
            if (!Tap(circle->gameObject())) return false;
        } else if (ConfirmUnlock()) {
        } else if (Engine::GameObject* close = RewardsCloseButton(); close && Tappable(*close)) {
            Tap(*close);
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
        for (const auto& taught : kTaught)
            if (taught.finished == finished) EXPECT_TRUE(taught.done()) << taught.what << " after " << finished << " tutorials";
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

    // The banner's goal reached through the saved-data entries of what it measures, as if the
    // player had grown, levelled and cleared that far between two claims.
    static void ReachGuideGoal() {
        GuideQuestManager& guide = GuideQuestManager::Instance();
        const Quest& quest = guide.currentGuideQuest;
        const int32_t target = static_cast<int32_t>(quest.targetNum.get_si());
        const std::string& what = quest.extraInfo;
        auto number = [&what] { return std::stoi(what.substr(what.find('_') + 1)); };
        switch (quest.questType) {
            case QuestType::ReachStage: {
                KelvaranPlayerManager& party = KelvaranPlayerManager::Instance();
                if (party.bestStage < target) {
                    party.SetBestStageInForce(target);
                    party.SetLatestStage(target, true);
                }
                break;
            }
            case QuestType::ReachGrowthLevel:
                KelvaranGrowthManager::Instance().SetGrowthLevel(number(), target, true, true);
                break;
            case QuestType::ReachTraitLevel:
                KelvaranPopupManager::Instance().growthPopup->SetTraitLevel(number(), target, true);
                break;
            case QuestType::ReachPropertyLevel: {
                const auto [kind, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(what);
                KelvaranPropertyManager::Instance().SetPropertyLevel(kind, idx, target, true, true);
                break;
            }
            case QuestType::ReachDungeonLevel:
                DungeonManager::Instance().SetDungeonLevel(*Wrenfold::Tools::ParseEnum<DungeonType>(what), target, true);
                break;
            default:
                FAIL() << "the chain asks for a goal the test cannot reach: " << quest.questID;
        }
        guide.UpdateClearState();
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
// guide quest claimed on its banner once its goal is reached; each tutorial starts when the chain
// reaches its step, and the footer buttons open at their counts.
TEST_F(GuidedTutorial, ANewPlayerPlaysEveryTutorialAsTheGuideQuestsOpenThem) {
    OpenInBattle();
    ASSERT_TRUE(PlayUntil([] { return Tutorials().isTutorialIng(); }, 10.0));
    GuideTutorialManager& tutorials = Tutorials();
    GuideQuestManager& guide = GuideQuestManager::Instance();
    const int32_t last = Kelvaran::CORE_CONFIG::GUIDE_TUTORIAL_BASIC_NUM;
    ASSERT_EQ(last, 22);
    int32_t idle = 0;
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
            if (!guide.isCleared) ReachGuideGoal();
            ASSERT_TRUE(guide.isCleared) << guide.currentGuideQuestId << " not reached";
            const Reward reward = guide.currentGuideQuest.reward;
            const mpz_class diamonds = KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond);
            ASSERT_TRUE(Tap(*guide.banner.bannerObj))
                << "the banner cannot be tapped at " << guide.currentGuideQuestId << " after " << tutorials.currentBasicTutorialIdx
                << " tutorials, with " << UIManager::Instance().uiStack().size() << " screens open";
            if (reward.rewardType == RewardType::Diamond) {
                EXPECT_EQ(KelvaranPropertyManager::Instance().GetMonetary(MonetaryType::Diamond), diamonds + reward.rewardCount)
                    << guide.currentGuideQuestId << " before it did not pay its diamonds";
                EXPECT_EQ(FlyingDiamonds(), reward.rewardCount.get_si() / 100) << "one diamond flies per hundred claimed";
            }
            Play(0.5);
        }
        const std::string after = StepId() + "/" + std::to_string(tutorials.currentBasicTutorialIdx) + "/" +
                                  std::to_string(guide.guideQuestProgress);
        idle = after == before ? idle + 1 : 0;
        ASSERT_LT(idle, 1500) << "stuck at " << after << " (step/finished/guide)";
    }
    // The last tutorials start at guide step 19, each claim paid on the way.
    EXPECT_EQ(guide.guideQuestProgress, 19);
    EXPECT_FALSE(tutorials.isTutorialIng());
    EXPECT_GT(Engine::Time::timeScale(), 0.0f) << "the game runs on once the tutorials are over";
    EXPECT_TRUE(InterfaceShown(InterfaceWrapperType::FooterMain));
    // The next claim shows the banner again, which finds no tutorial left and opens soul weapons.
    ConfirmRewards();
    CloseEveryScreen();
    ReachGuideGoal();
    ASSERT_TRUE(Tap(*guide.banner.bannerObj));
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
