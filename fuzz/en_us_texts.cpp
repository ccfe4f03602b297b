// The en-US number parsers and the date and time texts of saves, the backend and the publisher.
#include <cinttypes>

#include "fuzz/FuzzInput.h"
#include "game/common/KstCalendar.h"
#include "game/tools/DateTimeText.h"
#include "game/tools/KelvaranToolsParse.h"

using namespace Kelvaran::Core;
namespace Tools = KelvaranTools;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The device's zone is part of reading a text without one; fixed, so a crash replays.
    KstCalendar::SetDeviceOffsetSource([](UtcTime) { return std::chrono::minutes(60); });
    return Fuzz::QuietLogs();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto text = Fuzz::Text(data, size);
    // Whatever reads as a number reads back from its plain digits.
    if (const auto value = Tools::ParseInt(text))
        Fuzz::Check(Tools::ParseInt(std::to_string(*value)) == value, "int does not read back", text);
    if (const auto value = Tools::ParseLong(text))
        Fuzz::Check(Tools::ParseLong(std::to_string(*value)) == value, "long does not read back", text);
    if (const auto value = Tools::ParseBigInteger(text))
        Fuzz::Check(Tools::ParseBigInteger(value->get_str()) == value, "big integer does not read back", text);
    (void)Tools::ParseFloat(text);
    (void)Tools::ParseDouble(text);

    // The stored form of an instant reads back as the same instant.
    if (const auto instant = DateTimeText::ParseInstant(text, std::chrono::minutes(0))) {
        const std::string stored = DateTimeText::FormatUtc(*instant);
        const auto year = static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(*instant)).year());
        if (year >= 0 && year <= 9999)
            Fuzz::Check(DateTimeText::ParseInstant(stored, std::chrono::minutes(0)) == instant,
                        "the stored time text does not read back", stored);
    }
    if (const auto kst = KstCalendar::TryParseDateStringToKst(text)) (void)KstCalendar::DateTimeKstToUtcString(*kst);
    return 0;
}
