/*
 * Works out which progress pass steps can be claimed, pays them in one batch and keeps the mission
 * window's tab, buttons and badges in line with the result. Claim state is two tables of last
 * claimed indices; goals and product ids are computed from category, section and step. GetClaim
 * combines the tables with the live measure, and GetAllRewards and UpdateRewardAllButton both
 * build on it. Sections and steps count from 0 here, whereas product ids count sections from 1.
 */
#include "game/live/ProgressPassManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/holdings/RewardManager.h"
#include "game/live/ProgressPassView.h"
#include "game/quests/MissionPopup.h"
#include "game/quests/QuestLinks.h"
#include "game/shop/PurchaseManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EventRegister.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

using Wrenfold::Tools::EventRegister;

namespace {
bool IsCategory(int32_t category) { return category >= 0 && category < ProgressPassManager::kCategoryCount; }
constexpr int32_t kProgressPassTab = 1;  // MissionCategory::ProgressPass
}  // namespace

bool ProgressPassClaim::any() const { return sum > 0; }

// The sign test has to come before the indexing, since a negative section turns into a huge
// size_t. Checking lastFree's size covers lastPass too, because GetClaim gives both the same
// length.
bool ProgressPassClaim::SectionHasClaimable(int32_t section) const {
    const auto u = static_cast<size_t>(section);
    return section >= 0 && u < lastFree.size() && (lastFree[u] >= 0 || lastPass[u] >= 0);
}

void ProgressPassManager::OnCreate() {
    WFSingleton<ProgressPassManager>::OnCreate();
    // Each OnWFEvent overload needs its own registration, and OnDestroy undoes the same pair, so
    // an event type added here needs its counterpart there.
    EventRegister::WFEventStartListening<DataEvent>(this);
    EventRegister::WFEventStartListening<PropertyDataEvent>(this);
}

void ProgressPassManager::OnDestroy() {
    EventRegister::WFEventStopListening<DataEvent>(this);
    EventRegister::WFEventStopListening<PropertyDataEvent>(this);
}

int32_t ProgressPassManager::ClampCategory(int32_t category) { return std::clamp(category, 0, kCategoryCount - 1); }

// Expects a section number from 1, so callers holding a section index add 1. Category 1 with 7
// gives PPS_007. An out-of-range category is clamped and still yields an id.
std::string ProgressPassManager::GetPassProductID(int32_t category, int32_t sectionNumber) {
    static constexpr std::array<std::string_view, kCategoryCount> kPrefixes = {"PPL_", "PPS_", "PPH_"};
    return fmt::format("{}{:03}", kPrefixes[static_cast<size_t>(ClampCategory(category))], sectionNumber);
}

int32_t ProgressPassManager::GetSectionCount(int32_t category) {
    return IsCategory(category) ? CORE_CONFIG::PROGRESS_PASS_SECTIONS[static_cast<size_t>(category)] : 0;
}

int32_t ProgressPassManager::GetGoalCount(int32_t category) {
    return IsCategory(category) ? CORE_CONFIG::PROGRESS_PASS_INNER_COUNTS[static_cast<size_t>(category)] : 0;
}

std::pair<int32_t, int32_t> ProgressPassManager::GetSection(int32_t category, int32_t section) {
    switch (category) {
        case 0: return {10 * section + 1, 10 * section + 10};
        case 1: return {100 * section + 5, 100 * section + 100};
        case 2: return {100 * section + 10, 100 * section + 100};
        default: return {0, 0};
    }
}

// Goals rise with innerIdx, which lets GetClaim stop at the first unreached free step. Step 3 of
// section 1 is 14, 120 or 140 for categories 0, 1 and 2. The results must stay within the bounds
// GetSection gives, as GetCurrentSection relies on those.
int32_t ProgressPassManager::GetGoal(int32_t category, int32_t section, int32_t innerIdx) {
    switch (category) {
        case 0: return 10 * section + 1 + innerIdx;
        case 1: return 100 * section + 5 + 5 * innerIdx;
        case 2: return 100 * section + 10 + 10 * innerIdx;
        default: return 0;
    }
}

int32_t ProgressPassManager::GetFreeRewardAmount(int32_t) { return kFreeRewardAmount; }

// Every pass step of a section pays this same amount. A missing product gives 0, which callers can
// add or multiply without a special case, but it logs on each call.
mpz_class ProgressPassManager::GetPassRewardAmount(int32_t category, int32_t section) {
    const std::string id = GetPassProductID(category, section + 1);
    const Product* product = KelvaranAssetManager::HasInstance() ? KelvaranAssetManager::Instance().FindProduct(id) : nullptr;
    if (!product || product->packageContents.empty()) {
        KelvaranTools::LogError(fmt::format("Progress pass: no package contents for {}", id));
        return 0;
    }
    return product->packageContents.front().rewardCount;
}

mpz_class ProgressPassManager::GetTotalPassReward(int32_t category, int32_t section) {
    return GetPassRewardAmount(category, section) * GetGoalCount(category);
}

bool ProgressPassManager::IsPassPurchased(int32_t category, int32_t section) {
    return PurchaseManager::HasInstance() && PurchaseManager::Instance().IsProgressPassPurchased(category, section);
}

// Read live, not cached. Without the owning manager the measure is 0, below the lowest goal of
// each category (1, 5 and 10), so no step counts as reached.
int32_t ProgressPassManager::GetCurrentProgress(int32_t category) const {
    const KelvaranPlayerManager* player = KelvaranPlayerManager::HasInstance() ? &KelvaranPlayerManager::Instance() : nullptr;
    switch (category) {
        case 0: return player ? player->totalLogin : 0;
        case 1: return player ? player->bestStage : 0;
        case 2: return HeroManager::HasInstance() ? HeroManager::Instance().heroesTotalLevel : 0;
        default: return 0;
    }
}

// Compares with a section's last goal, so a finished section stays current until the measure
// passes it: 10 login days give section 0, 11 give section 1. An unknown category gives 0.
int32_t ProgressPassManager::GetCurrentSection(int32_t category) const {
    const int32_t measure = GetCurrentProgress(category);
    const int32_t sections = GetSectionCount(category);
    for (int32_t s = 0; s < sections; ++s)
        if (GetSection(category, s).second >= measure) return s;
    return std::max(0, sections - 1);
}

// The claimed test comes first, so a claimed step stays AlreadyRewarded whatever the measure is.
// With a stored index of 2, steps 0 to 2 are claimed and step 3 depends on its goal.
RewardButtonStatus ProgressPassManager::GetFreeStatus(int32_t category, int32_t section, int32_t innerIdx) const {
    if (GetFreeRewarded(category, section) >= innerIdx) return RewardButtonStatus::AlreadyRewarded;
    return GetGoal(category, section, innerIdx) <= GetCurrentProgress(category) ? RewardButtonStatus::GetReward
                                                                                : RewardButtonStatus::NeedClear;
}

// Leaves the purchase out: a reached step reports GetReward before the pass is bought. GetClaim
// tests the purchase itself, and the reward row sets its lock from IsPassPurchased.
RewardButtonStatus ProgressPassManager::GetPassStatus(int32_t category, int32_t section, int32_t innerIdx) const {
    if (GetPassRewarded(category, section) >= innerIdx) return RewardButtonStatus::AlreadyRewarded;
    return GetGoal(category, section, innerIdx) <= GetCurrentProgress(category) ? RewardButtonStatus::GetReward
                                                                                : RewardButtonStatus::NeedClear;
}

// Changes no state, so buttons and payout can share it. Example: 4 login days, free index 1, pass
// bought with none of its steps claimed. In section 0, free steps 2 and 3 pay 600 and pass steps 0
// to 3 pay four pass amounts; step 4, with goal 5, ends the walk. lastFree[0] and lastPass[0] are
// then both 3.
ProgressPassClaim ProgressPassManager::GetClaim(int32_t category) const {
    ProgressPassClaim claim;
    const int32_t sections = GetSectionCount(category);
    claim.lastFree.assign(static_cast<size_t>(std::max(0, sections)), -1);
    claim.lastPass.assign(static_cast<size_t>(std::max(0, sections)), -1);
    const int32_t measure = GetCurrentProgress(category);
    const int32_t goals = GetGoalCount(category);
    for (int32_t s = 0; s < sections; ++s) {
        const bool bought = IsPassPurchased(category, s);
        const int32_t freeClaimed = GetFreeRewarded(category, s);
        const int32_t passClaimed = GetPassRewarded(category, s);
        const mpz_class passAmount = bought ? GetPassRewardAmount(category, s) : mpz_class(0);
        for (int32_t j = 0; j < goals; ++j) {
            const bool reached = GetGoal(category, s, j) <= measure;
            const bool freeDone = freeClaimed >= j;
            // A claimed free step does not end the walk, because the pass step beside it may still
            // be open. Past this line an unclaimed free step is known to be reached.
            if (!freeDone && !reached) break;
            if (!freeDone) {
                claim.sum += kFreeRewardAmount;
                claim.lastFree[static_cast<size_t>(s)] = j;
            }
            // Needs its own reached test, since a free step can be recorded as claimed while its
            // goal lies above the measure.
            if (bought && reached && passClaimed < j) {
                claim.sum += passAmount;
                claim.lastPass[static_cast<size_t>(s)] = j;
            }
        }
    }
    return claim;
}

// Fixes the sum first, then moves the indices, raises the events and pays, so changing the lists
// cannot alter the amount. A second call with unchanged progress finds nothing left and returns
// false, so a repeated click pays once.
bool ProgressPassManager::GetAllRewards(int32_t category) {
    if (!IsCategory(category)) return false;
    const ProgressPassClaim claim = GetClaim(category);
    bool freeChanged = false;
    bool passChanged = false;
    for (size_t s = 0; s < claim.lastFree.size(); ++s) {
        const auto section = static_cast<int32_t>(s);
        if (claim.lastFree[s] >= 0) {
            // The trigger is held back so that listeners get one event per list, after all
            // sections are written, instead of one per section.
            SetFreeRewarded(category, section, claim.lastFree[s], false);
            freeChanged = true;
        }
        if (claim.lastPass[s] >= 0) {
            SetPassRewarded(category, section, claim.lastPass[s], false);
            passChanged = true;
        }
    }
    if (!freeChanged && !passChanged) return false;
    if (freeChanged) DataEvent::Trigger(GetFreeRewardedEventType(category));
    if (passChanged) DataEvent::Trigger(GetPassRewardedEventType(category));
    const std::vector<Reward> rewards{Reward(RewardType::Diamond, claim.sum)};
    if (RewardManager::HasInstance()) {
        RewardManager::Instance().GetReward(rewards, ChangeSourceType::ProgressPass, true);
        RewardManager::Instance().ShowRewardsPopup(rewards, true);
    } else {
        KelvaranTools::LogError("Progress pass: no reward manager in the scene; the Diamonds were not granted");
    }
    CheckNoti();
    return true;
}

void ProgressPassManager::OnClickRewardAllButton(int32_t category) { GetAllRewards(category); }

// Stores the answer before touching a widget, so HasClaimable and CheckNoti have it even when no
// button is built.
void ProgressPassManager::UpdateRewardAllButton(int32_t category) {
    if (!IsCategory(category)) return;
    const ProgressPassClaim claim = GetClaim(category);
    const bool any = claim.any();
    _hasClaimable[static_cast<size_t>(category)] = any;
    if (Engine::Button* button = rewardAllButtons[static_cast<size_t>(category)].Get()) {
        button->gameObject().SetActive(any);
        button->interactable = any;
    }
    if (category == _activatedCategory) {
        if (ProgressPassView* shown = _view.Get()) shown->SetSectionBadges(claim);
    }
}

// Without a mission window the claim flags are still refreshed. UpdateRewardAllButton must run
// before the badge is read, because it fills _hasClaimable, and the window's own badges wait until
// all three flags are current.
void ProgressPassManager::CheckNoti() {
    MissionPopup* popup = QuestLinks::FindMissionPopup();
    for (int32_t c = 0; c < kCategoryCount; ++c) {
        const auto u = static_cast<size_t>(c);
        if (!tabNotifications[u].Get() && popup) tabNotifications[u] = popup->progressPassInnerTabNotiObjs[u];
        UpdateRewardAllButton(c);
        if (KelvaranNotification* badge = tabNotifications[u].Get()) {
            if (_hasClaimable[u])
                badge->Show(NotificationType::Normal);
            else
                badge->Hide();
        }
    }
    if (popup) {
        popup->UpdateTabNotification(MissionCategory::ProgressPass);
        popup->UpdateNotification();
    }
}

bool ProgressPassManager::IsShownInMissionPopup(int32_t category) const {
    const MissionPopup* popup = QuestLinks::FindMissionPopup();
    return popup && popup->gameObject().activeInHierarchy() &&
           popup->currentFocusedTabType == MissionCategory::ProgressPass && _activatedCategory == category;
}

// Builds on demand and tries again at the next display: while the window or its tab content is
// missing, _view stays empty and the drawing methods skip their work.
void ProgressPassManager::EnsureView() {
    if (_view.Get()) return;
    MissionPopup* popup = QuestLinks::FindMissionPopup();
    Engine::GameObject* content = popup ? popup->tabContentObjs[kProgressPassTab].Get() : nullptr;
    if (content) BuildView(content->transform());
}

void ProgressPassManager::BuildView(Engine::Transform& parent) {
    ProgressPassView& built = ProgressPassView::Build(parent, *this);
    _view = &built;
    for (int32_t c = 0; c < kCategoryCount; ++c) rewardAllButtons[static_cast<size_t>(c)] = built.rewardAllButtons[static_cast<size_t>(c)];
}

// The view must exist before anything is drawn, and _activatedCategory must be set before
// UpdateRewardAllButton, which compares against it to decide on section badges. A currentSection
// of -1 is resolved from the measure; other out-of-range values are turned away by ShowRewardList.
void ProgressPassManager::DisplayTab(int32_t category, int32_t currentSection, bool playAnim) {
    if (!IsCategory(category)) {
        KelvaranTools::LogError(fmt::format("Progress pass: no category {}", category));
        return;
    }
    EnsureView();
    _activatedCategory = category;
    ShowSectionList(category, playAnim);
    const int32_t section = currentSection == -1 ? GetCurrentSection(category) : currentSection;
    if (ProgressPassView* shown = _view.Get()) shown->SetSectionScroll(section, GetSectionCount(category));
    ShowRewardList(category, section, playAnim);
    UpdateRewardAllButton(category);
}

void ProgressPassManager::RefreshTab(bool playAnim) { DisplayTab(_activatedCategory, _currentSection, playAnim); }

void ProgressPassManager::ShowSectionList(int32_t category, bool playAnim) {
    if (ProgressPassView* shown = _view.Get()) shown->ShowSectionList(category, GetCurrentProgress(category), playAnim);
}

void ProgressPassManager::ShowRewardList(int32_t category, int32_t sectionNum, bool playAnim) {
    if (!IsCategory(category) || sectionNum < 0 || sectionNum >= GetSectionCount(category)) return;
    ProgressPassView* shown = _view.Get();
    if (!shown) return;
    // Needs both the section being left and the new one, so _currentSection is overwritten
    // afterwards.
    shown->FocusSection(_currentSection, sectionNum);
    _currentSection = sectionNum;
    shown->ShowRewardList(category, sectionNum, playAnim);
}

// Offers the pass of the focused section, so section 0 of category 2 asks for PPH_001. Nothing is
// recorded here; the linked callback takes over.
void ProgressPassManager::OnClickPurchasePassButton() {
    if (_currentSection < 0) return;
    if (!openPassPurchase) {
        KelvaranTools::LogError("Progress pass: no purchase confirmation linked; the section pass is not offered");
        return;
    }
    openPassPurchase(GetPassProductID(_activatedCategory, _currentSection + 1));
}

// A new best stage or login count refreshes the badges, and redraws its category if that is on
// screen; -1 lets the display move on to a section just entered. Rewarded events redraw the goal
// rows when they belong to the activated category, and do not call CheckNoti.
void ProgressPassManager::OnWFEvent(const DataEvent& dataEvent) {
    if (!QuestLinks::IsAutoSaving()) return;
    const DataEventType type = dataEvent.dataEventType;
    const int32_t measured = type == DataEventType::ModifyBestStage ? 1 : type == DataEventType::ModifyTotalLogin ? 0 : -1;
    if (measured >= 0) {
        if (IsShownInMissionPopup(measured)) DisplayTab(measured, -1, false);
        CheckNoti();
        return;
    }
    if ((type == GetFreeRewardedEventType(_activatedCategory) || type == GetPassRewardedEventType(_activatedCategory)) &&
        _currentSection >= 0) {
        ShowRewardList(_activatedCategory, _currentSection, false);
    }
}

void ProgressPassManager::OnWFEvent(const PropertyDataEvent& propertyDataEvent) {
    if (!QuestLinks::IsAutoSaving() || propertyDataEvent.eventType != PropertyDataEventType::ModifyPropertyLevel ||
        propertyDataEvent.propertyType != PropertyType::Hero)
        return;
    if (IsShownInMissionPopup(2)) DisplayTab(2, -1, true);
    CheckNoti();
}

// A fresh section holds -1 because 0 would already mean that step 0 is claimed.
std::vector<std::vector<int32_t>> ProgressPassManager::GetNewRewardedLists() {
    std::vector<std::vector<int32_t>> lists;
    for (int32_t sections : CORE_CONFIG::PROGRESS_PASS_SECTIONS) lists.emplace_back(static_cast<size_t>(sections), -1);
    return lists;
}

// Category 0 uses the default branch, so an unknown category also yields the login event; the
// setters check the category before asking.
DataEventType ProgressPassManager::GetFreeRewardedEventType(int32_t category) {
    switch (category) {
        case 1:
            return DataEventType::ModifyProgressFreeStageRewarded;
        case 2:
            return DataEventType::ModifyProgressFreeHeroesTotalLevelRewarded;
        default:
            return DataEventType::ModifyProgressFreeLoginRewarded;
    }
}

DataEventType ProgressPassManager::GetPassRewardedEventType(int32_t category) {
    switch (category) {
        case 1:
            return DataEventType::ModifyProgressPassStageRewarded;
        case 2:
            return DataEventType::ModifyProgressPassHeroesTotalLevelRewarded;
        default:
            return DataEventType::ModifyProgressPassLoginRewarded;
    }
}

bool ProgressPassManager::SetList(std::vector<std::vector<int32_t>>& lists, int32_t category,
                                  std::vector<int32_t> list) {
    if (!IsCategory(category)) {
        KelvaranTools::LogError(fmt::format("Progress pass: no category {}", category));
        return false;
    }
    lists[static_cast<size_t>(category)] = std::move(list);
    return true;
}

bool ProgressPassManager::SetEntry(std::vector<std::vector<int32_t>>& lists, int32_t category, int32_t section,
                                   int32_t value) {
    if (!IsCategory(category) || section < 0) {
        KelvaranTools::LogError(fmt::format("Progress pass: no category {} section {}", category, section));
        return false;
    }
    auto& list = lists[static_cast<size_t>(category)];
    // Padding with -1 keeps skipped sections unclaimed: writing section 4 into a list of two gives
    // five entries, with 2 and 3 at -1.
    if (section >= std::ssize(list)) list.resize(static_cast<size_t>(section) + 1, -1);
    list[static_cast<size_t>(section)] = value;
    return true;
}

// Answering -1 outside the lists reads as nothing claimed, so a list shorter than the section
// count works without filling.
int32_t ProgressPassManager::GetEntry(const std::vector<std::vector<int32_t>>& lists, int32_t category,
                                      int32_t section) {
    if (!IsCategory(category)) return -1;
    const auto& list = lists[static_cast<size_t>(category)];
    return section >= 0 && section < std::ssize(list) ? list[static_cast<size_t>(section)] : -1;
}

// The event follows a successful store; with isTrigger false the caller has to raise it, as
// GetAllRewards does.
void ProgressPassManager::SetFreeRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger) {
    if (SetList(progressFreeRewardedList, category, std::move(list)) && isTrigger) {
        DataEvent::Trigger(GetFreeRewardedEventType(category));
    }
}

void ProgressPassManager::SetFreeRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger) {
    if (SetEntry(progressFreeRewardedList, category, sectionNumber, value) && isTrigger) {
        DataEvent::Trigger(GetFreeRewardedEventType(category));
    }
}

void ProgressPassManager::SetPassRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger) {
    if (SetList(progressPassRewardedList, category, std::move(list)) && isTrigger) {
        DataEvent::Trigger(GetPassRewardedEventType(category));
    }
}

void ProgressPassManager::SetPassRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger) {
    if (SetEntry(progressPassRewardedList, category, sectionNumber, value) && isTrigger) {
        DataEvent::Trigger(GetPassRewardedEventType(category));
    }
}

int32_t ProgressPassManager::GetFreeRewarded(int32_t category, int32_t sectionNumber) const {
    return GetEntry(progressFreeRewardedList, category, sectionNumber);
}

int32_t ProgressPassManager::GetPassRewarded(int32_t category, int32_t sectionNumber) const {
    return GetEntry(progressPassRewardedList, category, sectionNumber);
}

}  // namespace Kelvaran::Core
