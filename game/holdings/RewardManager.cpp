/*
 * Pays rewards into the managers that own them and reveals them in a popup. The GetReward forms
 * pass rewards to GrantOne, then sync and upload through the hooks in HoldingsLinks. Showing is
 * separate: ShowRewardsPopup merges the list and starts a routine that uncovers the rows one after
 * another, while Present copies the state fields into the widgets after a change. The reveal
 * compares rewards with the amounts already held, so rewards have to be granted before they are
 * shown. Skip and close act on the running routine through _isSkip and _showRewardsRoutine.
 */
#include "game/holdings/RewardManager.h"

#include <algorithm>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/common/ItemType.h"
#include "game/holdings/AdBuffType.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/data/RewardTextForms.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EnumFromInt;
using Wrenfold::Tools::EnumName;
using Wrenfold::Tools::ParseEnum;

namespace {

constexpr int32_t kRevealSound = 14;
constexpr int32_t kPopupSound = 26;
constexpr int32_t kCloseSound = 18;
constexpr int32_t kBuffSound = 21;
// The rows lie five to a line in a list that scrolls above the close button.
constexpr int32_t kRowsPerLine = 5;
constexpr Engine::Vector2 kRowSize{160, 160};
// A full line takes 5 * 160 + 4 * 20 = 880 of the 900 width; a change to the row size, the spacing
// or the rows per line has to stay within it.
constexpr Engine::Vector2 kListSize{900, 1100};
constexpr float kSpacing = 20.0f;
// A line of that many rows centred in the list's width, and the lines centred in its height while
// they fit, so a few rewards stand in the middle of the screen rather than under its top edge.
Engine::LayoutPadding LinePadding(size_t rows) {
    const auto n = static_cast<float>(std::clamp<size_t>(rows, 1, kRowsPerLine));
    Engine::LayoutPadding padding = Engine::ScrollList::Centred(kListSize.x, n * kRowSize.x + (n - 1) * kSpacing, kSpacing);
    const auto perLine = static_cast<size_t>(kRowsPerLine);
    // Rounds up to whole lines: 7 rows give (7 + 4) / 5 = 2 lines, and the top padding becomes
    // (1100 - 320 - 20) / 2 = 380. From 7 lines on the rows outgrow the height, the result turns
    // negative and the plain spacing of 20 takes over. Zero rows count as one.
    const auto lines = static_cast<float>((std::max<size_t>(rows, 1) + perLine - 1) / perLine);
    padding.top = std::max(kSpacing, (kListSize.y - lines * kRowSize.y - (lines - 1.0f) * kSpacing) / 2.0f);
    return padding;
}

// Counts are granted as 32-bit values except currencies; a count beyond that range is clamped, never wrapped.
int32_t Count32(const Reward& reward) {
    static const mpz_class kMax(std::numeric_limits<int32_t>::max());
    static const mpz_class kMin(std::numeric_limits<int32_t>::min());
    if (reward.rewardCount > kMax || reward.rewardCount < kMin) {
        KelvaranTools::LogError(fmt::format("Reward {} count {} is outside 32 bits: clamped", EnumName(reward.rewardType),
                                            reward.rewardCount.get_str()));
        return reward.rewardCount > kMax ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    // In range by now, so the cast loses nothing; 3,000,000,000 has already returned as
    // 2,147,483,647.
    return static_cast<int32_t>(reward.rewardCount.get_si());
}

// A grant into a manager that is not linked is lost: say so loudly.
template <class Hook, class... Args>
void Into(const Hook& hook, const Reward& reward, std::string_view owner, Args&&... args) {
    // The arguments are worked out before this test, so a count outside 32 bits is logged as
    // clamped even when the hook is not linked.
    if (hook) {
        hook(std::forward<Args>(args)...);
    } else {
        KelvaranTools::LogError(fmt::format("{} reward not granted: {} is not linked", EnumName(reward.rewardType), owner));
    }
}

// The number after the first "_" of an extra ("RN_004" -> 4, "PPS_3" -> 3).
std::optional<int32_t> NumberAfterUnderscore(std::string_view extra) {
    const size_t underscore = extra.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    return KelvaranTools::ParseInt(extra.substr(underscore + 1));
}

// Maps the seven collectible kinds to their property type and gives nullopt for the rest. GrantOne
// dereferences the result unchecked, so its group of collectible cases must not hold a kind that
// is absent here.
std::optional<PropertyType> CollectibleKind(RewardType type) {
    switch (type) {
        case RewardType::SkillBasic: return PropertyType::BasicSkill;
        case RewardType::SkillActive: return PropertyType::ActiveSkill;
        case RewardType::EquipWeapon: return PropertyType::Weapon;
        case RewardType::EquipArmor: return PropertyType::Armor;
        case RewardType::Relic: return PropertyType::Relic;
        case RewardType::Wing: return PropertyType::Wing;
        case RewardType::Hero: return PropertyType::Hero;
        default: return std::nullopt;
    }
}

// Reports changes in battle power and health against the state now in the spec manager. The caller
// has to copy both values before it makes its change; an unchanged value shows nothing.
void ShowGaps(const BigDecimal& beforeBP, const BigDecimal& beforeHP) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    const KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
    if (BigDecimal::Compare(beforeBP, spec.battlePower) != 0 && links.showBattlePowerGap) {
        links.showBattlePowerGap(beforeBP, spec.battlePower);
    }
    const BigDecimal afterHP = spec.maxHealth();
    if (BigDecimal::Compare(beforeHP, afterHP) != 0 && links.showMaxHealthGap) links.showMaxHealthGap(beforeHP, afterHP);
}

}  // namespace

void RewardManager::OnCreate() { WFSingleton::OnCreate(); }

RewardManager& RewardManager::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "RewardManager");
    // The manager sits on the host while the popup is a child of it, so hiding the popup leaves
    // the manager's own object active.
    RewardManager& manager = host.AddComponent<RewardManager>();
    Engine::GameObject& root = UIFactory::Stretched(host.transform(), "RewardInfoPopup");
    UIFactory::AddImage(root, "Dimming", Engine::Color{0, 0, 0, 0.75f});
    // The title on its ribbon, which hides what the screen below shows there.
    Engine::GameObject& ribbon = UIFactory::Box(root.transform(), "TitleRibbon", {0.5f, 0.86f}, {960, 150});
    UIFactory::AddImage(ribbon, "BattleBanner", Engine::Color{1, 1, 1, 1}, false);
    UIFactory::AddText(UIFactory::Box(ribbon.transform(), "TitleText", {0.5f, 0.5f}, {640, 90}),
                       KelvaranTools::GetLocalizedString("General", "REWARD_POPUP_TITLE"), 50);
    UIFactory::MakeButton(root.transform(), "CloseButton", {0.5f, 0.1f}, {320, 100}, {},
                          KelvaranTools::GetLocalizedString("General", "CONFIRM"), [&manager] { manager.HideRewardPopup(); });
    manager.skipObject = &UIFactory::MakeButton(root.transform(), "SkipButton", {0.85f, 0.1f}, {200, 100}, {},
                                                KelvaranTools::GetLocalizedString("General", "SKIP"),
                                                [&manager] { manager.OnClickSkipObj(); })
                              .gameObject();
    Engine::GameObject& rows = Engine::ScrollList::Build(root.transform(), "RewardIndicesWrapper", {0.5f, 0.55f}, kListSize, kSpacing,
                                                         LinePadding(kRowsPerLine), kRowsPerLine);
    manager.rewardIndicesWrapper = &rows;
    manager.scrollRect = Engine::ScrollList::ViewOf(rows);
    root.SetActive(false);
    manager.rewardInfoPopupObject = &root;
    return manager;
}

// Brings the widgets in line with the fields and can be called at any point, as it changes none of
// the reveal's state. The pool of row icons grows to the longest list so far and does not shrink:
// after a list of 8, a list of 3 reuses the first three icons and hides the other five.
void RewardManager::Present() {
    if (Engine::GameObject* root = rewardInfoPopupObject.Get()) root->SetActive(rewardInfoPopup);
    if (Engine::GameObject* skip = skipObject.Get()) skip->SetActive(skipObj);
    Engine::GameObject* wrapper = rewardIndicesWrapper.Get();
    if (!wrapper) return;
    // Each row is a tappable reward icon: a tap explains the reward. The list's layout puts it in its place.
    while (rowIcons.size() < rewardInfoIndices.size())
        rowIcons.emplace_back(
            &RewardIcon::Build(wrapper->transform(), fmt::format("RewardInfoIndex{}", rowIcons.size()), {0.5f, 0.5f}, kRowSize));
    size_t shownRows = 0;
    for (size_t i = 0; i < rowIcons.size(); ++i) {
        RewardIcon* icon = rowIcons[i].Get();
        if (!icon) continue;
        const bool shown = i < rewardInfoIndices.size() && rewardInfoIndices[i].shown;
        icon->gameObject().SetActive(shown);
        if (shown) icon->SetRewardIcon(rewardInfoIndices[i].reward);
        shownRows += shown;
    }
    // Fewer rows than a line stand in the middle; more fill lines from the left.
    if (auto* lines = wrapper->GetComponent<Engine::LayoutGroup>()) lines->padding = LinePadding(shownRows);
}

void RewardManager::PushToUIStack() {
    // A second payment while the popup shows moves it up rather than stacking it twice: a second
    // entry would outlive the one close and leave the back key stuck on a popup no longer shown.
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (isOnUIStack && links.removeFromUIStack) links.removeFromUIStack(*this);
    isOnUIStack = true;
    if (links.pushToUIStack) links.pushToUIStack(*this);
}

void RewardManager::OnPopUIStack() {
    // HideRewardPopup clears rewardInfoPopup before it takes the popup off the stack, so a pop
    // that comes back from that removal ends here instead of closing twice.
    if (rewardInfoPopup) HideRewardPopup();
}

void RewardManager::GetReward(const Reward& reward, ChangeSourceType source, bool isUploadToServer) {
    GrantOne(reward, source);
    // Unlike the list form below, a single grant without an upload returns before the sync.
    if (!isUploadToServer) return;
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (links.syncData) links.syncData();
    if (links.uploadToServer) links.uploadToServer();
}

void RewardManager::GetReward(const std::vector<Reward>& rewards, ChangeSourceType source, bool isUploadToServer) {
    // The whole list is granted first, so the sync and the upload run at most once however many
    // rewards there are.
    for (const Reward& reward : rewards) GrantOne(reward, source);
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (links.syncData) links.syncData();
    if (isUploadToServer && links.uploadToServer) links.uploadToServer();
}

Result<std::vector<Reward>> RewardManager::GetRewardByStr(std::string_view rewardListText, ChangeSourceType source,
                                                          bool isUploadToServer) {
    // The text is parsed in full before anything is paid, so a malformed list grants nothing and
    // its error goes back to the caller.
    auto rewards = RewardTextForms::TryGetRewardsByStr(rewardListText);
    if (!rewards) {
        KelvaranTools::LogError(fmt::format("Rewards not granted ({}): {}", EnumName(source), rewards.error()));
        return rewards;
    }
    GetReward(*rewards, source, isUploadToServer);
    return rewards;
}

// Pays one reward by its kind. Each case ends in a return, so reaching the end of the switch means
// that no case took the kind. A reward that can't be paid is logged and dropped: the caller gets
// no failure back, and the rest of a list is still paid.
void RewardManager::GrantOne(const Reward& reward, ChangeSourceType source) {
    HoldingsLinks& links = HoldingsLinks::Current();
    KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    const auto typeValue = static_cast<int32_t>(reward.rewardType);
    switch (reward.rewardType) {
        case RewardType::Gem:
            Into(links.earnGem, reward, "the gem manager", Count32(reward), source);
            return;
        case RewardType::QuestionMark: {
            auto inner = RewardTextForms::TryGetRewardsByStr(reward.extraInfo);
            if (!inner) {
                KelvaranTools::LogError("Question-mark reward not granted: " + inner.error());
                return;
            }
            // Hidden rewards take the same path as open ones, with the source of the outer reward.
            for (const Reward& hidden : *inner) GrantOne(hidden, source);
            return;
        }
        case RewardType::RandomProperty:
        case RewardType::Package:
        case RewardType::GoldPack:
        case RewardType::HonorBox:
        case RewardType::SkillPack:
        case RewardType::Routine:
            return;  // payers turn packs into plain rewards first; random properties and packages are only shown
        case RewardType::MonthlyPassTicket:
            Into(links.earnPassTickets, reward, "the monthly pass", Count32(reward));
            return;
        case RewardType::Buff: {
            const auto type = ParseEnum<AdBuffType>(reward.extraInfo);
            if (!type) {
                KelvaranTools::LogError(fmt::format("Buff reward not granted: \"{}\" is no ad buff", reward.extraInfo));
                return;
            }
            KelvaranSpecManager& spec = KelvaranSpecManager::Instance();
            // Copies, not references: starting the buff may change both values, and ShowGaps needs
            // the earlier ones to compare with.
            const BigDecimal beforeBP = spec.battlePower;
            const BigDecimal beforeHP = spec.maxHealth();
            spec.CheckAndStartBuffRoutine(*type, links.lastServerTime ? links.lastServerTime() : std::string());
            if (links.showInfoToast) {
                links.showInfoToast(KelvaranTools::GetLocalizedString(
                    "General", "AD_BUFF_ACTIVATED_TOAST_" + std::string(EnumName(*type))));
            }
            if (links.playUiSound) links.playUiSound(kBuffSound);
            ShowGaps(beforeBP, beforeHP);
            return;
        }
        case RewardType::DungeonKey: {
            const auto number = KelvaranTools::ParseInt(reward.extraInfo);
            // Two checks in a row: the extra has to be a number, and the number has to be a value
            // of DungeonType.
            const auto dungeon = number ? EnumFromInt<DungeonType>(*number) : std::nullopt;
            if (!dungeon) {
                KelvaranTools::LogError(fmt::format("Dungeon key not granted: \"{}\" is no dungeon", reward.extraInfo));
                return;
            }
            Into(links.earnDungeonKey, reward, "the dungeon manager", *dungeon, Count32(reward), source);
            return;
        }
        case RewardType::HonorMedal: {
            // The level has to be read before the medals are added, since it is derived again
            // afterwards. Going from level 4 to 6 pays the boxes of levels 5 and 6, three kinds
            // for each, so six grants. When the level stays the same the loop does not run.
            const int32_t before = holdings.GetCurrentHonorLevel();
            holdings.EarnItem(ItemType::HonorMedal, Count32(reward));
            const int32_t after = holdings.GetCurrentHonorLevel();
            for (int32_t level = before + 1; level <= after; ++level) {
                for (int32_t box = 1; box <= 3; ++box) {
                    // Box numbers 1 to 3 double as ItemType values, so those three items must keep
                    // their numbers.
                    holdings.EarnItem(static_cast<ItemType>(box), KelvaranPropertyManager::GetHonorBoxMaxCount(box, level));
                }
            }
            if (after > before) {
                if (links.showInfoToast) links.showInfoToast(KelvaranTools::GetLocalizedString("General", "HONOR_LEVEL_UP_INFO"));
                if (links.recalculateRoutineBonus) links.recalculateRoutineBonus();
            }
            return;
        }
        case RewardType::TraitPoint:
        case RewardType::MemoryOfHero:
        case RewardType::SoulFire:
        case RewardType::SoulPowder:
        case RewardType::DarkMemory:
            // These reward kinds lie 6 above their ItemType: a kind of value 10 would be item 4.
            // GetRewardCurrentValueForLog uses the same offset, for the farming chest too, so both
            // enums have to move together.
            holdings.EarnItem(static_cast<ItemType>(typeValue - 6), Count32(reward));
            return;
        case RewardType::FarmingChest:
            holdings.EarnItem(ItemType::FarmingChest, Count32(reward));
            if (links.updateFarmingChestCount) links.updateFarmingChestCount();
            return;
        case RewardType::Gold:
        case RewardType::Diamond:
        case RewardType::DarkStone:
        case RewardType::HeroCrystal:
        case RewardType::RelicFragment:
        case RewardType::Feather:
        case RewardType::RuneSummonStone:
        case RewardType::RunePowder:
            // Currencies lie 16 above their MonetaryType. The count is passed on as a big integer,
            // without the 32-bit clamp that the other kinds go through.
            holdings.EarnMonetary(static_cast<MonetaryType>(typeValue - 16), reward.rewardCount, source);
            return;
        case RewardType::DarkCube:
            // Takes the clamped count, unlike the currencies above, and widens it again for the
            // call.
            holdings.EarnMonetary(MonetaryType::DarkCube, mpz_class(Count32(reward)), source);
            return;
        case RewardType::SkillBasic:
        case RewardType::SkillActive:
        case RewardType::EquipWeapon:
        case RewardType::EquipArmor:
        case RewardType::Relic:
        case RewardType::Wing:
        case RewardType::Hero: {
            const auto [kind, idx] = KelvaranPropertyManager::GetPropertyTypeAndIdx(reward.extraInfo);
            // The extra must name a property of the very kind the reward states: a weapon reward
            // whose extra names an armor is refused, as is an index of 0 or less.
            if (kind != *CollectibleKind(reward.rewardType) || idx <= 0) {
                KelvaranTools::LogError(fmt::format("{} reward not granted: \"{}\" is not one of its collectibles",
                                                    EnumName(reward.rewardType), reward.extraInfo));
                return;
            }
            holdings.EarnPropertyAmount(kind, idx, Count32(reward), true);
            return;
        }
        case RewardType::AdCount:
            Into(links.increaseAdWatched, reward, "the ad manager", Count32(reward));
            return;
        case RewardType::Rune: {
            const auto runeIdx = NumberAfterUnderscore(reward.extraInfo);
            if (!runeIdx) {
                KelvaranTools::LogError(fmt::format("Rune reward not granted: \"{}\" is no rune", reward.extraInfo));
                return;
            }
            Into(links.earnRuneCount, reward, "the rune manager", *runeIdx, Count32(reward));
            return;
        }
        case RewardType::Etc: {
            const std::string& extra = reward.extraInfo;
            if (extra == "RemoveAd") {
                Into(links.removeAd, reward, "the purchase manager");
            } else if (extra == "Booster") {
                Into(links.boosterOn, reward, "the purchase manager");
            } else if (extra == "PremiumPass") {
                Into(links.activatePremiumPass, reward, "the monthly pass");
            } else if (extra == "PremiumPassPlus") {
                Into(links.activatePremiumPassPlus, reward, "the monthly pass");
            } else if (extra == "GuidePass") {
                Into(links.activateGuidePass, reward, "the guide pass");
            } else {
                static constexpr std::array<std::string_view, 3> kPassPrefixes = {"PPL", "PPS", "PPH"};
                // The position of the prefix is the pass category, so the order of the table
                // matters. Sections are written from 1 and passed on from 0: "PPS_3" becomes
                // category 1, section 2. "PPS_0" or a missing number is refused.
                for (size_t category = 0; category < kPassPrefixes.size(); ++category) {
                    if (!extra.starts_with(kPassPrefixes[category])) continue;
                    const auto section = NumberAfterUnderscore(extra);
                    if (!section || *section < 1) {
                        KelvaranTools::LogError(fmt::format("Progress pass not granted: \"{}\" names no section", extra));
                        return;
                    }
                    Into(links.setProgressPassPurchased, reward, "the purchase manager", static_cast<int32_t>(category),
                         *section - 1);
                    return;
                }
            }
            return;
        }
    }
    KelvaranTools::LogError(fmt::format("Reward kind {} is not granted", typeValue));
}

// --- the popup ----------------------------------------------------------------------------------

std::vector<Reward> RewardManager::SetRewardPopupUI(const std::vector<Reward>& rewards) {
    // Prepares a list for display without granting anything. Question marks are replaced by the
    // rewards inside them, and one whose text doesn't parse adds no row.
    std::vector<Reward> opened;
    for (const Reward& reward : rewards) {
        if (reward.rewardType != RewardType::QuestionMark) {
            opened.push_back(reward);
            continue;
        }
        auto inner = RewardTextForms::TryGetRewardsByStr(reward.extraInfo);
        if (inner) opened.insert(opened.end(), inner->begin(), inner->end());
    }
    std::vector<Reward> merged;
    for (const Reward& reward : opened) {
        auto same = std::find_if(merged.begin(), merged.end(), [&](const Reward& m) {
            return m.rewardType == reward.rewardType && m.extraInfo == reward.extraInfo;
        });
        // Rewards of the same kind and extra share a row: 5 gems in the list and 3 from a question
        // mark become one row of 8. The reveal's test for a first copy relies on this sum.
        if (same == merged.end()) {
            merged.push_back(reward);
        } else {
            same->rewardCount += reward.rewardCount;
        }
    }
    // Stable, so rewards that compare as equal keep the order in which they first appeared.
    std::stable_sort(merged.begin(), merged.end(), [](const Reward& a, const Reward& b) { return a.CompareTo(b) < 0; });
    return merged;
}

void RewardManager::ShowRewardsPopup(const std::vector<Reward>& rewards, bool playPopupSfx) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    PushToUIStack();
    std::vector<Reward> prepared = SetRewardPopupUI(rewards);
    // One blank row per prepared reward. The reveal routine uses the same index for both lists, so
    // their lengths must match.
    rewardInfoIndices.assign(prepared.size(), RewardInfoIndex{});
    if (playPopupSfx && links.playUiSound) links.playUiSound(kPopupSound);
    // A reveal still running from an earlier payment is stopped before the next one starts;
    // otherwise two routines would write to the same rows.
    StopShowRewardsRoutine();
    rewardInfoPopup = true;
    // Over whatever screen paid the rewards.
    transform().SetAsLastSibling();
    Present();
    _showRewardsRoutine = StartRoutine(ShowRewardsRoutine(std::move(prepared)));
}

void RewardManager::OnClickSkipObj() {
    // Just raises the flag; the running routine reads it after its next row and then stops pausing
    // between rows.
    _isSkip = true;
    skipObj = false;
    Present();
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(kRevealSound);
}

void RewardManager::HideRewardPopup() {
    // Comes first, so that the routine can't uncover further rows or play sounds once the popup is
    // closed.
    StopShowRewardsRoutine();
    rewardInfoPopup = false;
    skipObj = false;
    Present();
    const HoldingsLinks& links = HoldingsLinks::Current();
    if (links.playUiSound) links.playUiSound(kCloseSound);
    isOnUIStack = false;
    if (links.removeFromUIStack) links.removeFromUIStack(*this);
}

void RewardManager::StopShowRewardsRoutine() {
    // Zero means that no reveal is running.
    if (_showRewardsRoutine == 0) return;
    StopRoutine(_showRewardsRoutine);
    _showRewardsRoutine = 0;
}

void RewardManager::ShowNewestRow() {
    if (Engine::ScrollRect* list = scrollRect.Get()) Engine::ScrollList::ShowEnd(*list);
}

Engine::Routine RewardManager::ShowRewardsRoutine(std::vector<Reward> rewards) {
    // Clears a skip left from the last reveal. The list is taken by value because the routine
    // lives on across its waits, long after the caller's vector is gone.
    _isSkip = false;
    skipObj = true;
    for (RewardInfoIndex& row : rewardInfoIndices) row.shown = false;
    Present();
    ++fadeAnimationPlays;
    if (Engine::ScrollRect* list = scrollRect.Get()) list->setVerticalNormalizedPosition(1.0f);
    std::set<std::string> presented;
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();

    for (size_t i = 0; i < rewards.size(); ++i) {
        const Reward& reward = rewards[i];
        if (auto kind = CollectibleKind(reward.rewardType); kind && !presented.contains(reward.extraInfo)) {
            const int32_t idx = KelvaranPropertyManager::GetPropertyIdx(reward.extraInfo);
            // The rewards are already in the holdings here, so taking the count off gives the
            // amount held before. Holding 3 after a reward of 3 leaves 0, and with level 0 it is a
            // first copy; holding 5 leaves 2 and is not.
            const bool first = mpz_class(holdings.GetPropertyAmount(*kind, idx)) - reward.rewardCount == 0 &&
                               holdings.GetPropertyLevel(*kind, idx) == 0;
            const bool hero = *kind == PropertyType::Hero;
            // Heroes, relics and wings are presented whatever their tier; skills, weapons and
            // armor need a tier above 2.
            const bool worthShowing = hero || *kind == PropertyType::Relic || *kind == PropertyType::Wing ||
                                      KelvaranPropertyManager::GetPropertyTier(*kind, idx, 0) > 2;
            const auto& showUnlock = HoldingsLinks::Current().showUnlock;
            if (first && worthShowing && showUnlock) {
                presented.insert(reward.extraInfo);
                UnlockInfo info;
                info.unlockType = hero ? UnlockType::Hero : UnlockType::Property;
                info.unlockIdx = idx;
                info.extraInfo = hero ? std::string() : reward.extraInfo;
                // A presentation that ends after this reveal was replaced must not end the next one's.
                const int32_t presentation = ++_unlockPresentation;
                // Reset before the presentation starts, since a callback that fires at once would
                // otherwise have its result overwritten and the wait below would not end.
                _unlockDone = false;
                // The callback holds a handle rather than a bare pointer, so it does nothing if
                // the manager is gone by the time the presentation ends.
                showUnlock(info, [self = Engine::Handle<RewardManager>(this), presentation] {
                    if (RewardManager* manager = self.Get(); manager && manager->_unlockPresentation == presentation) {
                        manager->_unlockDone = true;
                    }
                });
                // The reveal pauses until the presentation reports its end. A skip doesn't shorten
                // this wait: first copies later in the list are still presented.
                co_await Engine::WaitUntil([this] { return _unlockDone; });
            }
        }
        rewardInfoIndices[i].shown = true;
        rewardInfoIndices[i].SetRewardInfoIndex(reward);
        Present();
        // After a skip the remaining rows appear without a pause or a sound between them.
        if (_isSkip) {
            ShowNewestRow();
            continue;
        }
        // Sounds on rows 0, 2, 4 and so on, so a long list plays half as many.
        if (i % 2 == 0) {
            if (auto& sound = HoldingsLinks::Current().playUiSound) sound(kRevealSound);
        }
        co_await Engine::WaitForSecondsRealtime(0.001);
        ShowNewestRow();
    }
    // Even an empty or fully skipped list waits here once, so _showRewardsRoutine is cleared below
    // after ShowRewardsPopup has stored the routine's number, not before.
    co_await Engine::NextFrame();
    if (_isSkip) {
        // Done after the loop because SetRewardInfoIndex clears the completed flag; set at the
        // press of the button, it would be lost on the rows still to come.
        for (RewardInfoIndex& row : rewardInfoIndices) row.SpeedUpAnimation();
    }
    skipObj = false;
    // The routine is about to end by itself, so a later close finds nothing to stop.
    _showRewardsRoutine = 0;
    Present();
}

// --- telemetry texts ----------------------------------------------------------------------------

std::string RewardManager::GetRewardCurrentValueForLog(const Reward& reward) {
    const HoldingsLinks& links = HoldingsLinks::Current();
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // An unlinked count gives an empty text rather than "0", which keeps an unknown value apart
    // from a true zero.
    auto linked = [](const std::function<int64_t()>& hook) { return hook ? std::to_string(hook()) : std::string(); };
    const auto typeValue = static_cast<int32_t>(reward.rewardType);
    switch (reward.rewardType) {
        case RewardType::Gem: return linked(links.gemCount);
        case RewardType::MonthlyPassTicket: return linked(links.passTickets);
        case RewardType::AdCount: return linked(links.adWatched);
        case RewardType::DungeonKey: {
            const auto number = KelvaranTools::ParseInt(reward.extraInfo);
            const auto dungeon = number ? EnumFromInt<DungeonType>(*number) : std::nullopt;
            if (!dungeon || !links.dungeonRemaining) return {};
            return std::to_string(links.dungeonRemaining(*dungeon));
        }
        // Logs the honor level the medals lead to, not the number of medals held.
        case RewardType::HonorMedal: return std::to_string(holdings.GetCurrentHonorLevel());
        case RewardType::TraitPoint:
        case RewardType::MemoryOfHero:
        case RewardType::FarmingChest:
        case RewardType::SoulFire:
        case RewardType::SoulPowder:
        case RewardType::DarkMemory: return std::to_string(holdings.GetItem(static_cast<ItemType>(typeValue - 6)));
        case RewardType::Gold:
        case RewardType::DarkStone:
        case RewardType::HeroCrystal:
        case RewardType::RelicFragment:
        case RewardType::Feather:
        case RewardType::RunePowder:
            // These currencies are logged in compressed form, while the three below are written
            // out with all their digits.
            return KelvaranTools::GetCompressedStr(holdings.GetMonetary(static_cast<MonetaryType>(typeValue - 16)));
        case RewardType::Diamond:
        case RewardType::RuneSummonStone:
        case RewardType::DarkCube: return holdings.GetMonetary(static_cast<MonetaryType>(typeValue - 16)).get_str();
        case RewardType::SkillBasic:
        case RewardType::SkillActive:
        case RewardType::EquipWeapon:
        case RewardType::EquipArmor:
        case RewardType::Relic:
        case RewardType::Wing:
        case RewardType::Hero: return std::to_string(holdings.GetPropertyAmount(reward.extraInfo));
        case RewardType::Rune: {
            const auto runeIdx = NumberAfterUnderscore(reward.extraInfo);
            // A malformed extra and an unlinked rune count both give an empty text, as with the
            // dungeon keys above.
            if (!runeIdx || !links.runeCount) return {};
            return std::to_string(links.runeCount(*runeIdx));
        }
        default: return {};
    }
}

}  // namespace Kelvaran::Core
