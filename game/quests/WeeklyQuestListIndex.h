#pragma once

#include "game/quests/PeriodQuestListIndex.h"

namespace Kelvaran::Core {

// A weekly quest's row ("QSW_"): the target rule with the base's bar and button.
class WeeklyQuestListIndex final : public PeriodQuestListIndex {};

}  // namespace Kelvaran::Core
