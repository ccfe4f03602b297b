#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

enum class RateSource : int32_t { ReachStage = 0, SoulWeapon = 1, SummonHero = 2 };

// The store-rating prompt, offered at most once per RateSource until the player agrees to rate.
// First stage: rate or dislike; after a dislike, the second stage offers the contact page or the
// close button, and only then may the back key or a tap outside close it.
// Persisted state: whether the player chose to rate, and per source whether the prompt was offered.
// Setters raise their data event when isTrigger is true.
class RatePopup : public KelvaranPopup {
public:
    static constexpr int32_t kSourceCount = 3;

    int32_t isRatedUser = 0;
    std::vector<int32_t> ratedStatusBySource = std::vector<int32_t>(kSourceCount, 0);

    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> commentText;
    Engine::Handle<Engine::GameObject> firstButtonsObj;         // yes and dislike
    Engine::Handle<Engine::GameObject> afterDislikeButtonsObj;  // contact and close

    // Writes the save file and uploads after a source is marked or the player agreed to rate.
    std::function<void()> saveAndUpload;
    // Opens the contact popup (the registry's contactPopup).
    std::function<void()> openContactPopup;

    static RatePopup& Build(Engine::Transform& parent);

    template <class F>
    void VisitLinks(F&& f) const {
        f("saveAndUpload", saveAndUpload);
        f("openContactPopup", openContactPopup);
    }

    // The fixed texts again in the current language (also on LanguageChanged).
    void RefreshTexts() { labels.Refresh(); }

    void SetIsRatedUser(int32_t value, bool isTrigger);
    // Marks one source as offered.
    void SetRatedStatusBySource(RateSource rateSource, bool isTrigger);
    // Made three entries long (padded with 0 or cut, with a log line).
    void SetRatedStatusBySource(std::vector<int32_t> list, bool isTrigger);
    // For a player who has not rated and a source not offered yet: marks the source, saves and
    // uploads, opens the prompt; true when it did.
    bool CheckAndShowRatePopup(RateSource rateSource);

    using KelvaranPopup::OpenPopup;
    void OpenPopup(bool playSound, bool playAnim) override;
    void OnPopUIStack() override;
    virtual void OnClickYesButton();
    virtual void OnClickDislikeButton();
    virtual void OnClickContactButton();
    virtual void OnClickDimmingClose();

    bool isSecondStage() const;
};

}  // namespace Kelvaran::Core
