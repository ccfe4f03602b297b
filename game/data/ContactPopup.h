#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "game/data/ContactType.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The support-mail composer: one button per kind of request, each opening a mail to the support
// address with the kind in the subject and the facts support needs (device, account, version) in
// the body. Nothing secret goes into the mail: no token, no password, no device id.
class ContactPopup : public KelvaranPopup {
public:
    static constexpr std::string_view DEFAULT_SUPPORT_ADDRESS = "support@wrenfold.example";
    static constexpr size_t GUIDE_RULE_LENGTH = 66;

    // The account facts of the body, owned by the server manager and the publisher service; an
    // empty hook writes an empty value.
    struct Links {
        std::function<std::string()> nickName;             // ServerManager.myNickName
        std::function<std::string()> gamerId;              // ServerManager.myGamerId
        std::function<std::string()> platformTypeForMail;  // KelvaranVornService.platformTypeForMail

        template <class F>
        void VisitLinks(F&& f) const {
            f("nickName", nickName);
            f("gamerId", gamerId);
            f("platformTypeForMail", platformTypeForMail);
        }
    };
    Links links;

    // Configuration: where the mail goes, and the device's model and system (read at build).
    std::string supportAddress{DEFAULT_SUPPORT_ADDRESS};
    std::string deviceModel;
    std::string deviceOperatingSystem;

    static ContactPopup& Build(Engine::Transform& parent);

    // The fixed texts again in the current language (also on LanguageChanged).
    void RefreshTexts() { labels.Refresh(); }

    void OnClickContactInnerButton(int32_t idx);
    // Opens the mail with the platform's link opener; false (with a log line) for a number that is
    // no ContactType or a support address that is not a plain mail address.
    bool OpenCSMail(int32_t contactType);
    // The mailto link OpenCSMail opens.
    std::optional<std::string> ComposeCSMailUrl(int32_t contactType) const;

    // Percent-encoded as a form value in UTF-8, with spaces as "%20" rather than "+", which mail
    // programs would show as a plus sign.
    static std::string EscapeURLForMail(std::string_view url);
    // "[<title of the kind> (<number in four digits>)]" before escaping.
    static std::string CSMailSubject(ContactType contactType);

private:
    std::string CSMailBody() const;
};

}  // namespace Kelvaran::Core
