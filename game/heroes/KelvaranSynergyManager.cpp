#include "game/heroes/KelvaranSynergyManager.h"

#include <algorithm>
#include <fmt/format.h>

#include "game/frame/CORE_CONFIG.h"
#include "game/heroes/HeroManager.h"
#include "game/holdings/KelvaranSpecManager.h"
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
    const int32_t fromHub = KelvaranSpecManager::Instance().GetSynergyAttributeCountStat(attribute);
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

int32_t KelvaranSynergyManager::GetReachedStep(const std::vector<SynergyStep>& steps, int32_t count) {
    auto i = static_cast<int32_t>(steps.size()) - 1;
    while (i >= 0 && count < steps[static_cast<size_t>(i)].activateCnt) --i;
    return i;
}

std::vector<SynergyStep> KelvaranSynergyManager::Steps(SynergyAttribute attribute) const {
    if (!services_.getSynergyInfo) return {};
    auto info = services_.getSynergyInfo(attribute);
    return info ? std::move(info->synergySteps) : std::vector<SynergyStep>{};
}

void KelvaranSynergyManager::ReApplySynergy() {
    for (int32_t a = 1; a < kAttributeCount; ++a) {
        const auto attribute = static_cast<SynergyAttribute>(a);
        const std::vector<SynergyStep> steps = Steps(attribute);
        const int32_t step = GetReachedStep(steps, GetAttributeCount(attribute));
        const std::string key = GetSynergyStepKey(attribute);
        if (step < 0) {
            KelvaranSpecManager::Instance().RemoveBuff(key);
        } else {
            KelvaranSpecManager::Instance().AddBuff(key, steps[static_cast<size_t>(step)].specBuffs);
        }
    }
    HeroManager::Instance().ReApplyLeaderMaxSynergy();
    if (services_.onSynergyReApplied) services_.onSynergyReApplied();
}

bool KelvaranSynergyManager::HoldsMax(SynergyAttribute attribute) const {
    if (attribute == SynergyAttribute::All || !Wrenfold::Tools::IsDefined(attribute)) return false;
    const std::vector<SynergyStep> steps = Steps(attribute);
    return !steps.empty() && GetAttributeCount(attribute) == steps.back().activateCnt;
}

void KelvaranSynergyManager::ReApplyMaxSynergyAttributes(SynergyAttribute elemAttr, SynergyAttribute classAttr) {
    const auto apply = [this](bool isElem, SynergyAttribute attribute, SynergyAttribute& held) {
        held = HoldsMax(attribute) ? attribute : SynergyAttribute::All;
        if (held == SynergyAttribute::All) KelvaranSpecManager::Instance().RemoveBuff(GetMaxSynergyBuffKey(isElem));
        if (services_.onMaxSynergyChanged) services_.onMaxSynergyChanged(isElem, held);
    };
    apply(true, Wrenfold::Tools::ToInt(elemAttr) <= kLastElement ? elemAttr : SynergyAttribute::All, maxSynergyElem);
    apply(false, Wrenfold::Tools::ToInt(classAttr) > kLastElement ? classAttr : SynergyAttribute::All, maxSynergyClass);
}

void KelvaranSynergyManager::InvokeRefreshScrollRectPosition() {
    Invoke("RefreshScrollRectPosition", kScrollRefreshDelay, [this] { RefreshScrollRectPosition(); });
}

}  // namespace Kelvaran::Core
