#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The publisher gate's maintenance notice. It stays up (the sign-in does not go on); its community
// button opens the publisher's link: the lounge for Korean players, the chat community for the others.
class MaintenancePopup : public KelvaranPopup {
public:
    static constexpr int32_t kCommunitySound = 17;

    Engine::Handle<Engine::Text> titleText, messageText;
    Engine::Handle<Engine::GameObject> loungeCommunityButtonObj, chatCommunityButtonObj;

    // Opens the publisher's community link.
    std::function<void()> onCommunity;

    template <class F>
    void VisitLinks(F&& f) const {
        f("onCommunity", onCommunity);
    }

    static MaintenancePopup& Build(Engine::Transform& parent);

    virtual void ShowMaintenancePopup(const std::string& titleText, const std::string& messageText);
    virtual void OnClickMaintenanceCommunityButton();
    // Nothing lies behind the notice: the back key leaves it up.
    void OnPopUIStack() override {}
};

}  // namespace Kelvaran::Core
