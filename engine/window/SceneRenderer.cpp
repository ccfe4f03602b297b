/*
 * Draws one frame of the runtime's scenes through SDL: the world as the cameras see it, then the
 * canvases over it. Draw sets up the view and background, then Find walks the object trees once
 * and fills the lists in shown_, which DrawWorld and DrawCanvases read. Pictures go through Blit,
 * which either copies a ready-made ScaledPictures copy into the window's pixels or lets SDL scale
 * the texture. Where window pixels are in use, pictures, boxes and texts drawn by SDL are
 * announced first through PrepareBox, as both ways write to the same window. The view and the
 * first camera's view stay set after Draw, so that WorldToWindow can answer between frames.
 */
#include "engine/window/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedSprite.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SpriteLibrary.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/PictureLibrary.h"
#include "engine/window/ScaledPictures.h"
#include "engine/window/TextPainter.h"
#include "engine/window/WindowPixels.h"

namespace Engine {

namespace {

constexpr float kInvisible = CanvasDrawList::kInvisible;
// The largest picture copy made at its drawn size, in pixels (16 MB).
constexpr float kLargestCopyPixels = 4.0f * 1024.0f * 1024.0f;
// World units per point of a world text's font size.
constexpr float kWorldTextUnitsPerPoint = 0.1f;

// Clamped before the cast, so a colour above 1 stays at 255 instead of wrapping round. 0.5 gives
// 127.5, which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The mods stay on the texture until they are set again, and a picture's texture serves all its
// drawings, so both are set before each use.
void Tint(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// The pixels the software renderer fills for a box: its corner and size cut to whole pixels.
SDL_Rect FilledRect(const SDL_FRect& r) {
    // These must be the same pixels as SDL's own fill of the background, since Draw uses one or
    // the other. A corner at 10.7 with a width of 5.9 gives 10 and 5; a width of 0.4 still gives
    // 1.
    return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1), std::max(static_cast<int>(r.h), 1)};
}

// The pixels a picture covers, each edge rounded on its own: boxes that meet on an edge meet on the
// same pixel edge, with no gap and no doubled line between them (a size rounded apart from the
// corner, or a corner left of the window cut towards zero, would move one edge off the other's). A
// box of any size keeps at least a pixel.
SDL_Rect EdgeRect(const Rect& r) {
    // A box at 10.4 with a width of 5.2 ends at 15.6, so it covers pixels 10 up to 16; a neighbour
    // that begins at 15.6 begins at pixel 16 too.
    const int left = static_cast<int>(std::lround(r.x)), top = static_cast<int>(std::lround(r.y));
    const int right = static_cast<int>(std::lround(r.x + r.width)), bottom = static_cast<int>(std::lround(r.y + r.height));
    // A box 0.3 wide at 10 has both edges at 10 and is raised to one pixel, while a width of
    // exactly 0 stays 0.
    return {left, top, std::max(right - left, r.width > 0.0f ? 1 : 0), std::max(bottom - top, r.height > 0.0f ? 1 : 0)};
}

SDL_Rect PixelRect(const Rect& r) {
    const int left = static_cast<int>(std::floor(r.x)), top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.x + r.width)) - left, static_cast<int>(std::ceil(r.y + r.height)) - top};
}

}  // namespace

// Until the first Draw, the view takes the window to be as large as the canvas.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, PictureLibrary& pictures, TextPainter& texts,
                             SceneRendererConfig config)
    : renderer_(renderer), pictures_(pictures), texts_(texts), config_(std::move(config)),
      view_(config_.canvasSize, static_cast<int>(config_.canvasSize.x), static_cast<int>(config_.canvasSize.y)) {
    windowPixels_ = WindowPixels::For(renderer_);
    // scaled_ exists only together with windowPixels_. Blit relies on this: it tests scaled_ alone
    // and then uses both.
    if (windowPixels_) scaled_ = std::make_unique<ScaledPictures>(windowPixels_->copyFormat());
}

// Defined here, where ScaledPictures and WindowPixels are complete types, as destroying the held
// objects requires.
SceneRenderer::~SceneRenderer() = default;

CanvasView SceneRenderer::ViewFor(int windowWidth, int windowHeight) const {
    return CanvasView(config_.canvasSize, windowWidth, windowHeight);
}

// Draws a whole frame. The size is read anew each time, so a resized window takes effect at once.
// The lists in shown_ hold plain pointers into the scenes and are refilled here, so they must not
// be relied on once objects may have gone.
void SceneRenderer::Draw(const Runtime& runtime) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    view_ = ViewFor(width, height);
    counts_ = {};
    firstView_.reset();
    // The background fill obeys both the clip and the blend mode, so both are reset first: it has
    // to reach the whole area and replace what was there.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The bars beside the canvas are black; a canvas filling the window leaves none to clear.
    const Rect fills = view_.windowArea();
    if (fills.x > 0.0f || fills.y > 0.0f || fills.width < static_cast<float>(width) ||
        fills.height < static_cast<float>(height)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The clear went over the whole window without the window pixels taking part, so what they
        // remember of it no longer holds.
        ForgetWindow();
    }
    const Uint8 red = Byte(config_.background.r), green = Byte(config_.background.g), blue = Byte(config_.background.b);
    const SDL_FRect area = ToSdl(view_.windowArea());
    // Either BeginFrame takes charge of the background, or, when it returns false or there are no
    // window pixels, SDL fills the same area in the same colour.
    if (!windowPixels_ || !windowPixels_->BeginFrame(FilledRect(area), red, green, blue)) {
        SDL_SetRenderDrawColor(renderer_, red, green, blue, 255);
        SDL_RenderFillRectF(renderer_, &area);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The clip keeps sprites and images that reach past the canvas out of the bars beside it.
    const SDL_Rect clip = PixelRect(view_.windowArea());
    SDL_RenderSetClipRect(renderer_, &clip);
    // One walk of the scenes for the world and the canvases.
    shown_.graphics.clear();
    shown_.sprites.clear();
    shown_.worldTexts.clear();
    shown_.cameras.clear();
    for (const Scene* scene : runtime.AllScenes())
        for (const Transform* root : scene->roots()) Find(root->gameObject(), false);
    // The order is what puts the canvases on top: nothing here compares depth between the two.
    DrawWorld();
    DrawCanvases();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (windowPixels_) windowPixels_->EndFrame();
    texts_.EndFrame();
    // Ages the cached copies by one frame, so it runs once per Draw and after the last Blit; a
    // copy from Get is not to be kept past this point.
    if (scaled_) scaled_->EndFrame();
}

// Without window pixels this returns false and leaves the list as it was.
bool SceneRenderer::TakeChanges(std::vector<SDL_Rect>& areas) {
    return windowPixels_ && windowPixels_->TakeChanges(areas);
}

void SceneRenderer::ForgetWindow() {
    if (windowPixels_) windowPixels_->Forget();
}

// The box is in window pixels and not yet turned, and the turn is counter-clockwise about its
// middle. The fill is the share shown from the left, 1 being the whole picture.
void SceneRenderer::Blit(const Picture& picture, const Rect& box, Color color, bool mirrorX, bool mirrorY,
                         float degrees, bool sliced, float fill) {
    // A box far larger than the window (a long scroll view's back) is scaled while drawn instead.
    const bool copyFits = box.width * box.height <= kLargestCopyPixels;
    // The limit is 4194304 pixels: a box of 2048 by 2048 just fits, one of 4096 by 1025 does not.
    // The first way also serves when there is no cache of copies at all.
    if (!scaled_ || !copyFits) {
        SDL_Texture* texture = picture.texture;
        Tint(texture, color);
        // The fill shortens the box before its edges are rounded: a box at 10, 100 wide and a
        // quarter filled, covers 10 up to 35.
        const SDL_Rect edges = EdgeRect({box.x, box.y, box.width * fill, box.height});
        const SDL_FRect dst{static_cast<float>(edges.x), static_cast<float>(edges.y), static_cast<float>(edges.w),
                            static_cast<float>(edges.h)};
        PrepareBox(dst, degrees);
        if (fill < 1.0f) {
            // The source is cut by the same share as the box, so the picture is revealed and not
            // squeezed: a quarter of a picture 64 wide is its first 16 columns. At least one
            // column is kept, so a tiny fill never asks for an empty source.
            const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(picture.width * fill))), picture.height};
            SDL_RenderCopyF(renderer_, texture, &src, &dst);
            return;
        }
        int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        // SDL turns clockwise, hence the minus, and a null centre means the middle of the box. The
        // plain copy is enough when nothing is turned or mirrored.
        if (flip || std::fabs(degrees) > 0.01f)
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
        else
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        return;
    }
    // Whole pixels, so the copy lands one to one.
    const SDL_Rect at = EdgeRect(box);
    // The look is part of the cache's key, so it holds only what changes the pixels. The position
    // is left out: a picture that merely moves finds the same copy again.
    ScaledPictures::Look look;
    look.width = at.w;
    look.height = at.h;
    look.mirrorX = mirrorX;
    look.mirrorY = mirrorY;
    // Borders grow with the window like the rest of the canvas; 0 marks a picture that is not
    // sliced.
    look.borderScale = sliced ? view_.scale() : 0.0f;
    // Brought to the range from -180 to 180 and then to the nearest step, so full turns share a
    // copy and one picture at one size needs at most 91 angles. 359 becomes -1 and then 0, drawn
    // upright; 93 becomes 92.
    const float turn = std::remainder(degrees, 360.0f);
    look.degrees = static_cast<int>(std::lround(turn / ScaledPictures::kTurnStep)) * ScaledPictures::kTurnStep;
    // The alpha is applied while copying: a fading picture (the hit flash over the whole window)
    // is not made again at every step.
    look.tint = (static_cast<uint32_t>(Byte(color.r)) << 24) | (static_cast<uint32_t>(Byte(color.g)) << 16) |
                (static_cast<uint32_t>(Byte(color.b)) << 8) | 0xFF;
    const ScaledPictures::Copy* copy = scaled_->Get(picture, look);
    // Null covers both a picture that could not be made and one with nothing to show; neither
    // draws anything.
    if (!copy) return;
    const int w = copy->width, h = copy->height;
    // An upright copy sits on the box's rounded edges. A turned one has the size of its turned
    // box, so it is centred on the middle instead: for a box at 50 that is 100 wide, a copy 60
    // wide begins at 70.
    const int x = look.degrees == 0 ? at.x : static_cast<int>(std::lround(box.x + box.width * 0.5f - w * 0.5f));
    const int y = look.degrees == 0 ? at.y : static_cast<int>(std::lround(box.y + box.height * 0.5f - h * 0.5f));
    const int shown = fill < 1.0f ? static_cast<int>(std::lround(w * fill)) : w;
    // The filled share from the left, of the parts the copy kept.
    for (const ScaledPictures::Piece& piece : copy->pieces) {
        // The cut is measured across the whole picture, so each piece takes off its own offset.
        // With 25 columns shown, a piece at 10 that is 30 wide keeps 15, and a piece at 30 comes
        // to -5 and is skipped.
        const int width = std::min(piece.at.w, shown - piece.at.x);
        if (width <= 0) continue;
        windowPixels_->Copy(*piece.pixels, SDL_Rect{0, 0, width, piece.at.h}, x + piece.at.x, y + piece.at.y, piece.opaque,
                            Byte(color.a));
    }
}

// Tells the window pixels where SDL is about to draw, so it has to come before the SDL call. The
// box is given unturned, with the angle beside it.
void SceneRenderer::PrepareBox(const SDL_FRect& box, float degrees) {
    if (!windowPixels_) return;
    Rect reach{box.x, box.y, box.w, box.h};
    // Turned about its middle, a box stays inside the circle through its corners.
    if (std::fabs(degrees) > 0.01f) {
        // A box of 30 by 40 has a diagonal of 50, so a square of 50 by 50 about its middle holds
        // it at any angle.
        const float radius = std::hypot(box.w, box.h) * 0.5f;
        reach = {box.x + box.w * 0.5f - radius, box.y + box.h * 0.5f - radius, radius * 2.0f, radius * 2.0f};
    }
    // A pixel more on each side for the renderer's rounding.
    const SDL_Rect pixels = PixelRect(reach);
    // The size grows by two because the corner has already moved back by one.
    windowPixels_->Prepare({pixels.x - 1, pixels.y - 1, pixels.w + 2, pixels.h + 2});
}

// A layer's place in the configured list is its drawing order. With Back, Default and Front, the
// name Front gives 2 and an unknown name gives 1. If Default is not listed either, the result is
// 0, level with the first layer.
int SceneRenderer::SortingLayerIndex(const std::string& name) const {
    auto found = std::find(config_.sortingLayers.begin(), config_.sortingLayers.end(), name);
    if (found == config_.sortingLayers.end())
        found = std::find(config_.sortingLayers.begin(), config_.sortingLayers.end(), "Default");
    return found == config_.sortingLayers.end() ? 0 : static_cast<int>(found - config_.sortingLayers.begin());
}

// Picks the picture by falling through: the renderer's own sprite, the sprite library's current
// frame, the clip's picture, then the controller's. An empty result means that nothing is drawn.
std::string SceneRenderer::SpriteNameOf(const SpriteRenderer& renderer) const {
    if (!renderer.sprite.empty()) return renderer.sprite;
    const Animator* animator = renderer.gameObject().GetComponent<Animator>();
    if (!animator || !animator->isActiveAndEnabled() || !animator->controller()) return {};
    const AnimatorController& controller = *animator->controller();
    const std::string stateName = animator->currentStateName();
    const AnimatorController::State* state = nullptr;
    for (const auto& s : controller.states())
        if (s.name == stateName) state = &s;
    if (!state || state->lengthTicks <= 0) return {};  // an empty clip shows nothing
    // The library may sit on a parent object. An empty frame name from it is no failure: the
    // search goes on with the names below.
    if (const SpriteLibrary* library = renderer.gameObject().GetComponentInParent<SpriteLibrary>();
        library && library->spriteLibraryAsset())
        if (std::string frame = AnimatedSprite::Current(*animator, *library->spriteLibraryAsset()); !frame.empty())
            return frame;
    // A controller named Hero in a state with the clip Run looks for Hero_Run and otherwise gives
    // Hero. That last name is not checked here; DrawWorldFrom skips it if no such picture exists.
    std::string byClip = controller.name() + "_" + state->clip;
    if (pictures_.Has(byClip)) return byClip;
    return controller.name();
}

// Walks an object before its children, and this order later settles ties between sprites. An
// inactive object ends the walk for its whole branch. The flag is passed by value, so a canvas
// marks only itself and what lies below it.
void SceneRenderer::Find(const GameObject& object, bool underCanvas) {
    if (!object.activeInHierarchy()) return;
    // Renderers and texts kept under a canvas feed the UI; they are not part of the world.
    underCanvas = underCanvas || object.GetComponent<Canvas>();
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        if (auto* graphic = ComponentCast<Graphic>(component)) {
            // Graphics are listed here without a look at their state or colour, and the list goes
            // to CanvasDrawList::Collect as it is. A text outside any canvas goes into both lists.
            shown_.graphics.push_back(graphic);
            if (auto* text = ComponentCast<Text>(graphic); text && !underCanvas && text->isActiveAndEnabled() &&
                                                           !text->IsBeingDestroyed() && !text->text.empty() &&
                                                           text->color.a >= kInvisible)
                shown_.worldTexts.push_back(text);
        } else if (auto* sprite = ComponentCast<SpriteRenderer>(component)) {
            if (!underCanvas && sprite->isActiveAndEnabled() && !sprite->IsBeingDestroyed() && sprite->color.a >= kInvisible)
                shown_.sprites.push_back(sprite);
        } else if (auto* camera = ComponentCast<Camera>(component)) {
            // Disabled cameras are listed too; DrawWorld passes over them.
            shown_.cameras.push_back(camera);
        }
    }
    for (const Transform* child : object.transform().children()) Find(child->gameObject(), underCanvas);
}

void SceneRenderer::DrawWorld() {
    std::vector<SpriteRenderer*>& sprites = shown_.sprites;
    // The sort is stable, so sprites equal in layer and order keep the order of the walk, parents
    // before children. An unstable sort could let overlapping sprites swap from frame to frame.
    std::stable_sort(sprites.begin(), sprites.end(), [this](const SpriteRenderer* a, const SpriteRenderer* b) {
        const int la = SortingLayerIndex(a->sortingLayerName), lb = SortingLayerIndex(b->sortingLayerName);
        if (la != lb) return la < lb;
        return a->sortingOrder < b->sortingOrder;
    });
    bool drewAny = false;
    for (const Camera* camera : shown_.cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        // Each enabled camera draws over the whole canvas area, so a later one in the walk lies
        // over an earlier one.
        DrawWorldFrom({camera->viewPosition(), camera->orthographicSize, camera->cullingMask}, sprites, shown_.worldTexts);
        drewAny = true;
    }
    // The fallback is asked only when no camera is enabled, and may itself return no view, which
    // leaves the world undrawn.
    if (!drewAny && config_.fallbackView)
        if (std::optional<WorldView> fallback = config_.fallbackView())
            DrawWorldFrom(*fallback, sprites, shown_.worldTexts);
}

// Centre, covered size and cell size are all in window pixels. Each tile is drawn and counted as a
// sprite of its own.
void SceneRenderer::DrawTiled(const Picture& picture, Vector2 center, Vector2 covered, Vector2 cell, Color color,
                              bool mirrorX, bool mirrorY) {
    // A whole number of copies, each stretched a little when the covered size is no multiple of
    // the picture, so neighbouring tiles meet without a seam.
    const int across = std::max(1, static_cast<int>(std::lround(covered.x / cell.x)));
    const int down = std::max(1, static_cast<int>(std::lround(covered.y / cell.y)));
    // A width of 100 with cells of 30 gives 3.33, so 3 copies, each 33.3 wide.
    const float w = covered.x / static_cast<float>(across), h = covered.y / static_cast<float>(down);
    const Rect area = view_.windowArea();
    const float left = center.x - covered.x * 0.5f, top = center.y - covered.y * 0.5f;
    // Only the copies that reach into the window are drawn.
    const int firstColumn = std::max(0, static_cast<int>(std::floor((area.x - left) / w)));
    // Both ends are included. Tiles wholly outside leave the last index below the first, so the
    // loops do not run: 3 tiles of 50 starting 200 left of the window give first 4 and last 2.
    const int lastColumn = std::min(across - 1, static_cast<int>(std::floor((area.x + area.width - left) / w)));
    const int firstRow = std::max(0, static_cast<int>(std::floor((area.y - top) / h)));
    const int lastRow = std::min(down - 1, static_cast<int>(std::floor((area.y + area.height - top) / h)));
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Whole-pixel edges, shared by neighbours, leave no gap between copies.
            const float x0 = std::round(left + w * static_cast<float>(column));
            // This is the same sum as the next column's left edge, so the two always agree. Three
            // tiles over 100 pixels have edges at 0, 33, 67 and 100, and so widths of 33, 34 and
            // 33.
            const float x1 = std::round(left + w * static_cast<float>(column + 1));
            const float y0 = std::round(top + h * static_cast<float>(row));
            const float y1 = std::round(top + h * static_cast<float>(row + 1));
            Blit(picture, Rect{x0, y0, x1 - x0, y1 - y0}, color, mirrorX, mirrorY, 0.0f, false, 1.0f);
            ++counts_.sprites;
        }
}

// Answers for the first view drawn in the latest Draw, and gives nothing when that frame drew no
// view.
std::optional<Vector2> SceneRenderer::WorldToWindow(Vector2 world) const {
    if (!firstView_) return std::nullopt;
    return view_.ToWindow(Camera::WorldToScreenPoint(world, firstView_->center, firstView_->orthographicSize, view_.canvasSize()));
}

// Texts come after all the sprites, so world texts lie over them whatever the sprites' sorting
// layers are.
void SceneRenderer::DrawWorldFrom(const WorldView& world, const std::vector<SpriteRenderer*>& sprites,
                                  const std::vector<Text*>& texts) {
    // The size is a divisor below, so a view without a positive one is dropped before it can
    // become firstView_.
    if (world.orthographicSize <= 0.0f) return;
    if (!firstView_) firstView_ = world;
    const Vector2 canvas = view_.canvasSize();
    // The orthographic size is half the view's height in world units: a canvas 1080 high and a
    // size of 5 give 108 canvas units per world unit. The view's scale then leads on to window
    // pixels.
    const float unitsToCanvas = canvas.y * 0.5f / world.orthographicSize;
    const Rect area = view_.windowArea();
    for (const SpriteRenderer* sprite : sprites) {
        if ((world.cullingMask & Layers::Bit(sprite->gameObject().layer())) == 0) continue;
        const std::string name = SpriteNameOf(*sprite);
        if (name.empty()) continue;
        const Picture* picture = pictures_.Find(name);
        if (!picture) continue;
        const Transform& transform = sprite->transform();
        const Vector2 scale = transform.lossyScale();
        const float ppu = pictures_.pixelsPerUnit();
        // A picture 64 wide at 32 pixels per unit is 2 units; with a scale of 1.5, 108 canvas
        // units per unit and a view scale of 0.5, it is 162 window pixels wide.
        const float w = static_cast<float>(picture->width) / ppu * std::fabs(scale.x) * unitsToCanvas * view_.scale();
        const float h = static_cast<float>(picture->height) / ppu * std::fabs(scale.y) * unitsToCanvas * view_.scale();
        // Besides dropping what is too small to see, this keeps the cell sizes that DrawTiled
        // divides by away from zero.
        if (w < 0.5f || h < 0.5f) continue;
        const Vector2 at = transform.position();
        const Vector2 center = view_.ToWindow(Camera::WorldToScreenPoint(at, world.center, world.orthographicSize, canvas));
        // A negative scale mirrors as a flip does, and the two together cancel out. The size above
        // uses the scale without its sign for this reason.
        const bool mirrorX = sprite->flipX != (scale.x < 0.0f), mirrorY = sprite->flipY != (scale.y < 0.0f);
        // Handled before the window test below, which measures a single picture: the tiles may
        // cover far more, and DrawTiled makes its own cut.
        if (sprite->drawMode == SpriteRenderer::DrawMode::Tiled) {
            const float unitsToWindow = unitsToCanvas * view_.scale();
            DrawTiled(*picture, center,
                      {sprite->size.x * std::fabs(scale.x) * unitsToWindow, sprite->size.y * std::fabs(scale.y) * unitsToWindow},
                      {w, h}, sprite->color, mirrorX, mirrorY);
            continue;
        }
        // The whole larger side is used, not half, so the test holds for any turn: a box of 30 by
        // 40 reaches 25 from its middle at the corners, well within 40.
        const float reach = std::max(w, h);
        if (center.x + reach < area.x || center.x - reach > area.x + area.width || center.y + reach < area.y ||
            center.y - reach > area.y + area.height)
            continue;
        Blit(*picture, Rect{center.x - w * 0.5f, center.y - h * 0.5f, w, h}, sprite->color, mirrorX, mirrorY,
             transform.rotation(), false, 1.0f);
        ++counts_.sprites;
    }
    for (const Text* text : texts) {
        if ((world.cullingMask & Layers::Bit(text->gameObject().layer())) == 0) continue;
        const Vector2 at = text->transform().position();
        // A font size of 36 is 3.6 world units; at 108 canvas units per unit and a view scale of
        // 0.5 that comes to 194.4 pixels.
        const float pixels = text->fontSize * kWorldTextUnitsPerPoint * text->transform().lossyScale().y * unitsToCanvas *
                             view_.scale();
        const TextPainter::Painted* painted = texts_.Paint(text->text, text->fontName, pixels, 0.0f,
                                                           TextAlignment::Center, text->color);
        if (!painted) continue;
        const Vector2 center = view_.ToWindow(Camera::WorldToScreenPoint(at, world.center, world.orthographicSize, canvas));
        // The colour was already given to Paint, so the colour mod is put back to white; only the
        // alpha is applied while copying.
        SDL_SetTextureColorMod(painted->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(painted->texture, Byte(text->color.a));
        // A whole-pixel corner with the painted size copies the text one to one, without blurring
        // the letters.
        const SDL_FRect box{std::round(center.x - painted->width * 0.5f), std::round(center.y - painted->height * 0.5f),
                            static_cast<float>(painted->width), static_cast<float>(painted->height)};
        PrepareBox(box, 0.0f);
        SDL_RenderCopyF(renderer_, painted->texture, nullptr, &box);
        ++counts_.worldTexts;
    }
}

// Graphics are drawn in the order Collect returns them, later ones on top. The clip starts as the
// one Draw set and is changed only when a graphic needs another; the last one stays set until Draw
// lifts it.
void SceneRenderer::DrawCanvases() {
    SDL_Rect currentClip = PixelRect(view_.windowArea());
    for (const DrawnGraphic& drawn : CanvasDrawList::Collect(shown_.graphics, view_.canvasSize())) {
        const Rect box = view_.ToWindow(drawn.box);
        const SDL_Rect clip = PixelRect(view_.ToWindow(drawn.clip));
        // A graphic whose clip has no area cannot show, so it is passed over before the renderer's
        // clip is touched.
        if (clip.w <= 0 || clip.h <= 0) continue;
        if (clip.x != currentClip.x || clip.y != currentClip.y || clip.w != currentClip.w || clip.h != currentClip.h) {
            SDL_RenderSetClipRect(renderer_, &clip);
            currentClip = clip;
        }
        if (auto* image = dynamic_cast<const Image*>(drawn.graphic)) {
            DrawImage(*image, box, drawn.color);
            ++counts_.images;
        } else if (dynamic_cast<const Text*>(drawn.graphic)) {
            DrawText(drawn, box);
            ++counts_.texts;
        }
    }
}

// The blend mode set by Draw is still on, so a colour with a low alpha lets what lies beneath show
// through.
void SceneRenderer::FillBox(const Rect& box, Color color) {
    SDL_SetRenderDrawColor(renderer_, Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
    const SDL_Rect edges = EdgeRect(box);
    PrepareBox(ToSdl(box), 0.0f);
    SDL_RenderFillRect(renderer_, &edges);
}

void SceneRenderer::DrawImage(const Image& image, const Rect& box, Color color) {
    if (box.width < 0.5f || box.height < 0.5f) return;
    // An image without a sprite is a plain box in its colour.
    const Picture* picture = image.spriteName.empty() ? nullptr : pictures_.Find(image.spriteName);
    // This also catches a sprite name that has no picture: the image then shows as a plain box.
    if (!picture) {
        FillBox(box, color);
        return;
    }
    const float fill = image.type == Image::Type::Filled ? std::clamp(image.fillAmount(), 0.0f, 1.0f) : 1.0f;
    if (fill <= 0.0f) return;
    // A picture drawn with borders keeps its corners whatever the image's type: frames and buttons
    // are built in code without saying so.
    const bool sliced = picture->sliced();
    // Only a sliced picture that is not filled, drawn without a cache of copies, goes on to the
    // nine parts below. No PrepareBox is needed there, since without scaled_ there are no window
    // pixels.
    if (!sliced || scaled_ || image.type == Image::Type::Filled) {
        // A turned image (the tutorial's pointing hand) is drawn turned about its box's middle.
        Blit(*picture, box, color, false, false, image.transform().rotation(), sliced, fill);
        return;
    }
    Tint(picture->texture, color);
    const float* b = picture->border;
    const float pw = static_cast<float>(picture->width), ph = static_cast<float>(picture->height);
    const float s = view_.scale();
    // The border is ordered left, bottom, right, top. Each side takes at most half the box, so
    // opposite borders never overlap: a border of 20 at scale 2 wants 40, but in a box 60 wide it
    // gets 30.
    const float left = std::min(b[0] * s, box.width * 0.5f), right = std::min(b[2] * s, box.width * 0.5f);
    const float top = std::min(b[3] * s, box.height * 0.5f), bottom = std::min(b[1] * s, box.height * 0.5f);
    // These are the cut lines of the nine parts. A picture 64 wide with borders of 16 is cut at 0,
    // 16, 48 and 64; the corners keep their shape, the sides stretch one way and the middle both
    // ways.
    const float srcX[4] = {0, b[0], pw - b[2], pw}, srcY[4] = {0, b[3], ph - b[1], ph};
    const float dstX[4] = {box.x, box.x + left, box.x + box.width - right, box.x + box.width};
    const float dstY[4] = {box.y, box.y + top, box.y + box.height - bottom, box.y + box.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{static_cast<int>(srcX[col]), static_cast<int>(srcY[row]),
                               static_cast<int>(srcX[col + 1] - srcX[col]), static_cast<int>(srcY[row + 1] - srcY[row])};
            const SDL_FRect dst{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // Parts without a size are left out, such as the middle when the borders take up the
            // whole box.
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopyF(renderer_, picture->texture, &src, &dst);
        }
    }
}

// The cast is unchecked: DrawCanvases calls this only after finding that the graphic is a Text.
void SceneRenderer::DrawText(const DrawnGraphic& drawn, const Rect& box) {
    const auto& text = static_cast<const Text&>(*drawn.graphic);
    const Color color = drawn.color;
    const TextLayout::Setting setting = texts_.layout().SettingOf(drawn, view_.scale());
    const TextPainter::Painted* painted =
        texts_.Paint(text.text, text.fontName, setting.pixelSize, setting.wrapWidth, text.alignment, color);
    if (!painted) return;
    const float w = static_cast<float>(painted->width), h = static_cast<float>(painted->height);
    float x = box.x, y = box.y;
    // The first switch places the text across and the second down; alignments not named stay at
    // the left or the top. In a box at 10 that is 200 wide, a text 120 wide starts at 50 when
    // centred and at 90 when right-aligned. A text wider than its box sticks out instead of being
    // shrunk.
    switch (text.alignment) {
        case TextAlignment::Top: case TextAlignment::Center: case TextAlignment::Bottom:
            x = box.x + (box.width - w) * 0.5f;
            break;
        case TextAlignment::TopRight: case TextAlignment::Right: case TextAlignment::BottomRight:
            x = box.x + box.width - w;
            break;
        default: break;
    }
    switch (text.alignment) {
        case TextAlignment::Left: case TextAlignment::Center: case TextAlignment::Right:
            y = box.y + (box.height - h) * 0.5f;
            break;
        case TextAlignment::BottomLeft: case TextAlignment::Bottom: case TextAlignment::BottomRight:
            y = box.y + box.height - h;
            break;
        default: break;
    }
    SDL_SetTextureColorMod(painted->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(painted->texture, Byte(color.a));
    // Halved margins may end in half pixels, so the corner is rounded to keep the copy one to one.
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    PrepareBox(dst, 0.0f);
    SDL_RenderCopyF(renderer_, painted->texture, nullptr, &dst);
}

}  // namespace Engine
