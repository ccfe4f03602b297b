#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/common/Reward.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

class RewardIcon;

// A question with a confirm button and, unless the confirmation is forced, a close button; an
// optional reward icon (its RewardIcon widget is placed in rewardIconWrapper by the reward screens).
class ConfirmPopup : public KelvaranPopup {
public:
    using Action = std::function<void()>;
    using KelvaranPopup::ClosePopup;

    Engine::Handle<Engine::Text> infoText;
    Engine::Handle<Engine::GameObject> rewardIconWrapper;
    Engine::Handle<Engine::GameObject> closeButtonObject;
    Engine::Handle<RewardIcon> rewardIcon;
    // Draws the reward in the wrapper with the holdings' reward icon, built there on first use
    // (RewardIcon::Build, then RewardIcon::SetRewardIcon); empty: no icon is drawn.
    std::function<void(Engine::Transform& wrapper, Engine::Handle<RewardIcon>& icon, const Reward& reward)> drawRewardIcon;

    template <class F>
    void VisitLinks(F&& f) const {
        f("drawRewardIcon", drawRewardIcon);
    }

    virtual void ShowConfirmPopup(const std::string& text, Action onClickConfirm, Action onClickClose,
                                  bool showRewardIcon, bool forceConfirm, Engine::TextAlignment align);
    // The reward the question is about, drawn in rewardIconWrapper (shown by ShowConfirmPopup's flag).
    void SetRewardIcon(const Reward& reward);
    virtual void OnClickConfirmButton();
    void OnClickCloseDimming();
    // With the sound, then the close action; the silent close (CloseAllPopup) runs no action.
    void ClosePopup() override;
    void OnPopUIStack() override;

    static ConfirmPopup& Build(Engine::Transform& parent);

private:
    bool CloseButtonShown() const;
    Action onClickConfirm_;
    Action onClickClose_;
};

}  // namespace Kelvaran::Core
