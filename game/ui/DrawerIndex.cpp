/*
 * Sends a tap on a drawer entry to the service its type selects, from DrawerManager or, for power
 * saving, UIManager. Services that are not connected are skipped.
 */
#include "game/ui/DrawerIndex.h"

#include "game/tools/KelvaranTools.h"
#include "game/ui/DrawerManager.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

void DrawerIndex::OnClickDrawerIndex() {
    const DrawerManager::Services& services = DrawerManager::Instance().services;
    switch (drawerButtonType) {
        case DrawerButtonType::Settings:
            if (services.openSettingsPopup) services.openSettingsPopup();
            break;
        case DrawerButtonType::Notice:
            // The query is tested before it is called, and outside urgent notice mode the tap does
            // nothing.
            if (services.isUrgentNoticeModeEnabled && services.isUrgentNoticeModeEnabled() && services.showUrgentNotice)
                services.showUrgentNotice();
            break;
        case DrawerButtonType::Mailbox:
            if (services.openMailPopup) services.openMailPopup();
            break;
        case DrawerButtonType::DailyReward:
            if (services.openDailyRewardPopup) services.openDailyRewardPopup();
            break;
        case DrawerButtonType::PowerSave: {
            const UIManagerServices& ui = UIManager::Instance().services;
            // Power saving starts only during a stage battle. An unconnected query counts as no
            // battle, so the player gets the warning toast.
            if (ui.isStageBattle && ui.isStageBattle()) {
                if (ui.powerSaveOn) ui.powerSaveOn();
            } else {
                UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "POWER_SAVER_WARNING"),
                                                ToastType::ERROR);
            }
            break;
        }
    }
}

}  // namespace Kelvaran::Core
