#include "game/live/MailPopupManager.h"

#include <charconv>

#include <array>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/UIFactory.h"
#include "game/data/TextSplit.h"
#include "game/frame/CORE_CONFIG.h"
#include "game/frame/KstCalendar.h"
#include "game/quests/StoredTime.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {
struct ReleaseGift {
    RewardType type;
    long count;
    const char* title;
    const char* message;
};
constexpr std::array<ReleaseGift, MailPopupManager::kReleaseGiftCount> kReleaseGifts = {{
    {RewardType::Diamond, 10000, "title_1", "content_1"},
    {RewardType::Diamond, 10000, "title_3", "content_3"},
    {RewardType::HeroCrystal, 10000, "title_3", "content_3"},
    {RewardType::Diamond, 30000, "title_3", "content_3"},
    {RewardType::SoulPowder, 10000, "title_3", "content_3"},
    {RewardType::Diamond, 50000, "title_3", "content_3"},
    {RewardType::MemoryOfHero, 10, "title_3", "content_3"},
}};
}  // namespace

MailPopupManager& MailPopupManager::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "MailPopup");
    MailPopupManager& popup = host.AddComponent<MailPopupManager>();
    popup.BuildFrame({1000, 1600});
    return popup;
}

void MailPopupManager::SetAdRewardLastTime(std::string text, bool isTrigger) {
    adRewardLastTime = std::move(text);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyMailAdRewardLastTime);
}

void MailPopupManager::SetMailHistoryListByList(std::vector<MailHistoryInfo> list, bool isTrigger) {
    mailHistoryList = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyMailHistoryList);
}

std::vector<MailHistoryInfo> MailPopupManager::ParseMailHistoryListString(std::string_view text, bool* allRead) {
    std::vector<MailHistoryInfo> list;
    bool every = true;
    if (!text.empty()) {
        for (std::string_view part : SplitText(text, '|')) {
            auto record = MailHistoryInfo::Parse(part);
            if (!record) {
                KelvaranTools::LogError(fmt::format("ParseMailHistoryListString Error : record \"{}\" skipped", part));
                every = false;
                continue;
            }
            list.push_back(std::move(*record));
        }
    }
    if (allRead) *allRead = every;
    return list;
}

bool MailPopupManager::SetMailHistoryList(std::string_view historyListString) {
    bool allRead = true;
    auto list = ParseMailHistoryListString(historyListString, &allRead);
    if (list.empty() && !historyListString.empty()) {
        KelvaranTools::LogError("ParseMailHistoryListString Error : no record reads; the history is kept");
        return false;
    }
    SetMailHistoryListByList(std::move(list), true);
    return allRead;
}

void MailPopupManager::AddMailHistory(const MailHistoryInfo& mailHistory, bool isTrigger) {
    mailHistoryList.push_back({mailHistory.mailInfo.Sanitized(), MailInfo::StripSeparators(mailHistory.rewardedTime)});
    const auto cap = static_cast<size_t>(CORE_CONFIG::MAX_MAIL_HISTORY_COUNT);
    if (mailHistoryList.size() > cap) mailHistoryList.erase(mailHistoryList.begin());
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyMailHistoryList);
}

void MailPopupManager::SetReleaseGiftStatus(std::vector<int32_t> list, bool isTrigger) {
    if (list.size() != static_cast<size_t>(kReleaseGiftCount)) {
        KelvaranTools::LogWarning(fmt::format("Release gift status of {} entries made {}", list.size(), kReleaseGiftCount));
        list.resize(static_cast<size_t>(kReleaseGiftCount), 0);
    }
    releaseGiftStatus = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyReleaseGiftStatus);
}

void MailPopupManager::SetReleaseGiftStatus(int32_t pos, int32_t value, bool isTrigger) {
    if (pos < 0 || pos >= kReleaseGiftCount) {
        KelvaranTools::LogError(fmt::format("SetReleaseGiftStatus: no release gift {}", pos));
        return;
    }
    releaseGiftStatus[static_cast<size_t>(pos)] = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyReleaseGiftStatus);
}

void MailPopupManager::CheckAllReleaseGiftStatusForTrue() {
    SetReleaseGiftStatus(std::vector<int32_t>(kReleaseGiftCount, 1), true);
}

std::string MailPopupManager::GetMergedMailHistoryListString() const {
    std::string text;
    for (size_t i = 0; i < mailHistoryList.size(); ++i) {
        if (i > 0) text += '|';
        text += mailHistoryList[i].GetFlattenedMailInfoString();
    }
    return text;
}

std::optional<MailInfo> MailPopupManager::GetReleaseGiftReward(int32_t idx) {
    if (idx < 0 || idx >= kReleaseGiftCount) return std::nullopt;
    const ReleaseGift& gift = kReleaseGifts[static_cast<size_t>(idx)];
    return MailInfo{false, gift.title, gift.message, Reward(gift.type, gift.count), MailInfo::kAdminPost};
}

std::optional<DateTime> MailPopupManager::ReadDeviceLocal(std::string_view text) {
    if (!StoredTime::ReadKst(text)) return std::nullopt;
    return KstCalendar::ParseDateStringToLocalizedTime(text);
}

bool MailPopupManager::IsAdMailAvailable(const std::string& serverTimeStr) const {
    auto now = ReadDeviceLocal(serverTimeStr);
    if (!now) return false;
    auto last = ReadDeviceLocal(adRewardLastTime);
    return !last || StoredTime::IsEarlierCalendarDate(*last, *now);
}

bool MailPopupManager::IsInReleaseGiftWindow(const std::string& serverTimeStr) const {
    auto now = ReadDeviceLocal(serverTimeStr);
    auto created = ReadDeviceLocal(accountCreationTime);
    return now && created && *now < *created + std::chrono::days{kReleaseGiftDays};
}

bool MailPopupManager::HasWaitingReleaseGift() const {
    for (int32_t status : releaseGiftStatus) {
        if (status == 0) return true;
    }
    return false;
}

void MailPopupManager::ShowNormalBadge() {
    isNotiShown = true;
    isNotiAd = false;
    if (updateDrawerNoti) updateDrawerNoti();
}

void MailPopupManager::CheckNotiObj(const std::string& serverTimeStr) {
    isNotiShown = false;
    isNotiAd = false;
    if (IsAdMailAvailable(serverTimeStr)) {
        isNotiShown = true;
        isNotiAd = true;
    }
    if (IsInReleaseGiftWindow(serverTimeStr) && HasWaitingReleaseGift()) {
        ShowNormalBadge();
        return;
    }
    // The menu's badge follows every recomputation, the ad mail's included.
    if (updateDrawerNoti) updateDrawerNoti();
    if (!fetchPostCount) return;
    // The answers come later: a popup destroyed meanwhile is left alone.
    Engine::Handle<MailPopupManager> self(this);
    fetchPostCount(MailInfo::kAdminPost, [self](std::optional<int32_t> adminPosts) {
        MailPopupManager* popup = self.Get();
        if (!popup || !adminPosts) return;
        if (*adminPosts > 0) {
            popup->ShowNormalBadge();
            return;
        }
        if (!popup->fetchPostCount) return;
        popup->fetchPostCount(MailInfo::kRankPost, [self](std::optional<int32_t> rankPosts) {
            MailPopupManager* inner = self.Get();
            if (inner && rankPosts && *rankPosts > 0) inner->ShowNormalBadge();
        });
    });
}

std::string MailPopupManager::GetLocalizedMailText(std::string_view code) {
    std::string text = KelvaranTools::GetLocalizedMailString(code);
    if (text.empty()) text = KelvaranTools::GetLocalizedString("General", code);
    return text.empty() ? std::string(code) : text;
}

std::optional<std::string> MailPopupManager::GetRankMailTitle(std::string_view titleCode, std::string_view messageCode) {
    const size_t underscore = titleCode.find('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view key = titleCode.substr(0, underscore);
    const std::string_view numberText = titleCode.substr(underscore + 1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    if (numberText.empty() || error != std::errc() || end != numberText.data() + numberText.size()) return std::nullopt;

    std::string rank;
    if (messageCode == "RANK_ALL") {
        rank = KelvaranTools::GetLocalizedString("General", "RANK_ALL");
    } else if (const size_t dash = messageCode.find('-'); dash != std::string_view::npos) {
        rank = KelvaranTools::GetLocalizedString("General", "RANK_RANGE", std::string(messageCode.substr(0, dash)),
                                                 std::string(messageCode.substr(dash + 1)));
    } else {
        rank = KelvaranTools::GetLocalizedString("General", "RANK_SINGLE", std::string(messageCode));
    }
    const std::string name = titleCode.find("DarkCubeRank") != std::string_view::npos
                                 ? KelvaranTools::GetLocalizedString("General", key)
                                 : KelvaranTools::GetLocalizedString("General", key, std::to_string(number));
    return name + " " + rank;
}

std::string MailPopupManager::GetLocalizeHistoryMailTitleText(std::string_view titleCode, std::string_view messageCode) {
    std::string text = KelvaranTools::GetLocalizedMailString(titleCode);
    if (text.empty()) text = KelvaranTools::GetLocalizedString("General", titleCode);
    if (!text.empty()) return text;
    return GetRankMailTitle(titleCode, messageCode).value_or(std::string(titleCode));
}

}  // namespace Kelvaran::Core
