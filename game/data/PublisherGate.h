#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/data/ServiceData.h"

namespace Kelvaran::Core {

// What the gate reply means for this app version.
enum class GateVerdict { Pass, Maintenance, ForcedUpdate, OfferedUpdate };

struct GateDecision {
    GateVerdict verdict = GateVerdict::Pass;
    std::string title;    // maintenance notice
    std::string message;  // maintenance notice
    std::string version;  // the version to update to
};

// What the gate shows; the popups belong to the UI. Every hook may be left empty.
struct PublisherGateHooks {
    // The loading overlay (background alpha 0.75) while the gate request runs.
    std::function<void(bool shown)> setLoading;
    // The network-check popup; its confirm calls `retry`.
    std::function<void(std::function<void()> retry)> showNetworkCheck;
    std::function<void(const std::string& title, const std::string& message)> showMaintenance;
    // OpenUpdatePopup(newVersion, isForce): forced hides the continue button.
    std::function<void(const std::string& newVersion, bool isForce)> openUpdatePopup;
    // Quits the game after the store page was opened (GameManager.ExitGame); the engine's quit
    // request when empty.
    std::function<void()> exitGame;

    template <class F>
    void VisitLinks(F&& f) const {
        f("setLoading", setLoading);
        f("showNetworkCheck", showNetworkCheck);
        f("showMaintenance", showMaintenance);
        f("openUpdatePopup", openUpdatePopup);
        f("exitGame", exitGame);
    }
};

// The publisher-service gate every sign-in passes before the account row is read: maintenance
// shows its notice, a version older than the limit version forces an update, one older than the
// recommended version offers one that may be skipped, and a failed request offers a retry.
// Main thread only. Answers that arrive after the gate was destroyed are dropped.
class PublisherGate {
public:
    explicit PublisherGate(PublisherGateHooks hooks);

    // Runs the gate request; `passAction` (the sign-in going on) runs once the gate is passed.
    void Pass(std::function<void()> passAction);

    // The update popup's buttons: open the store page and quit; go on with this version.
    void OnClickUpdateButton();
    void OnClickContinueWithoutUpdateButton();
    bool HasContinueAction() const;
    const PublisherGateHooks& hooks() const { return _state->hooks; }
    // The maintenance notice's community buttons.
    void OnClickMaintenanceCommunityButton();

    // Maintenance (the first server in state 0 or below, unless this is a master device), then the
    // limit version, then the recommended version. An empty version text sets no limit.
    static GateDecision Decide(const ServiceData& data, std::string_view appVersion);

private:
    struct State {
        PublisherGateHooks hooks;
        std::function<void()> continueAction;
    };
    static void Run(const std::shared_ptr<State>& state, std::function<void()> passAction);
    static void OnAnswer(const std::shared_ptr<State>& state, bool received, std::function<void()> passAction);

    std::shared_ptr<State> _state;
};

}  // namespace Kelvaran::Core
