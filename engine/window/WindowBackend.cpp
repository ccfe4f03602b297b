/*
 * Builds the window and the objects that draw in it, then carries each frame through them: waiting
 * events go to the runtime, the scenes are drawn, and the result is shown whole or in its changed
 * parts. Open makes the parts in the order they need each other, since the later ones are built on
 * the earlier.
 */
#include "engine/window/WindowBackend.h"

#include <SDL.h>

namespace Engine {

std::unique_ptr<WindowBackend> WindowBackend::Open(WindowBackendOptions options, std::string& error) {
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->window_ = GameWindow::Open(options.window, error);
    if (!backend->window_) return nullptr;
    backend->pictures_ = std::make_unique<PictureLibrary>(backend->window_->renderer(), options.pictureFolder);
    backend->fonts_ = std::make_unique<FontLibrary>();
    for (const auto& [name, faces] : options.fonts) backend->fonts_->Add(name, faces);
    for (const FontFace& face : options.fallbackFonts) backend->fonts_->AddFallback(face);
    backend->texts_ = std::make_unique<TextPainter>(backend->window_->renderer(), *backend->fonts_);
    backend->scene_ = std::make_unique<SceneRenderer>(backend->window_->renderer(), *backend->pictures_,
                                                      *backend->texts_, std::move(options.scene));
    SDL_StartTextInput();
    return backend;
}

WindowBackend::~WindowBackend() {
    // The text painter destroys its textures here, while the window whose renderer made them still
    // stands.
    scene_.reset();
    texts_.reset();
    fonts_.reset();
    pictures_.reset();
    window_.reset();
}

CanvasView WindowBackend::view() const {
    int width = 0, height = 0;
    // Measured in output pixels, unlike the view in PumpEvents, which is for mouse positions.
    SDL_GetRendererOutputSize(window_->renderer(), &width, &height);
    return scene_->ViewFor(width, height);
}

bool WindowBackend::PumpEvents(Runtime& runtime) {
    // Mouse positions come in window points, which a high-density screen draws with more pixels.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_->window(), &width, &height);
    const CanvasView pointView = scene_->ViewFor(width, height);
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Shown again, resized or restored: the window may have lost what it showed.
        if (event.type == SDL_WINDOWEVENT) scene_->ForgetWindow();
        // A closing event does not stop the loop, so the queue is still emptied.
        if (!input_.Take(event, runtime, pointView)) open = false;
    }
    return open;
}

void WindowBackend::Present() {
    // Without known changes the whole window is shown.
    if (scene_->TakeChanges(changes_))
        window_->Present(changes_);
    else
        window_->Present();
}

void WindowBackend::Draw(const Runtime& runtime) { scene_->Draw(runtime); }

}  // namespace Engine
