#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/PropertyType.h"
#include "game/common/SummonType.h"
#include "game/common/PurchasePeriodType.h"
#include "game/common/PurchaseSectionType.h"
#include "game/shop/ShopCategory.h"
#include "game/shop/ShopListIndex.h"
#include "game/shop/ShopListIndexAd.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The shop window: four tabs of product rows built from the product table, the period resets of
// their purchase counts, the reset countdowns (every 60 s) and one cooldown routine per ad row
// (every second), all running in real time also while the window is closed, and the badges.
class ShopPopup : public KelvaranPopup {
public:
    static constexpr float kAdCooldownSeconds = 1.0f;
    static constexpr float kCountdownSeconds = 60.0f;
    static constexpr double kServerSyncPauseSeconds = 10.0;

    Engine::Handle<KelvaranNotification> mainNotification;
    std::vector<Engine::Handle<KelvaranNotification>> tabNotifications;
    Engine::Handle<KelvaranNotification> fixedTermFreeDiamondNotification;
    Engine::Handle<KelvaranNotification> honorShopNotification;
    Engine::Handle<KelvaranNotification> specialAdDailyBonusNotification;

    std::vector<Engine::Handle<Engine::GameObject>> tabFocusedObjs;
    std::vector<Engine::Handle<Engine::GameObject>> tabContentRects;
    Engine::Handle<Engine::GameObject> backgroundEffectObj;
    Engine::Handle<Engine::GameObject> withdrawInfoTextObj;
    Engine::Handle<Engine::GameObject> packageNoItemToPurchaseObj;
    std::vector<Engine::Handle<Engine::Text>> dailyRemainingTimeTexts, weeklyRemainingTimeTexts, monthlyRemainingTimeTexts;
    Engine::Handle<Engine::GameObject> summonRelicUnlockObj, summonWingUnlockObj, summonRuneUnlockObj;
    Engine::Handle<Engine::Text> summonRelicUnlockText, summonWingUnlockText, summonRuneUnlockText;
    Engine::Handle<Engine::Text> adLevelText, adLevelCountText, honorLevelText, honorLevelCountText;
    Engine::Handle<Engine::Image> adLevelFillImage, honorLevelFillImage;

    Engine::Handle<ShopListIndex> gradePackageShopListIndex;
    // Position i holds the ad row of special-ad product index i (empty where the table has none).
    std::vector<Engine::Handle<ShopListIndexAd>> adListIndices;
    Engine::Handle<ShopListIndex> honorBoxShopListIndex, freeDiamondShopListIndex, specialAdDailyBonusShopListIndex;
    // Every row by section, in layout order; the rows of each limited period.
    std::vector<std::vector<Engine::Handle<ShopListIndex>>> shopListIndicesDic;
    std::map<PurchasePeriodType, std::vector<Engine::Handle<ShopListIndex>>> periodListIndicesDic;

    ShopCategory currentFocusedTabType = ShopCategory::Summon;
    float lastScrollPosition = 1.0f;
    // The focused tab's content scrolls in it.
    Engine::Handle<Engine::ScrollRect> scrollRect;

    // The server manager's time fetch, last fetched time and its 10-second pause of the popups'
    // fetches; set where the scene is built.
    struct Links {
        std::function<void(std::function<void(bool, const std::string&)> done)> getServerTimeStrAsync;
        std::function<std::string()> lastServerTime;
        // ServerManager.canPopupServerSync, and DisablePopupServerSync with
        // InvokeEnablePopupServerSync(seconds).
        std::function<bool()> canPopupServerSync;
        std::function<void(double seconds)> pausePopupServerSync;

        template <class F>
        void VisitLinks(F&& f) const {
            f("getServerTimeStrAsync", getServerTimeStrAsync);
            f("lastServerTime", lastServerTime);
            f("canPopupServerSync", canPopupServerSync);
            f("pausePopupServerSync", pausePopupServerSync);
        }
    };
    Links links;

    // The window with one row per product of the shop's sections in the product table.
    static ShopPopup& Build(Engine::Transform& parent);

    using KelvaranPopup::OpenPopup;
    virtual void OpenPopup(bool noAnim);
    void ClosePopup(bool playSound) override;
    using KelvaranPopup::ClosePopup;
    // The back key closes the shop with its sound.
    void OnPopUIStack() override;
    // A new language redraws the countdown texts when they run.
    void OnWFEvent(const GeneralEvent& generalEvent) override;
    // The next open shows the Summon tab.
    void Reset() { _isFirstOpen = true; }
    bool isFirstOpen() const { return _isFirstOpen; }
    void OpenSummonTab(SummonType summonType);
    static float GetSummonTabVerticalNormalizedPosition(SummonType summonType);
    // The summon tab scrolled to that kind's row.
    void SetSummonTabVerticalNormalizedPosition(SummonType summonType);
    void ActivateTab(ShopCategory category, float position);
    void OnClickTabButton(ShopCategory category);
    void ChangeToShopSoundMode();

    static ShopCategory GetShopCategory(PurchaseSectionType section);
    void UpdateProductInfo();
    void UpdateShopListIndices(ShopCategory category);
    void UpdateTabNotification(ShopCategory category);
    void UpdateMainNotification();
    void UpdateAdLevel();
    void UpdateHonorLevel();
    void UpdateSummonTabUnlockObjects();
    void OnClickSummonInfoButton(int32_t summonType);
    // The floating buttons of the summon rows: what was summoned, on its screen. A collectible row
    // opens the property screen by its footer button on that kind's tab; the rune row closes the
    // shop by its footer button, silently, and opens the rune screen.
    void OnClickSummonFloatingButton(PropertyType propertyType);
    void OnClickSummonFloatingRuneIcon();

    // Every row of a Daily, Weekly or Monthly product goes back to 0 purchases, each with its own
    // event; with isTrigger also the list events of the period.
    void ResetShopRemainingCount(PurchasePeriodType periodType, bool isTrigger);

    void InitSpecialAdButtonRoutineListCapacity(int32_t count);
    void StartRemainingTimeRoutine();
    void StopRemainingTimeRoutine();
    void StartAllSpecialAdButtonRoutines();
    void RestartSpecialAdButtonRoutine(int32_t idx);
    void StopAllSpecialAdButtonRoutines();
    bool isSpecialAdButtonRoutineRunning(int32_t idx) const;
    bool isRemainingTimeRoutineRunning() const { return _remainingTimeRoutine != 0; }

    // The rows, in layout order.
    std::vector<ShopListIndex*> AllRows() const;
    ShopListIndex* FindRow(const std::string& productId) const;

private:
    // Once, when the window is built: badge types, every row's product and registry, the ad slots.
    void SetUp();
    void Register(ShopListIndex& row);
    void OpenAfterSync(bool noAnim);
    // The summon tab scrolled to the asked row (the hero row unless one was asked); the rune screen
    // gives way to it.
    void FocusSummonRow();
    // The focused tab's list at once at that normalised position (1 the top).
    void ScrollTo(float position);
    std::string LastServerTime() const;
    Engine::Routine RemainingTimeRoutine();
    Engine::Routine SpecialAdButtonRoutine(int32_t idx);

    bool _isFirstOpen = false;
    bool _summonTabFocused = false;
    SummonType _summonTabFocusingSummonType = SummonType::Hero;
    std::vector<Engine::RoutineId> _specialAdButtonRoutines;
    Engine::RoutineId _remainingTimeRoutine = 0;
    std::vector<Engine::Handle<ShopListIndex>> _rows;
};

}  // namespace Kelvaran::Core
