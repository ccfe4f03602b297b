#include "game/shop/SummonManager.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/shop/SummonProbType.h"
#include "game/tools/COLOR_PRESET.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/NumberFormat.h"

namespace Kelvaran::Core {

namespace {
constexpr auto kKinds = static_cast<size_t>(CORE_CONFIG::ACTUAL_SUMMON_TYPES);
}

void SummonManager::OnCreate() { WFSingleton<SummonManager>::OnCreate(); }

std::vector<int32_t> SummonManager::GetNewSummonCountList() { return std::vector<int32_t>(kKinds, 0); }

std::vector<int32_t> SummonManager::GetNewFreeSummonRemainedList() {
    return std::vector<int32_t>(kKinds, CORE_CONFIG::FREE_SUMMON_CNT);
}

bool SummonManager::IsCountedKind(SummonType summonType) {
    const auto raw = static_cast<int32_t>(summonType);
    return raw >= 0 && raw < CORE_CONFIG::ACTUAL_SUMMON_TYPES;
}

void SummonManager::SetSummonCountList(std::vector<int32_t> list, bool isTrigger) {
    if (list.size() < kKinds) list.resize(kKinds, 0);
    summonCountList = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifySummonCount);
}

void SummonManager::SetFreeSummonRemainedList(const std::vector<int32_t>& list, bool isTrigger) {
    std::vector<int32_t> fresh = GetNewFreeSummonRemainedList();
    for (size_t i = 0; i < list.size() && i < fresh.size(); ++i) fresh[i] = list[i];
    freeSummonRemainedList = std::move(fresh);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyFreeSummonRemainedList);
}

void SummonManager::IncreaseSummonCount(SummonType summonType, int32_t amount) {
    if (!IsCountedKind(summonType)) return;
    summonCountList[static_cast<size_t>(summonType)] += amount;
    DataEvent::Trigger(DataEventType::ModifySummonCount);
}

bool SummonManager::UseFreeSummon(SummonType summonType) {
    if (!IsCountedKind(summonType)) return false;
    int32_t& left = freeSummonRemainedList[static_cast<size_t>(summonType)];
    if (left <= 0) return false;
    --left;
    DataEvent::Trigger(DataEventType::ModifyFreeSummonRemainedList);
    return true;
}

void SummonManager::ResetFreeSummonRemainedList() { SetFreeSummonRemainedList({}, true); }

bool SummonManager::IsFreeSummonAvailable() const {
    return std::any_of(freeSummonRemainedList.begin(), freeSummonRemainedList.end(), [](int32_t left) { return left > 0; });
}

int32_t SummonManager::GetSummonCount(SummonType summonType) const {
    return IsCountedKind(summonType) ? summonCountList[static_cast<size_t>(summonType)] : 0;
}

int32_t SummonManager::GetSummonLevel(SummonType summonType, int32_t countTempAdd) const {
    if (!IsCountedKind(summonType)) return 0;
    const auto kind = static_cast<size_t>(summonType);
    const int32_t maxLevel = CORE_CONFIG::MAX_SUMMON_LEVEL[kind];
    const auto& thresholds = CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[kind];
    const int64_t count = int64_t{GetSummonCount(summonType)} + countTempAdd;
    for (int32_t i = 1; i < maxLevel; ++i) {
        if (count < thresholds[static_cast<size_t>(i)]) return i;
    }
    return maxLevel;
}

SummonType SummonManager::GetSummonType(PropertyType type) {
    switch (type) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill:
            return SummonType::Skill;
        case PropertyType::Weapon:
        case PropertyType::Armor:
            return SummonType::Equipment;
        case PropertyType::Relic:
            return SummonType::Relic;
        case PropertyType::Wing:
            return SummonType::Wing;
        default:
            return SummonType::Hero;
    }
}

bool SummonManager::IsPopupOpen() const {
    const Engine::GameObject* object = popup.Get();
    return object != nullptr && object->activeInHierarchy();
}

namespace {
int32_t EntryCount(PropertyType type) {
    const auto kind = static_cast<size_t>(SummonManager::GetSummonType(type));
    return kind < CORE_CONFIG::SUMMON_ENTRY_COUNTS.size() ? CORE_CONFIG::SUMMON_ENTRY_COUNTS[kind] : 0;
}
SummonProbType FamilyOf(PropertyType type) {
    switch (type) {
        case PropertyType::BasicSkill:
        case PropertyType::ActiveSkill:
        case PropertyType::Weapon:
        case PropertyType::Armor: return SummonProbType::Default;
        case PropertyType::Relic: return SummonProbType::Relic;
        case PropertyType::Wing: return SummonProbType::Wing;
        default: return SummonProbType::Hero;
    }
}
}  // namespace

int32_t SummonManager::FindVeryFirstEarnablePropertyIndexBySummon(PropertyType type) {
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    for (int32_t idx = 1; idx <= EntryCount(type); ++idx)
        if (!holdings.IsFullOfCountProperty(type, idx)) return idx;
    return 0;
}

int32_t SummonManager::GetOnePropertyByTable(PropertyType type, int32_t summonLevel) {
    const KelvaranAssetManager& assets = KelvaranAssetManager::Instance();
    const float r = Engine::Random::Value();
    float sum = 0.0f;
    for (int32_t entry = 1; entry <= EntryCount(type); ++entry) {
        sum += assets.GetSummonProb(FamilyOf(type), summonLevel, entry);
        if (r > sum) continue;
        if (KelvaranPropertyManager::Instance().IsFullOfCountProperty(type, entry))
            return FindVeryFirstEarnablePropertyIndexBySummon(type);
        return entry;
    }
    return 0;
}

void SummonManager::UpdateSummonCountGauge(SummonType summonType) {
    if (summonType == SummonType::DarkCube) {
        if (updateDarkCubeGauge) updateDarkCubeGauge();
        return;
    }
    const auto kind = static_cast<size_t>(summonType);
    if (kind >= summonGauges.size()) return;
    const auto& thresholds = CORE_CONFIG::CNT_FOR_NEXT_SUMMON_LEVEL[kind];
    const int32_t maxLevel = CORE_CONFIG::MAX_SUMMON_LEVEL[kind];
    const int32_t level = std::max(1, GetSummonLevel(summonType));
    const int64_t count = GetSummonCount(summonType);
    const int64_t base = thresholds[static_cast<size_t>(std::min(level, maxLevel) - 1)];
    SummonGauge& gauge = summonGauges[kind];
    gauge.levelText = KelvaranTools::GetLocalizedString("General", "LEVEL_N", level);
    if (level < maxLevel) {
        const int64_t next = thresholds[static_cast<size_t>(level)];
        gauge.countText = NumberFormat::Grouped(count - base) + "/" + NumberFormat::Grouped(next - base);
        gauge.fill = next > base ? static_cast<float>(count - base) / static_cast<float>(next - base) : 1.0f;
    } else {
        gauge.countText = NumberFormat::Grouped(count) + "(MAX)";
        gauge.fill = 1.0f;
    }
}

void SummonManager::UpdateFreeSummonButtonStatus(SummonType summonType) {
    const auto kind = static_cast<size_t>(summonType);
    if (kind >= freeSummonButtons.size() || kind >= freeSummonRemainedList.size()) return;
    const int32_t left = freeSummonRemainedList[kind];
    FreeSummonButton& button = freeSummonButtons[kind];
    button.usable = left > 0;
    button.text = "(" + std::to_string(left) + "/" + std::to_string(CORE_CONFIG::FREE_SUMMON_CNT) + ")";
    button.textColor = left > 0 ? COLOR_PRESET::KELVARAN_WHITE : COLOR_PRESET::KELVARAN_PASTEL_RED;
}

void SummonManager::UpdateAllFreeSummonButtonsStatus() {
    for (size_t kind = 0; kind < freeSummonButtons.size(); ++kind) UpdateFreeSummonButtonStatus(static_cast<SummonType>(kind));
}

}  // namespace Kelvaran::Core
