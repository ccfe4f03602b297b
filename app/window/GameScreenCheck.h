#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/window/FontLibrary.h"
#include "engine/window/PictureLibrary.h"
#include "engine/window/ScreenCheck.h"

namespace Engine {
class Runtime;
}

// The check of the screens with this game's fonts and pictures, without a window: the fonts and
// picture files are read as the window reads them, at the canvas's own size.
class GameScreenCheck {
public:
    // Null, with the reason, when the font or picture libraries cannot start.
    static std::unique_ptr<GameScreenCheck> Open(std::string& error);
    ~GameScreenCheck();

    std::vector<Engine::ScreenCheck::Defect> Check(const Engine::Runtime& runtime) { return check_->Check(runtime); }

private:
    GameScreenCheck() = default;
    std::unique_ptr<Engine::FontLibrary> fonts_;
    std::unique_ptr<Engine::PictureLibrary> pictures_;
    std::unique_ptr<Engine::ScreenCheck> check_;
};
