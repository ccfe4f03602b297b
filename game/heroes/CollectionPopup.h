#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/CollectionType.h"
#include "game/frame/PropertyType.h"
#include "game/heroes/CollectionInfo.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The collection book's levels, one list per CollectionType indexed from 1 (entry 0 stays 0), the
// stat modifiers of every entry's level, and the tab badges.
class CollectionPopup : public KelvaranPopup {
public:
    static constexpr int32_t kTabCount = 5;

    struct Services {
        // The entry of the collections table; nothing for an entry it does not have.
        std::function<std::optional<CollectionInfo>(CollectionType type, int32_t idx)> getCollectionInfo;
        std::function<bool(CollectionType type)> isCollectionUpgradable;
    };

    void SetServices(Services services) { services_ = std::move(services); }
    void OnCreate() override;
    // Closing checks the badges of the kinds whose levels changed meanwhile.
    using KelvaranPopup::ClosePopup;
    void ClosePopup(bool playSound) override;

    std::vector<std::vector<int32_t>> collectionLevelList;
    std::array<bool, kTabCount> tabNotifications{};
    CollectionType currentTab = CollectionType::Hero;

    // One list per collection type, of COLLECTION_COUNT[type] + 1 zeros.
    static std::vector<std::vector<int32_t>> GetNewCollectionLevelList();
    // Weapons and armour are Equipment, both skill kinds Skill.
    static CollectionType GetPropertyTypeByCollectionType(PropertyType propertyType);
    // "COL_" + type name + "_" + index in three digits.
    static std::string GetCollectionSpecKey(CollectionType type, int32_t idx);
    // The entry's modifier at a level: its value per level x (multiplier x level), the multiplier
    // of the last pair in list order whose level is reached (1 when none); 0 at level 0.
    static SpecBuff GetCollectionSpec(const CollectionInfo& info, int32_t level);

    // Every type's list, fitted to the table (missing lists and entries 0, entries past the table
    // dropped, levels held within 0..the entry's largest level).
    void SetCollectionLevel(std::vector<std::vector<int32_t>> lst, bool applySpec, bool isTrigger);
    void SetCollectionLevel(CollectionType type, std::vector<int32_t> lst, bool applySpec, bool isTrigger);
    void SetCollectionLevel(CollectionType type, int32_t idx, int32_t level, bool applySpec, bool isTrigger);
    int32_t GetCollectionLevel(CollectionType type, int32_t idx) const;
    // Registers the entry's modifier at its level in the stat hub under its key.
    void ApplyCollectionSpec(CollectionType type, int32_t idx);

    void UpdateTabNotification(CollectionType type);
    void EnqueueNotiInspection(CollectionType type);
    void CheckNotiLevelChangedCollectionType();
    void Reset() { currentTab = CollectionType::Hero; }

private:
    static int32_t TypeCount();
    void FitList(CollectionType type, std::vector<int32_t>& list) const;
    void ApplyAllOfType(CollectionType type);

    Services services_;
    std::array<bool, kTabCount> _inspectionMarks{};
};

}  // namespace Kelvaran::Core
