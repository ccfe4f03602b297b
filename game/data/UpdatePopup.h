#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The publisher gate's update notice: the version in hand, the version to get, and either only the
// update button (a forced update) or also the button that plays on with this version.
class UpdatePopup : public KelvaranPopup {
public:
    static constexpr int32_t kUpdateSound = 17;
    static constexpr int32_t kContinueSound = 19;

    Engine::Handle<Engine::Text> currentVersionText, latestVersionText, tagText;
    Engine::Handle<Engine::GameObject> continueButtonObj;

    // The gate's own buttons: open the store page and quit; sign in with this version.
    std::function<void()> onUpdate;
    std::function<void()> onContinue;

    template <class F>
    void VisitLinks(F&& f) const {
        f("onUpdate", onUpdate);
        f("onContinue", onContinue);
    }

    static UpdatePopup& Build(Engine::Transform& parent);

    virtual void OpenUpdatePopup(const std::string& newVersion, bool isForce);
    virtual void OnClickUpdateButton();
    virtual void OnClickContinueWithoutUpdateButton();
    // The back key may not pass over a forced update.
    void OnPopUIStack() override;

    bool isForced() const { return _isForce; }

private:
    bool _isForce = false;
};

}  // namespace Kelvaran::Core
