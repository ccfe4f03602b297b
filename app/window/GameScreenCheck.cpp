/*
 * Starts SDL's font and picture libraries, builds the screen check on the fonts, pictures and
 * canvas size the window uses, and closes everything in reverse order.
 */
#include "app/window/GameScreenCheck.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "app/window/GameWindowSetup.h"

std::unique_ptr<GameScreenCheck> GameScreenCheck::Open(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("the font library did not start: ") + TTF_GetError();
        return nullptr;
    }
    // IMG_Init answers the formats it has ready as a bit mask, so the PNG bit is tested by itself.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("the picture library did not start: ") + IMG_GetError();
        // No object exists yet whose destructor would close the font library.
        TTF_Quit();
        return nullptr;
    }
    std::unique_ptr<GameScreenCheck> check(new GameScreenCheck());
    const Engine::WindowBackendOptions options = GameWindowSetup::Options({});
    check->fonts_ = std::make_unique<Engine::FontLibrary>();
    for (const auto& [name, faces] : options.fonts) check->fonts_->Add(name, faces);
    for (const Engine::FontFace& face : options.fallbackFonts) check->fonts_->AddFallback(face);
    check->pictures_ = std::make_unique<Engine::PictureLibrary>(nullptr, options.pictureFolder);
    check->check_ = std::make_unique<Engine::ScreenCheck>(*check->fonts_, *check->pictures_, options.scene.canvasSize,
                                                          GameWindowSetup::PlainButtonPictures());
    return check;
}

GameScreenCheck::~GameScreenCheck() {
    // The check was built on the fonts and pictures, so it goes first, and all three go before the
    // libraries close.
    check_.reset();
    pictures_.reset();
    fonts_.reset();
    IMG_Quit();
    TTF_Quit();
}
