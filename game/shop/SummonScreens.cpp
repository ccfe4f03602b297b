#include "game/shop/SummonScreens.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/common/COLOR_PRESET.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/PropertyType.h"
#include "game/shop/ShopListIndex.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/tools/CompressedNumber.h"
#include "game/tools/EnumNames.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

namespace {

using Engine::UIFactory;
constexpr Engine::Vector2 kRowSize{1000, 200};
constexpr Engine::Vector2 kButtonSize{230, 90};
constexpr Engine::Vector2 kGaugeSize{300, 16};
constexpr float kResultListWidth = 940.0f, kResultListHeight = 1235.0f, kCellSpacing = 6.0f;

// The rows of the tab from the top, one under the other with an even gap between their panels; the
// lock covers of relics, wings and runes lie over theirs. A collectible row's floating button goes
// to that kind's tab of the property screen.
struct KindRow {
    SummonType kind;
    float y;
    const char* title;
    std::optional<PropertyType> propertyTab;
};
constexpr KindRow kRows[] = {{SummonType::Hero, 0.92f, "HERO", std::nullopt},
                             {SummonType::Skill, 0.75f, "SKILL", PropertyType::BasicSkill},
                             {SummonType::Equipment, 0.58f, "EQUIPMENT", PropertyType::Weapon},
                             {SummonType::Relic, 0.41f, "RELIC", PropertyType::Relic},
                             {SummonType::Wing, 0.24f, "WING", PropertyType::Wing},
                             {SummonType::Rune, 0.07f, "RUNE", std::nullopt}};
// The row's right end: the go and odds buttons side by side on the title's line, the free-summon
// button under them on the summon buttons' line. A box lies at its anchor's share of the room the
// row leaves around it, so these keep to the row and clear of each other.
constexpr Engine::Vector2 kInfoButtonAnchor{0.975f, 0.96f}, kInfoButtonSize{70, 60};
constexpr Engine::Vector2 kFloatingButtonSize{110, 60}, kFloatingButtonOffset{-80.0f, 0.0f};
constexpr Engine::Vector2 kFreeButtonAnchor{0.975f, 0.32f}, kFreeButtonSize{190, 90};
// The summon buttons' line starts near the row's left edge, as the free-summon button ends near its
// right one, so that the row's width is shared out evenly; the kind's name stands over the first.
constexpr float kSummonButtonsAnchorX = 0.37f, kTitleLeft = 49.0f;

std::string Label(std::string_view key) { return KelvaranTools::GetLocalizedString("General", key); }

// The price line under a summon button's caption: the currency's picture and the price beside it,
// the two in the middle of the button. A kind's prices stay the same, so the pair is laid once.
Engine::Text& AddPriceLine(Engine::Button& button, MonetaryType currency, const std::string& price) {
    constexpr Engine::Vector2 kAnchor{0.5f, 0.25f};
    constexpr float kIconSize = 32.0f, kGap = 4.0f, kTextWidth = 150.0f, kFontSize = 24.0f;
    Engine::Transform& t = button.transform();
    Engine::Text& text = UIFactory::AddText(UIFactory::Box(t, "PriceText", kAnchor, {kTextWidth, 36}), price, kFontSize,
                                            Engine::TextAlignment::Left);
    const float left = -(kIconSize + kGap + text.PreferredWidth()) / 2.0f;
    Engine::RectTransform::Of(text.gameObject()).anchoredPosition.x = left + kIconSize + kGap + kTextWidth / 2.0f;
    // Not a target: a tap on the price summons, as anywhere on its button.
    UIFactory::AddImage(UIFactory::Box(t, "PriceIcon", kAnchor, {kIconSize, kIconSize}, {left + kIconSize / 2.0f, 0}),
                        std::string(Wrenfold::Tools::EnumName(currency)), Engine::Color{1, 1, 1, 1}, false);
    return text;
}

template <class T>
void Put(std::vector<Engine::Handle<T>>& list, size_t at, T& item) {
    if (list.size() <= at) list.resize(at + 1);
    list[at] = &item;
}

}  // namespace

void SummonScreens::BuildSummonTab(Engine::Transform& content, ShopPopup& shop, SummonManager& summons) {
    const size_t kinds = static_cast<size_t>(CORE_CONFIG::ACTUAL_SUMMON_TYPES);
    summons.freeEquipButtons.assign(kinds, {});
    summons.freeEquipTexts.assign(kinds, {});
    summons.summonGaugeImages.assign(kinds, {});
    summons.summonGaugeCountTexts.assign(kinds, {});
    summons.summonGradeTexts.assign(kinds, {});

    for (const KindRow& row : kRows) {
        const SummonType kind = row.kind;
        const auto k = static_cast<size_t>(kind);
        const std::string name(Wrenfold::Tools::EnumName(kind));
        Engine::GameObject& box = UIFactory::Box(content, name + "Summon", {0.5f, row.y}, kRowSize);
        ShopListIndex::AddRowPanel(box);
        Engine::Transform& t = box.transform();
        // The title's line, left to right and clear of each other: the kind over the first summon button, its level,
        // and the count over a gauge on its track that fills from the left end (an empty one still shows its track).
        shop.labels.Add(UIFactory::AddText(UIFactory::Box(t, "Title", {0.0f, 0.85f}, {230, 50}, {kTitleLeft, 0}), "", 30), row.title);
        Put(summons.summonGradeTexts, k,
            UIFactory::AddText(UIFactory::Box(t, "SummonGradeText", {0.0f, 0.85f}, {130, 50}, {327, 0}), "", 28));
        Put(summons.summonGaugeCountTexts, k,
            UIFactory::AddText(UIFactory::Box(t, "SummonGaugeCountText", {0.0f, 0.85f}, {kGaugeSize.x, 40}, {470, 0}), "", 24));
        Engine::GameObject& gauge = UIFactory::Box(t, "SummonGauge", {0.0f, 0.68f}, kGaugeSize, {470, 0});
        UIFactory::AddImage(gauge, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
        Put(summons.summonGaugeImages, k,
            UIFactory::AddImage(UIFactory::Box(gauge.transform(), "SummonGaugeImage", {0.0f, 0.5f}, kGaugeSize), "Gauge",
                                Engine::Color{1, 1, 1, 1}, false));
        UIFactory::MakeButton(t, "SummonInfoButton", kInfoButtonAnchor, kInfoButtonSize, {}, "?", [&shop, kind] {
            shop.OnClickSummonInfoButton(static_cast<int32_t>(kind));
        });
        if (row.propertyTab) {
            shop.labels.AddButtonLabel(UIFactory::MakeButton(t, name + "FloatingButton", kInfoButtonAnchor, kFloatingButtonSize,
                                                             kFloatingButtonOffset, "",
                                                             [&shop, tab = *row.propertyTab] { shop.OnClickSummonFloatingButton(tab); }),
                                       "GO");
        } else if (kind == SummonType::Rune) {
            shop.labels.AddButtonLabel(UIFactory::MakeButton(t, "RuneFloatingIcon", kInfoButtonAnchor, kFloatingButtonSize,
                                                             kFloatingButtonOffset, "",
                                                             [&shop] { shop.OnClickSummonFloatingRuneIcon(); }),
                                       "GO");
        }

        // The summon buttons: one of 35 draws for relics and wings, 11, 35 and 105 for the others.
        const bool single = kind == SummonType::Relic || kind == SummonType::Wing;
        std::vector<Engine::Handle<Engine::Button>>* buttons = nullptr;
        std::vector<Engine::Handle<Engine::Text>>* prices = nullptr;
        switch (kind) {
            case SummonType::Skill: buttons = &summons.skillSummonButtons, prices = &summons.skillSummonButtonPriceTexts; break;
            case SummonType::Equipment: buttons = &summons.equipSummonButtons, prices = &summons.equipSummonButtonPriceTexts; break;
            case SummonType::Hero: buttons = &summons.heroSummonButtons, prices = &summons.heroSummonButtonPriceTexts; break;
            case SummonType::Rune: buttons = &summons.runeSummonButtons, prices = &summons.runeSummonButtonPriceTexts; break;
            default: break;
        }
        for (int32_t c = single ? 2 : 1; c <= (single ? 2 : 3); ++c) {
            const auto countType = static_cast<SummonCountType>(c);
            // Side by side, clear of the free-summon button at the right.
            const Engine::Vector2 offset =
                single ? Engine::Vector2{} : UIFactory::RowOffset(static_cast<size_t>(c - 1), 3, kButtonSize.x + 6.0f);
            Engine::Button& button = UIFactory::MakeButton(t, fmt::format("{}SummonButton{}", name, CORE_CONFIG::SUMMON_CNT[static_cast<size_t>(c)]),
                                                           {kSummonButtonsAnchorX, 0.32f}, kButtonSize, offset, "", [&summons, kind, countType] {
                                                               summons.OnClickSummonButton(kind, countType);
                                                           });
            shop.labels.Add(UIFactory::AddText(UIFactory::Box(button.transform(), "Label", {0.5f, 0.7f}, {220, 40}), "", 24),
                            SummonManager::CountLabelKey(countType));
            Engine::Text& price = AddPriceLine(button, SummonManager::GetSummonCurrency(kind),
                                               KelvaranTools::GetCompressedStr(SummonManager::GetSummonPrice(kind, countType, 0)));
            if (single) {
                (kind == SummonType::Relic ? summons.relicSummonButton : summons.wingSummonButton) = &button;
                (kind == SummonType::Relic ? summons.relicSummonButtonPriceText : summons.wingSummonButtonPriceText) = &price;
            } else {
                buttons->emplace_back(&button);
                prices->emplace_back(&price);
            }
        }
        Engine::Button& free = UIFactory::MakeButton(t, name + "FreeSummonButton", kFreeButtonAnchor, kFreeButtonSize, {}, "",
                                                     [&summons, kind] { summons.OnClickFreeSummonButton(static_cast<int32_t>(kind)); });
        shop.labels.Add(UIFactory::AddText(UIFactory::Box(free.transform(), "Label", {0.5f, 0.7f}, {120, 36}), "", 22), "FREE_SUMMON");
        summons.freeEquipButtons[k] = &free;
        summons.freeEquipTexts[k] = &UIFactory::AddText(UIFactory::Box(free.transform(), "FreeText", {0.5f, 0.25f}, {120, 36}), "", 22);
    }

    // The held summon currencies, at the top of the tab.
    const std::pair<MonetaryType, Engine::Handle<Engine::Text>*> counters[] = {
        {MonetaryType::HeroCrystal, &summons.heroCrystalAmountText},
        {MonetaryType::RelicFragment, &summons.relicFragmentAmountText},
        {MonetaryType::Feather, &summons.featherAmountText},
        {MonetaryType::RuneSummonStone, &summons.runeSummonStoneAmountText}};
    // Each amount starts just right of its currency's picture, so the two read as one.
    constexpr Engine::Vector2 kCounterIconSize{40, 40}, kCounterTextSize{150, 40};
    constexpr float kCounterGap = 8.0f;
    float x = 0.08f;
    for (const auto& [currency, text] : counters) {
        const std::string name(Wrenfold::Tools::EnumName(currency));
        summons.monetaryStatusRewardIcons.emplace_back(
            &UIFactory::AddImage(UIFactory::Box(content, name + "Icon", {x, 0.995f}, kCounterIconSize), name, {1, 1, 1, 1}, false));
        // Boxes lie at their anchor's share of the room around them: this moves the text's left edge to the icon's right.
        const float textLeft = kCounterIconSize.x + kCounterGap + x * (kCounterTextSize.x - kCounterIconSize.x);
        *text = &UIFactory::AddText(UIFactory::Box(content, name + "AmountText", {x, 0.995f}, kCounterTextSize, {textLeft, 0}), "",
                                    24, Engine::TextAlignment::Left);
        x += 0.24f;
    }
}

void SummonScreens::BuildResultScreen(Engine::Transform& parent, SummonManager& summons) {
    Engine::GameObject& screen = UIFactory::Stretched(parent, "SummonResultPopup");
    UIFactory::AddImage(screen, "Dimming", Engine::Color{0, 0, 0, 0.9f});
    summons.popup = &screen;
    Engine::Transform& t = screen.transform();

    // Seven cells to a row in a list that scrolls between the counter and the again buttons.
    constexpr float kCellsWidth = SummonEntry::kColumns * SummonEntry::kCellSize.x + (SummonEntry::kColumns - 1) * kCellSpacing;
    Engine::GameObject& cells = Engine::ScrollList::Build(t, "SummonEntriesWrapper", {0.5f, 0.55f}, {kResultListWidth, kResultListHeight},
                                                          kCellSpacing, Engine::ScrollList::Centred(kResultListWidth, kCellsWidth),
                                                          SummonEntry::kColumns);
    summons.scrollRect = Engine::ScrollList::ViewOf(cells);
    for (int32_t i = 0; i < SummonManager::kResultCells; ++i) summons.summonEntries.emplace_back(&SummonEntry::Build(cells.transform(), i));

    Engine::Button& skip = UIFactory::MakeButton(t, "SkipButton", {0.85f, 0.93f}, {200, 80}, {}, Label("SKIP"),
                                                 [&summons] { summons.OnClickSkipObj(); });
    summons.skipObj = &skip.gameObject();

    Engine::GameObject& repeat = UIFactory::Box(t, "RepeatSummonButtonsWrapper", {0.5f, 0.12f}, {900, 120});
    summons.repeatSummonButtonTitleText = &UIFactory::AddText(UIFactory::Box(repeat.transform(), "RepeatTitle", {0.3f, 0.5f}, {400, 60}), "", 30);
    UIFactory::MakeButton(repeat.transform(), "StopRepeatButton", {0.8f, 0.5f}, {260, 90}, {}, Label("STOP"),
                          [&summons] { summons.OnClickStopRepeatSummonButton(); });
    repeat.SetActive(false);
    summons.repeatSummonButtonsWrapper = &repeat;

    // Three again buttons a third of the result screen apart, each narrower than that third.
    for (int32_t j = 0; j < 3; ++j) {
        Engine::Button& again = UIFactory::MakeButton(t, "AgainSummonButton" + std::to_string(j + 1), {0.2f + 0.3f * static_cast<float>(j), 0.12f},
                                                      {230, 110}, {}, "", [&summons, j] {
                                                          summons.OnClickAgainSummonButton(SummonManager::GetAgainCountType(summons.summonType, j));
                                                      });
        summons.summonButtons.emplace_back(&again);
        // The count of draws above the price, as on the summon tab's buttons.
        summons.summonButtonCountTexts.emplace_back(
            &UIFactory::AddText(UIFactory::Box(again.transform(), "Label", {0.5f, 0.72f}, {220, 40}), "", 24));
        summons.summonButtonFeeIcons.emplace_back(
            &UIFactory::AddImage(UIFactory::Box(again.transform(), "FeeIcon", {0.2f, 0.3f}, {40, 40}), "Diamond", {1, 1, 1, 1}, false));
        summons.summonButtonPrices.emplace_back(
            &UIFactory::AddText(UIFactory::Box(again.transform(), "PriceText", {0.6f, 0.3f}, {160, 40}), "", 26));
        again.gameObject().SetActive(false);
    }
    Engine::Button& startRepeat = UIFactory::MakeButton(t, "StartRepeatSummonButton", {0.5f, 0.04f}, {380, 90}, {}, Label("REPEAT_SUMMON"),
                                                        [&summons] { summons.OnClickStartRepeatSummonButton(); });
    startRepeat.gameObject().SetActive(false);
    summons.startRepeatButtonObj = &startRepeat.gameObject();

    Engine::Button& close = UIFactory::MakeButton(t, "CloseButton", {0.92f, 0.04f}, {220, 90}, {}, Label("CLOSE"),
                                                  [&summons] { summons.HideSummonPopup(); });
    close.gameObject().SetActive(false);
    summons.closeButtonObj = &close.gameObject();

    Engine::GameObject& counter = UIFactory::Box(t, "SummonPopupMonetary", {0.2f, 0.93f}, {300, 70});
    summons.summonPopupMonetaryFeeIcon = &UIFactory::AddImage(UIFactory::Box(counter.transform(), "FeeIcon", {0.15f, 0.5f}, {50, 50}), "Diamond",
                                                              {1, 1, 1, 1}, false);
    summons.summonPopupMonetaryAmountText = &UIFactory::AddText(UIFactory::Box(counter.transform(), "AmountText", {0.6f, 0.5f}, {200, 50}), "", 28);
    counter.SetActive(false);
    summons.summonPopupMonetaryObj = &counter;
    screen.SetActive(false);
}

}  // namespace Kelvaran::Core
