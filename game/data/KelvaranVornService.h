#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "game/data/ServiceData.h"
#include "game/tools/WFSingleton.h"
#include "platform/DeviceFacts.h"
#include "platform/PublisherClient.h"

namespace Kelvaran::Core {

// The client of the publisher's service: the gate request before every sign-in (maintenance,
// versions, the log server) and the user check after it. Answers arrive in Update, when the
// manager polls its client.
class KelvaranVornService : public Wrenfold::Tools::WFSingleton<KelvaranVornService> {
public:
    // The store the game is sold in, sent as "provider".
    static constexpr std::string_view STORE_PROVIDER = "googleplay";

    struct Configuration {
        // The key the publisher issued to this game (20 letters and digits).
        std::string clientKey;
        // VORN_SERVICE_URL_PREFIX is `client.baseAddress`; empty answers locally.
        Platform::PublisherConfig client;
    };
    // Read when the manager is created.
    static void SetConfiguration(Configuration configuration);
    static const Configuration& GetConfiguration();

    void OnCreate() override;
    void Update() override;

    // Stops a gate request still running, then starts one. `afterAction` receives true when a
    // reply was received, mapped and stored; false on a connection failure, a time-out, an HTTP
    // error or a reply that does not map.
    void StartGetVornServiceDataAll(std::function<void(bool)> afterAction);
    // Sends the user check; nothing waits for it and its failure is only logged.
    void StartVSUserCheck(std::string_view countryCode);
    void SetPlatformUid(std::string uid) { _platformUid = std::move(uid); }
    void SetDeviceFacts(Platform::DeviceFacts facts) { _device = std::move(facts); }
    // Receives the log server's address of every gate reply that names an acceptable one
    // (KelvaranLogger.SetServerAddress).
    template <class F>
    void VisitLinks(F&& f) const {
        f("logServerAddressHandler", _logServerAddressHandler);
    }

    void SetLogServerAddressHandler(std::function<void(const std::string&)> handler) {
        _logServerAddressHandler = std::move(handler);
    }

    const std::optional<ServiceData>& serviceData() const { return _serviceData; }
    const std::string& clientKey() const { return _clientKey; }
    const std::string& platformType() const { return _platformType; }
    const std::string& platformUid() const { return _platformUid; }
    const std::string& platformTypeForMail() const { return _platformTypeForMail; }
    const std::string& couponVersion() const { return _couponVersion; }
    // The log server of the last reply; "" when there is none.
    const std::string& logServerAddress() const { return _logServerAddress; }
    // The reply's store page and community link, only when they are acceptable addresses.
    std::optional<std::string> UpdateUrl() const;
    std::optional<std::string> StopLink() const;

    // The HTTP client, shared with the game logs (vs/log/client).
    Platform::PublisherClient& Client() { return *_client; }

    // The device language's English name, as the service expects it ("Korean", "ChineseSimplified").
    static std::string_view LocaleName(Engine::SystemLanguage language);

private:
    void OnGateAnswer(const Platform::PublisherAnswer& answer, const std::function<void(bool)>& afterAction);
    std::optional<std::string> CheckedReplyAddress(const std::string& address, std::string_view what) const;

    std::unique_ptr<Platform::PublisherClient> _client;
    std::optional<Platform::PublisherClient::RequestId> _gateRequest;
    std::optional<ServiceData> _serviceData;
    std::string _clientKey;
    std::string _platformType;
    std::string _platformUid;
    std::string _platformTypeForMail;
    std::string _couponVersion{Engine::Application::Version()};
    std::string _logServerAddress;
    Platform::DeviceFacts _device;
    std::function<void(const std::string&)> _logServerAddressHandler;
};

}  // namespace Kelvaran::Core
