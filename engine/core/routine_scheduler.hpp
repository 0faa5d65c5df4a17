#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.hpp"

namespace engine {

class Component;
struct TimeState;

// Runs the world's routines. A routine is resumed only from here, so "stopped" can be
// honoured at the one place a routine hands control back.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : time_(time) {}

    std::shared_ptr<RoutineState> Start(Component& owner, Routine routine);
    // Marks the routine stopped; its frame is freed now, or at its next wait if it is the
    // one running.
    void Stop(const std::shared_ptr<RoutineState>& routine);
    // Resumes the routines whose next-frame or timed waits are over.
    void ResumeTimed();
    void ResumeEndOfFrame();
    // The routine that is running now, for the awaitables.
    RoutineState* running() const { return running_; }
    int frame() const;
    double scaledTime() const;
    double realTime() const;
    // Registers `waiter` to resume when `target` ends.
    void AwaitEnd(RoutineState& waiter, const std::shared_ptr<RoutineState>& target);
    size_t count() const { return routines_.size(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& routine);
    void Finish(const std::shared_ptr<RoutineState>& routine);
    void Compact();

    const TimeState& time_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    RoutineState* running_ = nullptr;
    bool dirty_ = false;
};

}  // namespace engine
