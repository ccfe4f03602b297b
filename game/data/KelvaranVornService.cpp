#include "game/data/KelvaranVornService.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

KelvaranVornService::Configuration& StoredConfiguration() {
    static KelvaranVornService::Configuration configuration;
    return configuration;
}

}  // namespace

void KelvaranVornService::SetConfiguration(Configuration configuration) {
    StoredConfiguration() = std::move(configuration);
}

const KelvaranVornService::Configuration& KelvaranVornService::GetConfiguration() { return StoredConfiguration(); }

void KelvaranVornService::OnCreate() {
    WFSingleton::OnCreate();
    const Configuration& configuration = StoredConfiguration();
    _clientKey = configuration.clientKey;
    _platformType = "backend";
    _platformTypeForMail = "Google";
    _client = std::make_unique<Platform::PublisherClient>(configuration.client);
    _device = Platform::DeviceFacts::Detect({});
}

void KelvaranVornService::Update() {
    if (_client) _client->Poll();
}

std::string_view KelvaranVornService::LocaleName(Engine::SystemLanguage language) {
    using Engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Unknown: break;
    }
    return "Unknown";
}

void KelvaranVornService::StartGetVornServiceDataAll(std::function<void(bool)> afterAction) {
    if (_gateRequest) _client->Cancel(*_gateRequest);
    Platform::GateInfoForm form;
    form.clientKey = _clientKey;
    form.provider = std::string(STORE_PROVIDER);
    form.version = std::string(Engine::Application::Version());
    form.locale = std::string(LocaleName(Engine::Application::GetSystemLanguage()));
    // The answer is delivered by this manager's own poll, so `this` is alive when it runs.
    _gateRequest = _client->PostGateInfo(form, [this, afterAction = std::move(afterAction)](const Platform::PublisherAnswer& answer) {
        _gateRequest.reset();
        OnGateAnswer(answer, afterAction);
    });
}

void KelvaranVornService::OnGateAnswer(const Platform::PublisherAnswer& answer, const std::function<void(bool)>& afterAction) {
    if (!answer.ok()) {
        KelvaranTools::LogWarning(fmt::format("Publisher gate failed: {}", answer.detail));
        if (afterAction) afterAction(false);
        return;
    }
    KelvaranTools::Log(answer.body);
    std::string error;
    std::optional<ServiceData> data = ServiceData::FromJson(answer.body, error);
    if (!data) {
        // Counted as a failure so the player gets the retry, not an endless wait.
        KelvaranTools::LogError(fmt::format("Publisher gate reply does not map: {}", error));
        if (afterAction) afterAction(false);
        return;
    }
    _serviceData = std::move(data);
    const ResponseData& response = _serviceData->response;
    KelvaranTools::Log(fmt::format("is_master: {}", response.is_master));
    KelvaranTools::Log(fmt::format("Value List Count: {}", response.value.size()));
    KelvaranTools::Log(fmt::format("Server List Count: {}", response.server.size()));
    if (!response.server.empty()) {
        const std::string& address = response.server[0].game_url;
        KelvaranTools::Log(fmt::format("Server Address: {}", address));
        // An empty address means no log server; any other must pass the address check.
        if (address.empty() || CheckedReplyAddress(address, "log server")) {
            _logServerAddress = address;
            if (_logServerAddressHandler) _logServerAddressHandler(_logServerAddress);
        }
    }
    KelvaranTools::Log(fmt::format("Provider: {}", response.provider.provider));
    KelvaranTools::Log(fmt::format("Limit Version: {}", response.provider.limit_version));
    KelvaranTools::Log(fmt::format("Recommended Version: {}", response.provider.recom_version));
    KelvaranTools::Log(fmt::format("Message Stop Title: {}", response.message.stop_title));
    _couponVersion = std::string(Engine::Application::Version());
    for (const ValueItem& item : response.value) {
        if (item.key != "coupon_version") continue;
        _couponVersion = item.value;
        break;
    }
    if (afterAction) afterAction(true);
}

void KelvaranVornService::StartVSUserCheck(std::string_view countryCode) {
    Platform::UserCheckForm form;
    form.clientKey = _clientKey;
    form.deviceUid = _device.deviceUid;
    form.provider = std::string(STORE_PROVIDER);
    form.platformType = _platformType;
    form.platformUid = _platformUid;
    form.version = std::string(Engine::Application::Version());
    form.locale = std::string(LocaleName(Engine::Application::GetSystemLanguage()));
    form.culture = Engine::Application::Culture();
    form.country = std::string(countryCode);
    form.deviceModel = _device.model;
    form.operatingSystem = _device.operatingSystem;
    form.systemMemoryMb = _device.systemMemoryMb;
    form.graphicsDeviceName = _device.graphicsDeviceName;
    form.graphicsMemoryMb = _device.graphicsMemoryMb;
    // The reply is not read; a failure is logged by the client.
    _client->PostUserCheck(form, {});
}

std::optional<std::string> KelvaranVornService::CheckedReplyAddress(const std::string& address, std::string_view what) const {
    if (address.empty() || !_client->AcceptReplyAddress(address, what)) return std::nullopt;
    return address;
}

std::optional<std::string> KelvaranVornService::UpdateUrl() const {
    if (!_serviceData) return std::nullopt;
    return CheckedReplyAddress(_serviceData->response.provider.update_url, "store page");
}

std::optional<std::string> KelvaranVornService::StopLink() const {
    if (!_serviceData) return std::nullopt;
    return CheckedReplyAddress(_serviceData->response.message.stop_link, "community link");
}

}  // namespace Kelvaran::Core
