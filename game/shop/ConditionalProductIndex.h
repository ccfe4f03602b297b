#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/ConditionalProductInfo.h"
#include "game/ui/KelvaranNotification.h"

namespace Kelvaran::Core {

class ConditionalProductPopup;

// One live offer in the offer list: its title, scene picture, countdown and "new" badge.
class ConditionalProductIndex : public Engine::Component {
public:
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> timeText;
    Engine::Handle<KelvaranNotification> notiObj;
    Engine::Handle<ConditionalProductPopup> owner;
    ConditionalProductInfo info;
    int32_t conditionalProductPosition = -1;

    void SetIndex(int32_t position, const ConditionalProductInfo& cpInfo);
    void EnableNotiObj(bool value);
    void SetTimeString(const std::string& text);
    // Plays the offer's scenario and closes the list.
    void OnClickEnterButton();
    bool isShown() const { return gameObject().activeSelf(); }
};

}  // namespace Kelvaran::Core
