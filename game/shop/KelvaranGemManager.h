#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The premium currency: gems held (32-bit) and the books of gems earned and used, whose difference
// must match the holding (the abuse score is 0 while it does).
class KelvaranGemManager : public Wrenfold::Tools::WFSingleton<KelvaranGemManager> {
public:
    int32_t gem = 0;
    int64_t usedGem = 0;
    int64_t totalEarnedGem = 0;
    int64_t gemAbusingScore = 0;

    // One record per earning or spending, for telemetry: the change source's name, the holding
    // before, the signed change and the holding after. Set by the telemetry owner.
    std::function<void(std::string_view source, int32_t before, int64_t changed, int32_t after)> onGemChanged;
    // Every text that shows the gem count (the shop's, the gem packs').
    std::vector<Engine::Handle<Engine::Text>> gemAmountTexts;

    void OnCreate() override;

    // Stores the gems and redraws the gem texts; with isTrigger raises MonetaryDataEvent ModifyGem.
    void SetGem(int32_t amount, bool isTrigger);
    // Nothing for amounts of 0 or less. A holding beyond the 32-bit range stops at its largest
    // value, with a log line; only what was added counts as earned, so the books still balance.
    void EarnGem(int32_t amount, std::string_view changeSource);
    // Nothing for amounts of 0 or less; does not test the balance (callers do).
    void UseGem(int32_t amount, std::string_view changeSource);
    // Earned minus held minus used.
    void ReCalculateGemAbusingScore();
    void UpdateGemTexts(int32_t gems);
    // A counter of the held gems in a box under parent: the gem's picture, the count beside it
    // (redrawn with the other gem texts).
    void AddGemCounter(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size, float fontSize);
    // After an in-app gem pack: the open shop redraws its tab when that tab sells for gems.
    void UpdateEarnGemProducts();

    // The books, restored from the save file at load (no event).
    void SetUsedGem(int64_t value) { usedGem = value; }
    void SetTotalEarnedGem(int64_t value) { totalEarnedGem = value; }
    void SetGemAbusingScore(int64_t value) { gemAbusingScore = value; }
};

}  // namespace Kelvaran::Core
