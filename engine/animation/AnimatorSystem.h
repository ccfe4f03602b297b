#pragma once

#include "engine/core/Component.h"
#include "engine/core/CreationOrderList.h"

namespace Engine {

class Animator;

// Advances every enabled animator once a frame after the late updates, by the frame's game time,
// in animator creation order. Nothing moves while game time stands still.
class AnimatorSystem : public Component {
public:
    static AnimatorSystem& Current();

    size_t animatorCount() const { return animators_.size(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Step();

    CreationOrderList animators_;
    int systemId_ = 0;
};

}  // namespace Engine
