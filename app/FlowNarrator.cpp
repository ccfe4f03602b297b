/*
 * Turns differences between the scene and a set of remembered flags into lines, one for each
 * change. Until the main scene's canvases exist it follows just the loading text; after that the
 * parts of the screen go through Note, and the battle is watched last. Say puts a line both in the
 * log and in the list that callers can read.
 */
#include "app/FlowNarrator.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/data/MaintenancePopup.h"
#include "game/data/UpdatePopup.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/LoadingSceneController.h"
#include "game/frame/TitleManager.h"
#include "game/ui/UIManager.h"

namespace {
using namespace Kelvaran::Core;

bool Active(const Engine::Handle<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }
}  // namespace

void FlowNarrator::Say(std::string line) {
    // Logged first, because the line is moved away below.
    Engine::Log::Info("[screen] " + line);
    _lines.push_back(std::move(line));
}

void FlowNarrator::Note(bool now, bool& before, std::string_view shown, std::string_view hidden) {
    if (now == before) return;
    // The flag is updated even when the text for this side is empty, so a button that hides
    // silently is announced again at its next showing.
    before = now;
    const std::string_view line = now ? shown : hidden;
    if (!line.empty()) Say(std::string(line));
}

void FlowNarrator::Observe(const Engine::Runtime& runtime) {
    CanvasManager* canvases = _canvases.Get(runtime);
    if (!canvases) {
        LoadingSceneController* loading = _loading.Get(runtime);
        Engine::Text* text = loading ? loading->loadingPercentageText.Get() : nullptr;
        if (text && text->text != _loadingText) {
            _loadingText = text->text;
            Say("Loading " + _loadingText);
        }
        return;
    }
    // Always passed as true, so this is written once, at the first frame with canvases.
    Note(true, _mainScene, "Main scene", "");
    Note(canvases->isSplashCanvasActive(), _splash, "Splash screen", "Splash screen gone");
    // The test for an empty list guards the index behind it.
    Note(!canvases->canvasObjs.empty() && Active(canvases->canvasObjs[0]), _title, "Title screen", "Title screen gone");
    Note(Active(canvases->inGameUICanvasObj), _battle, "Battle screen", "Battle screen gone");
    if (TitleManager* title = _titleManager.Get(runtime)) {
        Note(Active(title->touchStartObj), _touchStart, "Title: touch to start", "");
        Note(Active(title->loginButtonsWrapper), _loginButtons, "Title: sign-in buttons", "");
    }
    // The notices' lines carry their texts, so they are made only when a notice opens or closes.
    if (MaintenancePopup* maintenance = _maintenancePopup.Get(runtime); maintenance && maintenance->isOpen() != _maintenance) {
        const std::string title = maintenance->titleText ? maintenance->titleText->text : std::string();
        // The test above found the popup's state differing from the flag, so the flag's opposite
        // is the new state, and Note stores it.
        Note(!_maintenance, _maintenance, "Maintenance notice: " + title, "Maintenance notice gone");
    }
    if (UpdatePopup* update = _updatePopup.Get(runtime); update && update->isOpen() != _update) {
        const std::string version = update->latestVersionText ? update->latestVersionText->text : std::string();
        Note(!_update, _update, (update->isForced() ? "Update required: " : "Update offered: ") + version,
             "Update notice gone");
    }
    if (UIManager* ui = _ui.Get(runtime)) Note(ui->isFading(), _dark, "Screen dimmed", "Screen clear");
    _battleNarrator.Observe(runtime);
}
