#include "engine/core/Runtime.h"

#include "engine/core/Application.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
Runtime* g_current = nullptr;

void ForEachInTree(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    // Children may change while visiting: walk a copy.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) ForEachInTree(child->gameObject(), visit);
}
}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)), previous_(g_current) {
    g_current = this;
    scenes_.push_back(std::make_unique<Scene>(*this, "Main"));
}

Runtime::~Runtime() {
    // Scenes first, while the runtime is still current for their destroy steps.
    scenes_.clear();
    persistentScene_.reset();
    routines_.clear();
    g_current = previous_;
}

Runtime& Runtime::Current() {
    if (!g_current) throw std::logic_error("no engine runtime is running");
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

std::vector<Scene*> Runtime::AllScenes() const {
    std::vector<Scene*> all;
    for (const auto& s : scenes_) all.push_back(s.get());
    if (persistentScene_) all.push_back(persistentScene_.get());
    return all;
}

// ---- scenes ----

void Runtime::RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
    sceneBuilders_[name] = std::move(build);
}

void Runtime::LoadScene(const std::string& name) {
    if (!sceneBuilders_.count(name)) throw std::invalid_argument("unknown scene: " + name);
    pendingSceneLoad_ = name;
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
    if (!sceneBuilders_.count(name)) throw std::invalid_argument("unknown scene: " + name);
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    asyncLoads_.push_back(load);
    return load;
}

void Runtime::DontDestroyOnLoad(GameObject& root) {
    if (root.transform().parent()) return;  // only roots survive a load
    if (!persistentScene_) persistentScene_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    Scene& from = root.scene();
    if (&from == persistentScene_.get()) return;
    // Move the whole tree: the persistent scene owns it from now on.
    std::vector<GameObject*> tree;
    ForEachInTree(root, [&](GameObject& o) { tree.push_back(&o); });
    for (GameObject* o : tree) {
        auto owned = from.Release(*o);
        owned->scene_ = persistentScene_.get();
        if (o == &root) persistentScene_->roots_.push_back(&o->transform());
        persistentScene_->objects_.emplace(o, std::move(owned));
    }
}

void Runtime::ApplySceneLoads() {
    // Asynchronous loads advance a step a frame and build once activation is allowed.
    for (auto& load : asyncLoads_) {
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + 0.3f);
        } else if (load->allowSceneActivation && pendingSceneLoad_.empty()) {
            pendingSceneLoad_ = load->sceneName;
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](auto& l) { return l->isDone; }),
                      asyncLoads_.end());
    if (pendingSceneLoad_.empty()) return;
    std::string name = std::exchange(pendingSceneLoad_, {});
    // Old scenes unload with their destroy steps before the new one is built.
    while (!scenes_.empty()) scenes_.pop_back();
    scenes_.push_back(std::make_unique<Scene>(*this, name));
    sceneBuilders_[name](*scenes_.front());
}

// ---- components and activation ----

void Runtime::RegisterComponent(Component& component) {
    component.creationIndex_ = nextCreationIndex_++;
    // Transforms have no frame steps.
    if (ComponentCast<Transform>(&component)) return;
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    Schedule(component);
}

void Runtime::UnregisterComponent(Component& component) {
    // Creation order is kept; the slot is compacted at the end of the frame.
    size_t index = std::exchange(component.registryIndex_, SIZE_MAX);
    if (index >= components_.size() || components_[index] != &component) return;
    components_[index] = nullptr;
    componentsLeft_ = true;
    if (!component.started_) starting_.Remove(component);
    if (component.steps_.fixedUpdate) fixedUpdating_.Remove(component);
    if (component.steps_.update) updating_.Remove(component);
    if (component.steps_.lateUpdate) lateUpdating_.Remove(component);
}

bool Runtime::IsRunning(const Component& c) {
    return c.started_ && c.enabled_ && c.gameObject_->activeInHierarchy() && !c.IsBeingDestroyed();
}

void Runtime::Schedule(Component& c) {
    if (c.registryIndex_ == SIZE_MAX) return;  // a transform, or gone
    const bool live = c.enabled_ && c.gameObject().activeInHierarchy();
    // A started component is out of the start list for good, and one is never in the list of a step
    // its class lacks: most components (transforms aside) need no look at all.
    if (!c.started_) {
        starting_.Set(c, live);
        return;
    }
    if (c.steps_.fixedUpdate) fixedUpdating_.Set(c, live);
    if (c.steps_.update) updating_.Set(c, live);
    if (c.steps_.lateUpdate) lateUpdating_.Set(c, live);
}

void Runtime::EnableComponent(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
}

void Runtime::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Runtime::ActivateTree(GameObject& object) {
    if (!object.activeSelf_) return;
    // Parent first; each object's components wake, then enable, in the order they were added.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!object.activeInHierarchy() || object.IsBeingDestroyed()) return;
        if (!c.awoken_) {
            c.awoken_ = true;
            c.OnCreate();
        }
        if (c.enabled_ && !c.IsBeingDestroyed()) EnableComponent(c);
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) ActivateTree(child->gameObject());
}

void Runtime::DeactivateTree(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        DisableComponent(c);
        StopRoutinesOf(c);
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf_) DeactivateTree(child->gameObject());
}

// ---- destruction ----

void Runtime::Destroy(GameObject& object) {
    if (object.IsBeingDestroyed()) return;
    ForEachInTree(object, [](GameObject& o) {
        o.MarkBeingDestroyed();
        for (auto& c : o.components_) c->MarkBeingDestroyed();
    });
    pendingDestroy_.push_back(&object);
}

void Runtime::Destroy(Component& component) {
    if (component.IsBeingDestroyed()) return;
    if (ComponentCast<Transform>(&component)) return;  // a transform leaves only with its object
    component.MarkBeingDestroyed();
    pendingComponentDestroy_.push_back(&component);
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c.gameObject().activeInHierarchy()) DisableComponent(c);
    StopRoutinesOf(c);
    CancelInvokes(c, nullptr);
    if (c.awoken_) c.OnDestroy();
    UnregisterComponent(c);
    auto& list = c.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Runtime::DestroyNow(GameObject& object) {
    object.MarkBeingDestroyed();
    // Children leave before their parent.
    while (object.transform().childCount() > 0)
        DestroyNow(object.transform().GetChild(object.transform().childCount() - 1)->gameObject());
    bool active = object.activeInHierarchy();
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
        Component& c = **it;
        c.MarkBeingDestroyed();
        if (active) DisableComponent(c);
        StopRoutinesOf(c);
        CancelInvokes(c, nullptr);
    }
    for (auto& c : object.components_)
        if (c->awoken_) c->OnDestroy();
    for (auto& c : object.components_) UnregisterComponent(*c);

    Scene& scene = object.scene();
    Transform& t = object.transform();
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
        t.parent_ = nullptr;
    }
    scene.Release(object);  // the returned owner deletes it here
}

// ---- routines ----

RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) return 0;
    if (!owner.gameObject().activeInHierarchy() || owner.IsBeingDestroyed()) {
        Log::Warning("routine not started: " + owner.name() + " is not active");
        return 0;
    }
    RoutineId id = nextRoutineId_++;
    routines_.push_back(RoutineEntry{id, &owner, owner.LifeToken(), std::move(routine)});
    // Runs at once to its first wait, like any call.
    size_t index = routines_.size() - 1;
    routines_[index].running = true;
    Routine::Handle h = routines_[index].routine.handle();
    h.resume();
    FinishResume(id, index);
    return id;
}

void Runtime::FinishResume(RoutineId id, size_t index) {
    // The list may have grown while the routine ran.
    auto it = index < routines_.size() && routines_[index].id == id
                  ? routines_.begin() + static_cast<std::ptrdiff_t>(index)
                  : std::find_if(routines_.begin(), routines_.end(), [&](const RoutineEntry& e) { return e.id == id; });
    if (it == routines_.end()) return;
    it->running = false;
    if (it->routine.Done() || it->stopRequested)
        it->routine = Routine();
    else
        it->wait = it->routine.Innermost().promise().wait.mark;  // a wait changes only while its routine runs
}

void Runtime::StopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e.id == id) {
            if (e.running)
                e.stopRequested = true;
            else
                e.routine = Routine();
        }
}

void Runtime::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_)
        if (e.owner == &owner && e.routine.Valid()) {
            if (e.running)
                e.stopRequested = true;
            else
                e.routine = Routine();
        }
}

size_t Runtime::componentCount() const {
    return components_.size() - static_cast<size_t>(std::count(components_.begin(), components_.end(), nullptr));
}

size_t Runtime::runningRoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const RoutineEntry& e) { return e.routine.Valid(); }));
}

bool Runtime::WaitIsOver(const RoutineEntry& entry, Phase phase) const {
    using Kind = RoutineWait::Kind;
    const RoutineWait::Mark& wait = entry.wait;
    auto condition = [&] {
        const auto& test = entry.routine.Innermost().promise().wait.condition;
        return test && test();
    };
    switch (wait.kind) {
        case Kind::None:
        case Kind::NextFrame:
            return phase == Phase::Update && time_.frameCount > wait.setFrame;
        case Kind::GameSeconds:
            return phase == Phase::Update && time_.frameCount > wait.setFrame && time_.gameTicks >= wait.targetTick;
        case Kind::RealSeconds:
            return phase == Phase::Update && time_.frameCount > wait.setFrame && time_.realTicks >= wait.targetTick;
        case Kind::Until:
            return phase == Phase::Update && time_.frameCount > wait.setFrame && condition();
        case Kind::While:
            return phase == Phase::Update && time_.frameCount > wait.setFrame && !condition();
        case Kind::EndOfFrame:
            return phase == Phase::EndOfFrame && (time_.frameCount > wait.setFrame || !wait.setAtEndOfFrame);
        case Kind::FixedStep:
            return phase == Phase::Fixed && time_.fixedStepCount > wait.setFixedStep;
    }
    return false;
}

// Whether a wait can only be over in a later pass, told from the clocks alone (no condition to ask).
static bool NotDueByClocks(const RoutineWait::Mark& wait, const TimeState& time) {
    using Kind = RoutineWait::Kind;
    switch (wait.kind) {
        case Kind::GameSeconds: return time.gameTicks < wait.targetTick;
        case Kind::RealSeconds: return time.realTicks < wait.targetTick;
        default: return false;
    }
}

void Runtime::ResumeRoutines(Phase phase) {
    // The fixed step and the end of the frame resume only routines waiting for them, most wait for
    // the update: those are passed over at the look at their wait's kind.
    const bool onlyItsOwn = phase != Phase::Update;
    const RoutineWait::Kind ownKind = phase == Phase::Fixed ? RoutineWait::Kind::FixedStep : RoutineWait::Kind::EndOfFrame;
    // Few routines ever wait for those two: their passes are skipped while none does.
    bool* ownWaits = !onlyItsOwn ? nullptr : phase == Phase::Fixed ? &fixedStepWaits_ : &endOfFrameWaits_;
    if (ownWaits) {
        if (!*ownWaits) return;
        *ownWaits = false;  // set again by each routine found still waiting, or beginning such a wait
    }
    // Routines started during this pass have already run to their first wait.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = routines_[i];
        if (!entry.routine.Valid()) continue;
        // Not this phase's: a routine whose owner is gone (its owner's destruction stops it anyway)
        // is let go by the update's pass, which looks at every one.
        if (onlyItsOwn && entry.wait.kind != ownKind) continue;
        // Waiting seconds yet to pass: nothing of the routine is touched, its owner is looked at once due.
        if (!onlyItsOwn && NotDueByClocks(entry.wait, time_)) continue;
        if (entry.ownerLife.expired()) {
            entry.routine = Routine();
            continue;
        }
        if (!WaitIsOver(entry, phase)) {
            if (ownWaits) *ownWaits = true;
            continue;
        }
        RoutineId id = entry.id;
        entry.running = true;
        entry.routine.Innermost().resume();
        FinishResume(id, i);
    }
}

void Runtime::CompactRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& e) { return !e.routine.Valid() && !e.running; }),
                    routines_.end());
}

void detail::BeginWait(RoutineWait& wait, RoutineWait::Kind kind, double seconds, std::function<bool()> condition) {
    Runtime& runtime = Runtime::Current();
    const TimeState& t = runtime.time_;
    if (kind == RoutineWait::Kind::FixedStep) runtime.fixedStepWaits_ = true;
    if (kind == RoutineWait::Kind::EndOfFrame) runtime.endOfFrameWaits_ = true;
    RoutineWait::Mark& mark = wait.mark;
    mark.kind = kind;
    mark.setFrame = t.frameCount;
    mark.setFixedStep = t.fixedStepCount;
    mark.setAtEndOfFrame = runtime.phase_ == Runtime::Phase::EndOfFrame;
    wait.condition = std::move(condition);
    if (kind == RoutineWait::Kind::GameSeconds) mark.targetTick = t.gameTicks + SecondsToTicks(seconds);
    if (kind == RoutineWait::Kind::RealSeconds) mark.targetTick = t.realTicks + SecondsToTicks(seconds);
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an error: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown error");
    }
}

// ---- invocations ----

void Runtime::AddInvoke(Component& owner, const std::string& name, double delay, double rate,
                        std::function<void()> action) {
    int64_t rateTicks = rate > 0 ? std::max<int64_t>(1, SecondsToTicks(rate)) : 0;
    invokes_.push_back(InvokeEntry{nextInvokeSequence_++, &owner, owner.LifeToken(), name,
                                   time_.gameTicks + SecondsToTicks(std::max(0.0, delay)), rateTicks,
                                   std::move(action)});
}

void Runtime::CancelInvokes(const Component& owner, const std::string* name) {
    for (auto& e : invokes_)
        if (e.owner == &owner && (!name || e.name == *name)) e.cancelled = true;
}

bool Runtime::HasInvoke(const Component& owner, const std::string* name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == &owner && (!name || e.name == *name);
    });
}

void Runtime::RunDueInvokes() {
    // Due ones run in the order they fall due, then in the order they were asked for.
    std::vector<uint64_t> due;
    std::vector<std::pair<int64_t, uint64_t>> order;
    for (const auto& e : invokes_)
        if (!e.cancelled && e.dueTick <= time_.gameTicks) order.emplace_back(e.dueTick, e.sequence);
    std::sort(order.begin(), order.end());
    for (const auto& due : order) {
        const uint64_t sequence = due.second;
        auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) { return e.sequence == sequence; });
        if (it == invokes_.end() || it->cancelled) continue;
        if (it->ownerLife.expired()) {
            it->cancelled = true;
            continue;
        }
        std::function<void()> action = it->action;
        if (it->rateTicks > 0)
            it->dueTick += it->rateTicks;
        else
            it->cancelled = true;
        action();
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return e.cancelled; }),
                   invokes_.end());
}

// ---- the frame ----

int Runtime::AddSystem(FramePhase phase, std::function<void()> step) {
    // A system added while systems run starts with the next pass; the list never moves under a running step.
    auto& list = runningSystems_ ? addedSystems_ : systems_;
    list.push_back(System{nextSystemId_, phase, std::move(step)});
    return nextSystemId_++;
}

void Runtime::RemoveSystem(int id) {
    for (auto* list : {&systems_, &addedSystems_})
        for (auto& system : *list)
            if (system.id == id) system.removed = true;
    if (!runningSystems_) ApplySystemChanges();
}

void Runtime::ApplySystemChanges() {
    for (auto& system : addedSystems_) systems_.push_back(std::move(system));
    addedSystems_.clear();
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const System& s) { return s.removed; }),
                   systems_.end());
}

void Runtime::RunSystems(FramePhase phase) {
    ++runningSystems_;
    for (auto& system : systems_)
        if (system.phase == phase && !system.removed) system.step();
    if (--runningSystems_ == 0) ApplySystemChanges();
}

void Runtime::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void Runtime::QueueInput(std::function<void()> action) { inputQueue_.push_back(std::move(action)); }

void Runtime::SendApplicationPause(bool paused) {
    QueueInput([this, paused] {
        for (size_t i = 0; i < components_.size(); ++i)
            if (Component* c = components_[i]; c && c->isActiveAndEnabled() && c->awoken_) c->OnApplicationPause(paused);
    });
}

void Runtime::SendApplicationFocus(bool focused) {
    QueueInput([this, focused] {
        for (size_t i = 0; i < components_.size(); ++i)
            if (Component* c = components_[i]; c && c->isActiveAndEnabled() && c->awoken_) c->OnApplicationFocus(focused);
    });
}

void Runtime::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    // The quit's handlers may still run callbacks that read this runtime's time, as a frame would.
    Runtime* outer = std::exchange(g_current, this);
    for (size_t i = 0; i < components_.size(); ++i)
        if (Component* c = components_[i]; c && c->awoken_) c->OnApplicationQuit();
    g_current = outer;
}

void Runtime::RunEndOfFrame() {
    phase_ = Phase::EndOfFrame;
    ResumeRoutines(Phase::EndOfFrame);
    // Destroyed objects leave the scene; destroying may mark more, so loop until settled.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        auto components = std::exchange(pendingComponentDestroy_, {});
        for (Component* c : components) DestroyComponentNow(*c);
        auto objects = std::exchange(pendingDestroy_, {});
        for (GameObject* o : objects) {
            bool stillThere = false;
            for (Scene* s : AllScenes()) stillThere = stillThere || s->Owns(*o);
            if (stillThere) DestroyNow(*o);
        }
    }
    CompactRoutines();
    if (std::exchange(componentsLeft_, false)) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    }
    ApplySceneLoads();
}

void Runtime::RunFrame() {
    if (quitRequested_) return;
    Runtime* outer = g_current;
    g_current = this;

    int64_t realStep = clock_->AdvanceFrame();
    int64_t gameStep = static_cast<int64_t>(static_cast<double>(realStep) * time_.timeScale + 0.5);
    time_.frameCount += 1;
    time_.deltaRealTicks = realStep;
    time_.deltaGameTicks = gameStep;
    time_.realTicks += realStep;
    time_.gameTicks += gameStep;
    time_.fixedAccumulator += gameStep;

    // 1. Input of the frame.
    phase_ = Phase::Input;
    auto inputs = std::exchange(inputQueue_, {});
    for (auto& input : inputs) input();
    RunSystems(FramePhase::Input);

    // 2. Fixed steps.
    phase_ = Phase::Fixed;
    while (time_.fixedAccumulator >= kFixedStepTicks) {
        time_.fixedAccumulator -= kFixedStepTicks;
        time_.fixedStepCount += 1;
        time_.inFixedStep = true;
        fixedUpdating_.ForEachCreatedBefore(nextCreationIndex_, [](Component& c) {
            if (IsRunning(c)) c.FixedUpdate();
        });
        ResumeRoutines(Phase::Fixed);
        RunSystems(FramePhase::FixedStep);
        time_.inFixedStep = false;
    }

    // 3. Start, updates, routines, invocations. Components made during the starts wait for the next frame.
    phase_ = Phase::Update;
    const uint64_t madeBeforeStarts = nextCreationIndex_;
    starting_.ForEachCreatedBefore(madeBeforeStarts, [this](Component& c) {
        if (c.started_ || !c.isActiveAndEnabled() || c.IsBeingDestroyed()) return;
        c.started_ = true;
        starting_.Remove(c);
        Schedule(c);
        c.Start();
    });
    updating_.ForEachCreatedBefore(madeBeforeStarts, [](Component& c) {
        if (IsRunning(c)) c.Update();
    });
    ResumeRoutines(Phase::Update);
    RunDueInvokes();

    // 4. Late updates, then animators and tweens.
    phase_ = Phase::Late;
    lateUpdating_.ForEachCreatedBefore(nextCreationIndex_, [](Component& c) {
        if (IsRunning(c)) c.LateUpdate();
    });
    RunSystems(FramePhase::Late);

    // 5. Drawing, where a renderer exists.
    phase_ = Phase::Draw;
    RunSystems(FramePhase::Draw);

    // 6. End of frame.
    RunEndOfFrame();
    phase_ = Phase::Idle;
    if (Application::IsQuitRequested()) Quit();
    g_current = outer;
}

void Runtime::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count && !quitRequested_; ++i) RunFrame();
}

void Runtime::RunSeconds(double realSeconds) {
    int64_t target = time_.realTicks + SecondsToTicks(realSeconds);
    while (time_.realTicks < target && !quitRequested_) RunFrame();
}

}  // namespace Engine
