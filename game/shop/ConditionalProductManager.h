#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shop/ConditionalProductInfo.h"
#include "game/tools/WFSingleton.h"

namespace Kelvaran::Core {

// The timed milestone offers: the enrolled list, the scenario rotation and the account's purchase
// parameter (0 to MAX_PURCHASE_PARAMETER). Setters raise their data event when isTrigger is true.
class ConditionalProductManager : public Wrenfold::Tools::WFSingleton<ConditionalProductManager> {
public:
    int32_t conditionalProductParameter = 0;
    int32_t rotationalScenarioIndex = 1;
    std::vector<ConditionalProductInfo> conditionalProductInfoList;
    bool isScenarioPlaying = false;
    bool hasEnrolledNewConditionalProduct = false;
    // The offer whose scenario is played or about to be (a position in the list).
    int32_t currentIndexPosition = -1;
    // The scenarios the scene holds; enrolment rotates through them.
    int32_t scenarioCount = 1;

    // After an enrolment: the offer screens show the HUD button for that start time, and the game
    // writes the save file and uploads. Set by their owners.
    std::function<void(const std::string& startTime)> afterEnrolment;
    // Starting and quitting a scenario: the presentation (offer view, shop sound mode, cameras).
    std::function<void(int32_t scenarioNumber)> onScenarioStarted;
    std::function<void()> onScenarioQuit;

    void OnCreate() override;

    // Logs the old and new value; raises ModifyConditionalProductParameter.
    void SetConditionalProductParameter(int32_t value, bool isTrigger);
    // Moves the parameter by n within 0 to MAX_PURCHASE_PARAMETER (with its event).
    void IncreaseConditionalProductParameter(int32_t n);
    void DecreaseConditionalProductParameter(int32_t n);
    void SetRotationalScenarioIndex(int32_t idx, bool isTrigger);
    void SetConditionalProductInfoList(std::vector<ConditionalProductInfo> list, bool isTrigger);
    void SetHasEnrolledNewConditionalProduct(bool value) { hasEnrolledNewConditionalProduct = value; }

    // The offers' texts joined by "|"; the empty text for no offer.
    std::string GetAllConditionalProductStatusFlattenedString() const;
    // Reads that text and stores the list with ModifyConditionalProductInfoList raised. An offer
    // that does not read is dropped with a log line and the others are kept; the answer says
    // whether every offer read.
    bool SetConditionalProductInfoListByFlattenedString(std::string_view text);

    // The offer's status; -1 for a position outside the list.
    int32_t GetConditionalProductStatus(int32_t position) const;
    // Sets one offer's status (ModifyConditionalProductInfoList); a position outside is logged.
    void SetConditionalProductStatus(int32_t position, int32_t status, bool isTrigger);

    // Appends a new offer of that source and step starting at startTime, with the next scenario of
    // the rotation and the current parameter; advances the rotation; raises the list event and
    // calls afterEnrolment.
    void EnrollOneConditionalProduct(int32_t sourceType, int32_t sourceStep, const std::string& startTime);

    // Plays scenario scenarioNumber for the offer at currentIndexPosition, unless that offer has
    // already been dealt with (status above 0): then it logs and does nothing. False when refused.
    bool StartConditionProductScenario(int32_t scenarioNumber);
    // Ends a running scenario; nothing when none runs.
    void QuitConditionProductScenario();
};

}  // namespace Kelvaran::Core
