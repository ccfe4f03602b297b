// Version texts: the publisher's limit and recommended versions, the charts' markers.
#include "fuzz/FuzzInput.h"
#include "game/data/BackEndChartRules.h"
#include "game/tools/KelvaranToolsText.h"

using namespace Kelvaran::Core;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Two versions, one a line.
    const auto lines = Fuzz::Lines(Fuzz::Text(data, size));
    const std::string_view first = lines[0];
    const std::string_view second = lines.size() > 1 ? lines[1] : "1.0.0";
    const bool newer = KelvaranTools::IsNewerVersion(first, second);
    // A version is never newer than itself, and of two versions at most one is the newer.
    Fuzz::Check(!KelvaranTools::IsNewerVersion(first, first), "a version is newer than itself", first);
    Fuzz::Check(!(newer && KelvaranTools::IsNewerVersion(second, first)), "each version is newer than the other", first);
    (void)BackEndChartRules::IsChartChosen("Product", first, second);
    return 0;
}
