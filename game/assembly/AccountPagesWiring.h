#pragma once

namespace Kelvaran::Core {

class ChangeLanguagePopup;
class ContactPopup;
class CouponPopup;
class RatePopup;
class SettingsPopupManager;

// Connects the account pages' hooks to the save manager, the server manager, its backend client,
// the publisher service, the game manager, the holdings and the player manager, and the pages to
// one another and to the registry's common popups; gives the nickname fee its reward icon. The server manager's own account steps (logout, withdrawal, the nickname update,
// the push token, the dark-cube ranking) are bound with the sign-in (SignInWiring).
struct AccountPagesWiring {
    static void Link(SettingsPopupManager& settings, ChangeLanguagePopup& language, ContactPopup& contact,
                     RatePopup& rate, CouponPopup& coupon);
};

}  // namespace Kelvaran::Core
