#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

namespace engine {

class Component;

enum class RoutineWait {
    None,        // running, or ready to run
    NextFrame,   // resumes in the next frame, after the per-frame updates
    Scaled,      // resumes once scaled time reaches `until`
    Realtime,    // resumes once unscaled time reaches `until`
    EndOfFrame,  // resumes after this frame is drawn
    Routine,     // resumes when another routine ends
};

// The scheduler's record of one running routine.
struct RoutineState {
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    int suspendedFrame = 0;  // a wait never ends in the frame it began
    bool running = false;
    bool stopped = false;
    bool done = false;
    std::exception_ptr error;
    std::weak_ptr<RoutineState> self;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines awaiting this one's end
};

// The coroutine type of a routine: `Routine Blink() { co_await Wait(0.1f); ... }`. It does
// nothing until a component starts it with StartRoutine.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            if (state) state->done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            if (state) state->error = std::current_exception();
        }
    };

    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

    // `co_await Other()` starts Other under the same owner and waits for its end.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    std::coroutine_handle<promise_type> handle_;
};

// A started routine, to stop it or to await its end from another routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}

    bool running() const { return state_ && !state_->done && !state_->stopped; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }

    bool await_ready() const noexcept { return !running(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits in seconds of scaled time: stands still while the time scale is 0.
struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Waits in seconds of unscaled time.
struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Waits until the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Waits until the current frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
