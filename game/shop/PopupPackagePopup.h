#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/PopupPackageType.h"
#include "game/shop/ShopListIndexPopupPackage.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The offer window that opens by itself: the special-ad package, the grade packages PKG_001 to
// PKG_006 (one at a time, lowest unbought first, each from hero summon level grade + 1) and the
// booster. It closes once nothing it offers is left to buy; a HUD button leads to the grade offer.
class PopupPackagePopup : public KelvaranPopup {
public:
    static constexpr int32_t kGradeCount = 6;

    // The HUD grade-package button, with its icon and badge.
    Engine::Handle<Engine::GameObject> gradePackageButtonObj;
    Engine::Handle<KelvaranNotification> gradePackageButtonNotiObj;
    Engine::Handle<Engine::Image> gradePackageButtonIconImage;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> withdrawalInfoText;
    Engine::Handle<Engine::GameObject> remainingTimeWrapper;
    std::vector<Engine::Handle<ShopListIndexPopupPackage>> shopListIndices;
    // The rows' column and the panel, each as tall as what it shows.
    Engine::Handle<Engine::ContentSizeFitter> rowsFitter;
    Engine::Handle<Engine::ContentSizeFitter> panelFitter;
    PopupPackageType currentPopupPackageType = PopupPackageType::SpecialAdPackage;

    // With one row per offered product ("SPA_005", PKG_001 to PKG_006, "kelvaran.pack.booster"),
    // and the HUD grade-package button under hudParent.
    static PopupPackagePopup& Build(Engine::Transform& parent, Engine::Transform& hudParent);

    using KelvaranPopup::OpenPopup;
    void OpenPopup(bool playSound, bool playAnim) override;
    using KelvaranPopup::ClosePopup;
    void ClosePopup(bool playSound) override;

    void UpdateProductInfo();
    // HUD grade button: shown from tutorial 22 on while a grade is buyable, with that grade's icon.
    void CheckAndShowGradePackageButton();
    // Opens that offer unless the window is open or the offer does not apply now.
    void OpenPopupByPopupPackageType(int32_t popupPackageTypeIdx, const std::string& lastServerTime);
    void CheckAndClosePopup(const std::string& lastServerTime);
    void OnClickGradePackageButton();
    // The first grade 1 to 6 not bought yet; -1 when all are.
    static int32_t GetCurrentGradePackageIdx();
    static bool CanBuyGradePackage(int32_t grade);

    // Rows of the listed ids are shown (and refreshed), every other row hidden.
    void SetProducts(const std::vector<std::string>& productIds);
    void SetTitleText(const std::string& text);
    void CheckAndSetProducts(PopupPackageType type);
    void CloseIfNoActivatedIndex();
    int32_t visibleRowCount() const;

private:
    // The rows' column, then the panel around title, rows and notice, fitted to the rows shown.
    void FitToContent();
};

}  // namespace Kelvaran::Core
