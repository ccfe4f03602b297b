#include "game/data/PublisherGate.h"

#include "engine/core/Application.h"
#include "game/data/KelvaranVornService.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/tools/KelvaranToolsText.h"

namespace Kelvaran::Core {

namespace {

bool IsLater(std::string_view appVersion, const std::string& version) {
    return !version.empty() && KelvaranTools::IsNewerVersion(appVersion, version);
}

}  // namespace

PublisherGate::PublisherGate(PublisherGateHooks hooks) : _state(std::make_shared<State>()) {
    _state->hooks = std::move(hooks);
}

GateDecision PublisherGate::Decide(const ServiceData& data, std::string_view appVersion) {
    const ResponseData& response = data.response;
    if (!response.server.empty() && response.server[0].state <= 0 && !response.is_master)
        return {GateVerdict::Maintenance, response.message.stop_title, response.message.stop_message, {}};
    if (IsLater(appVersion, response.provider.limit_version))
        return {GateVerdict::ForcedUpdate, {}, {}, response.provider.limit_version};
    if (IsLater(appVersion, response.provider.recom_version))
        return {GateVerdict::OfferedUpdate, {}, {}, response.provider.recom_version};
    return {};
}

void PublisherGate::Pass(std::function<void()> passAction) { Run(_state, std::move(passAction)); }

void PublisherGate::Run(const std::shared_ptr<State>& state, std::function<void()> passAction) {
    if (state->hooks.setLoading) state->hooks.setLoading(true);
    std::weak_ptr<State> weak = state;
    KelvaranVornService::Instance().StartGetVornServiceDataAll(
        [weak, passAction = std::move(passAction)](bool received) {
            if (auto alive = weak.lock()) OnAnswer(alive, received, passAction);
        });
}

void PublisherGate::OnAnswer(const std::shared_ptr<State>& state, bool received, std::function<void()> passAction) {
    PublisherGateHooks& hooks = state->hooks;
    if (hooks.setLoading) hooks.setLoading(false);
    if (!received) {
        if (!hooks.showNetworkCheck) {
            KelvaranTools::LogError("Publisher gate failed and no network-check prompt is set");
            return;
        }
        std::weak_ptr<State> weak = state;
        hooks.showNetworkCheck([weak, passAction] {
            if (auto alive = weak.lock()) Run(alive, passAction);
        });
        return;
    }
    const ServiceData& data = *KelvaranVornService::Instance().serviceData();
    const GateDecision decision = Decide(data, Engine::Application::Version());
    switch (decision.verdict) {
        case GateVerdict::Maintenance:
            if (hooks.showMaintenance) hooks.showMaintenance(decision.title, decision.message);
            return;
        case GateVerdict::ForcedUpdate:
            if (hooks.openUpdatePopup) hooks.openUpdatePopup(decision.version, true);
            return;
        case GateVerdict::OfferedUpdate:
            state->continueAction = std::move(passAction);
            if (hooks.openUpdatePopup) hooks.openUpdatePopup(decision.version, false);
            return;
        case GateVerdict::Pass:
            if (passAction) passAction();
            return;
    }
}

void PublisherGate::OnClickUpdateButton() {
    KelvaranTools::Log("Update");
    if (auto url = KelvaranVornService::Instance().UpdateUrl()) Engine::Application::OpenURL(*url);
    if (_state->hooks.exitGame)
        _state->hooks.exitGame();
    else
        Engine::Application::Quit();
}

void PublisherGate::OnClickContinueWithoutUpdateButton() {
    KelvaranTools::Log("Continue Without Update");
    // Taken out first: a second tap must not sign in twice.
    std::function<void()> action = std::move(_state->continueAction);
    _state->continueAction = nullptr;
    if (action) action();
}

bool PublisherGate::HasContinueAction() const { return static_cast<bool>(_state->continueAction); }

void PublisherGate::OnClickMaintenanceCommunityButton() {
    if (auto url = KelvaranVornService::Instance().StopLink()) Engine::Application::OpenURL(*url);
}

}  // namespace Kelvaran::Core
