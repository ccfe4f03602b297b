#include "app/window/GameWindowSetup.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Resources.h"

namespace {

// Where Debian's font packages put their files.
constexpr const char* kFontRoot = "/usr/share/fonts";

// The installed file of this name under the font folders; the bare name when none is found (the
// font library then says it cannot open it).
std::filesystem::path InstalledFont(const std::string& fileName) {
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(kFontRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->path().filename() == fileName) return it->path();
    }
    return fileName;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<Engine::FontFace>>> GameWindowSetup::Fonts() {
    // The game's fonts by the languages they serve: English and Korean in a bold face with
    // Hangul, Japanese, Chinese, French and German in the Japanese regular face, Thai in Garuda;
    // Thai texts fall back to the Japanese face for Hangul, Han and symbols, the others to Garuda.
    const Engine::FontFace bold{InstalledFont("NotoSansCJK-Bold.ttc"), "Noto Sans CJK KR"};
    const Engine::FontFace regular{InstalledFont("NotoSansCJK-Regular.ttc"), "Noto Sans CJK JP"};
    const Engine::FontFace thai{InstalledFont("Garuda.ttf"), ""};
    return {
        {"PF_StarDust_S_Bold SDF", {bold, thai}},
        {"NotoSansCJKjp-Regular SDF", {regular, thai}},
        {"Garuda-Book SDF", {thai, regular}},
    };
}

std::vector<Engine::FontFace> GameWindowSetup::FallbackFonts() {
    // Texts built before the language's font is chosen, and glyphs a font lacks.
    return {
        {InstalledFont("NotoSansCJK-Bold.ttc"), "Noto Sans CJK KR"},
        {InstalledFont("NotoSans-Regular.ttf"), ""},
        {InstalledFont("Garuda.ttf"), ""},
    };
}

std::vector<std::string> GameWindowSetup::PlainButtonPictures() {
    return {"Button", "Button_Upgrade", "FooterButton", "Toggle", "On", "Off", "TabFocused"};
}

std::filesystem::path GameWindowSetup::PictureFolder() { return Engine::Resources::Root() / "Kelvaran" / "Pictures"; }

std::filesystem::path GameWindowSetup::SoundFolder() { return Engine::Resources::Root() / "Kelvaran" / "Sounds"; }

Engine::WindowBackendOptions GameWindowSetup::Options(const Engine::WindowOptions& window) {
    Engine::WindowBackendOptions options;
    options.window = window;
    options.pictureFolder = PictureFolder();
    options.fonts = Fonts();
    options.fallbackFonts = FallbackFonts();
    options.scene.canvasSize = {1080.0f, 1920.0f};
    options.scene.sortingLayers = {"Ground",     "BackExplosion", "BackProjectile",  "Default",
                                   "Projectile", "Explosion",     "FrontProjectile", "FrontExplosion"};
    options.scene.background = Engine::Color::FromRgb(0x1B2A1F);
    return options;
}
