#pragma once

#include <optional>
#include <string_view>

#include "game/tools/DateTimeText.h"

namespace Kelvaran::Core {

// Reading of the time texts the quests, passes and events store: server times and reset moments,
// always UTC. A text without a zone is read as UTC too, so a moment never shifts with the device's
// zone.
struct StoredTime {
    // The KST value of a stored time; nothing for "InvalidTime", the empty text or a broken text.
    static std::optional<DateTime> ReadKst(std::string_view text);
    // Whether `earlier` lies on an earlier KST calendar date than `later`.
    static bool IsEarlierKstDate(DateTime earlier, DateTime later);
    // Whether `earlier` lies in an earlier KST (year, month) than `later`.
    static bool IsEarlierKstMonth(DateTime earlier, DateTime later);
};

}  // namespace Kelvaran::Core
