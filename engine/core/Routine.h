#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

// What a suspended routine waits for. The scheduler tests it; the awaitables below set it.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until, While, EndOfFrame, FixedStep };
    // The kind and the clocks it began at: the scheduler keeps a copy beside each routine, so a pass
    // tells most waits from over without reaching into the routine's frame.
    struct Mark {
        Kind kind = Kind::None;
        int64_t targetTick = 0;     // for the two kinds of seconds
        int64_t setFrame = 0;       // frame at which the wait began
        int64_t setFixedStep = 0;   // fixed step count at which the wait began
        bool setAtEndOfFrame = false;
    };
    Mark mark;
    std::function<bool()> condition;
};

// A resumable routine: a C++20 coroutine started on a component. Write routines as member
// functions or free functions taking their arguments by value; a lambda's captures do not
// outlive the lambda.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // nested routine being awaited
        std::coroutine_handle<promise_type> parent;  // routine awaiting this one

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToParent {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    auto parent = h.promise().parent;
                    if (parent) {
                        parent.promise().child = {};
                        return parent;
                    }
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToParent{};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    // The innermost routine currently waiting (a nested routine, or this one).
    Handle Innermost() const {
        Handle h = handle_;
        while (h && h.promise().child) h = h.promise().child;
        return h;
    }

    // Awaiting a routine runs it inside the awaiting one until it ends.
    auto operator co_await() && {
        struct Nested {
            Routine routine;
            bool await_ready() const noexcept { return routine.Done(); }
            std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
                awaiting.promise().child = routine.handle_;
                routine.handle_.promise().parent = awaiting;
                return routine.handle_;
            }
            void await_resume() const noexcept {}
        };
        return Nested{std::move(*this)};
    }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// Fills the wait of the routine that suspends, with the clocks of the running frame.
void BeginWait(RoutineWait& wait, RoutineWait::Kind kind, double seconds, std::function<bool()> condition);

struct WaitAwaiter {
    RoutineWait::Kind kind;
    double seconds = 0.0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { BeginWait(h.promise().wait, kind, seconds, std::move(condition)); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame at which at least this many seconds of game time have passed.
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait::Kind::GameSeconds, seconds, {}};
}
// The same in real time: goes on while the time scale is 0.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds, {}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait::Kind::Until, 0.0, std::move(condition)};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return {RoutineWait::Kind::While, 0.0, std::move(condition)};
}
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::Kind::NextFrame, 0.0, {}}; }
inline detail::WaitAwaiter EndOfFrame() { return {RoutineWait::Kind::EndOfFrame, 0.0, {}}; }
inline detail::WaitAwaiter WaitForFixedUpdate() { return {RoutineWait::Kind::FixedStep, 0.0, {}}; }

}  // namespace Engine
