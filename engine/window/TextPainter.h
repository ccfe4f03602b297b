#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/ui/Text.h"
#include "engine/window/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class FontLibrary;

// Draws rich text, set in lines by its layout, into a texture. A texture is kept
// while its text is drawn, so a label that does not change costs one layout.
class TextPainter {
public:
    struct Painted {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    TextPainter(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Null for a text that draws nothing (empty, or no font could be opened). Lines are aligned
    // within the texture as the alignment says; the texture is as wide as the widest line.
    // `wrapWidth` <= 0: lines break only where the text breaks them.
    const Painted* Paint(const std::string& text, const std::string& fontName, float pixelSize, float wrapWidth,
                         TextAlignment alignment, Color color);
    // Forgets the textures of texts not drawn for a while; call once a frame.
    void EndFrame();
    size_t cachedCount() const { return cache_.size(); }
    TextLayout& layout() { return layout_; }

private:
    struct Entry {
        Painted painted;
        int64_t lastUsed = 0;
    };
    Painted Layout(const std::string& text, const std::string& fontName, float pixelSize, float wrapWidth,
                   TextAlignment alignment, Color color);

    SDL_Renderer* renderer_;
    TextLayout layout_;
    std::unordered_map<std::string, Entry> cache_;
    int64_t frame_ = 0;
};

}  // namespace Engine
