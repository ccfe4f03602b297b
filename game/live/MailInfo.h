#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/Reward.h"

namespace Kelvaran::Core {

// One mail as the post box and the history keep it.
struct MailInfo {
    // The backend's post kinds the game uses.
    static constexpr int32_t kAdminPost = 0;
    static constexpr int32_t kRankPost = 2;
    // The characters that separate the fields of the history text.
    static constexpr std::string_view kSeparators = ",@|";

    bool isAd = false;
    std::string titleCode;
    std::string messageCode;
    Reward reward;
    int32_t postType = kAdminPost;

    // "1" or "0", title code, message code, the reward's flat text, the post kind; joined by ",".
    std::string GetFlattenedMailInfoString() const;
    // Reads that text: exactly five fields, a readable reward and post kind; else nothing.
    static std::optional<MailInfo> Parse(std::string_view text);
    // The text with every history separator replaced by "_", so backend texts cannot break the
    // history text.
    static std::string StripSeparators(std::string_view text);
    // The record with its texts stripped of separators.
    MailInfo Sanitized() const;

    friend bool operator==(const MailInfo&, const MailInfo&) = default;
};

// A received mail and the backend time of its receipt.
struct MailHistoryInfo {
    MailInfo mailInfo;
    std::string rewardedTime;

    // The mail's text, "@", the time.
    std::string GetFlattenedMailInfoString() const;
    // Exactly one "@" between a readable mail and the time; else nothing.
    static std::optional<MailHistoryInfo> Parse(std::string_view text);

    friend bool operator==(const MailHistoryInfo&, const MailHistoryInfo&) = default;
};

}  // namespace Kelvaran::Core
