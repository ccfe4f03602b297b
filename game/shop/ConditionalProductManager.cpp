/*
 * Keeps the enrolled timed offers and runs the one the player enters, through to its purchase.
 * Enrolment fetches the server time, appends an offer and advances the scenario rotation. Entering
 * an offer sets currentIndexPosition and starts its scenario, or opens the selection at once when
 * no timeline plays. The purchase buttons lead to HandlePurchase, which records the choice,
 * adjusts the purchase parameter and goes on to an ending or quits. SyncAndUpload follows
 * enrolment, the opening of the selection and a purchase, after the changes are made.
 */
#include "game/shop/ConditionalProductManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Scene.h"
#include "game/data/KelvaranAssetManager.h"
#include "game/common/TextSplit.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/KstCalendar.h"
#include "game/holdings/RewardManager.h"
#include "game/shop/AdManager.h"
#include "game/shop/CPSelectionPopup.h"
#include "game/shop/ConditionalProductPopup.h"
#include "game/shop/PurchaseManager.h"
#include "game/shop/ShopPopup.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CineCameraManager.h"
#include "game/stage/DialogueBehaviour.h"
#include "game/stage/EmotionBubble.h"
#include "game/tools/KelvaranToolsLocalization.h"
#include "game/tools/DataEvent.h"
#include "game/tools/KelvaranToolsLog.h"
#include "game/ui/KelvaranAudioManager.h"
#include "game/ui/NetworkCheckPopup.h"
#include "game/ui/UIManager.h"

namespace Kelvaran::Core {

namespace {
void PlayUi(int sound) {
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().PlayUiSound(sound);
}
// May be null, so callers check the result before using it.
ConditionalProductPopup* OfferList() { return PurchaseManager::LinkedPopup(&ShopLinks::conditionalProductPopup); }
// Handles to game objects take this overload, since a plain function wins over the template below;
// handles to components take the template and switch the object they sit on.
void SetShown(const Engine::Handle<Engine::GameObject>& handle, bool shown) {
    if (Engine::GameObject* object = handle.Get()) object->SetActive(shown);
}
template <class C>
void SetShown(const Engine::Handle<C>& handle, bool shown) {
    if (C* component = handle.Get()) component->gameObject().SetActive(shown);
}
}  // namespace

void ConditionalProductManager::OnCreate() { WFSingleton<ConditionalProductManager>::OnCreate(); }

// Scene 7 with parameter 4 gives CP_007_04, the ID under which the selection popup looks up the
// product.
std::string ConditionalProductManager::GetConditionalProductID(int32_t scene, int32_t parameter) {
    return fmt::format("CP_{:03}_{:02}", scene, parameter);
}

// The values behind the three choices, in button order: -1 is free, 0 an ad, and a positive number
// a gem product. Parameter 0 offers free, ad and product 1; parameter 3 offers ad, product 3 and
// product 4.
std::vector<int32_t> ConditionalProductManager::GetProductList(int32_t parameter) {
    if (parameter == 0) return {-1, 0, 1};
    return {0, parameter, parameter + 1};
}

void ConditionalProductManager::SyncAndUpload() const {
    if (services.syncAndUpload) services.syncAndUpload();
}

void ConditionalProductManager::SetConditionalProductParameter(int32_t value, bool isTrigger) {
    KelvaranTools::Log(fmt::format("prev : {}, current : {}", conditionalProductParameter, value));
    conditionalProductParameter = value;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyConditionalProductParameter);
}

// Stops at MAX_PURCHASE_PARAMETER.
void ConditionalProductManager::IncreaseConditionalProductParameter(int32_t n) {
    SetConditionalProductParameter(std::min(CORE_CONFIG::MAX_PURCHASE_PARAMETER, conditionalProductParameter + n), true);
}

// The floor is 1, not 0: 3 less 5 gives 1, while 0 stays 0. A parameter that has left 0 thus does
// not return through this method, and the free choice, which needs 0, does not come back.
void ConditionalProductManager::DecreaseConditionalProductParameter(int32_t n) {
    if (conditionalProductParameter <= 0) return;
    SetConditionalProductParameter(std::max(1, conditionalProductParameter - n), true);
}

void ConditionalProductManager::SetRotationalScenarioIndex(int32_t idx, bool isTrigger) {
    rotationalScenarioIndex = idx;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyRotationalScenarioIndex);
}

void ConditionalProductManager::SetConditionalProductInfoList(std::vector<ConditionalProductInfo> list, bool isTrigger) {
    conditionalProductInfoList = std::move(list);
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyConditionalProductInfoList);
}

// Offers are joined with "|" and their fields with "/", so neither sign may occur in a start time.
// An empty list gives an empty text.
std::string ConditionalProductManager::GetAllConditionalProductStatusFlattenedString() const {
    std::vector<std::string> parts;
    for (const auto& info : conditionalProductInfoList) parts.push_back(info.GetFlattenedString());
    return fmt::format("{}", fmt::join(parts, "|"));
}

// Replaces the whole list. An entry that does not read is logged and dropped while the others are
// kept, and the result is then false. Empty text is a valid empty list and gives true.
bool ConditionalProductManager::SetConditionalProductInfoListByFlattenedString(std::string_view text) {
    std::vector<ConditionalProductInfo> list;
    bool allRead = true;
    if (!text.empty()) {
        for (std::string_view part : SplitText(text, '|')) {
            auto info = ConditionalProductInfo::ParseFlattenedString(part);
            // scenarioCount must be set before the list is loaded: while it is 0, offers of scene
            // 2 and up are dropped.
            if (!info || info->sceneNumber > std::max(1, scenarioCount)) {
                KelvaranTools::LogError(fmt::format("Conditional offer \"{}\" does not read; dropped", part));
                allRead = false;
                continue;
            }
            list.push_back(std::move(*info));
        }
    }
    SetConditionalProductInfoList(std::move(list), true);
    return allRead;
}

// A position outside the list answers -1, the same value as a new offer.
int32_t ConditionalProductManager::GetConditionalProductStatus(int32_t position) const {
    if (position < 0 || position >= std::ssize(conditionalProductInfoList)) return -1;
    return conditionalProductInfoList[static_cast<size_t>(position)].status;
}

void ConditionalProductManager::SetConditionalProductStatus(int32_t position, int32_t status, bool isTrigger) {
    if (position < 0 || position >= std::ssize(conditionalProductInfoList)) {
        KelvaranTools::LogError(fmt::format("SetConditionalProductStatus: no offer at {}", position));
        return;
    }
    conditionalProductInfoList[static_cast<size_t>(position)].status = status;
    if (isTrigger) DataEvent::Trigger(DataEventType::ModifyConditionalProductInfoList);
}

// ---- enrolment ----

void ConditionalProductManager::EnrollOneConditionalProductWithGetServerTime(int32_t sourceType, int32_t sourceStep,
                                                                             bool isOpenPopup) {
    // The offer needs a start time from the server, so without a source nothing is enrolled.
    if (!services.getServerTimeStrAsync) {
        KelvaranTools::LogError("No server time source; the offer is not enrolled");
        return;
    }
    // The answer may come after this object is gone; the handle then yields null and the answer is
    // dropped.
    services.getServerTimeStrAsync([self = Engine::Handle<ConditionalProductManager>(this), sourceType, sourceStep,
                                    isOpenPopup](bool success, const std::string& serverTime) {
        ConditionalProductManager* offers = self.Get();
        if (!offers) return;
        // The invalid time text counts as a failed fetch. The network popup gets a retry that
        // repeats the enrolment with the same source and step and asks for the list to be opened.
        if (!success || serverTime == KstCalendar::kInvalidTime) {
            NetworkCheckPopup* check = UIManager::SharedPopup(&UIManagerServices::networkCheckPopup);
            if (check)
                check->ShowNetworkCheck([self, sourceType, sourceStep] {
                    if (ConditionalProductManager* again = self.Get())
                        again->EnrollOneConditionalProductWithGetServerTime(sourceType, sourceStep, true);
                });
            return;
        }
        offers->EnrollOneConditionalProduct(sourceType, sourceStep, serverTime);
        ConditionalProductPopup* list = OfferList();
        if (!list) return;
        // An open list is refreshed in place; a closed one opens only if the caller asked for it.
        if (list->isOpen())
            list->UpdateConditionalProductIndexList(serverTime);
        else if (isOpenPopup)
            list->OpenPopup(serverTime);
    });
}

// Appends a new offer with status -1 and the current purchase parameter. The upload comes last, so
// it carries both the new offer and the advanced rotation.
void ConditionalProductManager::EnrollOneConditionalProduct(int32_t sourceType, int32_t sourceStep,
                                                            const std::string& startTime) {
    const int32_t scenarios = std::max(1, scenarioCount);
    // The rotation index may be 0 or negative in damaged data; the modulo keeps the scene in 1..N.
    const int32_t sceneNumber = ((rotationalScenarioIndex - 1) % scenarios + scenarios) % scenarios + 1;
    conditionalProductInfoList.push_back({startTime, -1, sourceType, sourceStep, sceneNumber, conditionalProductParameter});
    // The stored index may be one past the last scene, 6 of 5; the modulo brings it back to 1 at
    // the next enrolment.
    SetRotationalScenarioIndex(sceneNumber + 1, true);
    DataEvent::Trigger(DataEventType::ModifyConditionalProductInfoList);
    if (ConditionalProductPopup* list = OfferList()) list->CheckAndShowConditionalProductButton(startTime);
    SyncAndUpload();
}

// ---- scenario playback ----

bool ConditionalProductManager::StartConditionProductScenario(int32_t scenarioNumber) {
    // Status 1 to 3 marks a bought offer, which must not be sold again. A seen offer, status 0,
    // may be played again.
    if (GetConditionalProductStatus(currentIndexPosition) > 0) {
        KelvaranTools::LogError("This scenario has already been dealt with!");
        return false;
    }
    if (scenarioNumber < 1 || scenarioNumber > std::max(1, scenarioCount)) {
        KelvaranTools::LogError(fmt::format("StartConditionProductScenario: no scenario {}", scenarioNumber));
        return false;
    }
    // QuitConditionProductScenario does nothing unless this is set, so it is set before the view
    // and the cameras change.
    isScenarioPlaying = true;
    SetShown(conditionalProductViewObj, true);
    if (ShopPopup* shop = PurchaseManager::LinkedPopup(&ShopLinks::shopPopup)) shop->ChangeToShopSoundMode();
    SwitchCameras(true);
    SetShown(skipButton, true);
    if (SwitchScenario(scenarioNumber)) return true;
    // Only the cameras and the skip button are undone. The view stays up and isScenarioPlaying
    // stays true, so the selection can still quit the normal way.
    SetShown(skipButton, false);
    SwitchCameras(false);
    // No timeline plays this scenario: the offer goes to its selection at once.
    OpenCPPopup(scenarioNumber);
    return true;
}

bool ConditionalProductManager::SwitchScenario(int32_t scenarioNumber) {
    // Number 0 has no object, so after a quit this step is skipped. Otherwise the earlier
    // scenario's dialogue and selection close with it.
    if (Engine::GameObject* current = ScenarioObject(_scenarioNumber)) {
        current->SetActive(false);
        CloseAll();
        _currentDialogue = nullptr;
    }
    _scenarioNumber = scenarioNumber;
    Engine::GameObject* scenario = ScenarioObject(scenarioNumber);
    // The object is switched on before the timeline is asked to start, and off again if it does
    // not. The number is kept either way, so quitting still finds the scenario.
    if (scenario) scenario->SetActive(true);
    if (services.startScenario && services.startScenario(scenarioNumber)) return true;
    if (scenario) scenario->SetActive(false);
    return false;
}

// Scenario numbers start at 1 and the vector at 0: scenario 1 is Scenarios[0]. A number outside
// the list gives null.
Engine::GameObject* ConditionalProductManager::ScenarioObject(int32_t scenarioNumber) const {
    if (scenarioNumber < 1 || scenarioNumber > std::ssize(Scenarios)) return nullptr;
    return Scenarios[static_cast<size_t>(scenarioNumber - 1)].Get();
}

// While a scenario plays the scenario camera shows it and the UI camera draws only the UI layer:
// the offer view and what opens over it. The view opens as a popup does, over the popups open
// before it; whatever is drawn under it (the HUD, an open shop, a dungeon's results) is switched
// off, so it neither hides the scene nor takes its taps, and comes back as it was.
void ConditionalProductManager::SwitchCameras(bool toScenario) {
    Engine::GameObject* view = conditionalProductViewObj.Get();
    if (toScenario && view) {
        view->transform().SetAsLastSibling();
        _screensUnderTheView.SwitchOff(gameObject().scene().runtime(), *view);
    } else {
        _screensUnderTheView.SwitchBackOn();
    }
    if (CameraManager::HasInstance()) {
        CameraManager& cameras = CameraManager::Instance();
        if (toScenario) {
            cameras.EnableUICameraCineMode();
            cameras.DisableMainCamera();
        } else {
            // The way back mirrors the way in: the main camera is on again before the UI camera
            // leaves its scenario mode.
            cameras.EnableMainCamera();
            cameras.DisableUICameraCineMode();
        }
    }
    if (CineCameraManager::HasInstance()) {
        if (toScenario)
            CineCameraManager::Instance().EnableCineCamera();
        else
            CineCameraManager::Instance().DisableCineCamera();
    }
}

void ConditionalProductManager::OpenCPPopup(int32_t scenarioNumber) {
    // Marks the offer as seen by overwriting its status with 0; bought offers are turned away
    // earlier, in StartConditionProductScenario.
    SetConditionalProductStatus(currentIndexPosition, 0, true);
    SyncAndUpload();
    KelvaranTools::Log(fmt::format("Current Parameter : {}", conditionalProductParameter));
    SetShown(dialogueHolder, false);
    SetShown(conditionalWrapper, true);
    if (CPSelectionPopup* selection = conditionalPopup.Get()) {
        // The choices follow the current purchase parameter, not the one stored at enrolment. The
        // list must be in place before the popup is shown, since a tap reads it.
        selection->SetProductList(GetProductList(conditionalProductParameter));
        selection->InitializeUI(scenarioNumber);
        selection->Show();
    }
    SetShown(skipButton, false);
}

void ConditionalProductManager::CloseCPPopup() {
    if (CPSelectionPopup* selection = conditionalPopup.Get()) selection->Hide();
    SetShown(conditionalWrapper, false);
}

void ConditionalProductManager::OnClickVisitLaterButton() {
    QuitConditionProductScenario();
    PlayUi(kLaterSound);
}

void ConditionalProductManager::QuitConditionProductScenario() {
    // Cleared before anything closes, so a second or nested call returns here and does not switch
    // the cameras back twice.
    if (!isScenarioPlaying) return;
    isScenarioPlaying = false;
    if (Engine::GameObject* scenario = ScenarioObject(_scenarioNumber)) scenario->SetActive(false);
    SwitchCameras(false);
    SetShown(conditionalProductViewObj, false);
    if (KelvaranAudioManager::HasInstance()) KelvaranAudioManager::Instance().StartCloseShopRoutine();
    SetShown(skipButton, false);
    SetShown(skipToEndButton, false);
    if (EmotionBubble* bubble = emotionBubble.Get()) bubble->DisableObject();
    CloseAll();
    _currentDialogue = nullptr;
    // 0 means no scenario, so the next SwitchScenario finds none to close.
    _scenarioNumber = 0;
}

void ConditionalProductManager::QuitShowingBoughtRewards() {
    // The list is copied before quitting, so the rewards popup does not depend on the state of the
    // closed selection. It only displays them; the payout belongs to the purchase.
    std::vector<Reward> bought;
    if (CPSelectionPopup* selection = conditionalPopup.Get()) bought = selection->CurrentRewardList();
    QuitConditionProductScenario();
    if (bought.empty()) return;
    if (RewardManager::HasInstance()) RewardManager::Instance().ShowRewardsPopup(bought, true);
    if (ConditionalProductPopup* list = OfferList()) list->CheckAndShowConditionalProductButton("");
}

// ---- dialogue ----

void ConditionalProductManager::ShowDialogue(DialogueBehaviour& clip, const std::string& dialogue,
                                             const std::string& illustSprite, bool isChampSprite,
                                             const std::string& champKey) {
    // A dialogue line and the selection exclude each other, and the hand prompt stays hidden until
    // OnDialogueDone shows it.
    SetShown(conditionalWrapper, false);
    SetShown(handPromptObj, false);
    SetShown(champIllustImage, isChampSprite);
    SetShown(otherIllustImage, !isChampSprite);
    Engine::Image* illustration = (isChampSprite ? champIllustImage : otherIllustImage).Get();
    // An empty sprite name keeps the picture of the line before.
    if (illustration && !illustSprite.empty()) illustration->spriteName = illustSprite;
    if (Engine::Text* name = speakerNameText.Get())
        name->text = KelvaranTools::GetLocalizedString("CP", isChampSprite ? champKey : "SPEAKER_MysteriousMan");
    // The clip is held by a plain pointer: OnClickButton ends it, and ForgetDialogue must drop it
    // before the clip goes away.
    _currentDialogue = &clip;
    SetShown(dialogueHolder, true);
    if (Engine::Typewriter* typewriter = dialogueTypewriter.Get()) {
        // Cleared first so the previous line does not show before the typing starts.
        if (Engine::Text* text = typewriter->target.Get()) text->text.clear();
        typewriter->ShowText(dialogue);
    }
}

void ConditionalProductManager::OnDialogueDone() {
    SetShown(handPromptObj, true);
    if (Engine::TweenAnimation* tween = handPromptTween.Get()) tween->Restart();
}

void ConditionalProductManager::CloseDialogue() { SetShown(dialogueHolder, false); }

void ConditionalProductManager::CloseAll() {
    CloseDialogue();
    CloseCPPopup();
}

// The first tap on a line still being typed completes it; the next one ends it and lets the clip
// go on.
void ConditionalProductManager::OnClickButton() {
    Engine::Typewriter* typewriter = dialogueTypewriter.Get();
    if (typewriter && typewriter->isTyping()) {
        typewriter->SkipTypewriter();
        return;
    }
    SetShown(handPromptObj, false);
    // A line ends once: a second tap before the next line must not move the timeline back.
    if (DialogueBehaviour* clip = std::exchange(_currentDialogue, nullptr)) clip->EndDialogue();
}

void ConditionalProductManager::SkipScenario() {
    // The pointer is cleared before EndDialogue runs, so a line shown during that call is not
    // wiped afterwards.
    if (DialogueBehaviour* clip = std::exchange(_currentDialogue, nullptr)) clip->EndDialogue();
    if (services.skipScenario) services.skipScenario();
    SetShown(skipButton, false);
}

void ConditionalProductManager::ForgetDialogue(const DialogueBehaviour& clip) {
    // Compared by address, so a clip that ends late does not clear the line of its successor.
    if (_currentDialogue == &clip) _currentDialogue = nullptr;
}

int32_t ConditionalProductManager::currentSelected() const {
    const CPSelectionPopup* selection = conditionalPopup.Get();
    return selection ? selection->CurrentSelected() : -1;
}

// ---- purchase ----

void ConditionalProductManager::OnClickPurchaseByFreeButton() {
    PlayUi(kPurchaseSound);
    HandlePurchase(false);
}

void ConditionalProductManager::OnClickPurchaseByAdButton() {
    PlayUi(kPurchaseSound);
    AdManager::Instance().PlayRewardedAd([self = Engine::Handle<ConditionalProductManager>(this)](bool rewarded) {
        // Without an earned reward nothing changes: the selection stays open and the offer can
        // still be bought.
        if (ConditionalProductManager* offers = self.Get(); offers && rewarded) offers->HandlePurchase(false);
    });
}

void ConditionalProductManager::OnClickPurchaseByGemButton() {
    // The selection hands over an empty product for the free and ad choices and for a product it
    // cannot find, so this stops before a purchase starts.
    if (currentProduct.productID.empty()) {
        KelvaranTools::LogError("Empty Product");
        return;
    }
    PlayUi(kPurchaseSound);
    PurchaseManager::Instance().OnClickPurchaseButtonByGem(currentProduct, [self = Engine::Handle<ConditionalProductManager>(this)] {
        // HandlePurchase runs from the purchase's callback, not from the tap, so the offer is not
        // marked as bought before then.
        if (ConditionalProductManager* offers = self.Get()) offers->HandlePurchase(true);
    });
}

// Moves the parameter one step towards the kind of choice bought. At 3, the ad (0) gives 2,
// product 3 keeps 3 and product 4 gives 4. At 1, the ad keeps 1. At 0, product 1 gives 1, while
// free and ad keep 0.
void ConditionalProductManager::ApplyParameterLadder(int32_t choiceValue) {
    const int32_t p = conditionalProductParameter;
    if (p > 0) {
        if (choiceValue < p && p != 1)
            SetConditionalProductParameter(p - 1, true);
        else if (choiceValue > p)
            SetConditionalProductParameter(std::min(CORE_CONFIG::MAX_PURCHASE_PARAMETER, p + 1), true);
    } else if (choiceValue > 0) {
        SetConditionalProductParameter(1, true);
    }
}

// The common end of the three purchase paths. It relies on the selection popup still holding the
// chosen index, value and rewards.
void ConditionalProductManager::HandlePurchase(bool withGems) {
    CPSelectionPopup* selection = conditionalPopup.Get();
    const int32_t k = selection ? selection->CurrentSelected() : -1;
    if (!selection || k < 0) {
        KelvaranTools::LogError("An offer purchase without a selected choice; nothing bought");
        return;
    }
    const int32_t choiceValue = selection->CurrentProduct();
    // The third choice has index 2 and is stored as status 3; 0 already means seen.
    SetConditionalProductStatus(currentIndexPosition, k + 1, true);
    // Free and ad choices are paid out here. A gem purchase went through PurchaseManager, so it is
    // not paid a second time.
    if (!withGems && RewardManager::HasInstance())
        RewardManager::Instance().GetReward(selection->CurrentRewardList(), ChangeSourceType::ConditionalProduct, false);
    // Changed before the upload below, which then carries the new status and the new parameter
    // together.
    ApplyParameterLadder(choiceValue);
    selection->Hide();
    SyncAndUpload();
    // With an ending service the scenario goes on and this method does not quit it; without one
    // the offer closes now and shows what was bought.
    if (services.chooseEnding)
        services.chooseEnding(k + 1);
    else
        QuitShowingBoughtRewards();
}

}  // namespace Kelvaran::Core
