#include "engine/anim/animation_state.hpp"

#include <cmath>

#include "engine/anim/animation.hpp"

namespace engine {
namespace {

// Whether the step from `before` to the entry's time now ended the animation or a loop.
bool CompletedDuring(const TrackEntry& entry, float before) {
    const float end = entry.animation().duration, after = entry.trackTime();
    if (after <= before) return false;       // time stood still (speed 0)
    if (end <= 0.0f) return before <= 0.0f;  // an animation with no length ends at its first step
    if (!entry.loop) return before < end && after >= end;
    return std::floor(after / end) > std::floor(before / end);
}

}  // namespace

float TrackEntry::animationTime() const {
    const float end = animation_->duration;
    if (end <= 0.0f) return 0.0f;
    return loop ? std::fmod(trackTime_, end) : std::min(trackTime_, end);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = TrackAt(track);
    t.queue.clear();
    t.current = std::move(entry);
    ++changes_;
    return t.current.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop) {
    if (!GetCurrent(track)) return SetAnimation(track, name, loop);
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    return TrackAt(track).queue.emplace_back(std::move(entry)).get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current.get();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    tracks_[static_cast<size_t>(track)] = {};
    ++changes_;
}

void AnimationState::ClearTracks() {
    tracks_.clear();
    ++changes_;
}

void AnimationState::Update(float delta) {
    ++changes_;
    std::vector<Ref<TrackEntry>> completed;
    // Entries replaced by their queue in this update live until the callbacks have run.
    std::vector<std::unique_ptr<TrackEntry>> retired;
    for (Track& track : tracks_) {
        TrackEntry* entry = track.current.get();
        if (!entry) continue;
        // 1. Advance at the entry's and the state's speed.
        const float before = entry->trackTime_;
        entry->trackTime_ += delta * entry->timeScale * timeScale;
        // 2. Note a completion.
        if (CompletedDuring(*entry, before)) completed.emplace_back(entry);
        // 3. A queued entry takes over from a complete one.
        if (entry->IsComplete() && !track.queue.empty()) StartQueued(track, retired);
    }
    // 4. Callbacks last, when every track has moved: one may start another animation.
    for (const Ref<TrackEntry>& entry : completed)
        if (entry && entry->onComplete) entry->onComplete(*entry);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const Track& track : tracks_)
        if (track.current)
            ApplyAnimation(track.current->animation(), track.current->animationTime(), skeleton);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<size_t>(track) >= tracks_.size())
        tracks_.resize(static_cast<size_t>(track) + 1);
    return tracks_[static_cast<size_t>(track)];
}

std::unique_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name,
                                                      bool loop) const {
    const AnimationData* animation = rig_->FindAnimation(name);
    if (!animation || track < 0) return nullptr;
    return std::make_unique<TrackEntry>(*animation, track, loop);
}

void AnimationState::StartQueued(Track& track, std::vector<std::unique_ptr<TrackEntry>>& retired) {
    const TrackEntry& done = *track.current;
    const float end = done.animation().duration;
    const float played = end > 0.0f && done.loop ? std::floor(done.trackTime_ / end) * end : end;
    std::unique_ptr<TrackEntry> next = std::move(track.queue.front());
    track.queue.pop_front();
    next->trackTime_ = done.trackTime_ - played;
    retired.push_back(std::move(track.current));
    track.current = std::move(next);
}

}  // namespace engine
