#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/object.hpp"

namespace engine {

// One animation playing (or queued) on a track. The state owns it: an entry replaced on
// its track is freed, so keep a Ref<TrackEntry> rather than the pointer across frames.
class TrackEntry final : public Object {
public:
    TrackEntry(const AnimationData& animation, int track, bool loop)
        : loop(loop), animation_(&animation), track_(track) {}

    bool loop;
    float timeScale = 1.0f;  // this entry's speed, times the state's
    // Called after the update in which the entry completes: once for a one-shot, at the end
    // of every loop for a looping one.
    std::function<void(TrackEntry&)> onComplete;

    const std::string& animationName() const { return animation_->name; }
    const AnimationData& animation() const { return *animation_; }
    int trackIndex() const { return track_; }
    // Seconds played since the entry started, at its own speed.
    float trackTime() const { return trackTime_; }
    // Where in the animation the entry stands: a loop wraps, a one-shot holds its last pose.
    float animationTime() const;
    // A one-shot is complete once it has played to its end; a looping entry once its first
    // loop has played through, and it stays complete while it goes on looping.
    bool IsComplete() const { return trackTime_ >= animation_->duration; }

private:
    friend class AnimationState;
    const AnimationData* animation_;
    int track_;
    float trackTime_ = 0.0f;
};

// The animations a skeleton plays, one per track; higher tracks are applied over lower ones.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const RigData> rig) : rig_(std::move(rig)) {}

    float timeScale = 1.0f;  // speed of every track

    // Starts `name` on `track` from its beginning, replacing whatever plays there (even the
    // same animation). Unknown names change nothing and return nullptr.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` to start when the current entry on `track` completes; starts it at
    // once if the track is empty.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track by `delta` seconds and reports completions.
    void Update(float delta);
    // Poses `skeleton` with every track's current entry, track 0 first.
    void Apply(Skeleton& skeleton) const;
    // Counts every change of what the state would pose; a pose cached with an older count
    // is stale.
    int changes() const { return changes_; }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    Track& TrackAt(int track);
    std::unique_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop) const;
    // Moves a completed entry's leftover time into the next queued one.
    void StartQueued(Track& track, std::vector<std::unique_ptr<TrackEntry>>& retired);

    std::shared_ptr<const RigData> rig_;
    std::vector<Track> tracks_;
    int changes_ = 0;
};

}  // namespace engine
