/*
 * Sets up the device and the game at creation, then handles pausing, language, account settings
 * and the offline push. OnCreate does not load the language or the account settings:
 * LoadLanguageSettings and LoadGameConfigurationsPerPlayer are separate steps, the second once the
 * account key is known. Pausing goes through timeStack, and time runs while it is above 0. Other
 * managers are reached through the services entries, which are skipped when empty; the settings
 * store and the notifications may be absent too.
 */
#include "game/frame/GameManager.h"

#include <chrono>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "game/common/CORE_CONFIG.h"
#include "game/common/SceneLayers.h"
#include "game/tools/EnumNames.h"
#include "game/tools/GeneralEvent.h"
#include "game/tools/WFEventManager.h"
#include "game/tools/KelvaranTools.h"
#include "game/ui/UIManager.h"
#include "platform/LocalNotifications.h"

namespace Kelvaran::Core {

namespace {
// The languages whose texts get the extra character spacing; SetTextCharacterSpacing compares this
// answer with what is already applied.
bool UsesSpacingOffset(LanguageType language) {
    return language == LanguageType::ja || language == LanguageType::zhs || language == LanguageType::zht ||
           language == LanguageType::th;
}
}  // namespace

// ---- creation ----

void GameManager::OnCreate() {
    WFSingleton<GameManager>::OnCreate();
    InitializePushChannels();
    Engine::Application::SetTargetFrameRate(60);
    if (Engine::Text* version = versionText.Get()) version->text = "VER   " + std::string(Engine::Application::Version());
    Engine::Application::SetKeepScreenAwake(true);
    // Layer numbers and device settings come before loadGameData, so whatever the loading sets up
    // can already read them.
    InitConfigConstants();
    LoadGameConfigurations();
    if (Engine::GameObject* bullets = bulletsWrapperObj.Get()) bullets->SetActive(true);
    // One hold is the running state: a single RemoveTimeStack(1) from here pauses the game.
    timeStack = 1;
    countryCode = CountryCodeOf(Engine::Application::Culture());
    if (services.loadGameData) services.loadGameData();
}

void GameManager::InitializePushChannels() {
    if (!localNotifications) {
        KelvaranTools::LogWarning("No local notifications on this device");
        return;
    }
    // Channels are registered first because RegisterLocalPush later schedules by channel id.
    localNotifications->RegisterChannel({TEST_CHANNEL_ID, "Test Channel", "Test Channel", Platform::NotificationImportance::Default});
    localNotifications->RegisterChannel(
        {OFFLINE_REWARD_CHANNEL_ID, "Offline Reward Channel", "Offline Reward Channel", Platform::NotificationImportance::Default});
    // Drops what an earlier run left pending or on display, so a player who is already back is not
    // told about the offline reward.
    localNotifications->CancelAllScheduled();
    localNotifications->CancelAllDisplayed();
}

// Looks the layer numbers up by name. The collision matrix is applied last, when all seven are
// set.
void GameManager::InitConfigConstants() {
    CORE_CONFIG::LAYER_PLAYER = SceneLayers::NameToLayer("Player");
    CORE_CONFIG::LAYER_ENEMY_WITH_COLLISION = SceneLayers::NameToLayer("EnemyWithCollision");
    CORE_CONFIG::LAYER_ENEMY = SceneLayers::NameToLayer("Enemy");
    CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_PLAYER_WITH_BLOCK = SceneLayers::NameToLayer("ImpactOnTouchPlayerWithBlock");
    CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_ENEMY_WITH_BLOCK = SceneLayers::NameToLayer("ImpactOnTouchEnemyWithBlock");
    CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_PLAYER = SceneLayers::NameToLayer("ImpactOnTouchPlayer");
    CORE_CONFIG::LAYER_IMPACT_ON_TOUCH_ENEMY = SceneLayers::NameToLayer("ImpactOnTouchEnemy");
    if (services.applyCollisionMatrix) services.applyCollisionMatrix();
}

void GameManager::LoadGameConfigurations() {
    // Without a store the method ends here, so the three setters below are not called and their
    // owners keep the state they have.
    if (!settingsStore) {
        KelvaranTools::LogWarning("No settings store: the device settings keep their defaults");
        return;
    }
    GameConfiguration::LoadDeviceSettings(*settingsStore);
    if (services.setJoystickTouchFollowState) services.setJoystickTouchFollowState(GameConfiguration::joystickTouchFollow);
    if (services.setJoystickCenterFixedState) services.setJoystickCenterFixedState(GameConfiguration::joystickCenterFixed);
    if (services.setAutoPowerSave) services.setAutoPowerSave(GameConfiguration::autoPowerSave);
}

// Takes the part after the first dash: "ko-KR" gives "KR". A name with no dash, such as "ko", or
// with nothing after it, such as "en-", gives "unknown".
std::string GameManager::CountryCodeOf(const std::string& cultureName) {
    size_t dash = cultureName.find('-');
    if (dash == std::string::npos || dash + 1 >= cultureName.size()) return "unknown";
    std::string region = cultureName.substr(dash + 1);
    // Cuts off further parts, so "en-US-POSIX" gives "US".
    if (size_t next = region.find('-'); next != std::string::npos) region.resize(next);
    return region.empty() ? "unknown" : region;
}

void GameManager::LoadPlayerSettings() {}

// ---- time ----

void GameManager::TimeOn() {
    KelvaranTools::Log("GameManager.TimeOn()");
    Engine::Time::setTimeScale(1.0f);
}

void GameManager::TimeOff() {
    KelvaranTools::Log("GameManager.TimeOff()");
    // The pending power-save call is cancelled before time stops. The instance check lets the game
    // pause even when there is no UI manager.
    if (UIManager::HasInstance()) UIManager::Instance().CancelPowerSaveInvoking();
    Engine::Time::setTimeScale(0.0f);
}

// The counter never goes below 0, so one extra release cannot leave the game paused for good.
void GameManager::AddTimeStack(int32_t value) {
    // Time is switched on only when the count rises from 0. Going from 0 to 1 calls TimeOn, while
    // going from 1 to 2 does not, so a time scale set elsewhere is left as it is.
    const bool wasOff = timeStack <= 0;
    timeStack = std::max(0, timeStack + value);
    if (wasOff && timeStack > 0) TimeOn();
}

// Pauses only when the last hold is gone: from 2 the game runs on at 1, and the next call brings
// it to 0 and stops time. Further calls stay at 0.
void GameManager::RemoveTimeStack(int32_t value) {
    timeStack = std::max(0, timeStack - value);
    if (timeStack <= 0) TimeOff();
}

// Forgets all holds and pauses and returns to the starting state of one hold, with time running
// whatever the count was.
void GameManager::ResetTimeStack() {
    timeStack = 1;
    TimeOn();
}

// ---- language ----

void GameManager::LoadLanguageSettings() {
    SendThirdPartyLog("app_locale_init_start");
    // The string tables are read at once here, so the start-up locale is ready when this returns.
    if (!Engine::Localization::IsTableLoaded("Localization")) Engine::Localization::LoadAllTables();
    // Without a store the system language alone decides, and nothing is saved.
    if (settingsStore)
        GameConfiguration::LoadLanguage(*settingsStore, Engine::Application::GetSystemLanguage());
    else
        GameConfiguration::language = GameConfiguration::LanguageFromSystemLanguage(Engine::Application::GetSystemLanguage());
    // Uses SetLanguage and not ChangeLanguage, so start-up sends no LanguageChanged event.
    SetLanguage(GameConfiguration::language);
    SendThirdPartyLog("app_locale_init_end");
}

// The new value must be in GameConfiguration first, since UpdateFontAsset reads the language from
// there and not from a parameter. The choice is saved only when there is a store.
void GameManager::SetLanguage(LanguageType languageType) {
    if (settingsStore)
        GameConfiguration::SetLanguage(*settingsStore, languageType);
    else
        GameConfiguration::language = languageType;
    KelvaranTools::Log("Language : " + std::string(Wrenfold::Tools::EnumName(languageType)));
    KelvaranTools::SelectLanguage(languageType);
    // The words combat floats over characters, in the new language.
    if (services.updateCombatTexts) services.updateCombatTexts();
    UpdateFontAsset();
}

// The switch made while the game is running. The event goes out last, so listeners that refresh
// their texts already find the new language and fonts in place.
void GameManager::ChangeLanguage(LanguageType newLanguageType) {
    SetLanguage(newLanguageType);
    Wrenfold::Tools::WFEventManager::TriggerEvent(GeneralEvent(GeneralEventType::LanguageChanged, ""));
}

// Gives an empty list when no UI root is linked, so the font and spacing loops have nothing to do.
std::vector<Engine::Text*> GameManager::UITexts() const {
    Engine::GameObject* root = uiRootObj.Get();
    return root ? root->GetComponentsInChildren<Engine::Text>(true) : std::vector<Engine::Text*>{};
}

// Searches the whole runtime and keeps the texts with no canvas above them. This leaves texts
// under a canvas to UITexts, so they are not shifted twice by the relative spacing change.
std::vector<Engine::Text*> GameManager::WorldTexts() const {
    std::vector<Engine::Text*> world;
    for (Engine::Text* text : gameObject().scene().runtime().FindObjectsOfType<Engine::Text>(true))
        if (!text->gameObject().GetComponentInParent<Engine::Canvas>()) world.push_back(text);
    return world;
}

// Collects the texts once and uses the same lists for font and spacing. When the loader gives no
// font, the texts keep the one they have, but the spacing is still brought in line with the
// language.
void GameManager::UpdateFontAsset() {
    const std::optional<std::string> font =
        services.loadFontAsset ? services.loadFontAsset(GameConfiguration::language) : std::nullopt;
    const std::vector<Engine::Text*> uiTexts = UITexts();
    const std::vector<Engine::Text*> worldTexts = WorldTexts();
    if (font) {
        for (Engine::Text* text : uiTexts) text->fontName = *font;
        for (Engine::Text* text : worldTexts) text->fontName = *font;
    }
    SetTextCharacterSpacing(uiTexts, worldTexts);
}

// Shifts each text relative to its own spacing, so differences between texts survive. From a
// language without the offset to ja, every text gains it; from ja to zhs nothing happens; back to
// a language without it, the same amount is taken off.
void GameManager::SetTextCharacterSpacing(const std::vector<Engine::Text*>& uiTexts,
                                          const std::vector<Engine::Text*>& worldTexts) {
    const bool wanted = UsesSpacingOffset(GameConfiguration::language);
    // Without this check, each call for the same kind of language would add the offset once more.
    if (wanted == isCharacterSpacingOffsetApplied) return;
    const float change = wanted ? CHARACTER_SPACING_OFFSET : -CHARACTER_SPACING_OFFSET;
    for (Engine::Text* text : uiTexts) text->characterSpacing += change;
    for (Engine::Text* text : worldTexts) text->characterSpacing += change;
    isCharacterSpacingOffsetApplied = wanted;
}

// ---- per account ----

void GameManager::LoadGameConfigurationsPerPlayer() {
    // With no accountKey entry the settings are loaded under an empty key.
    const std::string accountKey = services.accountKey ? services.accountKey() : std::string();
    // Must come before the lines below, which read the loaded values through the shared account
    // record.
    if (settingsStore) GameConfiguration::LoadAccountSettings(*settingsStore, accountKey);
    const GameConfiguration::AccountSettings& account = GameConfiguration::account;
    if (services.applyHeroFilters) services.applyHeroFilters(account);
    // Automatic movement is switched on at every account load and not taken from the saved
    // settings.
    if (services.enableAutoMove) services.enableAutoMove(true);
    // Automatic skills are taught by the tutorial: off until its sixth step is done.
    const bool tutorialDone = services.isAutoSkillUnlocked && services.isAutoSkillUnlocked();
    // Both conditions must hold: a saved "on" still gives off before the tutorial step is done,
    // and an empty isAutoSkillUnlocked entry counts as not done.
    if (services.enableAutoSkill) services.enableAutoSkill(tutorialDone && account.autoSkillEnabled);
}

// The hashes are computed on the first call and the same array is returned after that. Callers
// pick entries by position, from Alive at 0 to CastingIdx at 4, so the order must stay.
const std::array<int32_t, 5>& GameManager::AnimatorHashArray() {
    static const std::array<int32_t, 5> hashes = {
        Engine::Animator::StringToHash("Alive"),   Engine::Animator::StringToHash("Run"),
        Engine::Animator::StringToHash("Dash"),    Engine::Animator::StringToHash("Casting"),
        Engine::Animator::StringToHash("CastingIdx"),
    };
    return hashes;
}

// ---- notifications and quitting ----

void GameManager::RegisterLocalPush(PushType pushType) {
    // Only the offline reward has a push; other types are ignored.
    if (pushType != PushType::OfflineReward) return;
    // The service's answer wins when it is connected; otherwise the account's loaded setting
    // decides.
    const bool allowed = services.isPushEnabled ? services.isPushEnabled() : GameConfiguration::account.pushEnabled;
    if (!allowed) return;
    if (!localNotifications) {
        KelvaranTools::LogWarning("No local notifications on this device");
        return;
    }
    // Asks for the gold of the longest rewarded absence, not of the twelve minutes until the push.
    // The amount is an arbitrary-size integer, so it cannot overflow, and it is 0 when no entry is
    // connected.
    const mpz_class gold =
        services.offlineGoldAmount ? services.offlineGoldAmount(CORE_CONFIG::OFFLINE_MAX_MINUTES) : mpz_class(0);
    // Needs to be a named variable, because the one-element span below only points at it.
    const std::string goldText = KelvaranTools::GetCompressedStr(gold);
    std::string title = KelvaranTools::GetLocalizedStringWithArgs("General", "PUSH_OFFLINE_REWARD", std::span(&goldText, 1));
    std::string body = KelvaranTools::GetLocalizedString("General", "PUSH_OPT_OUT");
    // Twelve minutes after leaving (720 seconds), announcing the gold of a full offline reward.
    const auto fireTime = std::chrono::system_clock::now() + std::chrono::seconds(OFFLINE_REWARD_PUSH_SECONDS);
    localNotifications->Schedule(OFFLINE_REWARD_CHANNEL_ID, std::move(title), std::move(body), fireTime);
}

void GameManager::ExitGame() {
    KelvaranTools::Log("GameManager.ExitGame()");
    Engine::Application::Quit();
}

// Lets the callers in this class log without checking the entry themselves.
void GameManager::SendThirdPartyLog(const std::string& eventName) const {
    if (services.sendThirdPartyLog) services.sendThirdPartyLog(eventName);
}

}  // namespace Kelvaran::Core
