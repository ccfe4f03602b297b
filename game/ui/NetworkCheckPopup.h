#pragma once

#include <functional>

#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The network failure notice: confirm, or the back key, runs the retry and closes.
class NetworkCheckPopup : public KelvaranPopup {
public:
    virtual void ShowNetworkCheck(std::function<void()> onClickConfirm);
    virtual void OnClickConfirmButton();
    void OnPopUIStack() override;

    static NetworkCheckPopup& Build(Engine::Transform& parent);

private:
    std::function<void()> onClickConfirm_;
    int showCount_ = 0;
};

}  // namespace Kelvaran::Core
