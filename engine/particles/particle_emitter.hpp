#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/vector.hpp"

namespace engine {

// `count` particles at once, `time` seconds into each cycle of the emitter.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// One live particle, in world units; the renderer draws position, size and colour.
struct ParticleState {
    Vector2 position;
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 0.0f;
    float size = 0.0f;
    Color color;
};

// Sends out particles from its object's position and moves them in world space.
//
// Directions are drawn from engine::Random, so an effect started after the same seed plays
// the same particles. Sizes and colours blend from their start to their end value over
// each particle's life.
class ParticleEmitter final : public Component {
public:
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = true;    // starts the next cycle, bursts again, at the end of one
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    // Particles leave at `angle` degrees (0 along +x, 90 straight up), each turned by up to
    // half of `spread` either way: a spread of 360 throws them all around.
    float angle = 90.0f;
    float spread = 30.0f;
    float gravity = 0.0f;  // pulls down, in units per second squared
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int maxParticles = 100;  // emissions past this many live particles are dropped
    // Whether particles test for colliders (see particle_collision_query.hpp). Each object
    // touched in a frame is reported once to every component of this object through
    // OnParticleCollision; the emitter's own object is never reported.
    bool collides = false;
    int collisionLayers = -1;  // layer mask, every layer by default
    bool dieOnCollision = true;

    void Awake() override;
    void Update() override;

    // Starts a cycle from its beginning; does nothing while one is playing.
    void Play();
    // Ends emission; particles already out live their lives.
    void Stop();
    bool isPlaying() const { return runtime_.playing; }
    const std::vector<ParticleState>& particles() const { return runtime_.particles; }

private:
    void Simulate(float delta);
    void Age(float delta);
    void Emit(float delta);
    void EmitBursts(float from, float to);
    void Spawn(int count);
    void Collide();

    // A copy (Instantiate) starts with no particles, stopped.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) = delete;

        bool playing = false;
        float cycleTime = 0.0f;
        float rateCarry = 0.0f;  // the part of a particle the rate owes from earlier frames
        std::vector<ParticleState> particles;
    };
    Runtime runtime_;
};

}  // namespace engine
