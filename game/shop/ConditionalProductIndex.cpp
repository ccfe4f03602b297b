/*
 * Shows one offer of the list and starts it when tapped. SetIndex keeps a copy of the offer and
 * its position, and OnClickEnterButton uses both to tell ConditionalProductManager what to play.
 */
#include "game/shop/ConditionalProductIndex.h"

#include <fmt/format.h>

#include "game/shop/ConditionalProductManager.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/tools/KelvaranToolsLocalization.h"

namespace Kelvaran::Core {

void ConditionalProductIndex::SetIndex(int32_t position, const ConditionalProductInfo& cpInfo) {
    if (KelvaranNotification* badge = notiObj.Get()) badge->SetNotiType(NotificationType::Normal);
    info = cpInfo;
    conditionalProductPosition = position;
    if (Engine::Text* title = titleText.Get()) {
        // The source's text, with the step filled in, becomes the argument of the title: source
        // type 3 reads the key CP_003 and the result goes into CP_TITLE.
        const std::string source = KelvaranTools::GetLocalizedString("General", fmt::format("CP_{:03}", cpInfo.sourceType),
                                                                     cpInfo.sourceStep);
        title->text = KelvaranTools::GetLocalizedString("General", "CP_TITLE", source);
    }
    if (Engine::Image* background = backgroundImage.Get())
        background->spriteName = fmt::format("CP_Scene_{:02}", cpInfo.sceneNumber);
}

void ConditionalProductIndex::EnableNotiObj(bool value) {
    if (KelvaranNotification* badge = notiObj.Get()) badge->gameObject().SetActive(value);
}

void ConditionalProductIndex::SetTimeString(const std::string& text) {
    if (Engine::Text* time = timeText.Get()) time->text = text;
}

void ConditionalProductIndex::OnClickEnterButton() {
    ConditionalProductManager& offers = ConditionalProductManager::Instance();
    // Must be set before the scenario starts, because the manager checks the status at this
    // position. The list closes even when the start is refused.
    offers.currentIndexPosition = conditionalProductPosition;
    offers.StartConditionProductScenario(info.sceneNumber);
    if (ConditionalProductPopup* popup = owner.Get()) popup->ClosePopupWithNoSound();
}

}  // namespace Kelvaran::Core
