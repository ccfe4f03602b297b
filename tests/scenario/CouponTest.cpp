#include "LiveScenario.h"
#include "game/live/CouponPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Scenario {
namespace {

using namespace Kelvaran::Core;

class Coupon : public LiveScenario {
protected:
    CouponPopup& Popup() { return *Popups().couponPopup.Get(); }
    // The player types the code and taps confirm; the answer comes from the backend.
    void Redeem(const std::string& typed) {
        Popup().inputField.Get()->setText(typed);
        ASSERT_TRUE(TapNamed(Popup().gameObject(), "ConfirmButton"));
        ASSERT_TRUE(WaitWhileLoading());
    }
};

// An operator's coupon pays once per account: typed with blanks, it is redeemed and recorded; the
// same code again is refused with the error toast and pays nothing.
TEST_F(Coupon, ACouponIsRedeemedOnceAndRefusedTheSecondTime) {
    StartPlaying();
    ASSERT_EQ(Admin({"coupon", "SPRING2025", "Diamond=300", "Gold=1000"}), 0);
    Popup().OpenPopup();
    ASSERT_TRUE(Popup().isOpen());
    EXPECT_FALSE(Popup().confirmButton.Get()->interactable);  // nothing typed yet

    const mpz_class before = Held(MonetaryType::Diamond);
    Redeem("  SPRING2025 ");
    EXPECT_EQ(Held(MonetaryType::Diamond) - before, 300);
    EXPECT_EQ(Popup().inputField.Get()->text(), "");
    ASSERT_EQ(Popup().couponHistoryList.size(), 1u);
    EXPECT_EQ(Popup().GetFlattenedCouponHistoryString(), "SPRING2025:Diamond/300,Gold/1000");
    CloseRewards();

    Redeem("SPRING2025");
    EXPECT_EQ(Held(MonetaryType::Diamond) - before, 300);
    EXPECT_EQ(ToastText(), KelvaranTools::GetLocalizedString("General", "INVALID_COUPON"));
    EXPECT_EQ(Popup().couponHistoryList.size(), 1u);

    // The history panel lists the coupon with its rewards.
    ASSERT_TRUE(TapNamed(Popup().gameObject(), "HistoryButton"));
    EXPECT_TRUE(Popup().couponHistoryIndices[0].Get()->gameObject().activeInHierarchy());
    EXPECT_EQ(Popup().couponHistoryIndices[0].Get()->couponCodeText.Get()->text, "SPRING2025");
    PressBack();  // the back key closes the panel first
    EXPECT_FALSE(Popup().couponHistoryPopupObj.Get()->activeSelf());
    EXPECT_TRUE(Popup().isOpen());
}

}  // namespace
}  // namespace Scenario
