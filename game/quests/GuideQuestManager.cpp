/*
 * Runs the guide quests as a chain, one at a time, on a single banner. guideQuestProgress holds
 * the place in the chain; DisplayGuideQuest loads the matching quest into currentGuideQuest, fills
 * the banner and measures the goal. Data and property events measure it again through
 * RemeasureOnEvent until isCleared is set. A tap on the banner then claims: ClearGuideQuest
 * advances the progress, pays the reward, schedules an upload and displays the next quest. A tap
 * before that leads to the screen where the goal is worked on.
 */
#include "game/quests/GuideQuestManager.h"

#include "game/quests/QuestListIndex.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/data/KelvaranLogger.h"
#include "game/data/SaveAndLoadManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/gear/SoulWeaponInventoryPopup.h"
#include "game/gear/SoulWeaponManager.h"
#include "game/holdings/GrowthPopup.h"
#include "game/holdings/KelvaranGrowthManager.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/RewardIcon.h"
#include "game/holdings/RewardManager.h"
#include "game/data/RewardTextForms.h"
#include "game/quests/GuideTutorialManager.h"
#include "game/quests/QuestLinks.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/shop/UnlockPopup.h"
#include "game/stage/BattleManager.h"
#include "game/stage/DungeonManager.h"
#include "game/stage/DungeonSelectPopup.h"
#include "game/stage/UICollectibleObject.h"
#include "game/tools/EnumNames.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

constexpr int kClaimSound = 5;

std::string Text(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

// The number after the "_" of a key such as "GR_001" or "TR_000"; -1 when there is none.
int32_t NumberAfterUnderscore(const std::string& key) {
    const size_t at = key.find('_');
    // A key that ends in its underscore has no number either.
    if (at == std::string::npos || at + 1 >= key.size()) return -1;
    int32_t number = 0;
    for (size_t i = at + 1; i < key.size(); ++i) {
        // Everything after the first underscore has to be a digit, so "A_1_2" gives -1 and not 1.
        if (key[i] < '0' || key[i] > '9') return -1;
        // Leading zeros drop out: "GR_012" runs through 0, 1 and 12.
        number = number * 10 + (key[i] - '0');
    }
    return number;
}

int32_t TraitLevel(int32_t idx) {
    const GrowthPopup* growth = QuestLinks::Find(&QuestLinks::growthPopup);
    // A missing popup, a negative index from an unreadable key and an index past the list read as
    // level 0, so such a goal measures as not begun.
    if (!growth || idx < 0 || static_cast<size_t>(idx) >= growth->traitLevels.size()) return 0;
    return growth->traitLevels[static_cast<size_t>(idx)];
}

void OpenPropertyTab(PropertyType tab) {
    // The popup is opened before its tab is chosen. If no property popup is linked, the tab choice
    // is skipped.
    XPopupButton::OpenThroughFooter(XPopupType::Property);
    if (PropertyPopup* property = QuestLinks::Find(&QuestLinks::propertyPopup)) property->ActivateTab(tab);
}

void OpenGrowthTab(int32_t tab) {
    XPopupButton::OpenThroughFooter(XPopupType::Growth);
    if (GrowthPopup* growth = QuestLinks::Find(&QuestLinks::growthPopup)) growth->ActivateTab(tab, 1.0f);
}

void OpenSummonTab(SummonType type) {
    // The shop is reached directly and not through the footer; with no shop linked the tap has no
    // effect.
    if (ShopPopup* shop = QuestLinks::Find(&QuestLinks::shopPopup)) shop->OpenSummonTab(type);
}

std::string SummonKindText(SummonType type) {
    switch (type) {
        case SummonType::Skill: return Text("SKILL");
        case SummonType::Equipment: return Text("EQUIPMENT");
        case SummonType::Relic: return Text("RELIC");
        case SummonType::Wing: return Text("WING");
        case SummonType::Hero: return Text("HERO");
        case SummonType::Rune: return Text("RUNE");
        // Other kinds give an empty name, which SUMMON_LEVEL_X then takes as its argument.
        default: return {};
    }
}

std::string CollectibleName(const std::string& id) {
    const auto [type, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(id);
    // Skills are not named by their id: the asset's mappedSkillIndex picks the text, so a mapped
    // index of 7 reads "SKILL_NAME_007".
    if (type == PropertyType::BasicSkill || type == PropertyType::ActiveSkill) {
        const SkillType skill = type == PropertyType::BasicSkill ? SkillType::BasicSkill : SkillType::ActiveSkill;
        const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
        // Index 0 and anything from the count upwards fall back to the raw id. With a count of 10,
        // the indices 1 to 9 have names.
        if (idx <= 0 || idx >= assets.GetIdleSkillCount(skill)) return id;
        return KelvaranTools::GetLocalizedString("SelectionTitle",
                                                 fmt::format("SKILL_NAME_{:03}", assets.GetIdleSkillInfo(skill, idx).mappedSkillIndex));
    }
    // Heroes have a text table of their own; the remaining kinds share "PropertyName" and are
    // looked up by the full id.
    return KelvaranTools::GetLocalizedString(type == PropertyType::Hero ? "CharacterName" : "PropertyName", id);
}

}  // namespace

// ---- the banner ----

GuideQuestBanner GuideQuestBanner::Build(Engine::Transform& wrapper) {
    using Engine::UIFactory;
    GuideQuestBanner banner;
    // Left of the side-icon drawer's column, which unfolded to its five rows reaches down beside the
    // banner, and clear of the battle-speed toggles below its left end.
    Engine::Button& button = UIFactory::MakeButton(wrapper, "GuideQuestBanner", {0.0f, 0.0f}, {470, 150}, {290, 652}, "",
                                                   [] { GuideQuestManager::Instance().OnClickBanner(); });
    banner.button = &button;
    banner.bannerObj = &button.gameObject();
    // The banner grows from 0.8 to full size in a quarter of a second. The animation is kept in
    // displayAnim so that DisplayGuideQuest can restart it for a new quest.
    auto show = Engine::Tweens::Scale(button.transform(), 1.0f, 0.25f);
    show->From(Engine::Vector2{0.8f, 0.8f});
    show->SetUpdate(true);
    Engine::TweenAnimation& anim = button.gameObject().AddComponent<Engine::TweenAnimation>();
    anim.SetTween(show);
    banner.displayAnim = &anim;
    // The texts fill the banner from its left edge to the reward on its right end; the goal reads under
    // the title in up to two lines, smaller when longer.
    banner.titleText = &UIFactory::AddText(UIFactory::Box(button.transform(), "Title", {0.0f, 0.8f}, {310, 44}, {20, 0}), "", 28);
    banner.commentText = &UIFactory::AddText(UIFactory::Box(button.transform(), "Comment", {0.0f, 0.3f}, {310, 62}, {20, 0}), "", 26);
    banner.commentText->autoSizing = true;
    banner.rewardIcon = &RewardIcon::BuildShowing(button.transform(), "RewardIcon", {1.0f, 0.5f}, {110, 110}, {-16, 0});
    Engine::GameObject& focus = UIFactory::Stretched(button.transform(), "Focus");
    UIFactory::AddImage(focus, "GuideQuestFocus", Engine::Color{1.0f, 0.85f, 0.2f, 0.35f}, false);
    // The frame stays hidden until SetCleared(true) marks the reward as ready to claim.
    focus.SetActive(false);
    banner.focusObj = &focus;
    return banner;
}

// ---- the chain ----

void GuideQuestManager::OnCreate() {
    WFSingleton<GuideQuestManager>::OnCreate();
    Wrenfold::Tools::EventRegister::WFEventStartListening<DataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStartListening<PropertyDataEvent>(this);
    Wrenfold::Tools::EventRegister::WFEventStartListening<GeneralEvent>(this);
}

void GuideQuestManager::OnWFEvent(const GeneralEvent& generalEvent) {
    // The texts are built from currentGuideQuest, so a language change before a quest is loaded
    // has nothing to rewrite.
    if (generalEvent.generalEventType == GeneralEventType::LanguageChanged && IsQuestLoaded()) UpdateOnLanguageChanged();
}

// The event's content is ignored: the goal is measured from the managers' current values, so it
// does not matter which change was reported.
void GuideQuestManager::OnWFEvent(const DataEvent& /*dataEvent*/) { RemeasureOnEvent(); }

void GuideQuestManager::OnWFEvent(const PropertyDataEvent& /*propertyDataEvent*/) { RemeasureOnEvent(); }

// Only a displayed quest of a playing session is measured.
void GuideQuestManager::RemeasureOnEvent() {
    // A cleared quest is not measured again, so it stays claimable even if the measured value
    // drops later.
    if (!isCleared && SaveAndLoadManager::HasInstance() && SaveAndLoadManager::Instance().isAutoSaving && IsQuestLoaded() &&
        !IsChainFinished())
        UpdateClearState();
}

void GuideQuestManager::SetGuideQuestProgress(int32_t value, bool isTrigger) {
    // The chain starts at 1, so 0 and negative values, such as from an empty save, become 1. There
    // is no upper limit here; IsChainFinished deals with values past the end.
    guideQuestProgress = value < 2 ? 1 : value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyGuideQuestProgress);
}

void GuideQuestManager::Init() {
    // The placeholder id goes into both the manager's id and the quest's own, so the two agree
    // before the first DisplayGuideQuest.
    currentGuideQuestId = std::string(kBeforeLoadQuestId);
    currentGuideQuest = Quest{};
    currentGuideQuest.questID = currentGuideQuestId;
}

// The number is padded to three digits: progress 7 gives "GQS_007".
std::string GuideQuestManager::GetCurrentGuideQuestId() const { return fmt::format("GQS_{:03d}", guideQuestProgress); }

// Progress equal to the constant already counts as finished. If it were 100, quest 99 would be the
// last one displayed.
bool GuideQuestManager::IsChainFinished() const { return guideQuestProgress >= CORE_CONFIG::GUIDE_QUEST_NUM; }

void GuideQuestManager::DisplayGuideQuest() {
    // This has to come first: UpdateClearState returns at once while isCleared is true, so a flag
    // left from the previous quest would make the new one claimable unmeasured.
    SetCleared(false);
    GuideTutorialManager& tutorial = GuideTutorialManager::Instance();
    // The tutorial check stands before the end-of-chain test, so it also runs when there is no
    // quest left to display.
    if (!tutorial.isTutorialIng()) tutorial.CheckAndShowGuideTutorial();
    Engine::GameObject* bannerObj = banner.bannerObj.Get();
    // Past the last quest there is none to show.
    if (IsChainFinished()) {
        if (bannerObj) bannerObj->SetActive(false);
        return;
    }
    if (bannerObj) bannerObj->SetActive(true);
    if (Engine::TweenAnimation* anim = banner.displayAnim.Get()) anim->Restart();
    // The quest has to be in place before the texts, the reward icon and the measurement below,
    // which read it.
    currentGuideQuest = KelvaranAssetManager::Instance().GetGuideQuest(guideQuestProgress);
    currentGuideQuestId = currentGuideQuest.questID;
    UpdateOnLanguageChanged();
    if (RewardIcon* icon = banner.rewardIcon.Get()) icon->SetRewardIcon(currentGuideQuest.reward);
    // The goal may have been reached before its turn came, and the quest is then claimable as soon
    // as it appears.
    UpdateClearState();
    // The dungeon list is refreshed after the new quest is in place, so it cannot pick up the
    // previous one.
    if (DungeonSelectPopup* dungeons = QuestLinks::Find(&QuestLinks::dungeonSelectPopup))
        dungeons->UpdateAllDungeonSelectIndices();
}

void GuideQuestManager::UpdateOnLanguageChanged() {
    // Both texts are built anew from the quest and the progress, which lets this method serve a
    // new quest as well as a language change.
    if (Engine::Text* comment = banner.commentText.Get()) comment->text = GoalText();
    if (Engine::Text* title = banner.titleText.Get()) title->text = Text("QUEST") + " " + std::to_string(guideQuestProgress);
}

std::string GuideQuestManager::GoalText() const {
    const Quest& q = currentGuideQuest;
    // The target is an mpz_class, so it is turned into text at full length, without passing
    // through a fixed-size integer.
    const std::string target = q.targetNum.get_str();
    switch (q.questType) {
        case QuestType::ReachStage:
            return KelvaranTools::GetLocalizedString("General", "REACH_STAGE_N", target);
        case QuestType::ReachPropertyLevel:
            // Names are localized first and then placed in the localized sentence, so each
            // language decides its own word order.
            return KelvaranTools::GetLocalizedString("General", "REACH_LEVEL_A_B", CollectibleName(q.extraInfo), target);
        case QuestType::ReachGrowthLevel:
            return KelvaranTools::GetLocalizedString("General", "REACH_LEVEL_A_B", KelvaranTools::GetLocalizedString("Property", q.extraInfo),
                                                     target);
        case QuestType::ReachTraitLevel:
            return KelvaranTools::GetLocalizedString("General", "REACH_LEVEL_A_B",
                                                     KelvaranTools::GetLocalizedString("GeneralTitle", q.extraInfo), target);
        case QuestType::ReachDungeonLevel:
            return KelvaranTools::GetLocalizedString("General", "CLEAR_DUNGEON_N", Text("BATTLE_TYPE_" + q.extraInfo), target);
        case QuestType::ReachSoulWeaponSummonLevel:
            return KelvaranTools::GetLocalizedString(
                "General", "REACH_A_B", KelvaranTools::GetLocalizedString("General", "SUMMON_LEVEL_X", Text("SOUL_WEAPON")), target);
        case QuestType::ReachSummonLevel: {
            const std::optional<SummonType> type = Wrenfold::Tools::ParseEnum<SummonType>(q.extraInfo);
            // An extraInfo that names no summon type leaves the kind empty, but the sentence still
            // shows the target.
            return KelvaranTools::GetLocalizedString(
                "General", "REACH_A_B",
                KelvaranTools::GetLocalizedString("General", "SUMMON_LEVEL_X", type ? SummonKindText(*type) : std::string()), target);
        }
        default:
            // The remaining kinds use the same wording as the rows of the quest lists.
            return QuestListIndex::CommentOf(q);
    }
}

void GuideQuestManager::SetCleared(bool value) {
    // The flag and the frame change together here. Setting isCleared directly would let the
    // banner's look and its tap action drift apart.
    isCleared = value;
    if (Engine::GameObject* focus = banner.focusObj.Get()) focus->SetActive(value);
}

std::optional<mpz_class> GuideQuestManager::MeasureGoal() const {
    const Quest& q = currentGuideQuest;
    // Three outcomes matter here: a level for a kind that can be read, 0 for such a kind whose
    // extraInfo does not resolve, and nullopt for a kind that is not measured here.
    switch (q.questType) {
        case QuestType::ReachStage:
            return mpz_class(KelvaranPlayerManager::Instance().bestStage);
        case QuestType::ReachPropertyLevel:
            return mpz_class(KelvaranPropertyManager::Instance().GetPropertyLevel(q.extraInfo));
        case QuestType::ReachGrowthLevel:
            // The growth entry is given by the number in the key, so "GR_001" asks for the level
            // of entry 1.
            return mpz_class(KelvaranGrowthManager::Instance().GetGrowthLevel(NumberAfterUnderscore(q.extraInfo)));
        case QuestType::ReachTraitLevel:
            return mpz_class(TraitLevel(NumberAfterUnderscore(q.extraInfo)));
        case QuestType::ReachDungeonLevel: {
            const std::optional<DungeonType> type = Wrenfold::Tools::ParseEnum<DungeonType>(q.extraInfo);
            const auto& levels = DungeonManager::Instance().dungeonLevels;
            // The type is tested before it is used as an index, and a dungeon without a stored
            // level counts as level 0.
            if (!type || static_cast<size_t>(*type) >= levels.size()) return mpz_class(0);
            return mpz_class(levels[static_cast<size_t>(*type)]);
        }
        case QuestType::ReachSoulWeaponSummonLevel:
            return mpz_class(SoulWeaponManager::Instance().GetCurrentSummonLevel());
        case QuestType::ReachSummonLevel: {
            const std::optional<SummonType> type = Wrenfold::Tools::ParseEnum<SummonType>(q.extraInfo);
            return mpz_class(type ? SummonManager::Instance().GetSummonLevel(*type, 0) : 0);
        }
        default:
            // No value is not the same as 0: UpdateClearState leaves the flag alone instead of
            // comparing with the target.
            return std::nullopt;
    }
}

void GuideQuestManager::UpdateClearState() {
    if (isCleared) return;
    // Reaching the target exactly is enough: with a target of 30, a level of 29 keeps the quest
    // open and 30 clears it.
    if (const std::optional<mpz_class> measure = MeasureGoal()) SetCleared(*measure >= currentGuideQuest.targetNum);
}

// ---- the claim ----

void GuideQuestManager::OnClickBanner() {
    // One button serves both uses, so the claim depends on isCleared and ClearGuideQuest does not
    // test it again. Another caller has to make that check itself.
    if (isCleared)
        ClearGuideQuest();
    else
        OnClickGuideButton();
}

void GuideQuestManager::ClearGuideQuest() {
    // Both logs run before the progress moves on, so they carry the number of the quest just
    // finished.
    if (KelvaranLogger::HasInstance()) KelvaranLogger::Instance().SendGuideQuestClearedLog(guideQuestProgress);
    static constexpr int32_t kReportedSteps[] = {1, 2, 4, 5, 7, 13, 17, 21, 25};
    // The extra log goes out for the listed steps alone: clearing quest 4 sends "guide_4",
    // clearing quest 3 sends none.
    if (std::find(std::begin(kReportedSteps), std::end(kReportedSteps), guideQuestProgress) != std::end(kReportedSteps))
        KelvaranLogger::SendThirdPartyLog("guide_" + std::to_string(guideQuestProgress));
    // A copy is needed because DisplayGuideQuest replaces currentGuideQuest at the end of this
    // method.
    const Reward reward = currentGuideQuest.reward;
    // isCleared is still true while this triggers its event, so RemeasureOnEvent does not measure
    // the old quest against the new progress.
    SetGuideQuestProgress(guideQuestProgress + 1, true);
    RewardManager& rewards = RewardManager::Instance();
    if (reward.rewardType == RewardType::QuestionMark) {
        // The list behind the question mark is granted as well as shown, so the claim never pays nothing.
        const std::vector<Reward> list = RewardTextForms::GetRewardsByStr(reward.extraInfo);
        if (list.empty()) Engine::Log::Error("guide quest " + currentGuideQuest.questID + ": its question mark holds no reward");
        rewards.GetReward(reward, ChangeSourceType::GuideQuest, false);
        UnlockPopup* unlock = QuestLinks::Find(&QuestLinks::unlockPopup);
        // A list that starts with a hero of count 0 is presented as an unlock. If the unlock popup
        // is not linked, the same list goes to the ordinary rewards popup instead.
        if (!list.empty() && list.front().rewardType == RewardType::Hero && list.front().rewardCount == 0 && unlock) {
            const std::string& heroId = list.front().extraInfo;
            // The popup wants the hero both as an index and as an id; an id ending in "_004" gives
            // index 4.
            const int32_t heroIdx = NumberAfterUnderscore(heroId);
            unlock->OpenUnlockPopup(UnlockInfo{UnlockType::Hero, heroIdx, heroId}, false);
        } else if (!list.empty()) {
            rewards.ShowRewardsPopup(list, true);
        }
    } else {
        rewards.GetReward(std::vector<Reward>{reward}, ChangeSourceType::GuideQuest, false);
        KelvaranAudioManager::Instance().PlayUiSound(kClaimSound);
        // The flight starts at the banner's reward icon, so it is launched before
        // DisplayGuideQuest changes that icon or hides the banner.
        if (reward.rewardType == RewardType::Diamond) FlyDiamonds(reward.rewardCount);
    }
    // A pending upload is dropped and the delay starts over, so several claims in quick succession
    // lead to one upload after the last of them.
    CancelInvoke("ServerSync");
    Invoke("ServerSync", kServerSyncDelay, [this] { ServerSync(); });
    // Displaying the next quest also resets isCleared; without this a second tap would claim
    // again.
    DisplayGuideQuest();
}

// One diamond icon flies per hundred claimed, from the banner's reward icon to the HUD's diamond counter.
void GuideQuestManager::FlyDiamonds(const mpz_class& count) const {
    // The division drops the remainder: 250 diamonds send two icons and 99 send none. The payout
    // itself is not affected.
    const mpz_class flights = count / kDiamondsPerFlight;
    const RewardIcon* from = banner.rewardIcon.Get();
    Engine::RectTransform* counter = KelvaranPropertyManager::Instance().mainMonetaryRectTransforms[1].Get();
    // The fits_sint_p test keeps the conversion in the loop from cutting off a count that is too
    // large for an int; such a count flies no icons.
    if (flights <= 0 || !from || !counter || !flights.fits_sint_p()) return;
    const Engine::Vector2 start = Engine::CanvasPoint::PivotOf(Engine::RectTransform::Of(from->gameObject()));
    const Engine::Vector2 target = Engine::CanvasPoint::PivotOf(*counter);
    // Icon i waits i times the gap, so the first leaves at once and the others follow in a row.
    for (int32_t i = 0; i < static_cast<int32_t>(flights.get_si()); ++i)
        UICollectibleObject::CreateUICollectible(UICollectibleType::Diamond, start, target, kDiamondFlightGap * static_cast<float>(i), false, "");
}

void GuideQuestManager::ServerSync() {
    // This runs from a timer, so the save manager is looked up again at that moment and the upload
    // is skipped if it is gone.
    if (SaveAndLoadManager::HasInstance()) SaveAndLoadManager::Instance().UploadToServer();
}

// ---- the jump ----

void GuideQuestManager::OnClickGuideButton() {
    const Quest& q = currentGuideQuest;
    // The cases follow the quest type and change no quest state, so the banner can be tapped as
    // often as the player likes.
    switch (q.questType) {
        case QuestType::ReachPartyLevel:
        case QuestType::LevelUpHero:
            if (XPopupButton* heroes = XPopupButton::Find(XPopupType::Character)) heroes->OpenPopup();
            break;
        case QuestType::SummonSkill: OpenSummonTab(SummonType::Skill); break;
        case QuestType::SummonEquipment: OpenSummonTab(SummonType::Equipment); break;
        case QuestType::SummonRelic: OpenSummonTab(SummonType::Relic); break;
        case QuestType::SummonWing: OpenSummonTab(SummonType::Wing); break;
        case QuestType::SummonHero: OpenSummonTab(SummonType::Hero); break;
        case QuestType::LevelUpSkill: OpenPropertyTab(PropertyType::BasicSkill); break;
        case QuestType::LevelUpEquipment: OpenPropertyTab(PropertyType::Weapon); break;
        case QuestType::LevelUpRelic: OpenPropertyTab(PropertyType::Relic); break;
        case QuestType::LevelUpWing: OpenPropertyTab(PropertyType::Wing); break;
        case QuestType::ReachPropertyLevel:
            // The tab comes from the kind encoded in the collectible's id, so one case covers
            // skills, gear, relics and the rest.
            OpenPropertyTab(KelvaranPropertyManager::GetPropertyTypeAndIdx(q.extraInfo).first);
            break;
        // Growth and trait goals open the same popup and differ in the tab alone, 0 for growth and
        // 1 for traits.
        case QuestType::ReachGrowthLevel: OpenGrowthTab(0); break;
        case QuestType::ReachTraitLevel: OpenGrowthTab(1); break;
        case QuestType::DungeonCleared:
            if (DungeonSelectPopup* dungeons = QuestLinks::Find(&QuestLinks::dungeonSelectPopup)) dungeons->OpenPopup();
            break;
        case QuestType::ReachDungeonLevel:
            // The jump works from a stage battle; during another battle type the tap does nothing.
            if (BattleManager::Instance().currentBattleType == BattleType::Stage)
                if (DungeonSelectPopup* dungeons = QuestLinks::Find(&QuestLinks::dungeonSelectPopup)) {
                    dungeons->OpenPopup();
                    // The list is opened first and then scrolled to the quest's dungeon. If
                    // extraInfo names no dungeon type, it opens without scrolling.
                    if (const std::optional<DungeonType> type = Wrenfold::Tools::ParseEnum<DungeonType>(q.extraInfo))
                        dungeons->MoveScrollTo(static_cast<int32_t>(*type));
                }
            break;
        case QuestType::ReachSoulWeaponSummonLevel:
            if (SoulWeaponInventoryPopup* inventory = QuestLinks::Find(&QuestLinks::soulWeaponInventoryPopup))
                inventory->OpenPopup();
            break;
        case QuestType::ReachSummonLevel:
            // With no readable summon type there is no tab to choose, so the shop stays closed.
            if (const std::optional<SummonType> type = Wrenfold::Tools::ParseEnum<SummonType>(q.extraInfo)) OpenSummonTab(*type);
            break;
        default:
            break;
    }
}

void GuideQuestManager::ShowLockedStageToast(int32_t stage) { UIManager::ShowLockedStageToast(stage); }

}  // namespace Kelvaran::Core
