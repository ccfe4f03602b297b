#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace Engine {

// Base of scene objects and components: it owns the life token that handles watch.
class Object {
public:
    Object() : life_(std::make_shared<int>(0)) {}
    virtual ~Object() { destroyedCount_.fetch_add(1, std::memory_order_relaxed); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the call to Destroy until the object leaves the scene at the end of the frame.
    bool IsBeingDestroyed() const { return beingDestroyed_; }
    std::weak_ptr<const int> LifeToken() const { return life_; }
    // Objects destroyed so far, all runtimes together: a token can expire only when this moves, so
    // whoever watches many tokens checks them only then.
    static uint64_t DestroyedCount() { return destroyedCount_.load(std::memory_order_relaxed); }

protected:
    void MarkBeingDestroyed() { beingDestroyed_ = true; }

private:
    std::shared_ptr<int> life_;
    bool beingDestroyed_ = false;
    static inline std::atomic<uint64_t> destroyedCount_{0};
    friend class Runtime;
    friend class Scene;
};

// A reference to a scene object or component that reports its destruction: once the
// object has left the scene, Get() answers nullptr.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {  // NOLINT: implicit on purpose, like a pointer
        if (object) token_ = object->LifeToken();
    }
    T* Get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    void Reset() { *this = Handle(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const int> token_;
};

}  // namespace Engine
