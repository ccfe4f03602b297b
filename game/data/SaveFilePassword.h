#pragma once

#include <string>
#include <string_view>

#include "engine/core/SettingsStore.h"

namespace Kelvaran::Core {

// The save file's password is a device setting whose default is the build's password, so an install
// can be given its own. It is never written to the log.
struct SaveFilePassword {
    static constexpr std::string_view KEY = "SaveFilePassword";
    static std::string FromSettings(const Engine::SettingsStore& settings);
};

}  // namespace Kelvaran::Core
