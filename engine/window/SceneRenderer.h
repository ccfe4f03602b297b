#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Layers.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/window/CanvasView.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;

namespace Engine {

class Camera;
class GameObject;
class Graphic;
class Image;
class PictureLibrary;
class Runtime;
class ScaledPictures;
struct DrawnGraphic;
struct Picture;
class SpriteRenderer;
class Text;
class TextPainter;
class WindowPixels;

// Where the world is seen from: the centre of the view and half the world height it shows.
struct WorldView {
    Vector2 center;
    float orthographicSize = 5.0f;
    uint32_t cullingMask = Layers::kAll;
};

struct SceneRendererConfig {
    Vector2 canvasSize{1080.0f, 1920.0f};
    // Sorting layers from back to front; a sprite on a layer not listed sorts with "Default".
    std::vector<std::string> sortingLayers{"Default"};
    Color background{0.0f, 0.0f, 0.0f, 1.0f};
    // The world view when no camera of the scene draws (none yet, or all switched off); empty: the
    // world is not drawn then.
    std::function<std::optional<WorldView>()> fallbackView;
};

// Draws what the scenes keep: the world's sprites through each enabled camera (by sorting layer,
// then order, then scene order), then what the canvases show (CanvasDrawList), the same order the
// hit test reads from the top. A sprite renderer with no
// sprite name but a playing animator shows the frame its clip is at: the sprite library's frame of
// the clip's category when the object has a library, else the picture "<controller>_<clip>" or
// "<controller>". A picture with borders is drawn sliced (corners kept, edges stretched); a filled
// image shows the filled share from the left. Scroll views and masks clip their content.
// A text outside any canvas lies in the world (floating numbers): centred on its object, a tenth
// of its font size in world units high per line, over the sprites.
class SceneRenderer {
public:
    struct Counts {
        int sprites = 0;
        int images = 0;
        int texts = 0;
        int worldTexts = 0;
    };

    SceneRenderer(SDL_Renderer* renderer, PictureLibrary& pictures, TextPainter& texts, SceneRendererConfig config);
    ~SceneRenderer();

    // Draws one frame into the renderer's target (not presented).
    void Draw(const Runtime& runtime);
    const CanvasView& view() const { return view_; }
    // The view of the last drawn frame for a window of this size.
    CanvasView ViewFor(int windowWidth, int windowHeight) const;
    const Counts& lastCounts() const { return counts_; }
    // The parts of the window the frames drawn since the last call changed; false when they are
    // not known (any part may have changed).
    bool TakeChanges(std::vector<SDL_Rect>& areas);
    // The window's pixels were lost or written by another (it was exposed or resized).
    void ForgetWindow();
    // The picture a sprite renderer shows now; empty for none.
    std::string SpriteNameOf(const SpriteRenderer& renderer) const;
    // Where a world point was drawn in the window in the last frame (through its first view of
    // the world); empty when no world was drawn.
    std::optional<Vector2> WorldToWindow(Vector2 world) const;

private:
    // What the scenes show, found in one walk in scene order: every graphic, and the sprite
    // renderers and texts under no canvas (the world's); kept between frames for their room.
    struct Shown {
        std::vector<Graphic*> graphics;
        std::vector<SpriteRenderer*> sprites;
        std::vector<Text*> worldTexts;
        std::vector<Camera*> cameras;
    };
    void Find(const GameObject& object, bool underCanvas);
    void DrawWorld();
    void DrawWorldFrom(const WorldView& view, const std::vector<SpriteRenderer*>& sprites,
                       const std::vector<Text*>& texts);
    // A tiled sprite: copies of the picture, `cell` window pixels each, over `covered` pixels
    // around `center`.
    void DrawTiled(const Picture& picture, Vector2 center, Vector2 covered, Vector2 cell, Color color, bool mirrorX,
                   bool mirrorY);
    void DrawCanvases();
    void DrawImage(const Image& image, const Rect& box, Color color);
    // A text of the draw list, set in its box in window pixels.
    void DrawText(const DrawnGraphic& drawn, const Rect& box);
    void FillBox(const Rect& box, Color color);
    // The picture in the box: through copies made at the drawn size on the software renderer.
    void Blit(const Picture& picture, const Rect& box, Color color, bool mirrorX, bool mirrorY, float degrees,
              bool sliced, float fill);
    // Before the renderer draws into this window box, turned by `degrees` about its middle: the
    // background under it is laid.
    void PrepareBox(const SDL_FRect& box, float degrees);
    int SortingLayerIndex(const std::string& name) const;

    SDL_Renderer* renderer_;
    PictureLibrary& pictures_;
    TextPainter& texts_;
    SceneRendererConfig config_;
    CanvasView view_;
    Counts counts_;
    std::optional<WorldView> firstView_;
    Shown shown_;
    // Only on the software renderer drawing into a window of 32-bit pixels.
    std::unique_ptr<WindowPixels> windowPixels_;
    std::unique_ptr<ScaledPictures> scaled_;
};

}  // namespace Engine
