#include "game/ui/DrawerIndex.h"

#include "game/frame/PowerSaveManager.h"
#include "game/live/MailPopupManager.h"
#include "game/live/UrgentNoticePopup.h"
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
        case DrawerButtonType::Notice: {
            UrgentNoticePopup* notice = services.urgentNoticePopup ? services.urgentNoticePopup() : nullptr;
            if (notice && notice->isUrgentNoticeModeEnabled) notice->ShowUrgentNotice();
            break;
        }
        case DrawerButtonType::Mailbox:
            if (MailPopupManager* mail = services.mailPopup ? services.mailPopup() : nullptr) mail->OpenPopup();
            break;
        case DrawerButtonType::DailyReward:
            if (services.openDailyRewardPopup) services.openDailyRewardPopup();
            break;
        case DrawerButtonType::PowerSave:
            if (PowerSaveManager::IsStageBattle())
                PowerSaveManager::Instance().PowerSaveOn();
            else
                UIManager::Instance().ShowToast(KelvaranTools::GetLocalizedString("General", "POWER_SAVER_WARNING"),
                                                ToastType::ERROR);
            break;
    }
}

}  // namespace Kelvaran::Core
