#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManagerServices.h"
#include "game/tools/LanguageType.h"
#include "game/common/PushType.h"
#include "game/tools/WFSingleton.h"

namespace Engine {
class SettingsStore;
}
namespace Platform {
class LocalNotifications;
}

namespace Kelvaran::Core {

// Sets the app up when the main scene is created (notification channels, frame rate, version
// text, screen sleep, physics layer ids, device settings, country code, the game-data tables),
// owns the language with its font and character spacing, the engine's time scale, the
// offline-reward notification and the quitting of the app.
class GameManager : public Wrenfold::Tools::WFSingleton<GameManager> {
public:
    static constexpr const char* TEST_CHANNEL_ID = "test";
    static constexpr const char* OFFLINE_REWARD_CHANNEL_ID = "offlineReward";
    // The extra character spacing of the CJK and Thai languages.
    static constexpr float CHARACTER_SPACING_OFFSET = 5.0f;
    // The offline-reward notification comes this long after leaving (twelve minutes).
    static constexpr int64_t OFFLINE_REWARD_PUSH_SECONDS = 720;

    // The animator's ids of the parameters "Alive", "Run", "Dash", "Casting" and "CastingIdx", in
    // that order, computed once; the enemies set their animators through them.
    static const std::array<int32_t, 5>& AnimatorHashArray();

    // Scene and device references, set by the scene builder before creation.
    Engine::Handle<Engine::GameObject> bulletsWrapperObj;
    Engine::Handle<Engine::Text> versionText;
    // The UI root (the UI camera's object): every text below it follows the language.
    Engine::Handle<Engine::GameObject> uiRootObj;
    Engine::SettingsStore* settingsStore = nullptr;
    Platform::LocalNotifications* localNotifications = nullptr;

    template <class F>
    void VisitLinks(F&& f) const {
        f("settingsStore", settingsStore);
        f("localNotifications", localNotifications);
    }
    GameManagerServices services;

    // State.
    int32_t timeStack = 0;
    bool isCharacterSpacingOffsetApplied = false;
    std::string countryCode;

    bool isTimeOn() const { return timeStack > 0; }

    void OnCreate() override;
    virtual void ExitGame();
    virtual void AddTimeStack(int32_t value);
    virtual void RemoveTimeStack(int32_t value);
    virtual void ResetTimeStack();
    virtual void TimeOn();
    virtual void TimeOff();
    virtual void LoadPlayerSettings();
    virtual void InitConfigConstants();
    virtual void LoadGameConfigurations();
    virtual void LoadGameConfigurationsPerPlayer();
    virtual void SetTextCharacterSpacing(const std::vector<Engine::Text*>& uiTexts,
                                         const std::vector<Engine::Text*>& worldTexts);
    virtual void LoadLanguageSettings();
    virtual void SetLanguage(LanguageType languageType);
    virtual void UpdateFontAsset();
    virtual void ChangeLanguage(LanguageType newLanguageType);
    virtual void RegisterLocalPush(PushType pushType);
    virtual void InitializePushChannels();

    // The region part of a culture name ("ko-KR" -> "KR"), else "unknown".
    static std::string CountryCodeOf(const std::string& cultureName);
    // Every text under the UI root, and every text of the scene outside any canvas; inactive included.
    std::vector<Engine::Text*> UITexts() const;
    std::vector<Engine::Text*> WorldTexts() const;

private:
    void SendThirdPartyLog(const std::string& eventName) const;
};

}  // namespace Kelvaran::Core
