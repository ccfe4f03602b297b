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
    // Whether `earlier` lies on an earlier calendar date than `later` (both KST, or both local).
    static bool IsEarlierCalendarDate(DateTime earlier, DateTime later);
    // Day-by-day claims and resets: true when `lastTime` is unset ("InvalidTime") or lies on an
    // earlier KST date than `now`; false when `now` does not read.
    static bool IsLaterKstDate(std::string_view lastTime, std::string_view now);
    // Whether `earlier` lies in an earlier KST (year, month) than `later`.
    static bool IsEarlierKstMonth(DateTime earlier, DateTime later);
};

}  // namespace Kelvaran::Core
