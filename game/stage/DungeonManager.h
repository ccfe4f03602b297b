#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/common/BattleType.h"
#include "game/common/DungeonType.h"
#include "game/common/RewardType.h"
#include "game/common/ChangeSourceType.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class GameObject;
}

namespace Kelvaran::Core {

// The player's dungeon progress and daily entries, one entry per DungeonType in each list: levels
// cleared (also the highest level that may be entered), entry keys and ad entries.
class DungeonManager : public Wrenfold::Tools::WFSingleton<DungeonManager> {
public:
    static constexpr int32_t kDungeonCount = 7;
    static constexpr std::array<RewardType, kDungeonCount> DUNGEON_REWARD_TYPES = {
        RewardType::Gold,          RewardType::Diamond, RewardType::HeroCrystal, RewardType::RelicFragment,
        RewardType::Feather,       RewardType::RunePowder, RewardType::DarkStone};

    // One key change as the telemetry sends it.
    struct DungeonKeyChange {
        std::string_view dungeonName;
        std::string_view sourceName;
        int32_t before = 0;
        int32_t change = 0;
        int32_t after = 0;
        bool isAd = false;
    };

    // The neighbours the rules call; DungeonWiring connects each.
    struct Services {
        std::function<void(const DungeonKeyChange&)> sendDungeonKeyChangedLog;
        std::function<void(std::string_view key)> showErrorToast;
        std::function<void(std::string_view key)> showInfoToast;
        std::function<int32_t()> getGuideQuestProgress;
        std::function<bool()> isAdRemoved;
        // Enrols one conditional offer with that source number and step and opens it.
        std::function<void(int32_t sourceType, int32_t step)> enrollConditionalProduct;
        // The offer opens again at the next battle start.
        std::function<void(bool value)> setHasEnrolledNewConditionalProduct;

        template <class F>
        void VisitLinks(F&& f) const {
            f("sendDungeonKeyChangedLog", sendDungeonKeyChangedLog);
            f("showErrorToast", showErrorToast);
            f("showInfoToast", showInfoToast);
            f("getGuideQuestProgress", getGuideQuestProgress);
            f("isAdRemoved", isAdRemoved);
            f("enrollConditionalProduct", enrollConditionalProduct);
            f("setHasEnrolledNewConditionalProduct", setHasEnrolledNewConditionalProduct);
        }
    };

    // The HUD's auto-dungeon group (shown only in dungeon battles) and the button's two looks.
    struct Hud {
        Engine::Handle<Engine::GameObject> autoDungeonObjsWrapper;
        Engine::Handle<Engine::GameObject> autoDungeonOnStatusObj;
        Engine::Handle<Engine::GameObject> autoDungeonOffStatusObj;

        template <class F>
        void VisitLinks(F&& f) const {
            f("autoDungeonObjsWrapper", autoDungeonObjsWrapper);
            f("autoDungeonOnStatusObj", autoDungeonOnStatusObj);
            f("autoDungeonOffStatusObj", autoDungeonOffStatusObj);
        }
    };

    void OnCreate() override;
    void SetServices(Services services) { services_ = std::move(services); }
    const Services& services() const { return services_; }

    Hud hud;
    bool isAutoDungeon = false;
    bool isAutoDungeonButtonsShown = false;
    std::vector<int32_t> dungeonLevels = std::vector<int32_t>(kDungeonCount, 0);
    std::vector<int32_t> dungeonRemainingCounts = std::vector<int32_t>(kDungeonCount, 0);
    std::vector<int32_t> dungeonAdRemainingCounts = std::vector<int32_t>(kDungeonCount, 0);

    static DungeonType GetDungeonType(BattleType battleType);
    static BattleType GetBattleType(DungeonType dungeonType);
    // The last kind whose unlock stage is at most bestStage; -1 below the first.
    static int32_t GetDungeonAvailableLastTypeIndex(int32_t bestStage);
    // The last kind the guide-quest chain has reached (0 to 6).
    int32_t GetDungeonOpened() const;

    // The HUD buttons: the switch with its toast and sound.
    void OnClickEnableAutoButton();
    void OnClickDisableAutoButton();
    // Sets the switch and the button's look.
    void EnableAutoDungeon(bool value);
    // Shows the auto buttons in a dungeon battle with a key left, or an ad entry left and ads removed.
    void CheckAndShowAutoDungeonButtons(BattleType currentBattleType);
    // Shows or hides the HUD group (hidden at every battle start).
    void ShowAutoDungeonButtons(bool value);

    bool CheckDungeonCount(DungeonType dungeonType);
    bool CheckDungeonAdCount(DungeonType dungeonType);
    bool CheckAndUseDungeonCount(DungeonType dungeonType, ChangeSourceType changeSourceType);
    bool CheckAndUseDungeonAdCount(DungeonType dungeonType, ChangeSourceType changeSourceType);

    // The daily refill: keys below 3 become 3, ad entries below 2 become 2; one event when any changed.
    void ResetAllDungeonKeys(bool isTrigger);
    void ResetAllDungeonAdRemainingCounts(bool isTrigger);
    bool ResetDungeonKeys(DungeonType dungeonType, bool isTrigger);
    bool ResetDungeonAdRemainingCounts(DungeonType dungeonType, bool isTrigger);

    int32_t GetCurrentDungeonMaxCount(DungeonType dungeonType) const;
    // One clear of level difficulty, in the kind's reward currency.
    mpz_class GetCurrentDungeonReward(DungeonType dungeonType, int32_t difficulty) const;
    int32_t GetTotalDungeonLevels() const;

    void SetDungeonLevels(std::vector<int32_t> list, bool isTrigger);
    void SetDungeonLevel(DungeonType dungeonType, int32_t level, bool isTrigger);
    void SetDungeonRemainingCounts(std::vector<int32_t> list, bool isTrigger);
    void SetDungeonAdRemainingCounts(std::vector<int32_t> list, bool isTrigger);

    // Adds keys; with isTrigger the event carries the dungeon number so its row refreshes.
    void EarnDungeonKey(DungeonType dungeonType, int32_t amount, ChangeSourceType changeSourceType, bool isTrigger);
    // Spends keys or ad entries; never below 0.
    void UseDungeonKey(DungeonType dungeonType, int32_t amount, ChangeSourceType changeSourceType, bool isTrigger);
    void UseDungeonAdRemainingCount(DungeonType dungeonType, int32_t amount, ChangeSourceType changeSourceType,
                                    bool isTrigger);

    // Levels above 9 enrol a conditional offer of step level / 10; true when one was enrolled.
    bool ShowConditionalProduct(DungeonType dungeonType, int32_t difficulty);

private:
    void SendKeyChange(DungeonType dungeonType, ChangeSourceType source, int32_t before, int32_t after, bool isAd);

    Services services_;
};

}  // namespace Kelvaran::Core
