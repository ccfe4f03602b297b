#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvaran::Core {

// Why a nickname is refused, in the order the rules are tested.
enum class NicknameVerdict {
    Accepted,
    Empty,              // nothing entered
    BadLength,          // outside 2 to 12 UTF-16 units (the confirm button stays disabled)
    BannedName,         // rule 1: a banned whole name
    GmPrefix,           // rule 2: begins with "GM"
    BannedPart,         // rule 3: contains a banned part
    ForbiddenWord,      // rule 4: contains a word of the forbidden-word list
    InvalidCharacters,  // rule 5: not only letters, combining marks and ASCII digits (or not UTF-8)
};

struct NicknameCheck {
    NicknameVerdict verdict = NicknameVerdict::Accepted;
    // The "General" text the popup shows for it; "" when accepted.
    std::string_view messageKey;

    bool accepted() const { return verdict == NicknameVerdict::Accepted; }
};

// The game's nickname rules, shared by the login popup and the settings page. Every comparison is
// case-sensitive ("ADMIN" is not the banned "Admin"; "SEX" is a banned part, "sEx" is not).
class NicknamePolicy {
public:
    static constexpr int MIN_LENGTH = 2;   // UTF-16 units
    static constexpr int MAX_LENGTH = 12;
    static constexpr std::string_view MESSAGE_CANNOT_USE = "NICKNAME_CANNOT_USE";
    static constexpr std::string_view MESSAGE_PLEASE_ENTER = "NICKNAME_PLEASE_ENTER";

    // bannedNickName and bannedNickNameContainings.
    static const std::vector<std::string>& BannedNickNames();
    static const std::vector<std::string>& BannedNickNameContainings();

    // The forbidden words of the word list (ForbiddenWordList); empty entries are ignored.
    explicit NicknamePolicy(std::vector<std::string> forbiddenWords);

    // The length in UTF-16 units; nothing when the text is not valid UTF-8.
    static std::optional<int> Utf16Length(std::string_view text);
    // The confirm button's rule: 2 to 12 UTF-16 units.
    static bool IsLengthAllowed(std::string_view nickname);

    // CheckNickNamePolicy: rules 1 to 5.
    bool CheckNickNamePolicy(std::string_view nickname) const { return CheckRules(nickname).accepted(); }
    // The length, then rules 1 to 5, with the message to show.
    NicknameCheck Check(std::string_view nickname) const;

    const std::vector<std::string>& forbiddenWords() const { return _forbiddenWords; }

private:
    NicknameCheck CheckRules(std::string_view nickname) const;

    std::vector<std::string> _forbiddenWords;
};

}  // namespace Kelvaran::Core
