#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Transform.h"
#include "game/holdings/Reward.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// Coupon codes and the history of the last ten used coupons: per coupon the code and its rewards
// as the backend named them (type text, count text).
class CouponPopup : public KelvaranPopup {
public:
    using CouponReward = std::pair<std::string, std::string>;
    using CouponHistory = std::pair<std::string, std::vector<CouponReward>>;
    // What the backend answers for a used coupon: its items (type text, count text), or nothing
    // when it refused the code or failed.
    using CouponAnswer = std::optional<std::vector<CouponReward>>;

    static constexpr size_t kMaxHistory = 10;
    // The characters that separate the fields of the history text; a code holding one is refused.
    static constexpr std::string_view kSeparators = "|:,/";

    std::vector<CouponHistory> couponHistoryList;

    // The backend's coupon use, asked with the code; and the grant of the rewards (change source
    // Coupon, upload after). Set by their owners.
    std::function<void(const std::string& couponCode, std::function<void(CouponAnswer)>)> useCoupon;
    std::function<void(const std::vector<Reward>&)> grantRewards;

    static CouponPopup& Build(Engine::Transform& parent);

    void SetCouponHistoryListByList(std::vector<CouponHistory> list, bool isTrigger);
    // Reads a history text and stores it with ModifyCouponHistoryList. An entry that does not read
    // is dropped with a log line and the others are kept; when no entry of a non-empty text reads,
    // the history stays as it was (no event). The answer says whether every entry read.
    bool SetCouponHistoryList(std::string_view historyText);
    // Appends (texts stripped of separators); beyond ten the oldest goes; always with the event.
    void AddCouponHistory(const CouponHistory& couponHistory);

    // Entries joined by "|"; an entry is the code, ":", its rewards as type "/" count joined by ",".
    std::string GetFlattenedCouponHistoryString() const;
    static std::vector<CouponHistory> ParseCouponHistoryListString(std::string_view text, bool* allRead = nullptr);

    // The code as it is sent: blanks around it removed; nothing when it is empty or holds a
    // separator (no coupon code does).
    static std::optional<std::string> NormalizeCouponCode(std::string_view typed);
    // Uses a typed code: refused codes and backend refusals answer false with no reward. Items the
    // game cannot read are skipped with a log line and the rest is granted; an answer without a
    // readable item records nothing. The answer carries the rewards granted.
    void GetCouponReward(std::string_view typedCode,
                         std::function<void(bool success, std::vector<Reward> rewards)> afterAction);
};

}  // namespace Kelvaran::Core
