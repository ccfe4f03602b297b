#pragma once

#include "engine/core/SettingsStore.h"
#include "platform/backend/TokenStore.h"

namespace Kelvaran::Core {

// The backend client's device store kept in the game's settings, so the sign-in tokens live under
// "access_token" and "refresh_token" and a logout's delete of those keys really signs the device out.
// The settings store redacts both values from the log. Main thread only, as the settings are.
class SettingsTokenStore : public Platform::TokenStore {
public:
    explicit SettingsTokenStore(Engine::SettingsStore& settings) : _settings(settings) {}

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string_view value) override;
    void Erase(std::string_view key) override;

private:
    Engine::SettingsStore& _settings;
};

}  // namespace Kelvaran::Core
