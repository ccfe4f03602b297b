#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/MonetaryType.h"
#include "game/common/PropertyType.h"
#include "game/common/SummonType.h"
#include "game/common/Reward.h"
#include "game/shop/SummonCountType.h"
#include "game/shop/SummonDraws.h"
#include "game/shop/SummonEntry.h"
#include "game/common/SummonProbType.h"
#include "game/tools/WFSingleton.h"
#include "game/ui/IStackableUI.h"

namespace Kelvaran::Core {

// Summons turn currencies into random collectibles: each kind (skills, equipment, relics, wings,
// heroes, runes) keeps a lifetime count of its draws, which gives its summon level and with it the
// odds of its draws. The manager owns those counts, the three free ad summons per kind and day,
// the summon tab's buttons, gauges and counters, and the result screen, on which every batch runs
// its sequence in real time: all draws first, then the paced reveal (waiting on the new-item
// presentation), then the count, the save, the telemetry and the offers of high summon levels.
class SummonManager : public Wrenfold::Tools::WFSingleton<SummonManager>, public IStackableUI {
public:
    static constexpr int32_t kResultCells = 105;
    static constexpr double kServerSyncDelaySeconds = 2.5;
    static constexpr int kStopRepeatSound = 3;
    static constexpr int kRevealSound = 14;
    static constexpr int kCloseSound = 18;

    std::vector<int32_t> summonCountList = GetNewSummonCountList();
    std::vector<int32_t> freeSummonRemainedList = GetNewFreeSummonRemainedList();

    // The summon tab: in a list, button i carries SummonCountType i + 1.
    std::vector<Engine::Handle<Engine::Button>> skillSummonButtons, equipSummonButtons, heroSummonButtons, runeSummonButtons;
    Engine::Handle<Engine::Button> relicSummonButton, wingSummonButton;
    std::vector<Engine::Handle<Engine::Text>> skillSummonButtonPriceTexts, equipSummonButtonPriceTexts,
        heroSummonButtonPriceTexts, runeSummonButtonPriceTexts;
    Engine::Handle<Engine::Text> relicSummonButtonPriceText, wingSummonButtonPriceText;
    // By SummonType; empty where a kind has none.
    std::vector<Engine::Handle<Engine::Button>> freeEquipButtons;
    std::vector<Engine::Handle<Engine::Text>> freeEquipTexts;
    std::vector<Engine::Handle<Engine::Image>> summonGaugeImages;
    std::vector<Engine::Handle<Engine::Text>> summonGaugeCountTexts, summonGradeTexts;
    Engine::Handle<Engine::Text> heroCrystalAmountText, relicFragmentAmountText, featherAmountText, runeSummonStoneAmountText;
    std::vector<Engine::Handle<Engine::Image>> monetaryStatusRewardIcons;

    // The result screen; power save does not start while it is shown.
    Engine::Handle<Engine::GameObject> popup;
    Engine::Handle<Engine::GameObject> closeButtonObj;
    std::vector<Engine::Handle<Engine::Button>> summonButtons;  // the three again buttons
    std::vector<Engine::Handle<Engine::Text>> summonButtonPrices;
    std::vector<Engine::Handle<Engine::Image>> summonButtonFeeIcons;
    std::vector<Engine::Handle<Engine::Text>> summonButtonCountTexts;  // how many draws each buys
    Engine::Handle<Engine::GameObject> startRepeatButtonObj;
    Engine::Handle<Engine::GameObject> summonPopupMonetaryObj;
    Engine::Handle<Engine::Image> summonPopupMonetaryFeeIcon;
    Engine::Handle<Engine::Text> summonPopupMonetaryAmountText;
    Engine::Handle<Engine::GameObject> repeatSummonButtonsWrapper;
    Engine::Handle<Engine::Text> repeatSummonButtonTitleText;
    Engine::Handle<Engine::GameObject> skipObj;
    std::vector<Engine::Handle<SummonEntry>> summonEntries;
    // The result cells scroll in it, kept at the newest while a batch is revealed.
    Engine::Handle<Engine::ScrollRect> scrollRect;

    // The running batch.
    SummonType summonType = SummonType::Skill;
    SummonCountType summonCountType = SummonCountType::Summon11;
    SummonProbType summonProbType = SummonProbType::Default;
    int32_t customSummonCnt = 0;
    bool isRepeatSummon = false;
    bool isSkip = false;
    MonetaryType summonMonetaryType = MonetaryType::Diamond;
    mpz_class prevSummonCurrency, changedSummonCurrency, nowSummonCurrency;
    mpz_class totalDarkCubeRewardAmount;
    bool isRatePopupCondition = false;
    int32_t gradePackagePopupIdx = 0;

    // The backend's server time (free summons), the save layer (the delayed upload), the routine
    // event's dark-cube gauge, prize list and bonus, and the rating prompt; set where the scene is
    // built. An empty bonus pays none, an empty prompt is skipped.
    struct Services {
        std::function<void(std::function<void(bool, const std::string&)> done)> getServerTimeStrAsync;
        std::function<std::string()> lastServerTime;  // ServerManager.myLastServerTime
        std::function<void()> syncData;
        std::function<void()> uploadToServer;
        std::function<void()> updateDarkCubeGauge;
        // RoutineEventManager.summonList: the event's prizes with their weights.
        std::function<std::vector<std::pair<Reward, float>>()> routineEventPrizes;
        // RoutineEventManager.GetBonusFactoredAmountAnywhere(base) while the player has joined the
        // event and the server time lies in it (IsJoinedCurrentEvent, IsEventInTime), else 0.
        std::function<mpz_class(const std::string& serverTime, int64_t base)> routineEventBonus;
        // RatePopup.CheckAndShowRatePopup(RateSource.SummonHero), after a batch that showed a hero.
        std::function<void()> checkAndShowRatePopup;

        template <class F>
        void VisitLinks(F&& f) const {
            f("getServerTimeStrAsync", getServerTimeStrAsync);
            f("lastServerTime", lastServerTime);
            f("syncData", syncData);
            f("uploadToServer", uploadToServer);
            f("updateDarkCubeGauge", updateDarkCubeGauge);
            f("routineEventPrizes", routineEventPrizes);
            f("routineEventBonus", routineEventBonus);
            f("checkAndShowRatePopup", checkAndShowRatePopup);
        }
    };
    Services services;

    void OnCreate() override;

    // Seven zeros; seven entries of FREE_SUMMON_CNT (3).
    static std::vector<int32_t> GetNewSummonCountList();
    static std::vector<int32_t> GetNewFreeSummonRemainedList();

    // Stores the list padded with 0 to seven entries; raises ModifySummonCount.
    void SetSummonCountList(std::vector<int32_t> list, bool isTrigger);
    // Starts from a fresh list and sets each given entry by index (entries beyond seven are
    // ignored); raises ModifyFreeSummonRemainedList.
    void SetFreeSummonRemainedList(const std::vector<int32_t>& list, bool isTrigger);
    // One kind's entry (with its event), then the shop's summon-tab badge.
    void SetFreeSummonRemainedList(SummonType summonType, int32_t count, bool isTrigger);
    // Spends one free summon of that kind (with its event) and refreshes its button; false when
    // none is left.
    bool UseFreeSummonRemained(SummonType summonType);
    // Adds to one kind's lifetime count; ModifySummonCount carries the kind's name.
    void IncreaseSummonCount(SummonType summonType, int32_t amount);

    int32_t GetSummonCount(SummonType summonType) const;
    // Any kind with a free summon left today.
    bool IsFreeSummonAvailable() const;
    // The summon level of the kind's count plus countTempAdd: the smallest i in 1 to M - 1 whose
    // threshold CNT_FOR_NEXT_SUMMON_LEVEL[kind][i] is above it, else M (MAX_SUMMON_LEVEL); 0 for a
    // kind without levels (M = 0).
    int32_t GetSummonLevel(SummonType summonType, int32_t countTempAdd = 0) const;

    static SummonType GetSummonType(PropertyType type);
    // The currency that pays a kind.
    static MonetaryType GetSummonCurrency(SummonType summonType);
    // The first entry 1..n of the kind that is not full; 0 when every entry is.
    static int32_t FindVeryFirstEarnablePropertyIndexBySummon(PropertyType type);
    // One draw of one collectible kind from the odds table at that level (farming chests).
    static int32_t GetOnePropertyByTable(PropertyType type, int32_t summonLevel);
    // One pull of the routine event's dark-cube summon.
    Reward GetOneRewardByDarkCubeSummon() const;

    // SUMMON_PRICE of the kind and count type (the custom count does not change it).
    static mpz_class GetSummonPrice(SummonType summonType, SummonCountType countType, int32_t customSummonCnt);
    // Takes the price in the kind's currency; false, after the currency's toast, when too little
    // is held.
    bool PayForSummon(SummonType summonType, SummonCountType countType, int32_t customSummonCnt);
    // Starts a batch on the result screen; any payment was made before.
    void DoSummon(SummonType summonType, SummonCountType countType, bool isFreeSummon, SummonProbType probType,
                  int32_t customSummonCnt);

    // The buttons of the summon tab and of the result screen.
    void OnClickSummonButton(SummonType summonType, SummonCountType countType);
    void OnClickAgainSummonButton(SummonCountType countType);
    // The count type of again button 0, 1 or 2 for a kind: 11, 35 and 105 draws for the kinds paid
    // in diamonds, 11, 35 and 35 for the others (whose third button shows the price of 35).
    static SummonCountType GetAgainCountType(SummonType kind, int32_t button);
    // The "General" key of a summon button's count of draws ("SUMMON_X11" ...).
    static std::string CountLabelKey(SummonCountType countType);
    void OnClickStartRepeatSummonButton();
    void OnClickStopRepeatSummonButton();
    void OnClickSkipObj();
    // The free summon of 11 paid by one watched rewarded ad.
    void OnClickFreeSummonButton(int32_t summonType);
    // The monthly pass's bonus chest: skills and equipment, no payment, not counted.
    void DoChestSummon(SummonCountType countType);

    void ShowSummonPopup();
    // The close button: the screen hides and shows what the batches left (rating prompt, grade
    // package, dark cubes, a new offer).
    void HideSummonPopup();
    void PushToUIStack() override;
    // The back key closes the screen only once its batch has ended.
    void OnPopUIStack() override;
    bool IsPopupOpen() const;
    bool isBatchRunning() const { return _sequence != 0; }

    // The summon tab's widgets.
    void UpdateSummonButtonStatus(SummonType summonType);
    void UpdateAllSummonButtonStatus();
    void UpdateFreeSummonButtonStatus(SummonType summonType);
    void UpdateAllFreeSummonButtonsStatus();
    void UpdateMonetaryAmountText(MonetaryType monetaryType);
    void UpdateAllMonetaryAmountTexts();
    void UpdateSummonCountGauge(SummonType summonType);
    // The result screen's widgets.
    void UpdateSummonPopupMonetaryAmountText();
    void SetSummonButtons();
    void EnableAllSummonButton(bool enabled);
    void EndAllSummonPropertyAnimations();

    // The delayed upload after the last batch.
    void ServerSync();

private:
    static bool IsCountedKind(SummonType summonType);
    // The batch sequence on the result screen.
    Engine::Routine SummonSequence(bool isFreeSummon);
    // Grants every draw of the batch at once (copies, runes, new heroes) and saves, so a game
    // closed during the reveal keeps what was paid for; answers the cells to show, by draw.
    struct Revealed {
        SummonDraw draw;
        bool shown = false;      // a cell shows it
        bool isNewItem = false;  // a collectible the player had never held
        bool isNewHero = false;
        int32_t copyHero = 0;    // the owned hero that took the copy of a hero draw without a new hero
    };
    std::vector<Revealed> GrantDraws(const std::vector<SummonDraw>& draws);
    void GiveRoutineEventBonus();
    void EnrolSummonLevelOffers(int32_t levelBefore, int32_t countBefore);
    void SetButtonUsable(const Engine::Handle<Engine::Button>& button, const Engine::Handle<Engine::Text>& price,
                         bool usable) const;

    Engine::RoutineId _sequence = 0;
    bool _isFreeBatch = false;
};

}  // namespace Kelvaran::Core
