#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasesUnder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "game/shop/ConditionalProductInfo.h"
#include "game/data/Product.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

class CPSelectionPopup;
class DialogueBehaviour;
class EmotionBubble;

// The timed milestone offers: the enrolled list, the scenario rotation, the account's purchase
// parameter (0 to MAX_PURCHASE_PARAMETER) that picks the three choices of an offer and follows
// each purchase one step, and the playback of an offer's scenario up to its selection, where the
// player buys a choice (free, one rewarded ad, or a gem product) or comes back later. Setters
// raise their data event when isTrigger is true.
class ConditionalProductManager : public Wrenfold::Tools::WFSingleton<ConditionalProductManager> {
public:
    static constexpr int kPurchaseSound = 19;
    static constexpr int kLaterSound = 18;

    int32_t conditionalProductParameter = 0;
    int32_t rotationalScenarioIndex = 1;
    std::vector<ConditionalProductInfo> conditionalProductInfoList;
    bool isScenarioPlaying = false;
    bool hasEnrolledNewConditionalProduct = false;
    // The offer whose scenario is played or about to be (a position in the list).
    int32_t currentIndexPosition = -1;
    // The scenarios of the offers (those the product table sells choices of); enrolment rotates
    // through them.
    int32_t scenarioCount = 1;
    // The gem product of the choice on display; no id for the free and ad choices.
    Product currentProduct;

    // The offer view shown while a scenario plays, and the selection popup with its holder.
    Engine::Handle<Engine::GameObject> conditionalProductViewObj;
    Engine::Handle<Engine::GameObject> conditionalWrapper;
    Engine::Handle<CPSelectionPopup> conditionalPopup;
    // The scenarios' scene objects, scenario 1 first (inactive until played); the scenario camera
    // (CineCameraManager's) films them in place of the battle camera.
    std::vector<Engine::Handle<Engine::GameObject>> Scenarios;
    // The dialogue box: a tap on it completes the typing, a second one lets the timeline go on.
    Engine::Handle<Engine::GameObject> dialogueHolder;
    Engine::Handle<Engine::Button> dialogueBoxButton;
    Engine::Handle<Engine::Text> speakerNameText;
    Engine::Handle<Engine::Image> champIllustImage, otherIllustImage;
    Engine::Handle<Engine::Typewriter> dialogueTypewriter;
    Engine::Handle<Engine::GameObject> handPromptObj;
    Engine::Handle<Engine::TweenAnimation> handPromptTween;
    // Skips the scenario to its selection; after the purchase the skip-to-end button ends it.
    Engine::Handle<Engine::Button> skipButton;
    Engine::Handle<Engine::Button> skipToEndButton;
    Engine::Handle<EmotionBubble> emotionBubble;

    struct Services {
        // ServerManager.GetServerTimeStrAsync: done(success, server time text); the last fetched time.
        std::function<void(std::function<void(bool, const std::string&)> done)> getServerTimeStrAsync;
        std::function<std::string()> lastServerTime;
        // SaveAndLoadManager.SyncData, then UploadToServer.
        std::function<void()> syncAndUpload;
        // The offer scenarios' controller (CPScenarioController of each scenario): plays scenario
        // n up to its selection point (which calls OpenCPPopup), and once a choice is bought
        // plays that choice's ending, whose end calls QuitConditionProductScenario.
        std::function<bool(int32_t scenarioNumber)> startScenario;
        std::function<void(int32_t ending)> chooseEnding;
        // The timeline part of the skip: the current scenario plays on from just before its
        // selection; false when it has no selection to go to.
        std::function<bool()> skipScenario;

        template <class F>
        void VisitLinks(F&& f) const {
            f("getServerTimeStrAsync", getServerTimeStrAsync);
            f("lastServerTime", lastServerTime);
            f("syncAndUpload", syncAndUpload);
            f("startScenario", startScenario);
            f("chooseEnding", chooseEnding);
            f("skipScenario", skipScenario);
        }
    };
    Services services;

    void OnCreate() override;

    // "CP_{scene:000}_{parameter:00}".
    static std::string GetConditionalProductID(int32_t scene, int32_t parameter);
    // The choice values for a parameter: [-1, 0, 1] at 0 (free, ad, gem product 1), else
    // [0, p, p + 1].
    static std::vector<int32_t> GetProductList(int32_t parameter);

    // Logs the old and new value; raises ModifyConditionalProductParameter.
    void SetConditionalProductParameter(int32_t value, bool isTrigger);
    // min(5, p + n), saved.
    void IncreaseConditionalProductParameter(int32_t n);
    // max(1, p - n) while p is above 0 (a parameter of 0 stays 0), saved.
    void DecreaseConditionalProductParameter(int32_t n);
    void SetRotationalScenarioIndex(int32_t idx, bool isTrigger);
    void SetConditionalProductInfoList(std::vector<ConditionalProductInfo> list, bool isTrigger);
    void SetHasEnrolledNewConditionalProduct(bool value) { hasEnrolledNewConditionalProduct = value; }
    void SetProduct(const Product& product) { currentProduct = product; }

    // The offers' texts joined by "|"; the empty text for no offer.
    std::string GetAllConditionalProductStatusFlattenedString() const;
    // Reads that text and stores the list with ModifyConditionalProductInfoList raised. An offer
    // that does not read (or names no scenario of the scene) is dropped with a log line and the
    // others are kept; the answer says whether every offer read.
    bool SetConditionalProductInfoListByFlattenedString(std::string_view text);

    // The offer's status; -1 for a position outside the list.
    int32_t GetConditionalProductStatus(int32_t position) const;
    // Sets one offer's status (ModifyConditionalProductInfoList); a position outside is logged.
    void SetConditionalProductStatus(int32_t position, int32_t status, bool isTrigger);

    // Enrols at the fetched server time; a failed fetch offers a retry (which then opens the offer
    // list). Afterwards the open offer list shows it, or with isOpenPopup the list opens.
    void EnrollOneConditionalProductWithGetServerTime(int32_t sourceType, int32_t sourceStep, bool isOpenPopup);
    // Appends a new offer of that source and step starting at startTime, with the next scenario of
    // the rotation and the current parameter; advances the rotation; the HUD button is checked for
    // startTime and the game saves and uploads.
    void EnrollOneConditionalProduct(int32_t sourceType, int32_t sourceStep, const std::string& startTime);

    // Plays scenario scenarioNumber for the offer at currentIndexPosition, unless that offer has
    // already been dealt with (status above 0): then it logs and does nothing. Without a scenario
    // controller in the scene the offer goes straight to its selection. False when refused.
    bool StartConditionProductScenario(int32_t scenarioNumber);
    // Ends the scenario on stage (its scene object off, its dialogue and selection closed), then
    // plays scenario scenarioNumber from its start as the current one. False when no timeline
    // plays that one.
    bool SwitchScenario(int32_t scenarioNumber);
    // The selection point: the offer counts as seen (status 0), the game saves, and the selection
    // popup shows the choices of the current parameter.
    void OpenCPPopup(int32_t scenarioNumber);
    void CloseCPPopup();
    // Leaves the offer for later (it stays live within its hour).
    void OnClickVisitLaterButton();
    // Ends a running scenario; nothing when none runs.
    void QuitConditionProductScenario();
    // Ends the scenario and shows the rewards of the choice bought (when one was), refreshing the
    // offer button.
    void QuitShowingBoughtRewards();
    int32_t ScenarioNumber() const { return _scenarioNumber; }

    // A dialogue clip's line: the speaker (a hero of champKey with its illustration, else the
    // mysterious man) and the text typed out; the clip is the one a tap ends.
    void ShowDialogue(DialogueBehaviour& clip, const std::string& dialogue, const std::string& illustSprite,
                      bool isChampSprite, const std::string& champKey);
    void CloseDialogue();
    // The dialogue and the selection both closed.
    void CloseAll();
    // The dialogue box's tap.
    void OnClickButton();
    // The line has typed out: the hand prompt shows.
    void OnDialogueDone();
    // The skip button: ends the line on screen and jumps to the selection.
    void SkipScenario();
    // A clip going away with its timeline's graph is no longer the one a tap ends.
    void ForgetDialogue(const DialogueBehaviour& clip);
    const DialogueBehaviour* currentDialogue() const { return _currentDialogue; }
    // The choice selected on the selection popup; -1 when none.
    int32_t currentSelected() const;

    // The three purchase buttons of the selection popup's prediction window.
    void OnClickPurchaseByFreeButton();
    void OnClickPurchaseByAdButton();
    void OnClickPurchaseByGemButton();

private:
    // The purchase of the selected choice: the offer's status, the rewards (free and ad choices),
    // the parameter ladder, then the ending.
    void HandlePurchase(bool withGems);
    void ApplyParameterLadder(int32_t choiceValue);
    Engine::GameObject* ScenarioObject(int32_t scenarioNumber) const;
    void SwitchCameras(bool toScenario);
    void SyncAndUpload() const;

    int32_t _scenarioNumber = 0;
    DialogueBehaviour* _currentDialogue = nullptr;
    Engine::CanvasesUnder _screensUnderTheView;
};

}  // namespace Kelvaran::Core
