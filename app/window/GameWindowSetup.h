#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/window/WindowBackend.h"

// How this game shows in the window back end: its fonts mapped to the machine's (the setup script
// installs them from Debian), its pictures folder, its sorting layers and the battle view used
// while the scene has no camera of its own.
class GameWindowSetup {
public:
    static Engine::WindowBackendOptions Options(const Engine::WindowOptions& window);
    // Each of the game's font assets and the installed face that draws it.
    static std::vector<std::pair<std::string, Engine::FontFace>> Fonts();
    static std::vector<Engine::FontFace> FallbackFonts();
    static std::filesystem::path PictureFolder();
};
