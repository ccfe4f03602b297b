#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/SaveItem.h"
#include "game/common/MonetaryType.h"
#include "game/common/PropertyType.h"
#include "game/tools/DataEventType.h"

namespace Kelvaran::Core {

// Every key of the save file, in the order the load reads them, and which keys each data event
// writes. Built once; the defaults that depend on the loaded tables are computed when asked.
class SaveKeyTable {
public:
    static const SaveKeyTable& Get();

    // Collectibles per kind (index 0 of every kind is never stored) and their id prefixes.
    static constexpr std::array<int32_t, 7> kCollectibleCounts = {24, 24, 32, 26, 26, 24, 80};
    static constexpr std::array<std::string_view, 7> kCollectiblePrefixes = {"SB_", "SA_", "EW_", "EA_",
                                                                             "RL_", "WG_", "HR_"};
    static constexpr int32_t kGrowthCount = 11;
    static constexpr int32_t kPresetCount = 12;
    static constexpr std::array<std::string_view, 10> kPurchaseSectionNames = {
        "Product",       "SpecialAd",      "SpecialDiamond", "SpecialHonorMedal", "PeriodicMonthly",
        "PeriodicDaily", "PeriodicWeekly", "Monetary",       "Package",           "Gem"};
    static constexpr std::string_view kBestStageStampDefault = "24|0|InvalidTime";

    // "SB_001": the collectible id of a kind and index.
    static std::string CollectibleId(PropertyType type, int32_t idx);
    static std::string AmountField(PropertyType type, int32_t idx);
    static std::string LevelField(PropertyType type, int32_t idx);
    static std::string GrowthField(int32_t index);
    static std::string PresetField(int32_t index);
    static std::string MonetaryField(MonetaryType type);

    const std::vector<SaveItem>& Items() const { return _items; }
    const SaveItem* Find(std::string_view field) const;
    std::optional<size_t> IndexOf(std::string_view field) const;

    // The keys a data event writes, in the order they are written. ModifyGrowthLevel and ModifyPreset
    // name their key by the event's extra text; nothing for an extra text that names none.
    std::vector<size_t> ItemsOf(DataEventType type, std::string_view extraInfo) const;
    // The table a data event marks; none for OfflineCannotReceivedMin and AutoGrowthStatusChanged.
    std::optional<TableType> MarksOf(DataEventType type) const;
    std::vector<size_t> ItemsOfMonetary(MonetaryType type) const;
    std::vector<size_t> ItemsOfGem() const;
    std::optional<size_t> AmountItem(PropertyType type, int32_t idx) const;
    std::optional<size_t> LevelItem(PropertyType type, int32_t idx) const;

private:
    SaveKeyTable();
    size_t Add(SaveItem item);
    void On(DataEventType type, std::initializer_list<std::string_view> fields);

    std::vector<SaveItem> _items;
    std::unordered_map<std::string, size_t> _byField;
    std::array<std::vector<size_t>, 99> _byEvent;
    std::array<std::optional<TableType>, 99> _eventMarks;
};

}  // namespace Kelvaran::Core
