/*
 * Drives coroutines as game routines: each awaitable records in the RoutineState what its routine
 * waits for, and the scheduler resumes it once that holds. Start runs a new routine at once up to
 * its first wait; after that ResumeTimed and ResumeEndOfFrame pick it up, or Finish does when the
 * routine it awaits ends. Both Resume and Stop end in Finish, which frees the coroutine frame and
 * wakes the waiters. Emptied records stay in the list until Compact, so the passes can walk it by
 * index.
 */
#include "engine/core/routine.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/routine_scheduler.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

RoutineScheduler& Scheduler() {
    return World::current().routines();
}

// The promise must already point at its state, which Start sets before the first resume. Noting
// the frame lets ResumeTimed hold back a wait that began in the current one.
void Suspend(std::coroutine_handle<Routine::promise_type> h, RoutineWait wait, double until) {
    RoutineState& s = *h.promise().state;
    s.wait = wait;
    s.until = until;
    s.suspendedFrame = Scheduler().frame();
}

}  // namespace

// Start runs the child up to its first wait before returning. Returning false resumes the parent
// straight away; a child already finished has woken its waiters, so registering with it would
// leave the parent waiting forever.
bool Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    RoutineState& parent = *awaiting.promise().state;
    auto child = Scheduler().Start(*parent.owner, std::move(*this));
    if (child->done) return false;  // ended before its first wait: carry on at once
    Scheduler().AwaitEnd(parent, child);
    return true;
}

// The target is still running here, because await_ready lets an ended one through without
// suspending.
void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> awaiting) {
    Scheduler().AwaitEnd(*awaiting.promise().state, state_);
}

// The wait ends on the first later frame at or past the deadline: Wait(0.5f) begun at 2.0 gives
// 2.5, so frames at 2.49 and 2.51 resume it at 2.51.
void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, RoutineWait::Scaled, Scheduler().scaledTime() + seconds);
}

void WaitRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, RoutineWait::Realtime, Scheduler().realTime() + seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, RoutineWait::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Suspend(h, RoutineWait::EndOfFrame, 0.0);
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component& owner, Routine routine) {
    auto handle = routine.release();
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = &owner;
    // Lets AwaitEnd, which gets only a plain reference to the waiter, store a weak pointer to it.
    state->self = state;
    handle.promise().state = state.get();
    routines_.push_back(state);
    owner.routines_.push_back(state);
    Resume(state);
    return state;
}

// Resumes can nest, as when a routine starts another, so the previous running routine is restored
// afterwards.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& routine) {
    RoutineState* previous = running_;
    running_ = routine.get();
    routine->running = true;
    // Cleared before the coroutine runs, since its next awaitable writes the new wait during
    // resume().
    routine->wait = RoutineWait::None;
    routine->handle.resume();
    routine->running = false;
    running_ = previous;
    // The routine is finished before the error goes on to the caller, so its frame is freed
    // although this call leaves by an exception.
    if (routine->error) {
        auto error = routine->error;
        routine->error = nullptr;
        Finish(routine);
        std::rethrow_exception(error);
    }
    if (routine->done || routine->stopped) Finish(routine);
}

// A coroutine may be destroyed only while suspended, so a running one is just marked and Resume
// finishes it when control comes back.
void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& routine) {
    if (!routine || !routine->handle) return;
    routine->stopped = true;
    if (!routine->running) Finish(routine);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& routine) {
    // The null handle marks a finished routine and makes a second call harmless.
    if (!routine->handle) return;
    routine->handle.destroy();
    routine->handle = nullptr;
    routine->done = true;
    dirty_ = true;
    if (Component* owner = routine->owner) {
        auto& list = owner->routines_;
        list.erase(std::remove(list.begin(), list.end(), routine), list.end());
    }
    // Moved out first, because a resumed waiter runs game code while this loop goes on. Waiters
    // that are gone, stopped, running or by now waiting for something else are passed over.
    auto waiters = std::move(routine->waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (waiter && waiter->handle && !waiter->stopped && !waiter->running &&
            waiter->wait == RoutineWait::Routine)
            Resume(waiter);
    }
}

void RoutineScheduler::AwaitEnd(RoutineState& waiter, const std::shared_ptr<RoutineState>& target) {
    waiter.wait = RoutineWait::Routine;
    waiter.suspendedFrame = frame();
    target->waiters.push_back(waiter.self);
}

void RoutineScheduler::ResumeTimed() {
    // Routines started during the pass land beyond this count; Start has already run them to their
    // first wait.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        // A copy, not a reference: a resumed routine may start another and make the vector
        // reallocate.
        auto routine = routines_[i];
        if (!routine->handle || routine->stopped || routine->running) continue;
        if (routine->suspendedFrame >= frame()) continue;
        bool due = false;
        switch (routine->wait) {
            case RoutineWait::NextFrame:
                due = true;
                break;
            case RoutineWait::Scaled:
                due = scaledTime() >= routine->until;
                break;
            case RoutineWait::Realtime:
                due = realTime() >= routine->until;
                break;
            default:
                break;
        }
        if (due) Resume(routine);
    }
    Compact();
}

// Has no suspendedFrame test, unlike ResumeTimed, since this wait may end in the frame it began.
void RoutineScheduler::ResumeEndOfFrame() {
    const size_t count = routines_.size();
    for (size_t i = 0; i < count && i < routines_.size(); ++i) {
        auto routine = routines_[i];
        if (routine->handle && !routine->stopped && !routine->running &&
            routine->wait == RoutineWait::EndOfFrame)
            Resume(routine);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!dirty_) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& r) { return !r->handle; }),
                    routines_.end());
    dirty_ = false;
}

int RoutineScheduler::frame() const {
    return time_.frameCount;
}
double RoutineScheduler::scaledTime() const {
    return time_.time;
}
double RoutineScheduler::realTime() const {
    return time_.unscaledTime;
}

}  // namespace engine
