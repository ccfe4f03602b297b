/*
 * Reads the save file's password from the settings, with the build's default for a missing or
 * empty one.
 */
#include "game/data/SaveFilePassword.h"

#include "platform/EncryptedFileStore.h"

namespace Kelvaran::Core {

std::string SaveFilePassword::FromSettings(const Engine::SettingsStore& settings) {
    std::string stored = settings.GetString(KEY, Platform::DEFAULT_SAVE_FILE_PASSWORD);
    return stored.empty() ? std::string(Platform::DEFAULT_SAVE_FILE_PASSWORD) : stored;
}

}  // namespace Kelvaran::Core
