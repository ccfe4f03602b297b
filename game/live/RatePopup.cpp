/*
 * Asks the player to rate the game, at most once per source and not again after a yes.
 * CheckAndShowRatePopup is the gate: it reads the two saved marks, sets the one of the source,
 * saves, and opens the popup. The popup has two stages that share one panel: a yes goes to the
 * store page, while a dislike swaps the buttons for close and contact. The stage is not stored
 * apart; it is read from which button pair is active.
 */
#include "game/live/RatePopup.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFactory.h"
#include "game/data/KelvaranVornService.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"

namespace Kelvaran::Core {

namespace {
// An empty handle is skipped, so callers need not check that the text exists.
void SetText(const Engine::Handle<Engine::Text>& handle, std::string_view key) {
    if (Engine::Text* text = handle.Get()) text->text = KelvaranTools::GetLocalizedString("General", key);
}
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* obj = handle.Get()) obj->SetActive(shown);
}
}  // namespace

RatePopup& RatePopup::Build(Engine::Transform& parent) {
    using Engine::UIFactory;
    Engine::GameObject& host = UIFactory::Stretched(parent, "RatePopup");
    RatePopup& popup = host.AddComponent<RatePopup>();
    Engine::Transform& panel = popup.BuildFrame({900, 800});
    if (Engine::GameObject* dim = popup.dimmingObject())
        dim->AddComponent<Engine::Button>().onClick.AddListener([&popup] { popup.OnClickDimmingClose(); });

    // Title and comment are built empty, because OpenPopup sets their words on each opening.
    Engine::GameObject& title = UIFactory::Box(panel, "TitleText", {0.5f, 0.85f}, {800, 100});
    popup.titleText = &UIFactory::AddText(title, "", 46);
    Engine::GameObject& comment = UIFactory::Box(panel, "CommentText", {0.5f, 0.55f}, {780, 300});
    popup.commentText = &UIFactory::AddText(comment, "", 36);

    // Each pair of answers at the two ends of its row, apart from each other.
    Engine::GameObject& first = UIFactory::Box(panel, "FirstButtons", {0.5f, 0.15f}, {820, 120});
    popup.firstButtonsObj = &first;
    popup.labels.AddButtonLabel(UIFactory::MakeButton(first.transform(), "DislikeButton", {0.0f, 0.5f}, {360, 110}, {20, 0},
                                                      "", [&popup] { popup.OnClickDislikeButton(); }),
                                "RATE_POPUP_DISLIKE");
    popup.labels.AddButtonLabel(UIFactory::MakeButton(first.transform(), "YesButton", {1.0f, 0.5f}, {360, 110}, {-20, 0}, "",
                                                      [&popup] { popup.OnClickYesButton(); }),
                                "RATE_POPUP_YES");

    // This pair takes the same place as the first one, so only one of the two may be active at a
    // time.
    Engine::GameObject& second = UIFactory::Box(panel, "AfterDislikeButtons", {0.5f, 0.15f}, {820, 120});
    popup.afterDislikeButtonsObj = &second;
    popup.labels.AddButtonLabel(UIFactory::MakeButton(second.transform(), "CloseButton", {0.0f, 0.5f}, {360, 110}, {20, 0},
                                                      "", [&popup] { popup.ClosePopup(); }),
                                "CLOSE");
    popup.labels.AddButtonLabel(UIFactory::MakeButton(second.transform(), "ContactButton", {1.0f, 0.5f}, {360, 110},
                                                      {-20, 0}, "", [&popup] { popup.OnClickContactButton(); }),
                                "CONTACT_TITLE");
    // Hidden from the start, so isSecondStage is false until a dislike.
    second.SetActive(false);
    return popup;
}

void RatePopup::SetIsRatedUser(int32_t value, bool isTrigger) {
    isRatedUser = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyIsRatedUser);
}

// Marks one source as already asked. The source is used as an index, so a value outside 0 to
// kSourceCount - 1 is logged and changes nothing, and no event is raised.
void RatePopup::SetRatedStatusBySource(RateSource rateSource, bool isTrigger) {
    const auto source = static_cast<int32_t>(rateSource);
    if (source < 0 || source >= kSourceCount) {
        KelvaranTools::LogError(fmt::format("Rate source {} does not exist", source));
        return;
    }
    ratedStatusBySource[static_cast<size_t>(source)] = 1;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRatedStatusBySource);
}

// Replaces all marks at once. The list must end up with exactly kSourceCount entries, since the
// other methods check an index against that constant and not against the list's size. A short list
// is filled up with 0, which reads as not yet asked; a long one loses its tail.
void RatePopup::SetRatedStatusBySource(std::vector<int32_t> list, bool isTrigger) {
    if (list.size() != static_cast<size_t>(kSourceCount)) {
        KelvaranTools::LogWarning(fmt::format("Rated status of {} sources made {}", list.size(), kSourceCount));
        list.resize(static_cast<size_t>(kSourceCount), 0);
    }
    ratedStatusBySource = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRatedStatusBySource);
}

// Returns true only when the popup was opened. A rated player is refused for every source, a set
// mark only for its own source.
bool RatePopup::CheckAndShowRatePopup(RateSource rateSource) {
    const auto source = static_cast<int32_t>(rateSource);
    // Checked here as well, because the mark is read below before the setter gets to run its own
    // check.
    if (source < 0 || source >= kSourceCount) return false;
    if (isRatedUser > 0 || ratedStatusBySource[static_cast<size_t>(source)] > 0) return false;
    // Marked and saved before it shows, so a closed app does not offer this source again.
    SetRatedStatusBySource(rateSource, true);
    if (saveAndUpload) saveAndUpload();
    OpenPopup(true, true);
    return true;
}

void RatePopup::OpenPopup(bool playSound, bool playAnim) {
    KelvaranPopup::OpenPopup(playSound, playAnim);
    SetText(titleText, "RATE_POPUP_TITLE");
    SetText(commentText, "RATE_POPUP_COMMENT");
    // Brings back the first stage, since an earlier opening may have ended in the second one.
    SetShown(firstButtonsObj, true);
    SetShown(afterDislikeButtonsObj, false);
}

// False as well when the button pair no longer exists.
bool RatePopup::isSecondStage() const {
    Engine::GameObject* second = afterDislikeButtonsObj.Get();
    return second && second->activeSelf();
}

// The click itself counts as the rating: the flag is set and saved before the store page opens,
// and it stays set when there is no link.
void RatePopup::OnClickYesButton() {
    KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
    SetIsRatedUser(1, true);
    if (saveAndUpload) saveAndUpload();
    KelvaranTools::Log("Do Rate");
    // Only an address the gate reply gave and that passed its https check is opened.
    std::optional<std::string> storeUrl;
    if (KelvaranVornService::HasInstance()) storeUrl = KelvaranVornService::Instance().UpdateUrl();
    if (storeUrl)
        Engine::Application::OpenURL(*storeUrl);
    else
        KelvaranTools::LogWarning("Rate: no acceptable store page link in the gate information");
    // The click has already played its sound, so the popup closes silently.
    ClosePopupWithNoSound();
}

// Leaves isRatedUser alone, so another source can still ask this player later.
void RatePopup::OnClickDislikeButton() {
    SetText(commentText, "RATE_POPUP_SUPPORT");
    SetShown(firstButtonsObj, false);
    SetShown(afterDislikeButtonsObj, true);
    KelvaranAudioManager::Instance().PlayUiSound(OPEN_SOUND);
}

void RatePopup::OnClickContactButton() {
    if (openContactPopup)
        openContactPopup();
    else
        KelvaranTools::LogError("Rate: no contact popup to open");
    ClosePopupWithNoSound();
}

// A tap beside the panel closes only the second stage; in the first one it does nothing, and the
// player has to pick an answer.
void RatePopup::OnClickDimmingClose() {
    if (isSecondStage()) ClosePopup();
}

// Follows the same rule as a tap on the dimming: the first stage stays open.
void RatePopup::OnPopUIStack() {
    if (isSecondStage()) ClosePopup();
}

}  // namespace Kelvaran::Core
