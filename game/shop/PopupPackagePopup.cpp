/*
 * Builds the offer window with a hidden row for each product it can offer, then shows the rows
 * that fit the current offer. Opening runs in steps: test whether the offer applies, pick the
 * product ids and texts, switch the rows, refit the heights, open. CheckAndClosePopup repeats the
 * picking for the stored offer type and closes the window when no row is left. The HUD button and
 * the window share the same grade tests, so both follow the purchase counts and the hero summon
 * level.
 */
#include "game/shop/PopupPackagePopup.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UIFactory.h"
#include "game/common/CORE_CONFIG.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/shop/SummonManager.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/IconsDrawerManager.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
// A shop popup that is not linked counts as closed.
bool IsShopOpen() {
    const ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup);
    return shop && shop->isOpen();
}
// Grade 3 gives "PKG_003", which serves as product id, icon sprite name and title key alike, so
// the three must keep the same names.
std::string GradeId(int32_t grade) { return fmt::format("PKG_{:03}", grade); }
constexpr float kPanelWidth = 1000.0f;
constexpr float kPanelPadding = 30.0f;
constexpr float kRowHeight = 180.0f;
}  // namespace

PopupPackagePopup& PopupPackagePopup::Build(Engine::Transform& parent, Engine::Transform& hudParent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "PopupPackagePopup");
    PopupPackagePopup& popup = host.AddComponent<PopupPackagePopup>();
    // Title, countdown, rows and notice stack from the top; the panel is as tall as the rows shown.
    Engine::Transform& panel = popup.BuildFrame({kPanelWidth, kRowHeight});
    Engine::LayoutGroup& column = panel.gameObject().AddComponent<Engine::LayoutGroup>();
    column.padding = {kPanelPadding, kPanelPadding, 40.0f, 40.0f};
    column.spacing = 24.0f;
    Engine::ContentSizeFitter& panelFitter = panel.gameObject().AddComponent<Engine::ContentSizeFitter>();
    panelFitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    popup.panelFitter = &panelFitter;
    // 1000 less 30 on either side leaves 940 for every line of the column.
    const float inner = kPanelWidth - 2.0f * kPanelPadding;
    popup.titleText = &UIFactory::AddText(UIFactory::Box(panel, "TitleText", {0.5f, 1.0f}, {inner, 80}), "", 42);
    Engine::GameObject& remaining = UIFactory::Box(panel, "RemainingTimeWrapper", {0.5f, 1.0f}, {inner, 50});
    remaining.SetActive(false);
    popup.remainingTimeWrapper = &remaining;
    Engine::GameObject& wrapper = UIFactory::Box(panel, "ShopListIndicesWrapper", {0.5f, 1.0f}, {inner, kRowHeight});
    wrapper.AddComponent<Engine::LayoutGroup>().spacing = 20.0f;
    Engine::ContentSizeFitter& rowsFitter = wrapper.AddComponent<Engine::ContentSizeFitter>();
    rowsFitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    popup.rowsFitter = &rowsFitter;
    // Eight ids, one row each. SetProducts only switches rows built here, so an id that is missing
    // from this list would never be shown.
    std::vector<std::string> ids = {"SPA_005", "kelvaran.pack.booster"};
    for (int32_t grade = 1; grade <= kGradeCount; ++grade) ids.push_back(GradeId(grade));
    for (const std::string& id : ids) {
        // Inside the frame's rim, so that the row's panel reads as one.
        auto& row = ShopListIndex::Build<ShopListIndexPopupPackage>(wrapper.transform(), id, 4, {0.5f, 0.5f}, {inner, kRowHeight});
        // The window's title names the one offer it shows.
        if (Engine::Text* title = row.titleText.Get()) title->gameObject().SetActive(false);
        row.gameObject().SetActive(false);
        popup.shopListIndices.emplace_back(&row);
    }
    popup.withdrawalInfoText = &UIFactory::AddText(UIFactory::Box(panel, "WithdrawalInfoText", {0.5f, 1.0f}, {inner, 50}), "", 20);
    // The HUD grade-package button.
    Engine::GameObject& hud = UIFactory::Box(hudParent, "GradePackageButton", {0.92f, 0.7f}, {120, 120});
    Engine::Button& button = hud.AddComponent<Engine::Button>();
    // The button hangs under hudParent, not under the window, and its listener holds a plain
    // reference: the popup has to live as long as the button.
    button.onClick.AddListener([&popup] { popup.OnClickGradePackageButton(); });
    popup.gradePackageButtonObj = &hud;
    popup.gradePackageButtonIconImage = &UIFactory::AddImage(hud, "PKG_001");
    popup.gradePackageButtonNotiObj = &KelvaranNotification::Build(hud.transform(), "Notification");
    if (KelvaranNotification* badge = popup.gradePackageButtonNotiObj.Get()) badge->SetNotiType(NotificationType::Normal);
    popup.UpdateProductInfo();
    return popup;
}

void PopupPackagePopup::UpdateProductInfo() {
    for (const auto& handle : shopListIndices)
        if (ShopListIndexPopupPackage* row = handle.Get()) row->InitProduct();
}

// Walks up from grade 1 and stops at the first with a purchase count of 0: with 1 and 2 bought the
// result is 3, and it stays 3 even if 4 was bought already. The summon level plays no part here;
// CanBuyGradePackage tests that.
int32_t PopupPackagePopup::GetCurrentGradePackageIdx() {
    int32_t current = -1;
    for (int32_t grade = 1; grade <= kGradeCount; ++grade)
        if (PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::Package, grade) == 0) {
            current = grade;
            break;
        }
    KelvaranTools::Log("GetCurrentGradePackageIdx() : " + std::to_string(current));
    return current;
}

// Grade 3 needs hero summon level 4 and a purchase count of 0.
bool PopupPackagePopup::CanBuyGradePackage(int32_t grade) {
    return SummonManager::Instance().GetSummonLevel(SummonType::Hero) >= grade + 1 &&
           PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::Package, grade) == 0;
}

void PopupPackagePopup::CheckAndShowGradePackageButton() {
    const int32_t grade = GetCurrentGradePackageIdx();
    UIManager& ui = UIManager::Instance();
    // The test for grade > 0 has to come before CanBuyGradePackage: with -1 the level test would
    // ask for level 0 only, and the purchase count would be looked up under -1.
    if (PurchaseManager::BasicTutorialCount() >= CORE_CONFIG::GRADE_PACKAGE_OPEN_TUTORIAL && grade > 0 &&
        CanBuyGradePackage(grade)) {
        ui.ShowInterface(InterfaceWrapperType::GradePackage, true);
        IconsDrawerManager::RefitIfOpen();
        if (Engine::Image* icon = gradePackageButtonIconImage.Get()) icon->spriteName = GradeId(grade);
        if (KelvaranNotification* badge = gradePackageButtonNotiObj.Get()) badge->Show(NotificationType::Normal);
        if (IconsDrawerManager::HasInstance()) IconsDrawerManager::Instance().UpdateNoti();
    } else {
        ui.HideInterface(InterfaceWrapperType::GradePackage, true);
    }
}

// An open window is left as it is, whatever offer is asked for. Otherwise the type is stored and
// all rows are hidden before the tests, so a refused offer leaves the window closed with no row
// active.
void PopupPackagePopup::OpenPopupByPopupPackageType(int32_t popupPackageTypeIdx, const std::string&) {
    if (isOpen()) return;
    const auto type = static_cast<PopupPackageType>(popupPackageTypeIdx);
    currentPopupPackageType = type;
    for (const auto& handle : shopListIndices)
        if (ShopListIndexPopupPackage* row = handle.Get()) row->gameObject().SetActive(false);
    // Decides only whether the offer applies now; the rows are picked afterwards in
    // CheckAndSetProducts.
    switch (type) {
        case PopupPackageType::SpecialAdPackage: break;
        case PopupPackageType::GradePackage: {
            const int32_t grade = GetCurrentGradePackageIdx();
            if (grade <= 0 || !CanBuyGradePackage(grade)) return;
            break;
        }
        case PopupPackageType::BoosterPackage:
            if (PurchaseManager::Instance().isBoosterOn != 0) return;
            break;
        default: return;
    }
    // Rows, title and height are set before the window opens, so it opens with its final content.
    CheckAndSetProducts(type);
    OpenPopup(true, true);
}

// Tests the grade and booster conditions again, because CheckAndClosePopup comes here without the
// tests made at opening. When an offer no longer applies, the ids stay empty, title and notice
// keep their last texts, and SetProducts hides every row.
void PopupPackagePopup::CheckAndSetProducts(PopupPackageType type) {
    std::vector<std::string> ids;
    auto setTexts = [this](const std::string& titleKey, const std::string& noticeKey) {
        SetTitleText(KelvaranTools::GetLocalizedString("Shop", titleKey));
        // Only offers that can be withdrawn carry the notice; the others show no empty line.
        if (Engine::Text* notice = withdrawalInfoText.Get()) {
            notice->text = noticeKey.empty() ? std::string() : KelvaranTools::GetLocalizedString("General", noticeKey);
            notice->gameObject().SetActive(!noticeKey.empty());
        }
    };
    switch (type) {
        case PopupPackageType::SpecialAdPackage:
            ids.push_back("SPA_005");
            setTexts("SPA_005", "");
            break;
        case PopupPackageType::GradePackage: {
            const int32_t grade = GetCurrentGradePackageIdx();
            if (grade > 0 && CanBuyGradePackage(grade)) {
                ids.push_back(GradeId(grade));
                // Titled by the grade offered, not the first one's name.
                setTexts(GradeId(grade), "");
            }
            // Looking at the grade offer clears its badge; CheckAndShowGradePackageButton puts it
            // back while a grade can be bought.
            if (KelvaranNotification* badge = gradePackageButtonNotiObj.Get()) badge->Hide();
            if (IconsDrawerManager::HasInstance()) IconsDrawerManager::Instance().UpdateNoti();
            break;
        }
        case PopupPackageType::BoosterPackage:
            if (PurchaseManager::Instance().isBoosterOn == 0) {
                ids.push_back("kelvaran.pack.booster");
                setTexts("kelvaran.pack.booster", "PURCHASE_WITHDRAWAL_INFO");
            }
            break;
        default: break;
    }
    if (Engine::GameObject* remaining = remainingTimeWrapper.Get()) remaining->SetActive(false);
    SetProducts(ids);
}

void PopupPackagePopup::SetProducts(const std::vector<std::string>& productIds) {
    for (const auto& handle : shopListIndices) {
        ShopListIndexPopupPackage* row = handle.Get();
        if (!row) continue;
        // Only membership counts: the order of productIds does not matter, as rows keep the order
        // in which they were built.
        const bool listed = std::find(productIds.begin(), productIds.end(), row->productId) != productIds.end();
        row->gameObject().SetActive(listed);
        if (listed) row->UpdateUI();
    }
    // Has to follow the loop, since the heights depend on which rows are active.
    FitToContent();
}

void PopupPackagePopup::FitToContent() {
    // Rows first: the panel's height includes that of the rows' column, so the other order would
    // fit the panel to the column's former height.
    if (Engine::ContentSizeFitter* rows = rowsFitter.Get()) rows->SetLayoutVertical();
    if (Engine::ContentSizeFitter* panel = panelFitter.Get()) panel->SetLayoutVertical();
}

void PopupPackagePopup::SetTitleText(const std::string& text) {
    if (Engine::Text* title = titleText.Get()) title->text = text;
}

// After PKG_002 is bought at hero summon level 4, grade 3 is next and buyable, so the window stays
// and shows it; at level 3 no row is left and the window closes. The same goes for the booster
// once isBoosterOn is not 0.
void PopupPackagePopup::CheckAndClosePopup(const std::string&) {
    CheckAndSetProducts(currentPopupPackageType);
    CloseIfNoActivatedIndex();
}

// Handles that no longer yield a row are not counted.
int32_t PopupPackagePopup::visibleRowCount() const {
    return static_cast<int32_t>(std::count_if(shopListIndices.begin(), shopListIndices.end(), [](const auto& handle) {
        return handle.Get() && handle.Get()->isShown();
    }));
}

void PopupPackagePopup::CloseIfNoActivatedIndex() {
    if (visibleRowCount() == 0 && isOpen()) ClosePopup(true);
}

// Tests only that a grade is left to buy; the summon level is tested in
// OpenPopupByPopupPackageType, which then returns without opening.
void PopupPackagePopup::OnClickGradePackageButton() {
    const int32_t grade = GetCurrentGradePackageIdx();
    if (grade > 0 && PurchaseManager::Instance().GetShopPurchasedCount(PurchaseSectionType::Package, grade) == 0)
        OpenPopupByPopupPackageType(static_cast<int32_t>(PopupPackageType::GradePackage), std::string());
}

// With the shop already open the sound is left alone. Otherwise a linked shop popup switches to
// the shop sound, and without one just the pending close routine of the audio manager is stopped.
void PopupPackagePopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    if (IsShopOpen()) return;
    if (ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup)) {
        shop->ChangeToShopSoundMode();
        return;
    }
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().StopCloseShopPopupRoutine();
}

// The closing sound routine starts only if the shop is closed too; with the shop still open behind
// this window, the shop sound goes on.
void PopupPackagePopup::ClosePopup(bool playSound) {
    KelvaranPopup::ClosePopup(playSound);
    if (!IsShopOpen() && KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().StartCloseShopRoutine();
}

}  // namespace Kelvaran::Core
