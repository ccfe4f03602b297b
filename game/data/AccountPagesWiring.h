#pragma once

namespace Kelvaran::Core {

class ChangeLanguagePopup;
class ContactPopup;
class RatePopup;
class SettingsPopupManager;

// Connects the account pages' hooks to the save manager, the server manager, its backend client
// and the publisher service, and the pages to one another. Hooks whose owners are not part of the
// game yet stay empty: the logout and the local logout after withdrawal, the nickname update of
// the server manager, the dark-cube ranking write, the push-token registration, the player
// brain's joystick update, the game manager's language change and the registry's popups.
struct AccountPagesWiring {
    static void Link(SettingsPopupManager& settings, ChangeLanguagePopup& language, ContactPopup& contact,
                     RatePopup& rate);
};

}  // namespace Kelvaran::Core
