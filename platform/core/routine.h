// Routine: timed routines as C++20 coroutines.
//
//     engine::Routine Fade() {
//         co_await engine::Wait(0.5f);       // scaled game seconds
//         co_await engine::NextFrame();
//         co_await Other();                  // runs another routine to its end
//     }
//     StartRoutine(Fade());                  // from a component
//
// A routine runs at once until its first wait. It belongs to the component that started it: it is
// stopped by that component (StopRoutine, StopAllRoutines) and ends when the component's object
// is deactivated or destroyed. Waits resume in fixed places of the frame: seconds, real seconds,
// next frame and conditions after Update; end of frame after drawing; physics step after the
// physics step. Write routines as member functions or free functions taking their inputs by
// value: a lambda's captures do not live as long as the routine it starts.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Condition };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double remaining = 0.0;           // Seconds, RealSeconds
    std::function<bool()> condition;  // Condition: resume once it reads true
    // Stamped by the scheduler when the routine suspends, so that a wait never resumes in the
    // frame (waits after Update) or the pass (end of frame, physics step) that began it.
    long long frame = -1;
    std::uint64_t pass = 0;
};

class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> parent;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> self) noexcept {
                if (auto parent = self.promise().parent) {
                    return parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept {
            child.promise().parent = parent;
            parent.promise().child = child;
            return child;
        }
        void await_resume() const noexcept {
            if (child && child.promise().parent) {
                child.promise().parent.promise().child = {};
            }
        }
    };
    ChildAwaiter operator co_await() const& noexcept { return {handle_}; }
    ChildAwaiter operator co_await() const&& noexcept { return {handle_}; }

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// The awaitable behind every wait: records what the routine waits for; the scheduler resumes it.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) noexcept { self.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time (stops while timeScale is 0).
inline WaitAwaiter Wait(float seconds) {
    return {{WaitKind::Seconds, seconds, {}}};
}
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(float seconds) {
    return {{WaitKind::RealSeconds, seconds, {}}};
}
// Resumes after Update of the next frame.
inline WaitAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0, {}}};
}
// Resumes after this frame has been drawn.
inline WaitAwaiter EndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, {}}};
}
// Resumes after the next physics step.
inline WaitAwaiter FixedStep() {
    return {{WaitKind::FixedStep, 0, {}}};
}
// Resumes after Update of the first frame in which `condition` reads true.
inline WaitAwaiter Until(std::function<bool()> condition) {
    return {{WaitKind::Condition, 0, std::move(condition)}};
}
// Resumes after Update of the first frame in which `condition` reads false.
inline WaitAwaiter While(std::function<bool()> condition) {
    return Until([c = std::move(condition)] { return !c(); });
}

// Names a started routine so that it can be stopped; 0 is no routine.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
