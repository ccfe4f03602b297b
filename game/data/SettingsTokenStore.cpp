#include "game/data/SettingsTokenStore.h"

namespace Kelvaran::Core {

std::optional<std::string> SettingsTokenStore::Get(std::string_view key) const {
    if (!_settings.HasKey(key)) return std::nullopt;
    return _settings.GetString(key);
}

// Written through at once: a token lost with a crashed process would sign the player out.
void SettingsTokenStore::Set(std::string_view key, std::string_view value) {
    _settings.SetString(key, value);
    _settings.Save();
}

void SettingsTokenStore::Erase(std::string_view key) {
    if (!_settings.HasKey(key)) return;
    _settings.DeleteKey(key);
    _settings.Save();
}

}  // namespace Kelvaran::Core
