#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shop/ConditionalProductIndex.h"
#include "game/ui/KelvaranNotification.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The list of live timed offers (each lives 60 minutes from its enrolment unless bought), the HUD
// offer button with the soonest end's countdown, and the "new offer" badges. The countdown ticks
// every real second while any offer is live.
class ConditionalProductPopup : public KelvaranPopup {
public:
    static constexpr int32_t kRowCount = 4;
    static constexpr double kRetrySeconds = 10.0;

    // The HUD offer button, with its badge and countdown.
    Engine::Handle<Engine::GameObject> hudButtonObj;
    Engine::Handle<KelvaranNotification> mainNoti;
    Engine::Handle<Engine::Text> mainRemainingTimeText;
    std::vector<Engine::Handle<ConditionalProductIndex>> conditionalProductIndices;

    static ConditionalProductPopup& Build(Engine::Transform& parent, Engine::Transform& hudParent);

    using KelvaranPopup::OpenPopup;
    // Fetches the server time; opens only when a live offer is listed then.
    void OpenPopup(bool playSound, bool playAnim) override;
    void OpenPopup(const std::string& serverTimeStr);

    // Before tutorial 22 the HUD button stays hidden; with an empty time the server time is fetched
    // first (retried 10 s later on failure); then the rows for that time and a new countdown.
    void CheckAndShowConditionalProductButton(const std::string& lastServerTimeStr);
    void StopConditionalProductRemainingTimeRoutine();
    void StartConditionalProductRemainingTimeRoutine();
    bool isCountdownRunning() const { return _countdownRoutine != 0; }

    void UpdateConditionalProductIndexList(const std::string& currentTime);
    void UpdateNotifications(const std::string& serverTime);
    // Drops the offers whose hour is over (all of them when none is live), hides the HUD button
    // when nothing is left, saves and uploads.
    void RefreshConditionalProductInfoList(const std::string& now);

    int32_t shownRowCount() const;

private:
    Engine::Routine ConditionalProductRemainingTimeRoutine();
    // The frame's panel, sized to the rows shown.
    Engine::Handle<Engine::RectTransform> panelRect;
    void HideHudButton();
    std::string LastServerTime() const;

    Engine::RoutineId _countdownRoutine = 0;
};

}  // namespace Kelvaran::Core
