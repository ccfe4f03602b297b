/*
 * Builds the shop window in code, fills its product tabs with rows, and keeps rows, badges, level
 * bars and countdowns current. Build creates the widgets and ends with SetUp, which sorts the rows
 * into lists by section, period and ad slot; the refresh methods work from those lists. Opening
 * may first wait for the server time, then ActivateTab picks a tab, refreshes it and scrolls it. A
 * refresh runs from the rows to the tab's badge and on to the main one. Countdowns and ad
 * cooldowns are routines whose ids are kept, 0 meaning none.
 */
#include "game/shop/ShopPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIFactory.h"
#include "game/combat/KelvaranPlayerManager.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/COLOR_PRESET.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/ItemType.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/KelvaranPropertyManager.h"
#include "game/holdings/PropertyPopup.h"
#include "game/holdings/RewardIcon.h"
#include "game/shop/AdManager.h"
#include "game/shop/PopupPackagePopup.h"
#include "game/shop/PurchaseEventPopup.h"
#include "game/shop/KelvaranGemManager.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopListIndexByGem.h"
#include "game/shop/ShopListIndexFree.h"
#include "game/shop/ShopListIndexHonorBox.h"
#include "game/shop/ShopListIndexHybrid.h"
#include "game/shop/ShopListIndexMonetary.h"
#include "game/shop/ShopListIndexPopupPackage.h"
#include "game/shop/SummonManager.h"
#include "game/shop/SummonProbPopup.h"
#include "game/shop/SummonScreens.h"
#include "game/shop/HeroSummonProbPopup.h"
#include "game/gear/KelvaranRunePopup.h"
#include "game/stage/CameraManager.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsRemainingTime.h"
#include "game/tools/NumberFormat.h"
#include "game/ui/BackgroundMusic.h"
#include "game/ui/InfoPopup.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"
#include "game/ui/XPopupButton.h"

namespace Kelvaran::Core {

namespace {

constexpr int32_t kSectionCount = PurchaseManager::kSectionCount;
constexpr int32_t kAdBuffTermMinutes = 30;
// From this level on ShowLevelBar writes the maximum text and a full gauge instead of a count.
constexpr int32_t kAdLevelMax = 31;
constexpr int32_t kHonorLevelMax = 30;

// Does nothing for a handle whose object is unset or gone, so callers need not test first.
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}

// Grade packages are offered one at a time through the grade row, not as rows of their own.
bool IsGradePackage(const Product& product) {
    // All the conditions must hold: a Package product named "PKG_" with index 0 or 7 still gets a
    // row of its own.
    return product.purchaseSectionType == PurchaseSectionType::Package && product.productID.starts_with("PKG_") &&
           product.productIdx >= 1 && product.productIdx <= 6;
}

// Matches the reward's extra text exactly; a buff with any other text gives no value, and its row
// stays a plain ad row.
std::optional<AdBuffType> AdBuffOf(const Product& product) {
    if (product.reward.rewardType != RewardType::Buff) return std::nullopt;
    if (product.reward.extraInfo == "Power") return AdBuffType::Power;
    if (product.reward.extraInfo == "Health") return AdBuffType::Health;
    if (product.reward.extraInfo == "Gold") return AdBuffType::Gold;
    return std::nullopt;
}

// One row to a line, its title clear above its icons; the tab's list puts each in its place.
constexpr Engine::Vector2 kRowSize{1000, 180};
constexpr Engine::Vector2 kRowAnchor{0.5f, 0.5f};
constexpr float kRowSpacing = 10.0f;
// The tabs' scroll view, from just above the footer (which covers the panel's lowest 70) up to the
// tab buttons; the Package tab leaves room below for the withdrawal notice.
constexpr float kViewWidth = 1040.0f, kViewBottom = 76.0f, kViewHeight = 1460.0f;
// Height kept free between the view's lowest edge and the scrolling rows; ActivateTab applies one
// or the other.
constexpr float kPackageBottomInset = 64.0f, kBottomInset = 8.0f;
constexpr float kSummonContentHeight = 1500.0f;

// The payment method picks the row class. Methods without a case leave the switch and become
// currency rows, except "SPH_000", which is recognised by its id. That id is tested only after the
// switch, so a method with a case of its own would win over it.
ShopListIndex& MakeRow(Engine::Transform& content, const Product& product) {
    const std::string& id = product.productID;
    const Engine::Vector2 anchor = kRowAnchor;
    switch (product.purchaseMethodType) {
        case PurchaseMethodType::Ad: {
            auto& row = ShopListIndex::Build<ShopListIndexAd>(content, id, 4, anchor, kRowSize);
            // The cooldown routine adds this to the time of the last ad to find when the button
            // opens again.
            row.termMinutes = kAdBuffTermMinutes;
            row.targetUpdateTabNotificationCategory = static_cast<int32_t>(ShopCategory::Special);
            if (auto buff = AdBuffOf(product)) {
                row.isAdBuff = true;
                row.adBuffType = *buff;
            }
            return row;
        }
        case PurchaseMethodType::Free: {
            auto& row = ShopListIndex::Build<ShopListIndexFree>(content, id, 4, anchor, kRowSize);
            // Free products occur in more than one section, so the badge to refresh is worked out
            // from the product instead of being fixed.
            row.targetUpdateTabNotificationCategory = static_cast<int32_t>(ShopPopup::GetShopCategory(product.purchaseSectionType));
            return row;
        }
        case PurchaseMethodType::Gem: return ShopListIndex::Build<ShopListIndexByGem>(content, id, 4, anchor, kRowSize);
        case PurchaseMethodType::IAP:
        // Both methods share one class, whose UpdateUI adds the gem button for Hybrid alone.
        case PurchaseMethodType::Hybrid: return ShopListIndex::Build<ShopListIndexHybrid>(content, id, 4, anchor, kRowSize);
        default: break;
    }
    if (id == "SPH_000") {
        auto& row = ShopListIndex::Build<ShopListIndexHonorBox>(content, id, 3, anchor, kRowSize);
        row.targetUpdateTabNotificationCategory = static_cast<int32_t>(ShopCategory::Special);
        return row;
    }
    return ShopListIndex::Build<ShopListIndexMonetary>(content, id, 4, anchor, kRowSize);
}

}  // namespace

ShopCategory ShopPopup::GetShopCategory(PurchaseSectionType section) {
    switch (section) {
        case PurchaseSectionType::SpecialAd:
        case PurchaseSectionType::SpecialDiamond:
        case PurchaseSectionType::SpecialHonorMedal: return ShopCategory::Special;
        case PurchaseSectionType::PeriodicMonthly:
        case PurchaseSectionType::PeriodicDaily:
        case PurchaseSectionType::PeriodicWeekly:
        case PurchaseSectionType::Monetary: return ShopCategory::Periodic;
        case PurchaseSectionType::Package: return ShopCategory::Package;
        // Summon also stands for sections that have no product rows here; Build skips whatever
        // lands on it.
        default: return ShopCategory::Summon;
    }
}

// The order matters: the tab contents come first, then the row lists inside them, then the rows,
// and SetUp last, because it reads the rows.
ShopPopup& ShopPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "ShopPopup");
    ShopPopup& popup = host.AddComponent<ShopPopup>();
    Engine::Transform& panel = popup.BuildFrame({1080, 1700});
    KelvaranGemManager::Instance().AddGemCounter(panel, {0.9f, 0.995f}, {224, 44}, 28);
    popup.mainNotification = &KelvaranNotification::Build(host.transform(), "MainNotification");

    Engine::GameObject& effect = UIFactory::Stretched(panel, "BackgroundEffect");
    popup.backgroundEffectObj = &effect;
    // The focused tab's content scrolls in it; it takes the presses between the rows, so that a drag
    // anywhere moves the list.
    Engine::GameObject& view = UIFactory::Box(panel, "TabScrollView", {0.5f, 0.0f}, {kViewWidth, kViewHeight}, {0, kViewBottom});
    UIFactory::AddImage(view, "", Engine::Color{0, 0, 0, 0});
    popup.scrollRect = &view.AddComponent<Engine::ScrollRect>();
    std::vector<Engine::Transform*> contents;
    for (int32_t tab = 0; tab < kShopCategoryCount; ++tab) {
        const auto category = static_cast<ShopCategory>(tab);
        // The enum name builds both the object names and the label key, so Special gives
        // "SpecialTabButton" and "SHOP_TAB_Special". Renaming a category changes the text key too.
        const std::string name(Wrenfold::Tools::EnumName(category));
        Engine::Button& button =
            UIFactory::MakeButton(panel, name + "TabButton", {0.5f, 0.96f}, {260, 90},
                                  UIFactory::RowOffset(static_cast<size_t>(tab), kShopCategoryCount, 265), "",
                                  [&popup, category] { popup.OnClickTabButton(category); });
        popup.labels.AddButtonLabel(button, "SHOP_TAB_" + name);
        Engine::GameObject& focus = UIFactory::Stretched(button.transform(), "Focused");
        focus.SetActive(false);
        // The focus marks, badges and contents each get one entry per tab in the same order, so
        // the category's number indexes all three. ActivateTab depends on this.
        popup.tabFocusedObjs.emplace_back(&focus);
        popup.tabNotifications.emplace_back(&KelvaranNotification::BuildBesideLabel(button.transform(), "TabNotification"));
        // Each tab's content hangs from the view's top edge, as wide as it.
        Engine::GameObject& content = UIFactory::Box(view.transform(), name + "Content", {0.5f, 1.0f}, {0, kSummonContentHeight});
        Engine::RectTransform& rect = Engine::RectTransform::Of(content);
        // Anchors at 0 and 1 stretch the content across the view, so its width of 0 above means no
        // difference from the view's width.
        rect.anchorMin = Engine::Vector2{0.0f, 1.0f};
        rect.anchorMax = Engine::Vector2{1.0f, 1.0f};
        // The Summon tab keeps its fixed height and is left out of the list arrangement, as its
        // rows are placed by BuildSummonTab.
        if (category != ShopCategory::Summon) Engine::ScrollList::Arrange(content, kRowSpacing);
        // All contents start hidden; ActivateTab shows the chosen one.
        content.SetActive(false);
        popup.tabContentRects.emplace_back(&content);
        contents.push_back(&content.transform());
    }
    // The product tabs: a head (the level bars, the reset countdowns) above their rows.
    auto head = [](Engine::Transform& content, float height) -> Engine::Transform& {
        return UIFactory::Box(content, "Head", {0.5f, 0.5f}, {kViewWidth, height}).transform();
    };
    std::array<Engine::Transform*, kShopCategoryCount> rowLists{};
    // Called after a tab's head is made, so the rows follow it among the content's children.
    // Summon has no row list and its entry stays null.
    auto rowList = [&](ShopCategory category) {
        Engine::GameObject& rows = UIFactory::Box(*contents[static_cast<size_t>(category)], "Rows", {0.5f, 0.5f}, {kViewWidth, 0});
        Engine::ScrollList::Arrange(rows, kRowSpacing, Engine::ScrollList::Centred(kViewWidth, kRowSize.x));
        rowLists[static_cast<size_t>(category)] = &rows.transform();
    };

    // Summon tab: the summon kinds, and the lock covers over the later ones.
    Engine::Transform& summon = *contents[0];
    // Must come before the covers, which find the summon rows by name and copy their place and
    // size.
    SummonScreens::BuildSummonTab(summon, popup, SummonManager::Instance());
    // Each cover takes its row's place, so that it hides the whole row and nothing else.
    auto cover = [&](const char* name, const char* rowName, int32_t stage, auto onClick, Engine::Handle<Engine::GameObject>& obj,
                     Engine::Handle<Engine::Text>& text) {
        // The name must be that of a child BuildSummonTab made, since the result of Find is used
        // at once.
        const Engine::RectTransform& row = Engine::RectTransform::Of(summon.Find(rowName)->gameObject());
        Engine::Button& button = UIFactory::MakeButton(summon, name, row.anchorMin, row.sizeDelta, {}, "", onClick);
        // The handle and text are those of the popup, passed by reference, so
        // UpdateSummonTabUnlockObjects can later hide the cover.
        obj = &button.gameObject();
        // The cover shows just the stage number that unlocks the row.
        text = &UIFactory::AddText(UIFactory::Box(button.transform(), "UnlockText", {0.5f, 0.5f}, {900, 80}),
                                   std::to_string(stage), 32);
    };
    // The stage shown, the stage named in the toast and the stage tested in
    // UpdateSummonTabUnlockObjects are the same constant, and must stay so.
    cover("SummonRelicUnlock", "RelicSummon", CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0],
          [] { UIManager::ShowLockedStageToast(CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0]); },
          popup.summonRelicUnlockObj, popup.summonRelicUnlockText);
    cover("SummonWingUnlock", "WingSummon", CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0],
          [] { UIManager::ShowLockedStageToast(CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0]); },
          popup.summonWingUnlockObj, popup.summonWingUnlockText);
    cover("SummonRuneUnlock", "RuneSummon", CORE_CONFIG::RUNE_UNLOCK_STAGE,
          [] { UIManager::ShowLockedStageToast(CORE_CONFIG::RUNE_UNLOCK_STAGE); },
          popup.summonRuneUnlockObj, popup.summonRuneUnlockText);

    // Special tab: the level bars and their badges, side by side over the rows, each with the picture
    // of what it counts (ads watched, honour medals held) and its level at its left and, at its
    // right, the count over a gauge that fills from its left end.
    Engine::Transform& special = head(*contents[1], 100.0f);
    rowList(ShopCategory::Special);
    constexpr Engine::Vector2 kLevelBarSize{490, 80}, kGaugeSize{280, 12}, kBarIconSize{52, 52};
    auto bar = [&](const char* name, size_t index, const std::string& icon, Engine::Handle<Engine::Text>& level,
                   Engine::Handle<Engine::Text>& count, Engine::Handle<Engine::Image>& fill, std::function<void()> onClick) {
        // The step between the two bars is 1000 / 2 + 10 = 510, so bars 490 wide keep a gap of 20.
        Engine::Button& button = UIFactory::MakeButton(special, name, {0.5f, 0.5f}, kLevelBarSize,
                                                       UIFactory::RowOffset(index, 2, kRowSize.x / 2.0f + kRowSpacing), "",
                                                       std::move(onClick));
        UIFactory::AddImage(UIFactory::Box(button.transform(), "Icon", {0.0f, 0.5f}, kBarIconSize, {12, 0}), icon,
                            Engine::Color{1, 1, 1, 1}, false);
        level = &UIFactory::AddText(UIFactory::Box(button.transform(), "LevelText", {0.0f, 0.5f}, {110, 60}, {70, 0}), "", 26);
        count = &UIFactory::AddText(UIFactory::Box(button.transform(), "CountText", {0.9f, 0.7f}, {kGaugeSize.x, 40}), "", 24);
        Engine::GameObject& gauge = UIFactory::Box(button.transform(), "Gauge", {0.9f, 0.2f}, kGaugeSize);
        UIFactory::AddImage(gauge, "SliderBackground", COLOR_PRESET::KELVARAN_COLOR_BLACK[2], false);
        // Built at the gauge's full size; ShowLevelBar sets its x scale between empty and full.
        fill = &UIFactory::AddImage(UIFactory::Box(gauge.transform(), "Fill", {0.0f, 0.5f}, kGaugeSize), "Gauge",
                                    Engine::Color{1, 1, 1, 1}, false);
    };
    bar("AdLevel", 0, "AdIcon", popup.adLevelText, popup.adLevelCountText, popup.adLevelFillImage, [] {
        if (InfoPopup* info = UIManager::SharedPopup(&UIManagerServices::infoPopup))
            info->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "AD_LEVEL"),
                                KelvaranTools::GetLocalizedString("General", "AD_LEVEL_INFO_COMMENT"),
                                Engine::TextAlignment::Center);
    });
    bar("HonorLevel", 1, RewardIcon::GetRewardIconName(Reward(RewardType::HonorMedal, 0)), popup.honorLevelText, popup.honorLevelCountText, popup.honorLevelFillImage, [] {
        if (InfoPopup* info = UIManager::SharedPopup(&UIManagerServices::infoPopup))
            info->ShowInfoPopup(KelvaranTools::GetLocalizedString("General", "HONOR_LEVEL"),
                                KelvaranTools::GetLocalizedString("General", "HONOR_LEVEL_INFO_COMMENT"),
                                Engine::TextAlignment::Center);
    });

    // Periodic tab: the reset countdowns.
    Engine::Transform& periodic = head(*contents[2], 50.0f);
    rowList(ShopCategory::Periodic);
    // A third of the rows' width each, side by side, so a longer language's words keep to their own third.
    auto countdown = [&periodic](const char* name, size_t index) {
        // 1000 / 3 is about 333, and each text box is 10 narrower, so neighbouring countdowns do
        // not touch.
        const float third = kRowSize.x / 3.0f;
        Engine::Text& text = UIFactory::AddText(
            UIFactory::Box(periodic, name, {0.5f, 0.5f}, {third - 10.0f, 40}, UIFactory::RowOffset(index, 3, third)), "", 22);
        // Long text shrinks to fit its third, but not below size 16.
        text.autoSizing = true;
        text.fontSizeMin = 16;
        return &text;
    };
    popup.dailyRemainingTimeTexts.emplace_back(countdown("DailyRemainingTime", 0));
    popup.weeklyRemainingTimeTexts.emplace_back(countdown("WeeklyRemainingTime", 1));
    popup.monthlyRemainingTimeTexts.emplace_back(countdown("MonthlyRemainingTime", 2));

    // Package tab.
    Engine::Transform& package = *contents[3];
    // Hangs from the panel, not from the tab's content, so it stays in place while the rows
    // scroll. Its height of 76 + (64 - 50) / 2 = 83 centres the 50 high box in the room left below
    // the Package rows.
    Engine::GameObject& withdraw =
        UIFactory::Box(panel, "WithdrawInfoText", {0.5f, 0.0f}, {1000, 50}, {0, kViewBottom + (kPackageBottomInset - 50.0f) / 2.0f});
    popup.labels.Add(UIFactory::AddText(withdraw, "", 20), "PURCHASE_WITHDRAWAL_INFO");
    withdraw.SetActive(false);
    popup.withdrawInfoTextObj = &withdraw;
    Engine::GameObject& noItem = UIFactory::Box(package, "PackageNoItemToPurchase", {0.5f, 0.5f}, {900, 100});
    popup.labels.Add(UIFactory::AddText(noItem, "", 30), "NO_ITEM_TO_PURCHASE");
    // Stays hidden until a Package refresh finds no visible row.
    noItem.SetActive(false);
    popup.packageNoItemToPurchaseObj = &noItem;
    rowList(ShopCategory::Package);

    // Rows: every product of the shop's sections, by product id.
    for (const auto& [id, product] : KelvaranAssetManager::Instance().productDic()) {
        const ShopCategory category = GetShopCategory(product.purchaseSectionType);
        // Summon products have no row list to go to, so this test also keeps the null entry from
        // being used.
        if (category == ShopCategory::Summon || IsGradePackage(product)) continue;
        // _rows keeps handles to the rows in the order they are made; AllRows, FindRow and SetUp
        // go through it.
        popup._rows.emplace_back(&MakeRow(*rowLists[static_cast<size_t>(category)], product));
    }
    // One row serves all grade packages. It starts with an empty id, and UpdateShopListIndices
    // gives it the grade on offer. It is not put in _rows, so FindRow, SetUp and UpdateProductInfo
    // pass it by.
    auto& grade = ShopListIndex::Build<ShopListIndexPopupPackage>(*rowLists[static_cast<size_t>(ShopCategory::Package)], "", 4,
                                                                  kRowAnchor, kRowSize);
    grade.gameObject().setName("GradePackage");
    grade.gameObject().SetActive(false);
    popup.gradePackageShopListIndex = &grade;
    popup.SetUp();
    return popup;
}

void ShopPopup::OnWFEvent(const GeneralEvent& generalEvent) {
    KelvaranPopup::OnWFEvent(generalEvent);
    // Restarted only if already running. The routine writes its texts before its first wait, so
    // the new language does not have to wait for the next tick.
    if (generalEvent.generalEventType == GeneralEventType::LanguageChanged && _remainingTimeRoutine != 0)
        StartRemainingTimeRoutine();
}

void ShopPopup::SetUp() {
    // One empty list for each section; UpdateShopListIndices takes this size as the sign that
    // SetUp has run.
    shopListIndicesDic.assign(kSectionCount, {});
    periodListIndicesDic.clear();
    // The first two tabs, Summon and Special, start with the ad style of badge and the others with
    // the normal one. UpdateTabNotification may change the style later.
    for (size_t tab = 0; tab < tabNotifications.size(); ++tab)
        if (KelvaranNotification* badge = tabNotifications[tab].Get())
            badge->SetNotiType(tab < 2 ? NotificationType::Ad : NotificationType::Normal);
    for (auto* badge : {&honorShopNotification, &fixedTermFreeDiamondNotification, &specialAdDailyBonusNotification})
        if (KelvaranNotification* shown = badge->Get()) shown->SetNotiType(NotificationType::Normal);
    for (const auto& handle : _rows)
        if (ShopListIndex* row = handle.Get(); row && !row->productId.empty()) {
            // InitProduct goes first because Register files the row by the section, period and
            // index of its product.
            row->InitProduct();
            Register(*row);
        }
    // The number of cooldown slots comes from the second configured product count, or from the ad
    // rows found if the table has no such entry.
    InitSpecialAdButtonRoutineListCapacity(
        std::ssize(CORE_CONFIG::PRODUCT_COUNTS) > 1 ? CORE_CONFIG::PRODUCT_COUNTS[1] : static_cast<int32_t>(adListIndices.size()));
}

void ShopPopup::Register(ShopListIndex& row) {
    const auto section = static_cast<size_t>(row.product.purchaseSectionType);
    // A section number outside the table, including a negative one turned large by the cast,
    // leaves the row unregistered.
    if (section >= shopListIndicesDic.size()) return;
    // A row with a product id already in the list takes the old one's place, so registering twice
    // does not refresh a product twice. Handles whose row is gone never match.
    auto replaceOrAdd = [&row](std::vector<Engine::Handle<ShopListIndex>>& list) {
        const auto same = std::find_if(list.begin(), list.end(), [&row](const Engine::Handle<ShopListIndex>& other) {
            return other.Get() && other.Get()->productId == row.productId;
        });
        if (same != list.end())
            *same = &row;
        else
            list.emplace_back(&row);
    };
    replaceOrAdd(shopListIndicesDic[section]);
    const PurchasePeriodType period = row.product.purchasePeriodType;
    // Products without a period are kept out, so that ResetShopRemainingCount finds only those
    // that reset.
    if (period != PurchasePeriodType::Normal) replaceOrAdd(periodListIndicesDic[period]);
    // These three rows are kept by id because the tab badges ask each of them directly whether it
    // can be bought.
    if (row.productId == "FTD_000") freeDiamondShopListIndex = &row;
    if (row.productId == "SPH_000") honorBoxShopListIndex = &row;
    if (row.productId == "FTD_007") specialAdDailyBonusShopListIndex = &row;
    // Ad rows of other sections are left out; the cooldown slots belong to the SpecialAd section.
    if (auto* ad = dynamic_cast<ShopListIndexAd*>(&row); ad && row.product.purchaseSectionType == PurchaseSectionType::SpecialAd) {
        const auto idx = static_cast<size_t>(std::max(0, row.product.productIdx));
        // Placed by product index, not by arrival: index 3 arriving first makes the list 4 long,
        // with empty handles at 0 to 2. Readers therefore test each handle.
        if (adListIndices.size() <= idx) adListIndices.resize(idx + 1);
        adListIndices[idx] = ad;
    }
}

// Leaves out rows that have been destroyed, so the pointers can be used at once but should not be
// kept.
std::vector<ShopListIndex*> ShopPopup::AllRows() const {
    std::vector<ShopListIndex*> rows;
    for (const auto& handle : _rows)
        if (ShopListIndex* row = handle.Get()) rows.push_back(row);
    return rows;
}

// Returns null for an unknown id, and also for a grade package, whose row is not searched.
ShopListIndex* ShopPopup::FindRow(const std::string& productId) const {
    for (ShopListIndex* row : AllRows())
        if (row->productId == productId) return row;
    return nullptr;
}

void ShopPopup::UpdateProductInfo() {
    // Reloads the products without redrawing the rows; a tab refresh does that.
    for (ShopListIndex* row : AllRows())
        if (!row->productId.empty()) row->InitProduct();
}

std::string ShopPopup::LastServerTime() const {
    // Takes the shop's own source first, then the one of PurchaseManager. With neither set it
    // gives the invalid time, which callers must be ready to find unreadable.
    if (links.lastServerTime) return links.lastServerTime();
    const PurchaseManager& purchases = PurchaseManager::Instance();
    return purchases.links.lastServerTime ? purchases.links.lastServerTime() : std::string(KstCalendar::kInvalidTime);
}

// ---- open and close ----

void ShopPopup::OpenPopup(bool noAnim) {
    // Without a time source, or when a sync is not allowed now, the shop opens at once with the
    // time already known.
    if (!links.canPopupServerSync || !links.canPopupServerSync() || !links.getServerTimeStrAsync) {
        OpenAfterSync(noAnim);
        return;
    }
    UIManager::Instance().IsLoading(true, 0.75f);
    // The answer may come after the popup is gone, so it is reached through a handle.
    links.getServerTimeStrAsync([handle = Engine::Handle<ShopPopup>(this), noAnim](bool success, const std::string&) {
        // Comes before the checks, so the loading cover goes away on failure and for a destroyed
        // popup too.
        UIManager::Instance().IsLoading(false, 0.75f);
        ShopPopup* shop = handle.Get();
        if (!shop) return;
        // On failure the shop stays closed and the network notice shows instead, with nothing to
        // do on its confirmation.
        if (!success) {
            if (NetworkCheckPopup* check = UIManager::SharedPopup(&UIManagerServices::networkCheckPopup))
                check->ShowNetworkCheck([] {});
            return;
        }
        // Popups opened within the next seconds reuse this time.
        if (shop->links.pausePopupServerSync) shop->links.pausePopupServerSync(kServerSyncPauseSeconds);
        shop->OpenAfterSync(noAnim);
    });
}

void ShopPopup::OpenAfterSync(bool noAnim) {
    KelvaranPopup::OpenPopup(true, !noAnim);
    // The first opening goes to Summon; later ones return to the tab last used, scrolled to the
    // top.
    ActivateTab(_isFirstOpen ? ShopCategory::Summon : currentFocusedTabType, 1.0f);
    _isFirstOpen = false;
    if (CameraManager::HasInstance()) CameraManager::Instance().InvokeDisableMainCamera();
    // Follows ActivateTab, which has just scrolled to the top and would otherwise undo the focus
    // on a summon row.
    if (currentFocusedTabType == ShopCategory::Summon) FocusSummonRow();
    ChangeToShopSoundMode();
}

void ShopPopup::FocusSummonRow() {
    // Uses the row asked for through OpenSummonTab, or else Hero, which is the top of the list.
    SetSummonTabVerticalNormalizedPosition(_summonTabFocused ? _summonTabFocusingSummonType : SummonType::Hero);
    // The request counts once; the next opening starts at the top again.
    _summonTabFocused = false;
    if (KelvaranRunePopup* runes = PurchaseManager::LinkedPopup(&ShopLinks::runePopup); runes && runes->isOpen())
        runes->ClosePopup(false);
}

void ShopPopup::ChangeToShopSoundMode() {
    if (!KelvaranAudioManager::HasInstance()) return;
    KelvaranAudioManager& audio = KelvaranAudioManager::Instance();
    // A closing routine left from a recent ClosePopup is stopped first, so it cannot act on the
    // sound after the shop has set it.
    audio.StopCloseShopPopupRoutine();
    // Minus 80 decibels makes the effects practically silent while the shop is open.
    audio.mixer.SetFloat(KelvaranAudioManager::SFX_VOLUME, -80.0f);
    if (BackgroundMusic::HasInstance()) BackgroundMusic::Instance().PlayUiBgm(0, 0.0f, 0.0f);
}

void ShopPopup::OnPopUIStack() { XPopupButton::CloseFromBackKey(XPopupType::Shop, *this); }

void ShopPopup::ClosePopup(bool playSound) {
    // Tested before the base closes the popup; closing a shop that is not open starts no sound
    // routine.
    if (isOpen() && KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().StartCloseShopRoutine();
    KelvaranPopup::ClosePopup(playSound);
}

void ShopPopup::OpenSummonTab(SummonType summonType) {
    // The wish is stored before anything opens, because OpenAfterSync may run at once or only
    // after the server answers, and FocusSummonRow reads it there.
    _isFirstOpen = false;
    _summonTabFocused = true;
    _summonTabFocusingSummonType = summonType;
    currentFocusedTabType = ShopCategory::Summon;
    // An open shop only changes tab and scrolls, with no new sync.
    if (isOpen()) {
        ActivateTab(ShopCategory::Summon, 1.0f);
        FocusSummonRow();
        return;
    }
    // By the footer button, so that the main popup open before gives way; a shop built without
    // its button opens by itself.
    if (!XPopupButton::OpenThroughFooter(XPopupType::Shop)) OpenPopup(false);
}

// Positions run from 1 at the top to 0 at the bottom. Types without a case, such as Rune, go to
// the bottom.
float ShopPopup::GetSummonTabVerticalNormalizedPosition(SummonType summonType) {
    switch (summonType) {
        case SummonType::Skill: return 0.8f;
        case SummonType::Equipment: return 0.6f;
        case SummonType::Relic: return 0.4f;
        case SummonType::Wing: return 0.2f;
        case SummonType::Hero: return 1.0f;
        default: return 0.0f;
    }
}

void ShopPopup::SetSummonTabVerticalNormalizedPosition(SummonType summonType) {
    ScrollTo(GetSummonTabVerticalNormalizedPosition(summonType));
}

void ShopPopup::ScrollTo(float position) {
    // Remembered even when there is no scroll view to move.
    lastScrollPosition = position;
    if (Engine::ScrollRect* view = scrollRect.Get()) Engine::ScrollList::MoveTo(*view, position);
}

void ShopPopup::OnClickTabButton(ShopCategory category) {
    // Pressing the tab already in focus keeps its scroll position and refreshes nothing.
    if (category != currentFocusedTabType) ActivateTab(category, 1.0f);
}

// The content is shown and refreshed first, then the view is fitted to it and scrolled last, as
// the rows shown decide how long the list is.
void ShopPopup::ActivateTab(ShopCategory category, float position) {
    currentFocusedTabType = category;
    const auto active = static_cast<size_t>(category);
    for (size_t tab = 0; tab < tabContentRects.size(); ++tab) {
        SetShown(tabFocusedObjs[tab], tab == active);
        SetShown(tabContentRects[tab], tab == active);
    }
    SetShown(backgroundEffectObj, category != ShopCategory::Summon);
    switch (category) {
        case ShopCategory::Summon: {
            SummonManager& summons = SummonManager::Instance();
            // The summon widgets are refreshed through SummonManager, since this tab has no rows
            // in the section lists.
            summons.UpdateAllFreeSummonButtonsStatus();
            summons.UpdateAllSummonButtonStatus();
            summons.UpdateAllMonetaryAmountTexts();
            UpdateSummonTabUnlockObjects();
            break;
        }
        case ShopCategory::Special:
            // The bars are drawn here as well as after purchases, since ads watched or medals
            // gained elsewhere do not redraw them.
            UpdateAdLevel();
            UpdateHonorLevel();
            UpdateShopListIndices(category);
            break;
        default: UpdateShopListIndices(category); break;
    }
    SetShown(withdrawInfoTextObj, category == ShopCategory::Package);
    if (Engine::ScrollRect* view = scrollRect.Get()) {
        // The scroll view is shared by all tabs, so it must be pointed at the content now shown.
        view->content = tabContentRects[active] ? &Engine::RectTransform::Of(*tabContentRects[active]) : nullptr;
        const float inset = category == ShopCategory::Package ? kPackageBottomInset : kBottomInset;
        Engine::RectTransform& viewRect = Engine::RectTransform::Of(view->gameObject());
        // The bottom edge rises by the inset and the height shrinks by the same amount, so the top
        // stays put: Package gives 140 + 1396 = 1536, the other tabs 84 + 1452 = 1536.
        viewRect.anchoredPosition.y = kViewBottom + inset;
        viewRect.sizeDelta.y = kViewHeight - inset;
    }
    ScrollTo(position);
}

// ---- rows and badges ----

void ShopPopup::UpdateShopListIndices(ShopCategory category) {
    // Redraws the rows of the given sections and returns how many are visible; only the Package
    // case uses the number.
    auto refresh = [this](std::initializer_list<PurchaseSectionType> sections) {
        int32_t visible = 0;
        for (PurchaseSectionType section : sections)
            for (const auto& handle : shopListIndicesDic[static_cast<size_t>(section)])
                if (ShopListIndex* row = handle.Get()) {
                    row->UpdateUI();
                    // Counted after UpdateUI, which decides whether the row shows.
                    if (row->isShown()) ++visible;
                }
        return visible;
    };
    // Before SetUp the table is empty and indexing it by section would run past its end, so only
    // the badge is updated then.
    if (shopListIndicesDic.size() == static_cast<size_t>(kSectionCount)) {
        switch (category) {
            case ShopCategory::Special:
                refresh({PurchaseSectionType::SpecialAd, PurchaseSectionType::SpecialDiamond,
                         PurchaseSectionType::SpecialHonorMedal});
                // Refreshed by its own handle, whatever section it is filed under, because the
                // Special badge depends on it.
                if (ShopListIndex* bonus = specialAdDailyBonusShopListIndex.Get()) bonus->UpdateUI();
                break;
            case ShopCategory::Periodic:
                refresh({PurchaseSectionType::PeriodicMonthly, PurchaseSectionType::PeriodicDaily,
                         PurchaseSectionType::PeriodicWeekly, PurchaseSectionType::Monetary});
                break;
            case ShopCategory::Package: {
                int32_t visible = refresh({PurchaseSectionType::Package});
                if (ShopListIndex* grade = gradePackageShopListIndex.Get()) {
                    const int32_t g = PopupPackagePopup::GetCurrentGradePackageIdx();
                    if (g > 0 && PopupPackagePopup::CanBuyGradePackage(g)) {
                        // Grade 2 becomes "PKG_002". The id must be set before InitProduct, which
                        // loads the product for it, and UpdateUI then draws that product.
                        grade->productId = fmt::format("PKG_{:03}", g);
                        grade->InitProduct();
                        grade->UpdateUI();
                        if (grade->isShown()) ++visible;
                    } else {
                        // With no grade to offer the row is hidden directly, as its last product
                        // may still be loaded.
                        grade->gameObject().SetActive(false);
                    }
                }
                // The grade row was counted too, so the notice shows only when the whole tab is
                // empty.
                SetShown(packageNoItemToPurchaseObj, visible == 0);
                break;
            }
            default: break;
        }
    }
    // Runs last, so the badge is worked out after the rows have been redrawn.
    UpdateTabNotification(category);
}

void ShopPopup::UpdateTabNotification(ShopCategory category) {
    auto badge = [this](ShopCategory tab) {
        const auto i = static_cast<size_t>(tab);
        // Gives null before the tab badges exist, and the cases below then skip the badge.
        return i < tabNotifications.size() ? tabNotifications[i].Get() : nullptr;
    };
    // A row that was never registered or has been destroyed counts as not purchasable.
    auto purchasable = [](const Engine::Handle<ShopListIndex>& row) { return row.Get() && row.Get()->isPurchasable(); };
    auto show = [](const Engine::Handle<KelvaranNotification>& handle, bool on) {
        if (KelvaranNotification* shown = handle.Get()) shown->gameObject().SetActive(on);
    };
    switch (category) {
        case ShopCategory::Summon:
            if (KelvaranNotification* b = badge(category)) {
                b->SetNotiType(NotificationType::Ad);
                b->gameObject().SetActive(SummonManager::Instance().IsFreeSummonAvailable());
            }
            break;
        case ShopCategory::Special: {
            const bool honor = purchasable(honorBoxShopListIndex);
            const bool bonus = purchasable(specialAdDailyBonusShopListIndex);
            // The smaller badges each follow one row, while the tab's badge below sums them up.
            show(honorShopNotification, honor);
            show(specialAdDailyBonusNotification, bonus);
            const bool adReady = std::any_of(adListIndices.begin(), adListIndices.end(), [](const auto& row) {
                return row.Get() && row.Get()->isPurchasable();
            });
            if (KelvaranNotification* b = badge(category)) {
                // Something to collect outranks an ad: with both a buyable honour box and a ready
                // ad, the normal style shows.
                if (honor || bonus)
                    b->Show(NotificationType::Normal);
                else if (adReady)
                    b->Show(NotificationType::Ad);
                else
                    b->Hide();
            }
            break;
        }
        case ShopCategory::Periodic: {
            // The Periodic badge follows the free diamond product alone; other rows of the tab
            // that can be bought do not light it.
            const bool free = purchasable(freeDiamondShopListIndex);
            show(fixedTermFreeDiamondNotification, free);
            if (KelvaranNotification* b = badge(category)) {
                b->SetNotiType(NotificationType::Normal);
                b->gameObject().SetActive(free);
            }
            break;
        }
        case ShopCategory::Package:
            // A buyable package is not announced, so this badge is simply kept off.
            if (KelvaranNotification* b = badge(category)) b->Hide();
            break;
    }
    // With an event popup linked, its own status check runs here in place of a direct update of
    // the main badge.
    PurchaseEventPopup* event = PurchaseManager::LinkedPopup(&ShopLinks::purchaseEventPopup);
    if (event)
        event->CheckAndSetEventButtonStatus();
    else
        UpdateMainNotification();
}

void ShopPopup::UpdateMainNotification() {
    KelvaranNotification* main = mainNotification.Get();
    if (!main) return;
    PurchaseEventPopup* event = PurchaseManager::LinkedPopup(&ShopLinks::purchaseEventPopup);
    // An event badge decides at once, before the tabs are looked at.
    if (event && event->isEventBadgeShown()) {
        main->Show(NotificationType::Normal);
        return;
    }
    // Counts lit tab badges by style. One normal and two ad badges still give the normal style;
    // the ad style needs ad badges alone, and none at all hides the mark.
    int32_t normal = 0, ad = 0;
    for (const auto& handle : tabNotifications)
        if (KelvaranNotification* b = handle.Get(); b && b->isOn()) (b->notiType == NotificationType::Ad ? ad : normal)++;
    if (normal > 0)
        main->Show(NotificationType::Normal);
    else if (ad > 0)
        main->Show(NotificationType::Ad);
    else
        main->Hide();
}

namespace {
// The table holds the total needed to reach each next level, and the bar shows progress within the
// present one. At level 2 with table entries 10 and 30 and a value of 15, it reads "5 / 20" and
// fills a quarter. Texts or images that are null are skipped.
template <size_t N>
void ShowLevelBar(const std::array<int32_t, N>& table, int32_t level, int64_t value, int32_t maxLevel,
                  Engine::Text* levelText, Engine::Text* countText, Engine::Image* fill) {
    if (levelText) levelText->text = KelvaranTools::GetLocalizedString("General", "LEVEL_N", level);
    // Full gauge and maximum text are the defaults, kept at the top level or when the level has no
    // entry in the table.
    float ratio = 1.0f;
    std::string count = KelvaranTools::GetLocalizedString("General", "MAX_LEVEL");
    if (level < maxLevel && level >= 1 && static_cast<size_t>(level) < N) {
        const int64_t p = value - table[static_cast<size_t>(level - 1)];
        const int64_t q = table[static_cast<size_t>(level)] - table[static_cast<size_t>(level - 1)];
        count = NumberFormat::Format(p, "#,0").value_or("") + " / " + NumberFormat::Format(q, "#,0").value_or("");
        // Two equal thresholds would divide by zero, so such a step counts as full.
        ratio = q > 0 ? static_cast<float>(p) / static_cast<float>(q) : 1.0f;
    }
    if (countText) countText->text = count;
    if (fill) fill->transform().localScale.x = ratio;
}
}  // namespace

void ShopPopup::UpdateAdLevel() {
    // The level and the count both come from AdManager, so the bar is right only if it is drawn
    // after the ad has been counted.
    const AdManager& ads = AdManager::Instance();
    ShowLevelBar(CORE_CONFIG::AD_LEVEL_COUNT, ads.GetCurrentAdLevel(), ads.adWatched, kAdLevelMax, adLevelText.Get(),
                 adLevelCountText.Get(), adLevelFillImage.Get());
}

void ShopPopup::UpdateHonorLevel() {
    const KelvaranPropertyManager& holdings = KelvaranPropertyManager::Instance();
    // Progress is measured by the medals held now, the same item count that honour medal rows are
    // paid from.
    ShowLevelBar(CORE_CONFIG::HONOR_LEVEL_COUNT, holdings.GetCurrentHonorLevel(), holdings.GetItem(ItemType::HonorMedal),
                 kHonorLevelMax, honorLevelText.Get(), honorLevelCountText.Get(), honorLevelFillImage.Get());
}

void ShopPopup::UpdateSummonTabUnlockObjects() {
    const int32_t best = KelvaranPlayerManager::Instance().bestStage;
    // A best stage equal to the unlock stage already removes the cover.
    SetShown(summonRelicUnlockObj, best < CORE_CONFIG::PROPERTY_RELIC_UNLOCK_STAGE[0]);
    SetShown(summonWingUnlockObj, best < CORE_CONFIG::PROPERTY_WING_UNLOCK_STAGE[0]);
    SetShown(summonRuneUnlockObj, best < CORE_CONFIG::RUNE_UNLOCK_STAGE);
}

void ShopPopup::OnClickSummonInfoButton(int32_t summonType) {
    const auto type = static_cast<SummonType>(summonType);
    const int32_t level = SummonManager::Instance().GetSummonLevel(type);
    // Hero summons have an odds window of their own; the other types share one, which also needs
    // to be told the type.
    if (type == SummonType::Hero) {
        if (HeroSummonProbPopup* odds = PurchaseManager::LinkedPopup(&ShopLinks::heroSummonProbPopup)) odds->OpenPopup(level);
    } else if (SummonProbPopup* odds = PurchaseManager::LinkedPopup(&ShopLinks::summonProbPopup)) {
        odds->OpenPopup(type, level);
    }
}

void ShopPopup::OnClickSummonFloatingButton(PropertyType propertyType) {
    XPopupButton::OpenThroughFooter(XPopupType::Property);
    // The tab is chosen only if the popup did open, since the footer button may not have opened
    // it.
    if (PropertyPopup* property = PurchaseManager::LinkedPopup(&ShopLinks::propertyPopup); property && property->isOpen())
        property->ActivateTab(propertyType);
}

void ShopPopup::OnClickSummonFloatingRuneIcon() {
    // If the footer button counts the shop as open, it does the closing, so that its own state
    // changes too; otherwise the popup closes itself.
    if (XPopupButton* footer = XPopupButton::Find(XPopupType::Shop); footer && footer->isOpened)
        footer->ClosePopup(true);
    else
        ClosePopupWithNoSound();
    // Opened after the shop has been told to close, so the two windows do not compete for the
    // screen.
    if (KelvaranRunePopup* runes = PurchaseManager::LinkedPopup(&ShopLinks::runePopup)) runes->OpenPopup();
}

// ---- period resets ----

void ShopPopup::ResetShopRemainingCount(PurchasePeriodType periodType, bool isTrigger) {
    // Other period types have no reset, and this test also lets the default case below stand for
    // Daily alone.
    if (periodType != PurchasePeriodType::Daily && periodType != PurchasePeriodType::Weekly &&
        periodType != PurchasePeriodType::Monthly)
        return;
    PurchaseManager& purchases = PurchaseManager::Instance();
    for (const auto& handle : periodListIndicesDic[periodType])
        if (const ShopListIndex* row = handle.Get())
            purchases.SetShopPurchasedCount(row->product.purchaseSectionType, row->product.productIdx, 0, true);
    // Products of the period sold only outside this window (offer windows, event shops) reset too.
    purchases.ResetPurchasedCountsOfPeriod(periodType, KelvaranAssetManager::Instance().productDic());
    // Callers that announce the changes themselves can pass false; the counts have been reset
    // either way.
    if (!isTrigger) return;
    switch (periodType) {
        case PurchasePeriodType::Monthly: DataEvent::Trigger(DataEventType::ModifyShopPeriodicMonthlyPurchasedCountList); break;
        case PurchasePeriodType::Weekly:
            // Weekly products stand in two sections, so both lists are announced.
            DataEvent::Trigger(DataEventType::ModifyShopPeriodicWeeklyPurchasedCountList);
            DataEvent::Trigger(DataEventType::ModifyShopMonetaryPurchasedCountList);
            break;
        default:
            // The Special sections reset with the day, along with the daily products.
            DataEvent::Trigger(DataEventType::ModifyShopSpecialAdPurchasedCountList);
            DataEvent::Trigger(DataEventType::ModifyShopSpecialDiamondPurchasedCountList);
            DataEvent::Trigger(DataEventType::ModifyShopSpecialHonorMedalPurchasedCountList);
            DataEvent::Trigger(DataEventType::ModifyShopPeriodicDailyPurchasedCountList);
            break;
    }
}

// ---- routines ----

void ShopPopup::InitSpecialAdButtonRoutineListCapacity(int32_t count) {
    // Stopped before the list is replaced, or the ids would be lost and the routines could no
    // longer be stopped.
    StopAllSpecialAdButtonRoutines();
    _specialAdButtonRoutines.assign(static_cast<size_t>(std::max(0, count)), 0);
}

void ShopPopup::StartRemainingTimeRoutine() {
    // Ends a routine still running, so two never write the same texts.
    StopRemainingTimeRoutine();
    _remainingTimeRoutine = StartRoutine(RemainingTimeRoutine());
}

void ShopPopup::StopRemainingTimeRoutine() {
    if (_remainingTimeRoutine != 0) StopRoutine(_remainingTimeRoutine);
    _remainingTimeRoutine = 0;
}

Engine::Routine ShopPopup::RemainingTimeRoutine() {
    while (true) {
        // Read again at each tick, so a newly fetched server time is used from the next tick on.
        const std::string last = LastServerTime();
        // An unreadable time leaves the old texts standing and is tried again after the wait.
        if (auto now = KstCalendar::TryParseDateStringToKst(last)) {
            // Each countdown says which reset it counts down to: three bare times side by side say nothing.
            auto write = [](const std::vector<Engine::Handle<Engine::Text>>& texts, const char* key, std::chrono::nanoseconds gap) {
                const std::string shown =
                    KelvaranTools::GetLocalizedString("General", key, KelvaranTools::GetLocalizedRemainingTimeString(gap));
                for (const auto& handle : texts)
                    if (Engine::Text* text = handle.Get()) text->text = shown;
            };
            write(dailyRemainingTimeTexts, "SHOP_RESET_DAILY", KstCalendar::GetNextMidnightDateTime(*now) - *now);
            write(weeklyRemainingTimeTexts, "SHOP_RESET_WEEKLY", KstCalendar::GetNextTargetWeeklyTime(*now) - *now);
            write(monthlyRemainingTimeTexts, "SHOP_RESET_MONTHLY", KstCalendar::GetNextMonthFirstDayMidnightDateTime(*now) - *now);
        }
        co_await Engine::WaitForSecondsRealtime(kCountdownSeconds);
    }
}

void ShopPopup::StartAllSpecialAdButtonRoutines() {
    // Goes through all slots; those without a row are simply left at 0.
    for (size_t idx = 0; idx < _specialAdButtonRoutines.size(); ++idx) RestartSpecialAdButtonRoutine(static_cast<int32_t>(idx));
}

void ShopPopup::RestartSpecialAdButtonRoutine(int32_t idx) {
    if (idx < 0 || idx >= std::ssize(_specialAdButtonRoutines)) {
        KelvaranTools::LogError(fmt::format("No ad cooldown slot {}", idx));
        return;
    }
    Engine::RoutineId& slot = _specialAdButtonRoutines[static_cast<size_t>(idx)];
    if (slot != 0) StopRoutine(slot);
    // Cleared before the row is looked up, so a slot whose row is missing reads as not running.
    slot = 0;
    if (idx >= std::ssize(adListIndices) || !adListIndices[static_cast<size_t>(idx)].Get()) return;
    slot = StartRoutine(SpecialAdButtonRoutine(idx));
}

void ShopPopup::StopAllSpecialAdButtonRoutines() {
    for (Engine::RoutineId& slot : _specialAdButtonRoutines) {
        if (slot != 0) StopRoutine(slot);
        slot = 0;
    }
}

bool ShopPopup::isSpecialAdButtonRoutineRunning(int32_t idx) const {
    // An index outside the slots answers false and logs nothing, unlike a restart.
    return idx >= 0 && idx < std::ssize(_specialAdButtonRoutines) && _specialAdButtonRoutines[static_cast<size_t>(idx)] != 0;
}

Engine::Routine ShopPopup::SpecialAdButtonRoutine(int32_t idx) {
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    // The index was checked by RestartSpecialAdButtonRoutine, which also made sure the row exists;
    // the routine should be started only from there.
    const Engine::Handle<ShopListIndexAd> handle = adListIndices[static_cast<size_t>(idx)];
    const auto finish = [this, idx] { _specialAdButtonRoutines[static_cast<size_t>(idx)] = 0; };
    ShopListIndexAd* row = handle.Get();
    std::string remembered = LastServerTime();
    const DateTime now = KstCalendar::ParseDateStringToKst(remembered);
    DateTime target = now;
    // Stays 0 if no ad has been watched or the cooldown is over. As it is never negative here, the
    // loop below waits at least once, so finish cannot clear the slot before the starter has
    // stored the id in it.
    double remaining = 0;
    const auto& lastTimes = PurchaseManager::Instance().specialAdLastTimes;
    const auto productIdx = static_cast<size_t>(std::max(0, row->product.productIdx));
    if (productIdx < lastTimes.size() && lastTimes[productIdx] != KstCalendar::kInvalidTime) {
        if (auto last = KstCalendar::TryParseDateStringToKst(lastTimes[productIdx])) {
            // With a term of 30 minutes, an ad at 12:00 and a server time of 12:10, the target is
            // 12:30 and 1200 seconds remain.
            target = *last + std::chrono::minutes(row->termMinutes);
            if (target > now) remaining = static_cast<double>(duration_cast<seconds>(target - now).count());
        }
    }
    // Drawn once before the first wait, so the button is right from the start.
    row->UpdateButtonStatus(remaining);
    while (remaining >= 0) {
        co_await Engine::WaitForSecondsRealtime(kAdCooldownSeconds);
        // Looked up anew after each wait, because the row may have been destroyed meanwhile.
        row = handle.Get();
        if (!row) break;
        const std::string current = LastServerTime();
        // A newly fetched server time replaces the local count, which corrects drift and time
        // spent paused. While the text stays the same, one second is taken off per tick.
        if (current != remembered) {
            remembered = current;
            const DateTime fetched = KstCalendar::ParseDateStringToKst(current);
            remaining = fetched < target ? static_cast<double>(duration_cast<seconds>(target - fetched).count()) : 0;
        } else {
            remaining -= 1;
        }
        // Once the button can be pressed the cooldown has done its work, and the routine ends
        // without another redraw.
        if (const Engine::Button* button = row->purchaseButton.Get(); button && button->interactable) break;
        row->UpdateButtonStatus(remaining);
    }
    // Reached from both breaks and from the normal end of the loop, so
    // isSpecialAdButtonRoutineRunning turns false in each case.
    finish();
}

}  // namespace Kelvaran::Core
