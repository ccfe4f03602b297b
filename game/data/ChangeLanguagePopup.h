#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/KelvaranLanguageButton.h"
#include "game/tools/LanguageType.h"
#include "game/ui/KelvaranPopup.h"

namespace Kelvaran::Core {

// The language list with its confirm button. Confirming another language switches the game to it
// and reloads the localisation chart behind the loading overlay; the toast follows the reload.
class ChangeLanguagePopup : public KelvaranPopup {
public:
    static constexpr double COMPLETE_TOAST_DELAY = 0.1;

    // What the change asks of the game manager and the server manager.
    struct Links {
        // GameManager.ChangeLanguage: sets the language and raises GeneralEvent LanguageChanged.
        std::function<void(LanguageType)> changeLanguage;
        // ServerManager.ChartLoadingStart(done, only the localisation chart, not the mail chart).
        std::function<void(std::function<void()> done)> reloadLocalizationChart;

        template <class F>
        void VisitLinks(F&& f) const {
            f("changeLanguage", changeLanguage);
            f("reloadLocalizationChart", reloadLocalizationChart);
        }
    };
    Links links;

    Engine::Handle<Engine::GameObject> changeLanguageButtonsWrapper;
    std::vector<Engine::Handle<KelvaranLanguageButton>> kelvaranLanguageButtons;
    LanguageType changeLanguageCurrentIdx = LanguageType::en;

    static ChangeLanguagePopup& Build(Engine::Transform& parent);

    // The fixed texts again in the current language (also on LanguageChanged).
    void RefreshTexts() { labels.Refresh(); }

    using KelvaranPopup::OpenPopup;
    void OpenPopup(bool playSound, bool playAnim) override;
    virtual void SelectLanguage(LanguageType idx);
    virtual void OnClickChangeLanguageConfirmButton();
    virtual void InvokeShowLanguageChangeCompleteToast();

private:
    // The entries under the wrapper, inactive ones included, each given its position as language.
    void CollectLanguageButtons();
};

}  // namespace Kelvaran::Core
