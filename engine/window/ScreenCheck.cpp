#include "engine/window/ScreenCheck.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/window/PictureLibrary.h"

namespace Engine {

namespace {

// A folded drawer's mask keeps what lies past its edge out of reach on purpose.
bool InsideMasks(const GameObject& object, Vector2 point) {
    for (const ClipArea::Cut& cut : ClipArea::CutsOf(object))
        if (cut.kind == ClipArea::Cut::Kind::Mask && !cut.box.Contains(point)) return false;
    return true;
}

// What hides what lies below it: nearly full opacity.
constexpr float kOpaque = 0.9f;
// Overlaps smaller than this (canvas units, either way) are the fonts' own spacing.
constexpr float kOverlapSlack = 4.0f;

// Below this contrast of text and ground (as the web's accessibility rules measure it) a text
// is hard to read.
constexpr float kLeastContrast = 2.0f;

const std::regex& UnfilledArgument() {
    static const std::regex argument(R"(\{[0-9]+(:[^}]*)?\})");
    return argument;
}

float Luminance(Color c) {
    auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

const GameObject* ParentObject(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

bool InScrollView(const GameObject& object) {
    for (const GameObject* o = ParentObject(object); o; o = ParentObject(*o))
        if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled()) return true;
    return false;
}

// The shown part of the graphic is (nearly) all of the overlap.
bool Within(const DrawnGraphic& drawn, const Rect& overlap) {
    const Rect shown = ClipArea::Overlap(drawn.box, drawn.clip);
    return shown.width - overlap.width < kOverlapSlack && shown.height - overlap.height < kOverlapSlack;
}

}  // namespace

ScreenCheck::ScreenCheck(FontLibrary& fonts, PictureLibrary& pictures, Vector2 canvasSize, std::vector<std::string> plainButtons)
    : pictures_(pictures), layout_(fonts), canvasSize_(canvasSize), plainButtons_(std::move(plainButtons)) {}

const char* ScreenCheck::KindName(Kind kind) {
    switch (kind) {
        case Kind::NoPicture: return "no picture";
        case Kind::EmptyText: return "empty text";
        case Kind::RawFormat: return "unfilled argument";
        case Kind::Unreadable: return "unreadable";
        case Kind::BlankButton: return "blank button";
        case Kind::TextCovered: return "text covered";
        case Kind::TextOverflows: return "text overflows";
        case Kind::TextsOverlap: return "texts overlap";
        case Kind::TapsOverlap: return "taps overlap";
        case Kind::OutOfReach: return "out of reach";
    }
    return "?";
}

std::string ScreenCheck::PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = ParentObject(object); o; o = ParentObject(*o)) path = o->name() + "/" + path;
    return path;
}

const unsigned char* ScreenCheck::PixelAt(const Picture& picture, const Rect& box, Vector2 point) {
    if (!picture.pixels || box.width <= 0.0f || box.height <= 0.0f) return nullptr;
    // Canvas units to picture pixels through the slices: the borders keep their size, the middle stretches.
    auto map = [](float offset, float length, float lowBorder, float highBorder, int pixels) {
        if (offset < lowBorder) return offset;
        if (offset > length - highBorder) return static_cast<float>(pixels) - (length - offset);
        const float middle = std::max(1.0f, length - lowBorder - highBorder);
        return lowBorder + (offset - lowBorder) / middle * (static_cast<float>(pixels) - lowBorder - highBorder);
    };
    const float* b = picture.border;
    const bool sliced = picture.sliced();
    const float left = sliced ? std::min(b[0], box.width * 0.5f) : 0.0f, right = sliced ? std::min(b[2], box.width * 0.5f) : 0.0f;
    const float bottom = sliced ? std::min(b[1], box.height * 0.5f) : 0.0f, top = sliced ? std::min(b[3], box.height * 0.5f) : 0.0f;
    // Pictures run top down, the canvas bottom up.
    const float px = map(point.x - box.x, box.width, left, right, picture.width);
    const float py = map(box.y + box.height - point.y, box.height, top, bottom, picture.height);
    const int x = std::clamp(static_cast<int>(px), 0, picture.width - 1);
    const int y = std::clamp(static_cast<int>(py), 0, picture.height - 1);
    return static_cast<const unsigned char*>(picture.pixels->pixels) + y * picture.pixels->pitch + x * 4;
}

Color ScreenCheck::ColorAt(const DrawnGraphic& drawn, Vector2 point) {
    const auto& image = static_cast<const Image&>(*drawn.graphic);
    const Picture* picture = image.spriteName.empty() ? nullptr : pictures_.Find(image.spriteName);
    // A plain box, or a picture that cannot be read, is filled with its colour.
    const unsigned char* pixel = picture ? PixelAt(*picture, drawn.box, point) : nullptr;
    if (!pixel) return drawn.color;
    return {pixel[0] / 255.0f * drawn.color.r, pixel[1] / 255.0f * drawn.color.g, pixel[2] / 255.0f * drawn.color.b,
            pixel[3] / 255.0f * drawn.color.a};
}

const DrawnGraphic* ScreenCheck::Under(const std::vector<DrawnGraphic>& list, size_t entry, Vector2 point) {
    for (size_t j = entry; j-- > 0;) {
        const DrawnGraphic& below = list[j];
        if (!dynamic_cast<const Image*>(below.graphic) || below.color.a < kOpaque) continue;
        if (!ClipArea::Overlap(below.box, below.clip).Contains(point)) continue;
        if (ColorAt(below, point).a >= kOpaque) return &below;
    }
    return nullptr;
}

const GameObject* ScreenCheck::PartCover(const std::vector<DrawnGraphic>& list, size_t entry, const Rect& ink) {
    // A screen laid over another hides it whole; within one screen (below the first level under
    // its canvas) a picture over part of a text hides some of its words.
    const GameObject& text = list[entry].graphic->gameObject();
    const Canvas* canvas = Canvas::Of(text);
    constexpr int kSamples = 5;
    const GameObject* cover = nullptr;
    int hidden = 0;
    for (int sx = 0; sx < kSamples; ++sx)
        for (int sy = 0; sy < 3; ++sy) {
            const Vector2 point{ink.x + ink.width * (static_cast<float>(sx) + 0.5f) / kSamples,
                                ink.y + ink.height * (static_cast<float>(sy) + 0.5f) / 3.0f};
            const DrawnGraphic* over = CoverAt(list, entry, point);
            if (!over) continue;
            ++hidden;
            if (!cover) cover = &over->graphic->gameObject();
        }
    if (hidden == 0 || hidden == kSamples * 3 || !cover) return nullptr;
    // The deepest object both lie under, counted in levels below the text's canvas (none when
    // the cover belongs to another canvas).
    int depth = -1;
    for (const GameObject* o = cover; o; o = ParentObject(*o)) {
        if (text.transform().IsChildOf(o->transform())) {
            if (o != &canvas->gameObject() && !o->transform().IsChildOf(canvas->transform())) break;
            for (const GameObject* up = o; up && up != &canvas->gameObject(); up = ParentObject(*up)) ++depth;
            break;
        }
    }
    return depth >= 1 ? cover : nullptr;
}

bool ScreenCheck::Covered(const std::vector<DrawnGraphic>& list, size_t entry, Vector2 point) {
    return CoverAt(list, entry, point) != nullptr;
}

const DrawnGraphic* ScreenCheck::CoverAt(const std::vector<DrawnGraphic>& list, size_t entry, Vector2 point) {
    for (size_t j = entry + 1; j < list.size(); ++j) {
        const DrawnGraphic& over = list[j];
        const auto* image = dynamic_cast<const Image*>(over.graphic);
        if (!image || over.color.a < kOpaque) continue;
        if (!ClipArea::Overlap(over.box, over.clip).Contains(point)) continue;
        if (image->type == Image::Type::Filled && point.x > over.box.x + over.box.width * image->fillAmount()) continue;
        if (ColorAt(over, point).a >= kOpaque) return &over;
    }
    return nullptr;
}

std::vector<ScreenCheck::Defect> ScreenCheck::Check(const Runtime& runtime) {
    std::vector<Defect> defects;
    const std::vector<DrawnGraphic> list = CanvasDrawList::Collect(runtime, canvasSize_);
    std::vector<Ink> inks;
    auto checkPicture = [&](const Image& image, const char* where) {
        if (image.spriteName.empty())
            defects.push_back({PathOf(image.gameObject()), Kind::NoPicture, std::string("it names no picture") + where});
        else if (!pictures_.Has(image.spriteName))
            defects.push_back({PathOf(image.gameObject()), Kind::NoPicture, "no picture \"" + image.spriteName + "\"" + where});
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawnGraphic& drawn = list[i];
        const Rect shown = ClipArea::Overlap(drawn.box, drawn.clip);
        if (auto* image = dynamic_cast<const Image*>(drawn.graphic)) {
            if (!Covered(list, i, shown.center())) checkPicture(*image, "");
            continue;
        }
        auto* text = dynamic_cast<const Text*>(drawn.graphic);
        if (!text) continue;
        const Vector2 center = drawn.box.center();
        if (Covered(list, i, drawn.clip.Contains(center) ? center : shown.center())) continue;
        const std::string plain = text->PlainText();
        if (IsBlank(plain)) {
            defects.push_back({PathOf(text->gameObject()), Kind::EmptyText, ""});
            continue;
        }
        if (std::regex_search(plain, UnfilledArgument()))
            defects.push_back({PathOf(text->gameObject()), Kind::RawFormat, "\"" + plain + "\""});
        const TextLayout::Setting setting = layout_.SettingOf(drawn, 1.0f);
        const TextLayout::Laid laid = layout_.Lay(text->text, text->fontName, setting.pixelSize, setting.wrapWidth);
        if (laid.lines.empty()) continue;
        if (!TextLayout::Fits(laid, drawn.box.width, drawn.box.height))
            defects.push_back({PathOf(text->gameObject()), Kind::TextOverflows,
                               fmt::format("\"{}\" needs {}x{}{} in {:.0f}x{:.0f}", text->PlainText(), laid.width, laid.inkHeight,
                                           laid.cutWord ? " and cuts a word" : "", drawn.box.width, drawn.box.height)});
        // Where the glyphs lie, aligned in the box as the painter sets them.
        const float w = static_cast<float>(laid.width), h = static_cast<float>(laid.height);
        float x = drawn.box.x, top = drawn.box.y + drawn.box.height;
        switch (text->alignment) {
            case TextAlignment::Top: case TextAlignment::Center: case TextAlignment::Bottom:
                x += (drawn.box.width - w) * 0.5f;
                break;
            case TextAlignment::TopRight: case TextAlignment::Right: case TextAlignment::BottomRight:
                x += drawn.box.width - w;
                break;
            default: break;
        }
        switch (text->alignment) {
            case TextAlignment::Left: case TextAlignment::Center: case TextAlignment::Right:
                top -= (drawn.box.height - h) * 0.5f;
                break;
            case TextAlignment::BottomLeft: case TextAlignment::Bottom: case TextAlignment::BottomRight:
                top = drawn.box.y + h;
                break;
            default: break;
        }
        const float margin = (h - static_cast<float>(laid.inkHeight)) * 0.5f;
        const Rect ink = ClipArea::Overlap({x, top - h + margin, w, static_cast<float>(laid.inkHeight)}, drawn.clip);
        if (ink.width <= 0.0f || ink.height <= 0.0f) continue;
        inks.push_back({i, ink});
        if (const GameObject* cover = PartCover(list, i, ink))
            defects.push_back({PathOf(text->gameObject()), Kind::TextCovered, "\"" + plain + "\" under " + PathOf(*cover)});
        // Against the picture it is drawn on (texts over the battlefield have none); a text
        // coloured in parts by its tags is not judged by its own colour.
        if (text->text.find("<color") != std::string::npos) continue;
        if (const DrawnGraphic* under = Under(list, i, ink.center())) {
            const float contrast = Contrast(drawn.color, ColorAt(*under, ink.center()));
            if (contrast < kLeastContrast)
                defects.push_back({PathOf(text->gameObject()), Kind::Unreadable,
                                   fmt::format("\"{}\" stands out {:.1f}:1 from {}", plain, contrast, PathOf(under->graphic->gameObject()))});
        }
    }

    // What a drag, a scroll or an unfolding brings in: the shown images of the screen that lie
    // outside their viewport or mask (or off the canvas) now.
    std::set<const Graphic*> drawnGraphics;
    for (const DrawnGraphic& drawn : list) drawnGraphics.insert(drawn.graphic);
    for (Image* image : runtime.FindObjectsOfType<Image>(false)) {
        if (drawnGraphics.count(image) || !image->isActiveAndEnabled() || image->EffectiveColor().a < CanvasDrawList::kInvisible) continue;
        const GameObject& object = image->gameObject();
        if (!Canvas::Of(object) || !CanvasDrawList::CanvasesShow(object)) continue;
        const RectTransform* rect = image->rectTransformOrNull();
        if (!rect) continue;
        const Rect box = rect->WorldRect();
        if (box.width < CanvasDrawList::kSmallest || box.height < CanvasDrawList::kSmallest) continue;
        checkPicture(*image, " (out of view)");
    }

    for (size_t a = 0; a < inks.size(); ++a)
        for (size_t b = a + 1; b < inks.size(); ++b) {
            const Rect both = ClipArea::Overlap(inks[a].box, inks[b].box);
            if (both.width < kOverlapSlack || both.height < kOverlapSlack) continue;
            if (Covered(list, inks[a].entry, both.center()) || Covered(list, inks[b].entry, both.center())) continue;
            const auto& first = static_cast<const Text&>(*list[inks[a].entry].graphic);
            const auto& second = static_cast<const Text&>(*list[inks[b].entry].graphic);
            defects.push_back({PathOf(first.gameObject()), Kind::TextsOverlap,
                               PathOf(second.gameObject()) + " (\"" + first.PlainText() + "\" and \"" + second.PlainText() + "\")"});
        }

    // A button showing nothing but its plain background: no text, no picture of its own on it.
    std::set<const GameObject*> showing;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(list[i].graphic);
        if (text && IsBlank(text->PlainText())) continue;
        for (const GameObject* o = ParentObject(list[i].graphic->gameObject()); o; o = ParentObject(*o))
            if (!showing.insert(o).second) break;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* image = dynamic_cast<const Image*>(list[i].graphic);
        if (!image || !image->raycastTarget || showing.count(&image->gameObject())) continue;
        const bool plain = image->spriteName.empty() ||
                           std::find(plainButtons_.begin(), plainButtons_.end(), image->spriteName) != plainButtons_.end();
        if (!plain || !image->gameObject().GetComponent<Selectable>()) continue;
        // A box to tick says what it is by the tick it shows while on.
        if (const auto* toggle = image->gameObject().GetComponent<Toggle>(); toggle && toggle->graphic.Get()) continue;
        if (Covered(list, i, ClipArea::Overlap(list[i].box, list[i].clip).center())) continue;
        defects.push_back({PathOf(image->gameObject()), Kind::BlankButton, ""});
    }

    // Two buttons side by side under one parent whose shown boxes partly overlap: near the seam a
    // finger meant for one hits the other. Only what takes the tap itself counts (a raycast-tappable,
    // interactable selectable on the drawn image's own object), so a picture laid over a button
    // without catching taps is no fault. An overlay by design is not partial: a row-wide button
    // holding the other as its child has another parent, and a box lying wholly within its sibling
    // (a lock over its slot, a dimming behind its buttons) leaves no doubt which one a tap is for.
    std::vector<size_t> tappables;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* image = dynamic_cast<const Image*>(list[i].graphic);
        if (!image || !image->raycastTarget || !CanvasGroup::AllowsRaycasts(image->gameObject())) continue;
        auto* handler = dynamic_cast<Selectable*>(EventSystem::HandlerOf(const_cast<GameObject&>(image->gameObject())));
        if (!handler || !handler->IsInteractable() || &handler->gameObject() != &image->gameObject()) continue;
        tappables.push_back(i);
    }
    for (size_t a = 0; a < tappables.size(); ++a)
        for (size_t b = a + 1; b < tappables.size(); ++b) {
            const GameObject& first = list[tappables[a]].graphic->gameObject();
            const GameObject& second = list[tappables[b]].graphic->gameObject();
            if (ParentObject(first) != ParentObject(second)) continue;
            const Rect both = ClipArea::Overlap(ClipArea::Overlap(list[tappables[a]].box, list[tappables[a]].clip),
                                                ClipArea::Overlap(list[tappables[b]].box, list[tappables[b]].clip));
            if (both.width < kOverlapSlack || both.height < kOverlapSlack) continue;
            if (Within(list[tappables[a]], both) || Within(list[tappables[b]], both)) continue;
            if (Covered(list, tappables[b], both.center())) continue;
            defects.push_back({PathOf(first), Kind::TapsOverlap,
                               fmt::format("{} by {:.0f}x{:.0f}", PathOf(second), both.width, both.height)});
        }

    // A widget that takes taps, off the canvas where no scroll view brings it in.
    const Rect canvas{0.0f, 0.0f, canvasSize_.x, canvasSize_.y};
    for (Graphic* g : runtime.FindObjectsOfType<Graphic>(false)) {
        if (!g->raycastTarget || !g->isActiveAndEnabled() || g->EffectiveColor().a < CanvasDrawList::kInvisible) continue;
        const GameObject& object = g->gameObject();
        if (!Canvas::Of(object) || !CanvasDrawList::CanvasesShow(object) || !CanvasGroup::AllowsRaycasts(object)) continue;
        auto* handler = dynamic_cast<Selectable*>(EventSystem::HandlerOf(const_cast<GameObject&>(object)));
        if (!handler || !handler->IsInteractable() || &handler->gameObject() != &object) continue;
        const RectTransform* rect = g->rectTransformOrNull();
        if (!rect) continue;
        const Vector2 center = rect->WorldRect().center();
        if (canvas.Contains(center) || InScrollView(object) || !InsideMasks(object, center)) continue;
        defects.push_back({PathOf(object), Kind::OutOfReach, fmt::format("its centre is at ({:.0f}, {:.0f})", center.x, center.y)});
    }
    return defects;
}

}  // namespace Engine
