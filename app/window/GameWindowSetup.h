#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/window/WindowBackend.h"

// How this game shows in the window back end: its fonts mapped to the machine's (the setup script
// installs them from Debian), its pictures folder, its sorting layers and the battle view used
// while the scene has no camera of its own; and where its sounds lie.
class GameWindowSetup {
public:
    static Engine::WindowBackendOptions Options(const Engine::WindowOptions& window);
    // Each of the game's font assets and the installed faces that draw it: its own, then the faces
    // for the other scripts its texts hold (a language list names each language in its own script).
    static std::vector<std::pair<std::string, std::vector<Engine::FontFace>>> Fonts();
    static std::vector<Engine::FontFace> FallbackFonts();
    static std::filesystem::path PictureFolder();
    // The sound clips, one WAV file by clip name.
    static std::filesystem::path SoundFolder();
    // The pictures of the game's button backgrounds, which say nothing without a label or an icon.
    static std::vector<std::string> PlainButtonPictures();
};
