/*
 * Builds the support popup and composes the mail link its buttons open. A click passes the kind's
 * number to OpenCSMail, which has ComposeCSMailUrl check the number and the address, then join the
 * escaped subject and body into a mailto link. Device facts are stored when the popup is built,
 * while account facts, version and language are read anew for each mail.
 */
#include "game/data/ContactPopup.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/common/GameConfiguration.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/PopupCloseButton.h"
#include "platform/DeviceFacts.h"
#include "platform/FormEncoding.h"

namespace Kelvaran::Core {

namespace {
// Calling an empty std::function throws, so the hook is tested first.
std::string Ask(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

// A configured address must not be able to add parameters or headers to the link.
bool IsPlainMailAddress(std::string_view address) {
    const size_t at = address.find('@');
    // The "@" must be present with at least one character on each side.
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    for (char c : address) {
        // Characters with a meaning in a link, such as "?", "&" and "%", are not in this list, nor
        // are spaces and line breaks.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' ||
                             c == '.' || c == '-' || c == '_' || c == '+';
        if (!allowed) return false;
    }
    return true;
}
}  // namespace

ContactPopup& ContactPopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "ContactPopup");
    ContactPopup& popup = host.AddComponent<ContactPopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 950});
    const Platform::DeviceFacts facts = Platform::DeviceFacts::Detect({});
    popup.deviceModel = facts.model;
    popup.deviceOperatingSystem = facts.operatingSystem;

    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.906f}, {800, 90});
    popup.labels.Add(UIFactory::AddText(title, "", 46), "CONTACT_TITLE");
    // Starts at 1 because 0 is NoneType, which gets no button.
    for (int32_t idx = 1; idx < Wrenfold::Tools::EnumCount<ContactType>(); ++idx) {
        const auto type = static_cast<ContactType>(idx);
        const std::string name(Wrenfold::Tools::EnumName(type));
        // Six kinds fill the panel: number 1 sits at 0.764 and number 6 at about 0.057. A seventh
        // would fall below zero, so adding a kind means a smaller step.
        const float y = 0.764f - 0.1414f * static_cast<float>(idx - 1);
        // The number is captured by value, since the loop variable is gone by the time of the
        // click.
        popup.labels.AddButtonLabel(UIFactory::MakeButton(panel, "ContactButton_" + name, {0.5f, y}, {700, 110}, {}, "",
                                                          [&popup, idx] { popup.OnClickContactInnerButton(idx); }),
                                    "CONTACT_" + name);
    }
    PopupCloseButton::Build(panel, {0.92f, 0.941f}, {90, 90}, {}, [&popup] { popup.ClosePopup(); });
    return popup;
}

void ContactPopup::OnClickContactInnerButton(int32_t idx) { OpenCSMail(idx); }

// Works in two passes: "a b+c" becomes "a+b%2Bc" by form encoding, then "a%20b%2Bc".
std::string ContactPopup::EscapeURLForMail(std::string_view url) {
    const std::string escaped = Platform::FormEncoding::Escape(url);
    // The form encoding writes a literal "+" as "%2B", so every "+" left stands for a space.
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

// The title uses the same text key as the kind's button, so it follows the current language, while
// the number does not: Payment ends in "(0002)" in every language.
std::string ContactPopup::CSMailSubject(ContactType contactType) {
    const std::string_view name = Wrenfold::Tools::EnumName(contactType);
    const std::string title = KelvaranTools::GetLocalizedString("General", fmt::format("CONTACT_{}", name));
    return fmt::format("[{}({:04d})]", title, Wrenfold::Tools::ToInt(contactType));
}

std::string ContactPopup::CSMailBody() const {
    constexpr std::string_view kLine = "\r\n";
    std::string body;
    // Leaves empty lines at the top for the user's own text; the arrows of the guide line below
    // point up to them.
    for (int i = 0; i < 3; ++i) body += kLine;
    body += "(\u2191\u2191\u2191 " + KelvaranTools::GetLocalizedString("General", "CONTACT_MAIL_GUIDE") + ")";
    body += kLine;
    body += std::string(GUIDE_RULE_LENGTH, '-');
    // Each call writes its line break first, so the facts start under the dashed rule and the body
    // ends without a trailing break.
    auto line = [&](std::string_view label, const std::string& value) {
        body += kLine;
        body += label;
        body += " : ";
        body += value;
    };
    line("Device Model", deviceModel);
    line("Device OS", deviceOperatingSystem);
    line("User Name", Ask(links.nickName));
    line("UID", Ask(links.gamerId));
    line("Platform", Ask(links.platformTypeForMail));
    line("Version", std::string(Engine::Application::Version()));
    line("Language", std::string(Wrenfold::Tools::EnumName(GameConfiguration::language)));
    return body;
}

std::optional<std::string> ContactPopup::ComposeCSMailUrl(int32_t contactType) const {
    const auto type = Wrenfold::Tools::EnumFromInt<ContactType>(contactType);
    if (!type) {
        KelvaranTools::LogError(fmt::format("Support mail: {} is no contact type", contactType));
        return std::nullopt;
    }
    if (!IsPlainMailAddress(supportAddress)) {
        KelvaranTools::LogError(
            fmt::format("Support mail: the configured address \"{}\" is not a plain mail address", supportAddress));
        return std::nullopt;
    }
    // The address goes in unescaped, which is why the check above must pass first; subject and
    // body hold free text such as the nickname and are escaped.
    return "mailto:" + supportAddress + "?subject=" + EscapeURLForMail(CSMailSubject(*type)) +
           "&body=" + EscapeURLForMail(CSMailBody());
}

bool ContactPopup::OpenCSMail(int32_t contactType) {
    const auto url = ComposeCSMailUrl(contactType);
    if (!url) return false;
    Engine::Application::OpenURL(*url);
    // True means the link was handed to the platform, not that a mail was sent.
    return true;
}

}  // namespace Kelvaran::Core
