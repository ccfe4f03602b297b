#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/ProgressPassCategory.h"
#include "game/holdings/RewardButtonStatus.h"
#include "game/tools/DataEvent.h"
#include "game/tools/DataEventType.h"
#include "game/common/PropertyDataEvent.h"
#include "game/tools/WFEventListener.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class ProgressPassSectionIndex;
class ProgressPassRewardIndex;
class ProgressPassView;

// What one claim of a category would pay: per section the new last claimed indices (-1 unchanged)
// and the Diamonds in all.
struct ProgressPassClaim {
    std::vector<int32_t> lastFree;
    std::vector<int32_t> lastPass;
    mpz_class sum = 0;
    bool any() const;
    bool SectionHasClaimable(int32_t section) const;
};

// The progress pass: per ProgressPassCategory (0 login days, 1 best stage, 2 heroes' total level)
// and section, the index of the last claimed free step and pass step; -1 when none. Steps are
// claimed in order, so step j is claimed exactly when the index is at least j. A free step pays 300
// Diamonds; a pass step pays the section pass product's first package amount once that pass is
// bought.
class ProgressPassManager : public Wrenfold::Tools::WFSingleton<ProgressPassManager>,
                            public Wrenfold::Tools::WFEventListener<DataEvent>,
                            public Wrenfold::Tools::WFEventListener<PropertyDataEvent> {
public:
    static constexpr int32_t kCategoryCount = 3;
    static constexpr int32_t kFreeRewardAmount = 300;

    std::vector<std::vector<int32_t>> progressFreeRewardedList = GetNewRewardedLists();
    std::vector<std::vector<int32_t>> progressPassRewardedList = GetNewRewardedLists();

    // One badge per category (the mission window's progress-pass inner tab badges when unset) and
    // one reward-all button per category.
    std::array<Engine::Handle<KelvaranNotification>, kCategoryCount> tabNotifications;
    std::array<Engine::Handle<Engine::Button>, kCategoryCount> rewardAllButtons;
    // Opens the purchase confirmation of a section pass product (PurchaseConfirmPopup.
    // ShowPurchaseConfirmPopup). Empty: the purchase is not offered (logged).
    std::function<void(const std::string& productID)> openPassPurchase;

    template <class F>
    void VisitLinks(F&& f) const {
        f("openPassPurchase", openPassPurchase);
    }

    void OnCreate() override;
    void OnDestroy() override;

    // PROGRESS_PASS_SECTIONS[category] entries of -1 per category.
    static std::vector<std::vector<int32_t>> GetNewRewardedLists();
    static DataEventType GetFreeRewardedEventType(int32_t category);
    static DataEventType GetPassRewardedEventType(int32_t category);

    // Replace a category's list, or set one section's index (the list grows when needed); raise
    // the category's event. A category outside 0 to 2 or a negative section is logged and ignored.
    void SetFreeRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger);
    void SetFreeRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger);
    void SetPassRewarded(int32_t category, std::vector<int32_t> list, bool isTrigger);
    void SetPassRewarded(int32_t category, int32_t sectionNumber, int32_t value, bool isTrigger);

    // -1 outside the lists.
    int32_t GetFreeRewarded(int32_t category, int32_t sectionNumber) const;
    int32_t GetPassRewarded(int32_t category, int32_t sectionNumber) const;

    // "PPL_", "PPS_" or "PPH_" and the section number (from 1) in three digits.
    static std::string GetPassProductID(int32_t category, int32_t sectionNumber);
    static int32_t GetSectionCount(int32_t category);
    static int32_t GetGoalCount(int32_t category);
    // The first and last goal of section s; (0, 0) for another category.
    static std::pair<int32_t, int32_t> GetSection(int32_t category, int32_t section);
    static int32_t GetGoal(int32_t category, int32_t section, int32_t innerIdx);
    static int32_t GetFreeRewardAmount(int32_t category);
    // The first package entry of the section's pass product; 0 (logged) when the product is missing.
    static mpz_class GetPassRewardAmount(int32_t category, int32_t section);
    static mpz_class GetTotalPassReward(int32_t category, int32_t section);
    static bool IsPassPurchased(int32_t category, int32_t section);

    // The category's measure: days logged in, best stage, heroes' total level.
    int32_t GetCurrentProgress(int32_t category) const;
    // The first section whose last goal is at least the measure, else the last section.
    int32_t GetCurrentSection(int32_t category) const;
    RewardButtonStatus GetFreeStatus(int32_t category, int32_t section, int32_t innerIdx) const;
    RewardButtonStatus GetPassStatus(int32_t category, int32_t section, int32_t innerIdx) const;

    // What a claim of the category pays now, walking each section's goals in order up to the first
    // free step neither claimed nor reached. A pass step counts only once its pass is bought, so a
    // later purchase still pays the steps reached before it.
    ProgressPassClaim GetClaim(int32_t category) const;
    // Pays everything claimable in the category at once; false when nothing was.
    bool GetAllRewards(int32_t category);
    void OnClickRewardAllButton(int32_t category);
    // The category's reward-all button and section badges follow whether something is claimable.
    void UpdateRewardAllButton(int32_t category);
    bool HasClaimable(int32_t category) const { return _hasClaimable[static_cast<size_t>(ClampCategory(category))]; }
    // Every category's reward-all and tab badge, then the mission window's progress-pass and entry
    // badges.
    void CheckNoti();

    // The tab: the section list and the goals of the focused section (-1: the current section).
    void BuildView(Engine::Transform& parent);
    void DisplayTab(int32_t category, int32_t currentSection, bool playAnim);
    void RefreshTab(bool playAnim);
    void ShowSectionList(int32_t category, bool playAnim);
    void ShowRewardList(int32_t category, int32_t sectionNum, bool playAnim);
    void OnClickPurchasePassButton();
    ProgressPassView* view() const { return _view.Get(); }
    int32_t activatedCategory() const { return _activatedCategory; }
    int32_t currentSection() const { return _currentSection; }

    void OnWFEvent(const DataEvent& dataEvent) override;
    void OnWFEvent(const PropertyDataEvent& propertyDataEvent) override;

private:
    static int32_t ClampCategory(int32_t category);
    static bool SetList(std::vector<std::vector<int32_t>>& lists, int32_t category, std::vector<int32_t> list);
    static bool SetEntry(std::vector<std::vector<int32_t>>& lists, int32_t category, int32_t section, int32_t value);
    static int32_t GetEntry(const std::vector<std::vector<int32_t>>& lists, int32_t category, int32_t section);
    // Whether the mission window is open on its progress-pass tab showing that category.
    bool IsShownInMissionPopup(int32_t category) const;
    void EnsureView();

    std::array<bool, kCategoryCount> _hasClaimable{};
    int32_t _activatedCategory = 0;
    int32_t _currentSection = -1;
    Engine::Handle<ProgressPassView> _view;
};

}  // namespace Kelvaran::Core
