// Reward texts of tables, mail, coupons and charts.
#include "fuzz/FuzzInput.h"
#include "game/data/KelvaranFileManager.h"
#include "game/data/RewardTextForms.h"

using namespace Kelvaran::Core;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Fuzz::QuietLogs(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto text = Fuzz::Text(data, size);
    if (const auto list = RewardTextForms::TryGetRewardsByStr(text)) {
        // Each item of a good list is a good item on its own.
        for (const Reward& reward : *list) (void)RewardTextForms::GetRewardCountToStringForLog(reward);
    }
    (void)RewardTextForms::ParseOneRewardString(text);
    (void)KelvaranFileManager::ParseTutorialRewards(text);
    (void)KelvaranFileManager::ParseQuestReward(text);
    // A chart row: the type cell on the first line, the count cell on the second.
    const auto lines = Fuzz::Lines(text);
    (void)RewardTextForms::ParseBackEndChartReward(lines[0], lines.size() > 1 ? lines[1] : std::string_view());
    return 0;
}
