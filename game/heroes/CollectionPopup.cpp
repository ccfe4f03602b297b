#include "game/heroes/CollectionPopup.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

size_t Index(CollectionType type) { return static_cast<size_t>(Wrenfold::Tools::ToInt(type)); }

// Entries per type: the table's count plus the unused entry 0; unknown before the table is read.
std::optional<size_t> TableLength(CollectionType type) {
    const int32_t count = CORE_CONFIG::COLLECTION_COUNT[Index(type)];
    if (count <= 0) return std::nullopt;
    return static_cast<size_t>(count) + 1;
}

}  // namespace

void CollectionPopup::OnCreate() {
    KelvaranPopup::OnCreate();
    BuildFrame({270.0f, 460.0f});
}

void CollectionPopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    CheckNotiLevelChangedCollectionType();
}

int32_t CollectionPopup::TypeCount() {
    const int32_t loaded = CORE_CONFIG::COLLECTION_TYPES;
    return loaded > 0 ? std::min(loaded, Wrenfold::Tools::EnumCount<CollectionType>()) : Wrenfold::Tools::EnumCount<CollectionType>();
}

std::vector<std::vector<int32_t>> CollectionPopup::GetNewCollectionLevelList() {
    std::vector<std::vector<int32_t>> list;
    for (int32_t t = 0; t < TypeCount(); ++t) {
        list.emplace_back(static_cast<size_t>(CORE_CONFIG::COLLECTION_COUNT[static_cast<size_t>(t)]) + 1, 0);
    }
    return list;
}

CollectionType CollectionPopup::GetPropertyTypeByCollectionType(PropertyType propertyType) {
    switch (propertyType) {
        case PropertyType::Weapon:
        case PropertyType::Armor:
            return CollectionType::Equipment;
        case PropertyType::Relic:
            return CollectionType::Relic;
        case PropertyType::Wing:
            return CollectionType::Wing;
        case PropertyType::Hero:
            return CollectionType::Hero;
        default:
            return CollectionType::Skill;
    }
}

std::string CollectionPopup::GetCollectionSpecKey(CollectionType type, int32_t idx) {
    return fmt::format("COL_{}_{:03}", Wrenfold::Tools::EnumName(type), idx);
}

// A saved or downloaded list longer than the table, or with levels past an entry's largest level,
// would register modifiers the book does not have.
void CollectionPopup::FitList(CollectionType type, std::vector<int32_t>& list) const {
    if (const auto length = TableLength(type)) {
        if (list.size() > *length) {
            KelvaranTools::LogWarning(fmt::format("Collection {}: {} levels for {} entries, the rest dropped",
                                                  Wrenfold::Tools::EnumName(type), list.size() - 1, *length - 1));
        }
        list.resize(*length, 0);
    }
    if (list.empty()) list.push_back(0);
    list[0] = 0;
    for (size_t idx = 1; idx < list.size(); ++idx) {
        const auto info = services_.getCollectionInfo ? services_.getCollectionInfo(type, static_cast<int32_t>(idx))
                                                      : std::nullopt;
        const int32_t clamped = std::clamp(list[idx], 0, info ? std::max(0, info->maxLevel) : std::max(0, list[idx]));
        if (clamped != list[idx]) {
            KelvaranTools::LogWarning(fmt::format("Collection {} entry {}: level {} held at {}",
                                                  Wrenfold::Tools::EnumName(type), idx, list[idx], clamped));
            list[idx] = clamped;
        }
    }
}

void CollectionPopup::ApplyAllOfType(CollectionType type) {
    const auto& list = collectionLevelList[Index(type)];
    for (size_t idx = 1; idx < list.size(); ++idx) ApplyCollectionSpec(type, static_cast<int32_t>(idx));
}

void CollectionPopup::SetCollectionLevel(std::vector<std::vector<int32_t>> lst, bool applySpec, bool isTrigger) {
    const auto types = static_cast<size_t>(TypeCount());
    if (lst.size() > types) lst.resize(types);
    while (lst.size() < types) lst.emplace_back();
    for (size_t t = 0; t < lst.size(); ++t) FitList(static_cast<CollectionType>(t), lst[t]);
    collectionLevelList = std::move(lst);
    if (applySpec) {
        for (size_t t = 0; t < collectionLevelList.size(); ++t) ApplyAllOfType(static_cast<CollectionType>(t));
    }
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCollectionLevels, "");
}

void CollectionPopup::SetCollectionLevel(CollectionType type, std::vector<int32_t> lst, bool applySpec, bool isTrigger) {
    if (!Wrenfold::Tools::IsDefined(type)) return;
    if (collectionLevelList.size() <= Index(type)) collectionLevelList.resize(Index(type) + 1, {0});
    FitList(type, lst);
    collectionLevelList[Index(type)] = std::move(lst);
    if (applySpec) ApplyAllOfType(type);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCollectionLevels, "");
}

void CollectionPopup::SetCollectionLevel(CollectionType type, int32_t idx, int32_t level, bool applySpec,
                                         bool isTrigger) {
    if (!Wrenfold::Tools::IsDefined(type) || Index(type) >= collectionLevelList.size() || idx < 1 ||
        static_cast<size_t>(idx) >= collectionLevelList[Index(type)].size()) {
        KelvaranTools::LogError(fmt::format("Collection entry {} of kind {} does not exist", idx, Wrenfold::Tools::ToInt(type)));
        return;
    }
    collectionLevelList[Index(type)][static_cast<size_t>(idx)] = level;
    if (applySpec) ApplyCollectionSpec(type, idx);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCollectionLevels, "");
}

int32_t CollectionPopup::GetCollectionLevel(CollectionType type, int32_t idx) const {
    if (Index(type) >= collectionLevelList.size() || idx < 0) return 0;
    const auto& list = collectionLevelList[Index(type)];
    return static_cast<size_t>(idx) < list.size() ? list[static_cast<size_t>(idx)] : 0;
}

SpecBuff CollectionPopup::GetCollectionSpec(const CollectionInfo& info, int32_t level) {
    SpecBuff spec = info.specBuffPerLevel;
    if (level <= 0) {
        spec.buffValue = BigDecimal::Zero();
        return spec;
    }
    float multiplier = 1.0f;
    for (const auto& [fromLevel, pairMultiplier] : info.specMultiplierList) {
        if (level >= fromLevel) multiplier = pairMultiplier;
    }
    const float factor = multiplier * static_cast<float>(level);
    spec.buffValue = info.specBuffPerLevel.buffValue * BigDecimal(static_cast<double>(factor));
    return spec;
}

void CollectionPopup::ApplyCollectionSpec(CollectionType type, int32_t idx) {
    const auto info = services_.getCollectionInfo ? services_.getCollectionInfo(type, idx) : std::nullopt;
    if (!info) {
        KelvaranTools::LogError(fmt::format("Collection entry {} of {} is not in the table", idx, Wrenfold::Tools::EnumName(type)));
        return;
    }
    KelvaranSpecManager::Instance().AddBuff(GetCollectionSpecKey(type, idx), {GetCollectionSpec(*info, GetCollectionLevel(type, idx))});
}

void CollectionPopup::UpdateTabNotification(CollectionType type) {
    if (!Wrenfold::Tools::IsDefined(type)) return;
    tabNotifications[Index(type)] = services_.isCollectionUpgradable && services_.isCollectionUpgradable(type);
    _inspectionMarks[Index(type)] = false;
}

void CollectionPopup::EnqueueNotiInspection(CollectionType type) {
    if (Wrenfold::Tools::IsDefined(type)) _inspectionMarks[Index(type)] = true;
}

void CollectionPopup::CheckNotiLevelChangedCollectionType() {
    for (size_t t = 0; t < _inspectionMarks.size(); ++t) {
        if (_inspectionMarks[t]) UpdateTabNotification(static_cast<CollectionType>(t));
    }
    _inspectionMarks.fill(false);
}

}  // namespace Kelvaran::Core
