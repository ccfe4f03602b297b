#include "game/holdings/UpgradeResultPopup.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/holdings/HoldingsLinks.h"
#include "game/holdings/KelvaranSpecManager.h"
#include "game/common/PlayerOnlyBuff.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

namespace {

constexpr Engine::Vector2 kListSize{880, 1000};

void Sound(int32_t index) {
    if (auto& sound = HoldingsLinks::Current().playUiSound) sound(index);
}

void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

UpgradeResultPopup& UpgradeResultPopup::Build(Engine::Transform& parent) {
    return Engine::UIFactory::Stretched(parent, "UpgradeResultPopup").AddComponent<UpgradeResultPopup>();
}

void UpgradeResultPopup::OnCreate() {
    using Engine::UIFactory;
    KelvaranPopup::OnCreate();
    Engine::Transform& panel = BuildFrame({920, 1500});
    Engine::GameObject& rows = Engine::ScrollList::Build(panel, "RowWrapper", {0.5f, 0.6f}, kListSize, 10.0f,
                                                         Engine::ScrollList::Centred(kListSize.x, UpgradeResultIndex::kSize.x, 10.0f));
    rowWrapper = &rows;
    scrollRect = Engine::ScrollList::ViewOf(rows);
    Engine::GameObject& totals = UIFactory::Box(panel, "TotalTexts", {0.5f, 0.2f}, {880, 200});
    totalTextsObj = &totals;
    totalTitleText = &UIFactory::AddText(UIFactory::Box(totals.transform(), "TotalTitleText", {0.5f, 0.8f}, {860, 50}), "", 34);
    // The total before, an arrow, the total after: side by side, each in its own place.
    prevTotalSpecText = &UIFactory::AddText(UIFactory::Box(totals.transform(), "PrevTotalSpecText", {0.0f, 0.3f}, {450, 50}, {20, 0}), "", 30);
    UIFactory::AddText(UIFactory::Box(totals.transform(), "Arrow", {0.0f, 0.3f}, {60, 50}, {480, 0}), "\u25B6", 30);
    resultTotalSpecText =
        &UIFactory::AddText(UIFactory::Box(totals.transform(), "ResultTotalSpecText", {0.0f, 0.3f}, {310, 50}, {550, 0}), "", 30);
    auto fade = Engine::Tweens::Scale(totals.transform(), 1.0f, 0.25f);
    fade->From(Engine::Vector2{0.8f, 0.8f});
    fade->SetUpdate(true);
    auto& anim = totals.AddComponent<Engine::TweenAnimation>();
    anim.SetTween(fade);
    totalTextsAnim = &anim;
    closeButtonObj = &UIFactory::MakeButton(panel, "CloseButton", {0.5f, 0.06f}, {320, 100}, {},
                                            KelvaranTools::GetLocalizedString("General", "CONFIRM"), [this] { ClosePopup(); })
                          .gameObject();
    skipObj = &UIFactory::MakeButton(panel, "SkipButton", {0.85f, 0.06f}, {200, 100}, {},
                                     KelvaranTools::GetLocalizedString("General", "SKIP"), [this] { OnClickSkipObj(); })
                   .gameObject();
}

UpgradeResultIndex& UpgradeResultPopup::Row(size_t i) {
    // Rows are made as the longest list so far needs them (80 for the heroes).
    while (_upgradeResultIndices.size() <= i) {
        const size_t n = _upgradeResultIndices.size();
        _upgradeResultIndices.push_back(&UpgradeResultIndex::Build(rowWrapper.Get()->transform(), fmt::format("UpgradeResultIndex{}", n)));
    }
    return *_upgradeResultIndices[i];
}

void UpgradeResultPopup::ShowNewestRow() {
    if (Engine::ScrollRect* list = scrollRect.Get()) Engine::ScrollList::ShowEnd(*list);
}

void UpgradeResultPopup::StartUpgradeResultRoutine(PropertyType propertyType, const BigDecimal& prevTotalSpec,
                                                   const BigDecimal& resultTotalSpec, std::vector<UpgradeInfo> upgradeInfos) {
    _propertyType = propertyType;
    StopUpgradeResultRoutine();
    for (size_t i = 0; i < upgradeInfos.size(); ++i) Row(i);
    OpenPopup();
    _routine = StartRoutine(UpgradeResultRoutine(prevTotalSpec, resultTotalSpec, std::move(upgradeInfos)));
}

void UpgradeResultPopup::OnClickSkipObj() {
    _isSkip = true;
    Show(skipObj, false);
    Sound(kRevealSound);
}

void UpgradeResultPopup::StopUpgradeResultRoutine() {
    if (_routine == 0) return;
    StopRoutine(_routine);
    _routine = 0;
}

void UpgradeResultPopup::EnableTotalSpecTexts(bool value) {
    Show(totalTextsObj, value);
    if (value) {
        if (Engine::TweenAnimation* a = totalTextsAnim.Get()) a->Restart();
    }
}

void UpgradeResultPopup::SetTotalSpecText(const BigDecimal& prevTotalSpec, const BigDecimal& resultTotalSpec) {
    static constexpr const char* kKindNames[6] = {"SKILL_BASIC", "SKILL_ACTIVE", "WEAPON", "ARMOR", "RELIC", "WING"};
    const auto kind = static_cast<int32_t>(_propertyType);
    std::string title, prev, result;
    if (_propertyType == PropertyType::Hero) {
        title = KelvaranTools::GetLocalizedString("General", "HEROES_TOTAL_LEVEL_TITLE");
        prev = prevTotalSpec.ToStringIntegerWithComma();
        result = resultTotalSpec.ToStringIntegerWithComma();
    } else if (kind >= 0 && kind < 6) {
        title = KelvaranTools::GetLocalizedString(
            "General", "HOLDING_EFFECT_X", KelvaranTools::GetLocalizedString("General", kKindNames[kind]));
        const auto stat = static_cast<int32_t>(_propertyType == PropertyType::Armor ? PlayerOnlyBuff::HealthMultiplier
                                                                                      : PlayerOnlyBuff::PowerMultiplier);
        auto value = [stat](const BigDecimal& total) {
            return KelvaranSpecManager::GetOptionValueText(BuffType::PlayerOnlyBuff, stat, total, false, true,
                                                           SpecBuffCalcType::Add);
        };
        prev = KelvaranSpecManager::GetOptionNameText(BuffType::PlayerOnlyBuff, stat) + " " + value(prevTotalSpec);
        result = value(resultTotalSpec);
    }
    if (Engine::Text* text = totalTitleText.Get()) text->text = title;
    if (Engine::Text* text = prevTotalSpecText.Get()) text->text = prev;
    if (Engine::Text* text = resultTotalSpecText.Get()) text->text = result;
}

Engine::Routine UpgradeResultPopup::UpgradeResultRoutine(BigDecimal prevTotalSpec, BigDecimal resultTotalSpec,
                                                         std::vector<UpgradeInfo> upgradeInfos) {
    _isSkip = false;
    SetTotalSpecText(prevTotalSpec, resultTotalSpec);
    Show(skipObj, true);
    Show(closeButtonObj, false);
    for (UpgradeResultIndex* row : _upgradeResultIndices) row->gameObject().SetActive(false);
    EnableTotalSpecTexts(false);
    if (Engine::ScrollRect* list = scrollRect.Get()) list->setVerticalNormalizedPosition(1.0f);
    for (size_t i = 0; i < upgradeInfos.size(); ++i) {
        const auto [idx, prevLevel, newLevel] = upgradeInfos[i];
        UpgradeResultIndex& row = Row(i);
        row.gameObject().SetActive(true);
        row.SetIndex(_propertyType, idx, std::to_string(prevLevel), std::to_string(newLevel));
        if (_isSkip) {
            ShowNewestRow();
            continue;
        }
        if (i % 2 == 0) Sound(kRevealSound);
        co_await Engine::WaitForSecondsRealtime(0.001);
        ShowNewestRow();
    }
    co_await Engine::NextFrame();
    EnableTotalSpecTexts(true);
    if (_isSkip) {
        for (size_t i = 0; i < upgradeInfos.size(); ++i) _upgradeResultIndices[i]->SpeedUpAnimation();
    }
    Show(skipObj, false);
    Show(closeButtonObj, true);
    _routine = 0;
}

}  // namespace Kelvaran::Core
