/*
 * Forwards each message unchanged to the engine log function of the matching level: info, warning
 * or error.
 */
#include "game/tools/KelvaranToolsLog.h"

#include "engine/core/Log.h"

namespace Kelvaran::Core::KelvaranTools {

void Log(std::string_view message) { Engine::Log::Info(message); }
void LogWarning(std::string_view message) { Engine::Log::Warning(message); }
void LogError(std::string_view message) { Engine::Log::Error(message); }

}  // namespace Kelvaran::Core::KelvaranTools
