#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/CreationOrderList.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

// Engine systems that run at fixed places of the frame (physics, animators, tweens, drawing).
enum class FramePhase { Input, FixedStep, Late, Draw };

// A scene loading in the background: progress stops at 0.9 until activation is allowed.
struct SceneLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};

// The game's world: loaded scenes, the clocks and the fixed order of a frame.
// One runtime is current at a time; the time accessors and the finders read it.
class Runtime {
public:
    explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<SimulatedClock>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Scenes.
    Scene& activeScene() const { return *scenes_.front(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // The loaded scenes, then the one of the objects kept across loads.
    std::vector<Scene*> AllScenes() const;
    void RegisterScene(const std::string& name, std::function<void(Scene&)> build);
    // Replaces every loaded scene (objects kept across loads stay) at the end of this frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    void DontDestroyOnLoad(GameObject& root);

    // Destruction takes effect at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : AllScenes()) {
            std::vector<T*> found;
            scene->CollectComponents(found, includeInactive);
            for (T* t : found)
                if (!t->IsBeingDestroyed()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& scene : AllScenes()) scene->CollectComponents(found, includeInactive);
        return found;
    }

    // Frames.
    void RunFrame();
    void RunFrames(int64_t count);
    // Runs frames until at least this much real time has passed on the clock.
    void RunSeconds(double realSeconds);
    const TimeState& time() const { return time_; }
    void SetTimeScale(float scale);

    // Application moments, delivered to components at the start of the next frame.
    void QueueInput(std::function<void()> action);
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Delivers the quit step to every component and stops the frames.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    int AddSystem(FramePhase phase, std::function<void()> step);
    void RemoveSystem(int id);

    size_t runningRoutineCount() const;
    // Components of every loaded scene, transforms aside.
    size_t componentCount() const;
    size_t pendingInvokeCount() const { return invokes_.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class Transform;
    friend void detail::BeginWait(RoutineWait&, RoutineWait::Kind, double, std::function<bool()>);

    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        std::weak_ptr<const int> ownerLife;
        Routine routine;
        RoutineWait::Mark wait;  // of the innermost routine, copied each time it suspends
        bool running = false;
        bool stopRequested = false;
    };
    struct InvokeEntry {
        uint64_t sequence;
        Component* owner;
        std::weak_ptr<const int> ownerLife;
        std::string name;
        int64_t dueTick;
        int64_t rateTicks;  // 0: once
        std::function<void()> action;
        bool cancelled = false;
    };
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> step;
        bool removed = false;
    };
    enum class Phase { Idle, Input, Fixed, Update, Late, Draw, EndOfFrame };

    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    // Brings the component's places in the frame's steps in line with its flags.
    void Schedule(Component& component);
    // Started, active and enabled, and not being destroyed: the steps call only such a component.
    static bool IsRunning(const Component& component);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    void ResumeRoutines(Phase phase);
    bool WaitIsOver(const RoutineEntry& entry, Phase phase) const;
    void FinishResume(RoutineId id, size_t index);
    void CompactRoutines();

    void AddInvoke(Component& owner, const std::string& name, double delay, double rate, std::function<void()> action);
    void CancelInvokes(const Component& owner, const std::string* name);
    bool HasInvoke(const Component& owner, const std::string* name) const;
    void RunDueInvokes();

    void RunSystems(FramePhase phase);
    void ApplySystemChanges();
    void RunEndOfFrame();
    void ApplySceneLoads();

    std::unique_ptr<Clock> clock_;
    TimeState time_;
    Phase phase_ = Phase::Idle;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    std::map<std::string, std::function<void(Scene&)>> sceneBuilders_;
    std::string pendingSceneLoad_;
    std::vector<std::shared_ptr<SceneLoad>> asyncLoads_;

    std::vector<Component*> components_;  // creation order; null where one left
    bool componentsLeft_ = false;          // nulls to drop at the end of the frame
    uint64_t nextCreationIndex_ = 1;
    // The frame's steps visit only these: active and enabled components waiting for their start,
    // and started ones whose class has the step.
    CreationOrderList starting_;
    CreationOrderList fixedUpdating_;
    CreationOrderList updating_;
    CreationOrderList lateUpdating_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;

    std::vector<RoutineEntry> routines_;
    // Some routine may wait for the fixed step / the end of the frame: set as one begins such a
    // wait, cleared by a pass of that phase that leaves none waiting.
    bool fixedStepWaits_ = false;
    bool endOfFrameWaits_ = false;
    RoutineId nextRoutineId_ = 1;
    std::vector<InvokeEntry> invokes_;
    uint64_t nextInvokeSequence_ = 1;

    std::vector<std::function<void()>> inputQueue_;
    std::vector<System> systems_;
    std::vector<System> addedSystems_;  // added while systems ran
    int runningSystems_ = 0;
    int nextSystemId_ = 1;
    bool quitRequested_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace Engine
