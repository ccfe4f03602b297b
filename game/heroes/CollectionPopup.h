#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/CollectionType.h"
#include "game/common/PropertyType.h"
#include "game/common/SynergyAttribute.h"
#include "game/heroes/CollectionIndex.h"
#include "game/data/CollectionInfo.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The collection book: five tabs of entries whose levels rise, one at a time or as far as they
// can, when their requirement is met (every listed collectible at a level, or a hero figure such as
// the total level of one element's heroes), each level raising the entry's stat modifier in the
// stat hub. It keeps the levels (saved by the save layer), the rows of the focused tab and the
// badges of the tabs that can be upgraded.
class CollectionPopup : public KelvaranPopup {
public:
    static constexpr int32_t kTabCount = 5;
    static constexpr int32_t kUpgradeSound = 21;

    // A hero requirement "Hero_<kind>_<attribute or pool>".
    struct HeroRequirement {
        std::string kind;  // "Level", "Count" or "SummonPool"
        SynergyAttribute attribute = SynergyAttribute::All;
        int32_t pool = 0;
    };

    void OnCreate() override;
    using KelvaranPopup::ClosePopup;
    using KelvaranPopup::OpenPopup;
    void OpenPopup() override;
    // Closing checks the badges of the kinds whose levels changed meanwhile.
    void ClosePopup(bool playSound) override;
    // The book's badge, built on the button that opens the book; without one the book has no badge.
    void BuildMainNotification(Engine::Transform& entryButton);

    std::vector<std::vector<int32_t>> collectionLevelList;
    CollectionType currentFocusedTabType = CollectionType::Hero;
    Engine::Handle<Engine::Text> titleText, relicTabLockedText, wingTabLockedText;
    Engine::Handle<KelvaranNotification> mainNotification;
    std::array<Engine::Handle<KelvaranNotification>, kTabCount> tabNotifications;
    std::array<Engine::Handle<Engine::Button>, kTabCount> tabUpgradeAllButtons, tabButtons;
    std::array<Engine::Handle<Engine::GameObject>, kTabCount> tabFocusedObjs;
    // What belongs to one tab's page (its upgrade-all button, all built in one place): only the
    // focused tab's page is shown.
    std::array<Engine::Handle<Engine::GameObject>, kTabCount> tabPages;
    Engine::Handle<Engine::GameObject> relicTabLockedObj, wingTabLockedObj, collectionIndicesWrapperObj;
    // Says so while the guide's progress lists no entry of the tab yet, instead of a blank page.
    Engine::Handle<Engine::GameObject> noEntryObj;
    Engine::Handle<Engine::ScrollRect> scrollRect;
    std::vector<Engine::Handle<CollectionIndex>> _collectionIndices;
    int32_t _currentActivatedIndexCount = 0;

    // One list per collection type, of COLLECTION_COUNT[type] + 1 zeros.
    static std::vector<std::vector<int32_t>> GetNewCollectionLevelList();
    // Weapons and armour are Equipment, both skill kinds Skill.
    static CollectionType GetPropertyTypeByCollectionType(PropertyType propertyType);
    // "COL_" + type name + "_" + index in three digits.
    static std::string GetCollectionSpecKey(CollectionType type, int32_t idx);
    // The entry's modifier at a level: its value per level x (multiplier x level), the multiplier
    // of the last pair in list order whose level is reached (1 when none); 0 at level 0.
    static SpecBuff GetCollectionSpec(const CollectionInfo& info, int32_t level);
    SpecBuff GetCollectionSpec(CollectionType type, int32_t idx, int32_t level) const;
    // What a level needs: start + term x level.
    static int64_t GetRequirementNeed(const CollectionInfo& info, int32_t level);
    // The entry's requirement figure now: the lowest level of its collectibles (the largest int when
    // it lists none), or the hero total it names.
    static int64_t GetRequirementValue(CollectionType type, const CollectionInfo& info);
    static bool IsRequirementMet(CollectionType type, const CollectionInfo& info, int32_t level);
    // The level an entry reaches at once from `level` with requirement figure `value`: one level for
    // each term the figure passes the next need by, at most the entry's largest level.
    static int32_t GetLevelAfterUpgradeToMax(const CollectionInfo& info, int32_t level, int64_t value);
    static HeroRequirement ParseHeroRequirement(const std::string& text);

    // Every type's list, fitted to the table (missing lists and entries 0, entries past the table
    // dropped, levels held within 0..the entry's largest level).
    void SetCollectionLevel(std::vector<std::vector<int32_t>> lst, bool applySpec, bool isTrigger);
    void SetCollectionLevel(CollectionType type, std::vector<int32_t> lst, bool applySpec, bool isTrigger);
    void SetCollectionLevel(CollectionType type, int32_t idx, int32_t level, bool applySpec, bool isTrigger);
    int32_t GetCollectionLevel(CollectionType type, int32_t idx) const;
    // Registers the entry's modifier at its level in the stat hub under its key.
    void ApplyCollectionSpec(CollectionType type, int32_t idx);
    // One level when the requirement is met; false at the top or when it is not.
    bool UpgradeOneCollection(CollectionType type, int32_t idx, bool applySpec);
    // As many levels as the requirement pays for at once.
    void UpgradeOneCollectionToMax(CollectionType type, int32_t idx, bool saveSync);
    void OnClickUpgradeAllButton(int32_t type);
    // Battle power and maximum health gaps since the values given; the leader keeps its health share.
    void ShowGains(const BigDecimal& beforeBP, const BigDecimal& beforeHP);

    void OnClickRelicLockedButton();
    void OnClickWingLockedButton();
    void Reset() { SetFocusedTabType(CollectionType::Hero); }
    void SetFocusedTabType(CollectionType type) { currentFocusedTabType = type; }
    void OnClickTabButton(int32_t tab);
    void ActivateTab(CollectionType type);
    // Activates the first tab in tab order, other than the focused one, whose badge is shown; false when none.
    bool MoveToNotifiedTab();
    void UpdateScrollPosition(bool noMoveIfNothing);
    void UpdateScrollPositionInner(bool noMoveIfNothing);
    void MoveScrollTo(int32_t totalStep, int32_t currentEntryIdx);

    void UpdateTabNotification(CollectionType type);
    void UpdateTabNotification(int32_t type) { UpdateTabNotification(static_cast<CollectionType>(type)); }
    void SimpleNotiCheck();
    void UpdateMainNotification();
    bool IsCollectionUpgradable(CollectionType type) const;
    bool IsTabNotified(CollectionType type) const;
    void EnqueueNotiInspection(CollectionType type);
    void ResetNotiInspection() { _needNotiInspectType.fill(false); }
    void CheckNotiLevelChangedCollectionType();

private:
    static int32_t TypeCount();
    static const CollectionInfo* Info(CollectionType type, int32_t idx);
    void FitList(CollectionType type, std::vector<int32_t>& list) const;
    void ApplyAllOfType(CollectionType type);
    bool IsTabLocked(CollectionType type) const;
    void StopScrollRoutine();
    void StartScrollRoutine(float targetPos);

    std::array<bool, kTabCount> _needNotiInspectType{};
    Engine::RoutineId _scrollRoutine = 0;
};

}  // namespace Kelvaran::Core
