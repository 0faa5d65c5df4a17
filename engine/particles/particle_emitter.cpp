#include "engine/particles/particle_emitter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_collision_query.hpp"
#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_RECORD(ParticleBurst) {
    r.field("time", &ParticleBurst::time);
    r.field("count", &ParticleBurst::count);
}

VEYLA_COMPONENT(ParticleEmitter) {
    r.field("duration", &ParticleEmitter::duration);
    r.field("looping", &ParticleEmitter::looping);
    r.field("playOnAwake", &ParticleEmitter::playOnAwake);
    r.field("startLifetime", &ParticleEmitter::startLifetime);
    r.field("startSpeed", &ParticleEmitter::startSpeed);
    r.field("angle", &ParticleEmitter::angle);
    r.field("spread", &ParticleEmitter::spread);
    r.field("gravity", &ParticleEmitter::gravity);
    r.field("rateOverTime", &ParticleEmitter::rateOverTime);
    r.field("bursts", &ParticleEmitter::bursts);
    r.field("startSize", &ParticleEmitter::startSize);
    r.field("endSize", &ParticleEmitter::endSize);
    r.field("startColor", &ParticleEmitter::startColor);
    r.field("endColor", &ParticleEmitter::endColor);
    r.field("maxParticles", &ParticleEmitter::maxParticles);
    r.field("collides", &ParticleEmitter::collides);
    r.field("collisionLayers", &ParticleEmitter::collisionLayers);
    r.field("dieOnCollision", &ParticleEmitter::dieOnCollision);
    r.op("Play", &ParticleEmitter::Play);
    r.op("Stop", &ParticleEmitter::Stop);
}

namespace {

Color Blend(Color a, Color b, float u) {
    auto mix = [u](float x, float y) { return x + (y - x) * u; };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

void ParticleEmitter::Awake() {
    if (playOnAwake) Play();
}

void ParticleEmitter::Update() {
    Simulate(Time::deltaTime());
}

void ParticleEmitter::Play() {
    if (runtime_.playing) return;
    runtime_.playing = true;
    runtime_.cycleTime = 0.0f;
    runtime_.rateCarry = 0.0f;
}

void ParticleEmitter::Stop() {
    runtime_.playing = false;
}

void ParticleEmitter::Simulate(float delta) {
    // 1. Particles already out move and age; those past their lifetime go.
    Age(delta);
    // 2. New ones start at the emitter, at age 0.
    if (runtime_.playing) Emit(delta);
    // 3. What they touch is reported, and they may die of it.
    if (collides) Collide();
}

void ParticleEmitter::Age(float delta) {
    auto& particles = runtime_.particles;
    for (ParticleState& p : particles) p.age += delta;
    std::erase_if(particles, [](const ParticleState& p) { return p.age >= p.lifetime; });
    for (ParticleState& p : particles) {
        p.velocity.y -= gravity * delta;
        p.position += p.velocity * delta;
        const float life = p.age / p.lifetime;
        p.size = startSize + (endSize - startSize) * life;
        p.color = Blend(startColor, endColor, life);
    }
}

void ParticleEmitter::Emit(float delta) {
    // 1. The rate owes whole particles; the fraction carries over to the next frame.
    runtime_.rateCarry += rateOverTime * delta;
    const int owed = static_cast<int>(runtime_.rateCarry);
    runtime_.rateCarry -= static_cast<float>(owed);
    Spawn(owed);
    // 2. Bursts whose time this frame passes; the end of a cycle starts the next or stops.
    const float from = runtime_.cycleTime, to = from + delta;
    if (to < duration) {
        EmitBursts(from, to);
        runtime_.cycleTime = to;
        return;
    }
    EmitBursts(from, duration);
    if (!looping) {
        runtime_.playing = false;
        return;
    }
    runtime_.cycleTime = std::fmod(to - duration, duration);
    EmitBursts(0.0f, runtime_.cycleTime);
}

void ParticleEmitter::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Spawn(burst.count);
}

void ParticleEmitter::Spawn(int count) {
    auto& particles = runtime_.particles;
    const Vector2 origin = transform().position().xy();
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        const float degrees = angle + Random::Range(-spread / 2.0f, spread / 2.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const Vector2 direction{std::cos(radians), std::sin(radians)};
        particles.push_back(
            {origin, direction * startSpeed, 0.0f, startLifetime, startSize, startColor});
    }
}

void ParticleEmitter::Collide() {
    const ParticleCollisionQuery& query = GetParticleCollisionQuery();
    if (!query) return;
    // 1. Every particle asks what it overlaps; the objects touched are gathered once each.
    std::vector<GameObject*> touched, hits;
    std::erase_if(runtime_.particles, [&](const ParticleState& p) {
        hits.clear();
        query(p.position, p.size / 2.0f, static_cast<uint32_t>(collisionLayers), hits);
        std::erase(hits, &gameObject());
        for (GameObject* hit : hits)
            if (std::find(touched.begin(), touched.end(), hit) == touched.end())
                touched.push_back(hit);
        return dieOnCollision && !hits.empty();
    });
    // 2. Every component of this object hears of each; destruction waits for the frame's
    //    end, so the objects stay valid while the callbacks run.
    //    A callback that adds a component to this object does not hear of this frame.
    const auto& components = gameObject().components();
    const size_t count = components.size();
    for (GameObject* other : touched)
        for (size_t i = 0; i < count; ++i) components[i]->OnParticleCollision(*other);
}

}  // namespace engine
