#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

// Advances every live tween once a frame after the late updates, each by its own clock's
// delta, in the order they were made; drops killed ones and those whose target is gone.
class TweenManager : public Component {
public:
    static TweenManager& Current();

    void Add(std::shared_ptr<Tween> tween);
    size_t activeCount() const;
    // Kills every tween (the scene's animations included).
    void KillAll();
    int KillTweensOf(const Object& target, bool complete);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Step();
    std::vector<std::shared_ptr<Tween>> tweens_;
    // While Step walks the list it keeps every tween alive: a kill only marks one, and the step
    // drops the killed ones at its end.
    bool stepping_ = false;
    int systemId_ = 0;
};

}  // namespace Engine
