#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/BattleNarrator.h"
#include "app/CachedLookup.h"
#include "game/data/MaintenancePopup.h"
#include "game/data/UpdatePopup.h"
#include "game/frame/CanvasManager.h"
#include "game/frame/LoadingSceneController.h"
#include "game/frame/TitleManager.h"
#include "game/ui/UIManager.h"

// Watches the start-up after every frame of a headless run and writes one log line for each
// thing a player would see change: the loading percentage, the splash, the title screen and its
// buttons, the publisher's maintenance and update notices, the fades and the battle canvas; then
// the battle itself.
class FlowNarrator {
public:
    // Looks at the scene once; call after every frame.
    void Observe(const Engine::Runtime& runtime);
    const std::vector<std::string>& lines() const { return _lines; }
    const BattleNarrator& battle() const { return _battleNarrator; }

private:
    void Say(std::string line);
    void Note(bool now, bool& before, std::string_view shown, std::string_view hidden);

    CachedLookup<Kelvaran::Core::LoadingSceneController> _loading;
    CachedLookup<Kelvaran::Core::CanvasManager> _canvases;
    CachedLookup<Kelvaran::Core::TitleManager> _titleManager;
    CachedLookup<Kelvaran::Core::MaintenancePopup> _maintenancePopup;
    CachedLookup<Kelvaran::Core::UpdatePopup> _updatePopup;
    CachedLookup<Kelvaran::Core::UIManager> _ui;
    BattleNarrator _battleNarrator;
    std::vector<std::string> _lines;
    std::string _loadingText;
    bool _mainScene = false;
    bool _splash = false;
    bool _title = false;
    bool _touchStart = false;
    bool _loginButtons = false;
    bool _dark = false;
    bool _battle = false;
    bool _maintenance = false;
    bool _update = false;
};
