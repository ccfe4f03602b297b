#pragma once

#include "game/common/KstCalendar.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The scene's calendar manager. It holds no state: every function is the KST calendar's own,
// reached by the manager's name (TimeCheckManager::GetNext4AM and so on).
class TimeCheckManager : public Wrenfold::Tools::WFSingleton<TimeCheckManager>, public KstCalendar {};

}  // namespace Kelvaran::Core
