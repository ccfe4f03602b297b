#include "game/heroes/KelvaranSynergyManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/tools/EnumNames.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kLastElement = 10;
constexpr double kScrollRefreshDelay = 0.001;

}  // namespace

void KelvaranSynergyManager::OnCreate() {
    WFSingleton<KelvaranSynergyManager>::OnCreate();
    CORE_CONFIG::ATTRIBUTE_CNT = kAttributeCount;
}

std::string KelvaranSynergyManager::GetSynergyStepKey(SynergyAttribute attribute) {
    return fmt::format("SYN_{:02}", Wrenfold::Tools::ToInt(attribute));
}

std::string KelvaranSynergyManager::GetMaxSynergyBuffKey(bool isElem) {
    return isElem ? "MAX_SYNERGY_BUFF_ELEM" : "MAX_SYNERGY_BUFF_CLASS";
}

int32_t* KelvaranSynergyManager::Entry(SynergyAttribute attribute) {
    if (!Wrenfold::Tools::IsDefined(attribute)) return nullptr;
    return &_synergyCntList[static_cast<size_t>(Wrenfold::Tools::ToInt(attribute))];
}

void KelvaranSynergyManager::AddSynergy(SynergyAttribute attribute, int32_t value) {
    if (int32_t* entry = Entry(attribute)) *entry += value;
}

void KelvaranSynergyManager::RemoveSynergy(SynergyAttribute attribute) {
    if (int32_t* entry = Entry(attribute)) *entry -= 1;
}

void KelvaranSynergyManager::ResetSynergyCnt() { std::fill(_synergyCntList.begin(), _synergyCntList.end(), 0); }

void KelvaranSynergyManager::ResetMaxSynergyAttributes() {
    maxSynergyElem = SynergyAttribute::All;
    maxSynergyClass = SynergyAttribute::All;
}

int32_t KelvaranSynergyManager::GetAttributeCount(SynergyAttribute attribute) const {
    if (!Wrenfold::Tools::IsDefined(attribute)) return 0;
    const int32_t fromHub = services_.getSynergyAttributeCountStat ? services_.getSynergyAttributeCountStat(attribute) : 0;
    return fromHub + _synergyCntList[static_cast<size_t>(Wrenfold::Tools::ToInt(attribute))];
}

std::vector<std::pair<int32_t, int32_t>> KelvaranSynergyManager::GetSortedSynergyList() const {
    std::vector<std::pair<int32_t, int32_t>> list;
    for (int32_t a = 1; a < kAttributeCount; ++a) {
        const int32_t count = GetAttributeCount(static_cast<SynergyAttribute>(a));
        if (count > 0) list.emplace_back(count, -a);
    }
    std::sort(list.begin(), list.end());
    return list;
}

int32_t KelvaranSynergyManager::GetReachedStep(const std::vector<int32_t>& thresholds, int32_t count) {
    auto i = static_cast<int32_t>(thresholds.size()) - 1;
    while (i >= 0 && count < thresholds[static_cast<size_t>(i)]) --i;
    return i;
}

void KelvaranSynergyManager::ReApplySynergy() {
    for (int32_t a = 1; a < kAttributeCount; ++a) {
        const auto attribute = static_cast<SynergyAttribute>(a);
        const std::vector<int32_t> thresholds =
            services_.getSynergyStepThresholds ? services_.getSynergyStepThresholds(attribute) : std::vector<int32_t>{};
        const int32_t step = GetReachedStep(thresholds, GetAttributeCount(attribute));
        const std::string key = GetSynergyStepKey(attribute);
        if (step < 0) {
            if (services_.removeBuff) services_.removeBuff(key);
        } else if (services_.addStepBuff) {
            services_.addStepBuff(key, attribute, step);
        }
    }
    HeroManager::Instance().ReApplyLeaderMaxSynergy();
    if (services_.onSynergyReApplied) services_.onSynergyReApplied();
}

bool KelvaranSynergyManager::HoldsMax(SynergyAttribute attribute) const {
    if (attribute == SynergyAttribute::All || !Wrenfold::Tools::IsDefined(attribute)) return false;
    if (!services_.getSynergyStepThresholds) return false;
    const std::vector<int32_t> thresholds = services_.getSynergyStepThresholds(attribute);
    return !thresholds.empty() && GetAttributeCount(attribute) == thresholds.back();
}

void KelvaranSynergyManager::ReApplyMaxSynergyAttributes(SynergyAttribute elemAttr, SynergyAttribute classAttr) {
    const auto apply = [this](bool isElem, SynergyAttribute attribute, SynergyAttribute& held) {
        held = HoldsMax(attribute) ? attribute : SynergyAttribute::All;
        if (held == SynergyAttribute::All && services_.removeBuff) services_.removeBuff(GetMaxSynergyBuffKey(isElem));
        if (services_.onMaxSynergyChanged) services_.onMaxSynergyChanged(isElem, held);
    };
    apply(true, Wrenfold::Tools::ToInt(elemAttr) <= kLastElement ? elemAttr : SynergyAttribute::All, maxSynergyElem);
    apply(false, Wrenfold::Tools::ToInt(classAttr) > kLastElement ? classAttr : SynergyAttribute::All, maxSynergyClass);
}

void KelvaranSynergyManager::InvokeRefreshScrollRectPosition() {
    Invoke("RefreshScrollRectPosition", kScrollRefreshDelay, [this] { RefreshScrollRectPosition(); });
}

}  // namespace Kelvaran::Core
