#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmpxx.h>

#include "game/gear/EquippedRuneInfo.h"
#include "game/gear/StatHubLink.h"
#include "game/common/ChangeSourceType.h"
#include "game/common/Reward.h"
#include "game/common/SpecBuff.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The runes held: unequipped copies per kind (1 to 36, entry 0 unused) and six equip slots.
// Setters store, and raise ModifyRuneCounts / ModifyEquippedRunes when isTrigger is true.
class KelvaranRuneManager : public Wrenfold::Tools::WFSingleton<KelvaranRuneManager> {
public:
    static constexpr int32_t kRuneCountsLength = 37;

    std::vector<int32_t> runeCounts = GetNewRuneCounts();
    std::vector<EquippedRuneInfo> equippedRuneInfos = GetNewEquippedRunes();

    // The stat hub the slots register in, and the reward grant and rewards popup a removed rune
    // pays through. Set by the scene's gear wiring.
    struct Links {
        StatHubLink statHub;
        std::function<void(const std::vector<Reward>& rewards, ChangeSourceType source)> grantRewards;
        std::function<void(const std::vector<Reward>& rewards)> showRewards;

        template <class F>
        void VisitLinks(F&& f) const {
            statHub.VisitLinks(f);
            f("grantRewards", grantRewards);
            f("showRewards", showRewards);
        }
    };
    Links links;

    void OnCreate() override;

    // "RN_" and three digits.
    static std::string GetRuneID(int32_t runeIdx);
    // (runeIdx - 1) / 6 + 1 and (runeIdx - 1) mod 6 + 1.
    static int32_t GetRuneTier(int32_t runeIdx);
    static int32_t GetRuneTypeInt(int32_t runeIdx);
    // The tier of a rune identifier ("RN_013" is tier 3); nothing when the text is no rune id.
    static std::optional<int32_t> GetRuneTier(std::string_view runeId);
    // The kind number of a rune identifier "RN_" + 1 to 36; nothing otherwise.
    static std::optional<int32_t> ParseRuneID(std::string_view runeId);
    // The stat-hub key of a slot's modifiers: "EQUIPPED_RUNE_" and the slot in three digits.
    static std::string GetRuneSpecKey(int32_t pos);

    static std::vector<int32_t> GetNewRuneCounts();
    static std::vector<EquippedRuneInfo> GetNewEquippedRunes();

    // Stores the counts, made 37 long (padded with 0 or cut, with a log line when the length was
    // wrong) with entry 0 kept at 0.
    void SetRuneCounts(std::vector<int32_t> counts, bool isTrigger);
    // One kind's count; an index outside 1 to 36 is logged and ignored.
    void SetRuneCount(int32_t runeIdx, int32_t count, bool isTrigger);
    void EarnRuneCount(int32_t runeIdx, int32_t amount, bool isTrigger);
    // No check of the held count: callers test it first.
    void UseRuneCount(int32_t runeIdx, int32_t amount, bool isTrigger);
    int32_t GetRuneCount(int32_t runeIdx) const;

    // Some kind 1 to 30 has four or more copies.
    bool CanMergeAtLeastOne() const;
    // Four copies of runeIdx make one of runeIdx + 6, mergeCount times; refused (no change, no event)
    // above tier 5 or with too few copies.
    void MergeOneRune(int32_t tier, int32_t runeIdx, int32_t mergeCount, bool isTrigger);
    // Merges everything from tier 1 upwards (made copies merge again), then one ModifyRuneCounts.
    void MergeAllPossibleRunes();

    // The first slot holding that kind, else an empty record.
    EquippedRuneInfo GetEquippedRuneInfo(int32_t runeIdx) const;
    int32_t GetEquippedRunePos(int32_t runeIdx) const;
    bool IsEquippedRune(int32_t runeIdx) const;

    // Slot operations; a slot outside 0 to 5 is logged and ignored.
    void EquipRune(int32_t pos, EquippedRuneInfo info, bool isTrigger);
    void RemoveRune(int32_t pos, bool isTrigger);
    void ChangeRuneOption(int32_t pos, int32_t optionPos, ItemOption option, bool isTrigger);
    // Level + 1 of a filled slot, with applySpec also ApplyRuneSpec; no event, no bound (the screen
    // stops at the maximum).
    void UpgradeEquippedRune(int32_t pos, bool applySpec);

    // Stores the slots, made six long (padded with empty slots or cut, with a log line).
    void SetEquippedRunes(std::vector<EquippedRuneInfo> infos, bool isTrigger);
    // The six slot texts joined by "/".
    std::string GetConvertedAllEquippedRuneString() const;
    // Reads the slot text: parts beyond the sixth are ignored with a log line; when a part does not
    // parse, the slots keep their old value, the fault is logged and the answer is false (no event).
    bool SetAllEquippedRuneInfoByString(std::string_view text, bool isTrigger);

    // The counts joined by "/", entry 0 first (backend column "RuneCounts").
    std::string GetRuneCountsString() const;
    // Reads that text; nothing when a part is not an integer.
    static std::optional<std::vector<int32_t>> ParseRuneCountsString(std::string_view text);

    // What removing a rune returns: the rune itself, then the powder spent on its levels when there
    // is any.
    static std::vector<Reward> GetRuneDecompositionRewardList(int32_t runeIdx, int32_t level);
    // Grants that list (change source DisassembleRune, with an upload) and shows it in the rewards
    // popup; answers what was granted. The caller empties the slot.
    std::vector<Reward> GetRuneDecompositionRewards(int32_t runeIdx, int32_t level);

    // The rune's own modifier at a level: PlayerOnlyBuff of its type's stat, Multiply, value
    // (c1 L T + c2 T + c3) x 1.1^(L / 20), x 1.2 at level 100.
    static SpecBuff GetRuneBaseSpecByLevel(int32_t runeIdx, int32_t level);
    // One option's modifier; an empty modifier (no value) for None.
    static SpecBuff GetRuneOptionSpecBuff(ItemOptionType optionType, int32_t optionTier);
    // A slot's modifiers: none when empty; else the base at the slot's level, then one per option
    // whose type is not None and whose tier is not 0.
    std::vector<SpecBuff> GetEquippedRuneSpecBuffs(int32_t pos) const;
    // Registers a slot's modifiers in the stat hub under GetRuneSpecKey(pos), or removes the key
    // when the slot is empty; ApplyAllRuneSpec does every slot.
    void ApplyRuneSpec(int32_t pos);
    void ApplyAllRuneSpec();
    // Whether rune slot pos (0 to 5) is open at that best stage (RUNE_SLOT_UNLOCK_STAGE).
    static bool IsRuneSlotUnlocked(int32_t pos, int32_t bestStage);

    // Rune powder from this level to the next: 1000 + 100 L up to level 10, else 2000 x 1.02^L cut.
    static mpz_class GetUpgradePrice(int32_t level);
    // Powder spent from level 1 to this level.
    static mpz_class GetUpgradePriceUntilLevel(int32_t level);

private:
    bool IsSlot(int32_t pos, std::string_view operation) const;
};

}  // namespace Kelvaran::Core
