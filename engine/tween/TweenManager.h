#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {

// Advances every live tween once a frame after the late updates, each by its own clock's
// delta, in the order they were made; drops killed ones and those whose target is gone.
// Most tweens wait paused (authored animations), so a frame walks only the playing ones, and
// all of them only after some object was destroyed, when a paused one may have lost its target.
class TweenManager : public Component {
public:
    static TweenManager& Current();
    ~TweenManager() override;

    void Add(std::shared_ptr<Tween> tween);
    size_t activeCount() const;
    // Kills every tween (the scene's animations included).
    void KillAll();
    int KillTweensOf(const Object& target, bool complete);

    void OnCreate() override;
    void OnDestroy() override;

    // The tweens the manager holds, killed ones waiting to be dropped included; and those it steps.
    size_t listedCount() const { return tweens_.size(); }
    size_t playingListedCount() const { return playing_.size(); }

private:
    friend class Tween;
    // A tween of this manager started playing.
    void Wake(Tween& tween);
    // A tween of this manager was killed or taken by a sequence: drop it at the end of the step.
    void NoteLeaving() { leaving_ = true; }
    void Step();
    void StepOne(Tween& tween, double game, double real);
    void Drop();
    void Forget(Tween& tween);
    // Every tween, in creation order; each holds its place in order_.
    std::vector<std::shared_ptr<Tween>> tweens_;
    // The playing ones among them (and some stopped since), in creation order.
    std::vector<Tween*> playing_;
    uint64_t nextOrder_ = 0;
    // While Step walks the lists it keeps every tween alive: a kill only marks one, and the step
    // drops the killed ones at its end.
    bool stepping_ = false;
    // Where the walk of the playing list is, and the first order it does not reach: tweens made
    // during the step start with the next one.
    size_t cursor_ = 0;
    uint64_t stepEnd_ = 0;
    bool leaving_ = false;
    uint64_t destroyedSeen_ = 0;
    int systemId_ = 0;
};

}  // namespace Engine
