/*
 * Turns mail records and history entries into flat text and back, so that a list of them can be
 * kept as a single string. Writing does not escape anything, so texts must pass through Sanitized
 * first; a stray separator would change the field count and make Parse reject the record.
 */
#include "game/live/MailInfo.h"

#include <fmt/format.h>

#include "game/common/TextSplit.h"
#include "game/tools/KelvaranToolsParse.h"

namespace Kelvaran::Core {

std::string MailInfo::GetFlattenedMailInfoString() const {
    return fmt::format("{},{},{},{},{}", isAd ? "1" : "0", titleCode, messageCode, reward.GetFlattenedRewardString(),
                       postType);
}

std::optional<MailInfo> MailInfo::Parse(std::string_view text) {
    const auto fields = SplitText(text, ',');
    if (fields.size() != 5) return std::nullopt;
    auto reward = Reward::FromFlattenedString(fields[3]);
    auto postType = KelvaranTools::ParseInt(fields[4]);
    if (!reward || !postType) return std::nullopt;
    MailInfo info;
    // Any text other than "1" counts as not an ad; it does not reject the record.
    info.isAd = fields[0] == "1";
    info.titleCode = std::string(fields[1]);
    info.messageCode = std::string(fields[2]);
    info.reward = std::move(reward).value();
    info.postType = *postType;
    return info;
}

std::string MailInfo::StripSeparators(std::string_view text) {
    std::string stripped(text);
    // Each separator is swapped for one character, so the length stays the same: "a,b|c" becomes
    // "a_b_c".
    for (char& c : stripped) {
        if (kSeparators.find(c) != std::string_view::npos) c = '_';
    }
    return stripped;
}

MailInfo MailInfo::Sanitized() const {
    MailInfo copy = *this;
    copy.titleCode = StripSeparators(titleCode);
    copy.messageCode = StripSeparators(messageCode);
    copy.reward.extraInfo = StripSeparators(reward.extraInfo);
    return copy;
}

std::string MailHistoryInfo::GetFlattenedMailInfoString() const {
    return mailInfo.GetFlattenedMailInfoString() + "@" + rewardedTime;
}

std::optional<MailHistoryInfo> MailHistoryInfo::Parse(std::string_view text) {
    // A second "@" gives three parts and loses the record, hence AddMailHistory strips the time
    // text too.
    const auto parts = SplitText(text, '@');
    if (parts.size() != 2) return std::nullopt;
    auto info = MailInfo::Parse(parts[0]);
    if (!info) return std::nullopt;
    return MailHistoryInfo{std::move(*info), std::string(parts[1])};
}

}  // namespace Kelvaran::Core
