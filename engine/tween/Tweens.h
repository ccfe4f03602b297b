#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Makes tweens and registers them with the runtime's tween manager; they start playing at
// once. The tweens of a component have it as target, so they end with it.
class Tweens {
public:
    static std::shared_ptr<Tweener<float>> To(std::function<float()> get, std::function<void(float)> set, float end,
                                              float duration);
    static std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> get, std::function<void(Vector2)> set,
                                                Vector2 end, float duration);
    static std::shared_ptr<Tweener<Color>> To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                                              float duration);
    static std::shared_ptr<Sequence> NewSequence();

    static std::shared_ptr<Tweener<Vector2>> Move(Transform& t, Vector2 end, float duration);  // local position
    static std::shared_ptr<Tweener<Vector2>> MoveAnchored(RectTransform& r, Vector2 end, float duration);
    static std::shared_ptr<Tweener<Vector2>> Scale(Transform& t, Vector2 end, float duration);
    static std::shared_ptr<Tweener<Vector2>> Scale(Transform& t, float end, float duration);
    static std::shared_ptr<Tweener<float>> Rotate(Transform& t, float endDegrees, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(Graphic& g, Color end, float duration);
    static std::shared_ptr<Tweener<float>> Fade(Graphic& g, float endAlpha, float duration);
    static std::shared_ptr<Tweener<float>> Fade(CanvasGroup& g, float endAlpha, float duration);
    static std::shared_ptr<Tweener<float>> Fill(Image& image, float endAmount, float duration);
    static std::shared_ptr<Tweener<Vector2>> Size(RectTransform& r, Vector2 end, float duration);

    // Kills the tweens that target the object (with their completion when asked).
    static int KillTweensOf(const class Object& target, bool complete = false);

private:
    template <class T>
    static std::shared_ptr<T> Register(std::shared_ptr<T> tween);
};

}  // namespace Engine
