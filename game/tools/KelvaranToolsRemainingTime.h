#pragma once

#include <chrono>
#include <string>

namespace Kelvaran::Core::KelvaranTools {

// Texts of a remaining time span. Whole hours and minutes are the span's total hours or minutes with
// the fraction cut off. Keys of "Localization": "LESS_THAN_ONE_HOUR", "DAY_AND_HOUR" ({0} days,
// {1} hours), "HOUR_ONLY" ({0} hours), "HOUR_AND_MINUTE" ({0} hours, {1} minutes).

// Under 60 minutes (negative spans too) "LESS_THAN_ONE_HOUR"; from one whole day "DAY_AND_HOUR";
// otherwise "HOUR_ONLY".
std::string GetLocalizedRemainingTimeStringHour(std::chrono::nanoseconds gap);
// Under 60 minutes "LESS_THAN_ONE_HOUR"; from one whole day "DAY_AND_HOUR"; otherwise "HOUR_AND_MINUTE".
std::string GetLocalizedRemainingTimeString(std::chrono::nanoseconds gap);
// Under 60 minutes "mm:ss" (a countdown past its end reads 00:00); else as GetLocalizedRemainingTimeString.
std::string GetLocalizedRemainingTimeStringDetail(std::chrono::nanoseconds gap);
// Under 60 minutes "mm:ss", otherwise "hh:mm:ss" with the hours within the day (25:02:03 reads 01:02:03);
// a negative span reads 00:00.
std::string GetLocalizedRemainingTimeStringColon(std::chrono::nanoseconds gap);

}  // namespace Kelvaran::Core::KelvaranTools
