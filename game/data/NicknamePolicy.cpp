/*
 * Decides whether a nickname may be used. Check handles the empty name, text that is not valid
 * UTF-8 and the length, then hands over to CheckRules, which tries the banned names, the banned
 * parts, the caller's forbidden words and last the letter pattern. The first rule broken sets the
 * verdict. Words are compared as UTF-8 bytes, while length and pattern work on a UTF-16 copy.
 */
#include "game/data/NicknamePolicy.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include "game/tools/KelvaranToolsLog.h"

namespace Kelvaran::Core {

namespace {

// Letters of any script, combining marks and ASCII digits, nothing else.
const icu::RegexPattern* LetterPattern() {
    // Compiled once, at first use. If that fails, the error is logged once, the pattern stays null
    // and MatchesLetterPattern refuses each name it is given.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError{};
        std::unique_ptr<icu::RegexPattern> compiled(
            icu::RegexPattern::compile(icu::UnicodeString(u"^[\\p{L}\\p{M}0-9]+$"), parseError, status));
        if (U_FAILURE(status)) {
            KelvaranTools::LogError(std::string("Nickname letter pattern does not compile: ") + u_errorName(status));
            return std::unique_ptr<icu::RegexPattern>();
        }
        return compiled;
    }();
    return pattern.get();
}

std::optional<icu::UnicodeString> ToUtf16(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    // A first pass with no buffer only measures. For text that is not empty, ICU reports a buffer
    // overflow together with the needed length, so that status is expected here; other failures,
    // such as malformed UTF-8, end the conversion.
    u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    status = U_ZERO_ERROR;
    icu::UnicodeString out;
    UChar* buffer = out.getBuffer(length);
    u_strFromUTF8(buffer, length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    // The string cannot be used until its buffer is released. The buffer may have no room for a
    // terminator, which ICU reports as a warning that still counts as success.
    out.releaseBuffer(U_SUCCESS(status) ? length : 0);
    if (U_FAILURE(status)) return std::nullopt;
    return out;
}

bool MatchesLetterPattern(std::string_view nickname) {
    const std::optional<icu::UnicodeString> text = ToUtf16(nickname);
    const icu::RegexPattern* pattern = LetterPattern();
    if (!text || !pattern) return false;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to the text without copying it, so the converted string has to outlive
    // it.
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(*text, status));
    if (U_FAILURE(status)) return false;
    const bool matches = matcher->matches(status);
    return U_SUCCESS(status) && matches;
}

// Case counts, as this is a plain byte search. An empty part is skipped because it would be found
// in any name.
bool ContainsAny(std::string_view nickname, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(), [&](const std::string& part) {
        return !part.empty() && nickname.find(part) != std::string_view::npos;
    });
}

constexpr NicknameCheck Refused(NicknameVerdict verdict) { return {verdict, NicknamePolicy::MESSAGE_CANNOT_USE}; }

}  // namespace

const std::vector<std::string>& NicknamePolicy::BannedNickNames() {
    static const std::vector<std::string> names = {"관리자", "운영자", "운영진", "Admin", "admin",
                                                   "WRENFOLD", "Wrenfold", "Kelvaran", "TEST", "GM"};
    return names;
}

const std::vector<std::string>& NicknamePolicy::BannedNickNameContainings() {
    static const std::vector<std::string> parts = {
        "금마", "느금", "느그", "어매", "애미", "니금마", "븅신", "병신", "똥꼬", "공지",
        "빠구리", "운영", "켈바란", "강간", "sex", "sibal", "Sex", "SEX", "자지", "보지",
        "쥬지", "뷰지", "섹스", "씹", "씨발", "좆", "봊", "시발", "새끼", "무현",
        "노무", "땅크", "전땅", "지랄", "니미", "씹알", "시벌", "씨벌", "질싸", "입싸"};
    return parts;
}

NicknamePolicy::NicknamePolicy(std::vector<std::string> forbiddenWords) : _forbiddenWords(std::move(forbiddenWords)) {
    std::erase_if(_forbiddenWords, [](const std::string& word) { return word.empty(); });
}

// Counts UTF-16 units, not bytes: a Hangul syllable such as "운" is 1 unit though 3 bytes in UTF-8,
// and a character beyond the basic plane is 2. No value means malformed UTF-8.
std::optional<int> NicknamePolicy::Utf16Length(std::string_view text) {
    const std::optional<icu::UnicodeString> converted = ToUtf16(text);
    if (!converted) return std::nullopt;
    return converted->length();
}

bool NicknamePolicy::IsLengthAllowed(std::string_view nickname) {
    const std::optional<int> length = Utf16Length(nickname);
    return length && *length >= MIN_LENGTH && *length <= MAX_LENGTH;
}

NicknameCheck NicknamePolicy::Check(std::string_view nickname) const {
    if (nickname.empty()) return {NicknameVerdict::Empty, MESSAGE_PLEASE_ENTER};
    // Tested before the length, because IsLengthAllowed is also false for malformed text and the
    // verdict would then be BadLength.
    if (!Utf16Length(nickname)) return Refused(NicknameVerdict::InvalidCharacters);
    if (!IsLengthAllowed(nickname)) return Refused(NicknameVerdict::BadLength);
    return CheckRules(nickname);
}

NicknameCheck NicknamePolicy::CheckRules(std::string_view nickname) const {
    // The set holds views into the static list, whose strings must stay in place and unchanged.
    static const std::unordered_set<std::string_view> bannedNickNameSet(BannedNickNames().begin(),
                                                                        BannedNickNames().end());
    // Whole names only: "GM" itself stops here as BannedName, while "GM77" goes on to the prefix
    // rule and gets GmPrefix.
    if (bannedNickNameSet.contains(nickname)) return Refused(NicknameVerdict::BannedName);
    if (nickname.starts_with("GM")) return Refused(NicknameVerdict::GmPrefix);
    if (ContainsAny(nickname, BannedNickNameContainings())) return Refused(NicknameVerdict::BannedPart);
    if (ContainsAny(nickname, _forbiddenWords)) return Refused(NicknameVerdict::ForbiddenWord);
    if (!MatchesLetterPattern(nickname)) return Refused(NicknameVerdict::InvalidCharacters);
    return {};
}

}  // namespace Kelvaran::Core
