#include "game/live/CouponPopup.h"

#include <fmt/format.h>

#include "engine/UIFactory.h"
#include "game/data/TextSplit.h"
#include "game/holdings/RewardTextForms.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {
std::string Strip(std::string_view text) {
    std::string stripped(text);
    for (char& c : stripped) {
        if (CouponPopup::kSeparators.find(c) != std::string_view::npos) c = '_';
    }
    return stripped;
}

std::optional<CouponPopup::CouponHistory> ParseEntry(std::string_view text) {
    const auto halves = SplitText(text, ':');
    if (halves.size() != 2 || halves[0].empty() || halves[1].empty()) return std::nullopt;
    CouponPopup::CouponHistory entry{std::string(halves[0]), {}};
    for (std::string_view reward : SplitText(halves[1], ',')) {
        const auto fields = SplitText(reward, '/');
        if (fields.size() != 2 || fields[0].empty()) return std::nullopt;
        entry.second.emplace_back(std::string(fields[0]), std::string(fields[1]));
    }
    return entry;
}
}  // namespace

CouponPopup& CouponPopup::Build(Engine::Transform& parent) {
    Engine::GameObject& host = Engine::UIFactory::Stretched(parent, "CouponPopup");
    CouponPopup& popup = host.AddComponent<CouponPopup>();
    popup.BuildFrame({900, 700});
    return popup;
}

void CouponPopup::SetCouponHistoryListByList(std::vector<CouponHistory> list, bool isTrigger) {
    couponHistoryList = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyCouponHistoryList);
}

std::vector<CouponPopup::CouponHistory> CouponPopup::ParseCouponHistoryListString(std::string_view text,
                                                                                 bool* allRead) {
    std::vector<CouponHistory> list;
    bool every = true;
    if (!text.empty()) {
        for (std::string_view part : SplitText(text, '|')) {
            auto entry = ParseEntry(part);
            if (!entry) {
                KelvaranTools::LogError(fmt::format("Coupon history entry \"{}\" does not read; skipped", part));
                every = false;
                continue;
            }
            list.push_back(std::move(*entry));
        }
    }
    if (allRead) *allRead = every;
    return list;
}

bool CouponPopup::SetCouponHistoryList(std::string_view historyText) {
    bool allRead = true;
    auto list = ParseCouponHistoryListString(historyText, &allRead);
    if (list.empty() && !historyText.empty()) {
        KelvaranTools::LogError("Coupon history: no entry reads; the history is kept");
        return false;
    }
    SetCouponHistoryListByList(std::move(list), true);
    return allRead;
}

void CouponPopup::AddCouponHistory(const CouponHistory& couponHistory) {
    CouponHistory entry{Strip(couponHistory.first), {}};
    for (const auto& [type, count] : couponHistory.second) entry.second.emplace_back(Strip(type), Strip(count));
    couponHistoryList.push_back(std::move(entry));
    if (couponHistoryList.size() > kMaxHistory) couponHistoryList.erase(couponHistoryList.begin());
    DataEvent::Trigger(DataEventType::ModifyCouponHistoryList);
}

std::string CouponPopup::GetFlattenedCouponHistoryString() const {
    std::string text;
    for (size_t i = 0; i < couponHistoryList.size(); ++i) {
        if (i > 0) text += '|';
        text += couponHistoryList[i].first + ":";
        const auto& rewards = couponHistoryList[i].second;
        for (size_t r = 0; r < rewards.size(); ++r) {
            if (r > 0) text += ',';
            text += rewards[r].first + "/" + rewards[r].second;
        }
    }
    return text;
}

std::optional<std::string> CouponPopup::NormalizeCouponCode(std::string_view typed) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = typed.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    const size_t last = typed.find_last_not_of(kBlanks);
    std::string code(typed.substr(first, last - first + 1));
    if (code.find_first_of(kSeparators) != std::string::npos) return std::nullopt;
    return code;
}

void CouponPopup::GetCouponReward(std::string_view typedCode,
                                  std::function<void(bool success, std::vector<Reward> rewards)> afterAction) {
    auto code = NormalizeCouponCode(typedCode);
    if (!code || !useCoupon) {
        if (!code) KelvaranTools::LogWarning("Coupon code refused before sending: empty or holds a separator");
        if (afterAction) afterAction(false, {});
        return;
    }
    Engine::Handle<CouponPopup> self(this);
    useCoupon(*code, [self, code = *code, afterAction](CouponAnswer answer) {
        CouponPopup* popup = self.Get();
        if (!popup || !answer) {
            if (!answer) KelvaranTools::LogError(fmt::format("Coupon \"{}\" refused by the backend", code));
            if (afterAction) afterAction(false, {});
            return;
        }
        std::vector<Reward> rewards;
        CouponHistory entry{code, {}};
        for (const auto& [type, count] : *answer) {
            auto reward = RewardTextForms::ParseBackEndChartReward(type, count);
            if (!reward) {
                KelvaranTools::LogError(fmt::format("Coupon \"{}\": item {}/{} skipped: {}", code, type, count,
                                                    reward.error()));
                continue;
            }
            rewards.push_back(std::move(reward).value());
            entry.second.emplace_back(type, count);
        }
        if (!entry.second.empty()) popup->AddCouponHistory(entry);
        if (!rewards.empty() && popup->grantRewards) popup->grantRewards(rewards);
        if (afterAction) afterAction(true, std::move(rewards));
    });
}

}  // namespace Kelvaran::Core
