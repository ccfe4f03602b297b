/*
 * Builds tweens for common component properties and hands them to the current TweenManager. Each
 * property helper wraps a getter and a setter around a plain pointer to the component, passes them
 * through To, which registers the tween, and then sets the component as target. That target is
 * what keeps the pointer usable: MoveTo kills the tween once the target is gone, before it reads
 * or draws.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

// Gives back the same pointer with its concrete type, so callers can still use Tweener or Sequence
// methods such as From or Append.
template <class T>
std::shared_ptr<T> Tweens::Register(std::shared_ptr<T> tween) {
    TweenManager::Current().Add(tween);
    return tween;
}

std::shared_ptr<Tweener<float>> Tweens::To(std::function<float()> get, std::function<void(float)> set, float end,
                                           float duration) {
    return Register(Tweener<float>::Make(std::move(get), std::move(set), end, duration));
}

std::shared_ptr<Tweener<Vector2>> Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set,
                                             Vector2 end, float duration) {
    return Register(Tweener<Vector2>::Make(std::move(get), std::move(set), end, duration));
}

std::shared_ptr<Tweener<Color>> Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                                           float duration) {
    return Register(Tweener<Color>::Make(std::move(get), std::move(set), end, duration));
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return Register(Sequence::Make()); }

namespace {
// SetTarget returns a plain Tween&, so this keeps the typed shared pointer for the caller.
template <class T>
std::shared_ptr<T> Targeting(std::shared_ptr<T> tween, const Object& target) {
    tween->SetTarget(target);
    return tween;
}
}  // namespace

std::shared_ptr<Tweener<Vector2>> Tweens::Move(Transform& t, Vector2 end, float duration) {
    Transform* p = &t;
    // The start position is not read here but when the tween first starts, so changes made during
    // a delay are taken into account.
    return Targeting(To([p] { return p->localPosition; }, [p](Vector2 v) { p->localPosition = v; }, end, duration), t);
}

std::shared_ptr<Tweener<Vector2>> Tweens::MoveAnchored(RectTransform& r, Vector2 end, float duration) {
    RectTransform* p = &r;
    return Targeting(To([p] { return p->anchoredPosition; }, [p](Vector2 v) { p->anchoredPosition = v; }, end, duration), r);
}

std::shared_ptr<Tweener<Vector2>> Tweens::Scale(Transform& t, Vector2 end, float duration) {
    Transform* p = &t;
    return Targeting(To([p] { return p->localScale; }, [p](Vector2 v) { p->localScale = v; }, end, duration), t);
}

std::shared_ptr<Tweener<Vector2>> Tweens::Scale(Transform& t, float end, float duration) {
    // Both axes end at the same value, whatever their proportions were at the start.
    return Scale(t, Vector2{end, end}, duration);
}

std::shared_ptr<Tweener<float>> Tweens::Rotate(Transform& t, float endDegrees, float duration) {
    Transform* p = &t;
    // Degrees are blended as plain numbers, not along the shorter way round: from 350 to 10 the
    // rotation goes back through 180.
    return Targeting(To([p] { return p->localRotation; }, [p](float v) { p->localRotation = v; }, endDegrees, duration), t);
}

std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Graphic& g, Color end, float duration) {
    Graphic* p = &g;
    // Blends all four channels, alpha included, so a Fade running on the same graphic writes to
    // the same alpha.
    return Targeting(To([p] { return p->color; }, [p](Color c) { p->color = c; }, end, duration), g);
}

std::shared_ptr<Tweener<float>> Tweens::Fade(Graphic& g, float endAlpha, float duration) {
    Graphic* p = &g;
    return Targeting(To([p] { return p->color.a; }, [p](float a) { p->color.a = a; }, endAlpha, duration), g);
}

std::shared_ptr<Tweener<float>> Tweens::Fade(CanvasGroup& g, float endAlpha, float duration) {
    CanvasGroup* p = &g;
    return Targeting(To([p] { return p->alpha; }, [p](float a) { p->alpha = a; }, endAlpha, duration), g);
}

std::shared_ptr<Tweener<float>> Tweens::Fill(Image& image, float endAmount, float duration) {
    Image* p = &image;
    return Targeting(To([p] { return p->fillAmount(); }, [p](float v) { p->setFillAmount(v); }, endAmount, duration), image);
}

std::shared_ptr<Tweener<Vector2>> Tweens::Size(RectTransform& r, Vector2 end, float duration) {
    RectTransform* p = &r;
    return Targeting(To([p] { return p->sizeDelta; }, [p](Vector2 v) { p->sizeDelta = v; }, end, duration), r);
}

// Matches the object given to SetTarget, which for the helpers above is the component. Tweens
// inside a sequence are skipped, and the result is the number killed.
int Tweens::KillTweensOf(const Object& target, bool complete) { return TweenManager::Current().KillTweensOf(target, complete); }

}  // namespace Engine
