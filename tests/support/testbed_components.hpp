#pragma once

// Components that exist only in test builds: they record what the engine did to them, and
// carry one field of every reflected kind.
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/template_ref.hpp"

namespace testbed {

enum ProbeMode { MODE_IDLE, MODE_RUN, MODE_HIDE };

struct ProbeStep {
    int Number = 0;
    std::string Line;
    std::vector<int> Targets;
};

// Counts every callback it receives.
class Probe : public engine::Component {
public:
    int awakeCount = 0, enableCount = 0, startCount = 0, updateCount = 0, fixedCount = 0,
        lateCount = 0, disableCount = 0, destroyCount = 0;
    // Fields of every kind, for the loader and the scripts.
    bool Flag = false;
    int Count = 0;
    float Speed = 0.0f;
    std::string Label;
    ProbeMode Mode = MODE_IDLE;
    engine::Vector3 Offset;
    engine::Color Tint;
    std::vector<int> Numbers;
    std::vector<ProbeStep> Steps;
    engine::Ref<engine::Transform> Target;
    engine::Ref<Probe> Partner;
    engine::TemplateRef Spawn;

    void Awake() override { ++awakeCount; }
    void OnEnable() override { ++enableCount; }
    void Start() override { ++startCount; }
    void Update() override { ++updateCount; }
    void FixedUpdate() override { ++fixedCount; }
    void LateUpdate() override { ++lateCount; }
    void OnDisable() override { ++disableCount; }
    void OnDestroy() override { ++destroyCount; }
};

// A single-instance controller for the harness: a score, a clock and a spawner.
class ProbeController : public engine::Component, public engine::Singleton<ProbeController> {
public:
    int Score = 0;
    ProbeMode Mode = MODE_IDLE;
    float Elapsed = 0.0f;  // scaled seconds counted by Update
    int Frames = 0;
    std::vector<ProbeStep> Steps;
    engine::Ref<Probe> Watched;
    engine::TemplateRef Spawn;
    std::vector<engine::Ref<engine::GameObject>> Spawned;

    void Update() override {
        Elapsed += engine::Time::deltaTime();
        ++Frames;
    }
    void AddScore(int points) { Score += points; }
    void SetMode(ProbeMode mode) { Mode = mode; }
    void SpawnOne(float x) {
        if (!Spawn) return;
        engine::GameObject* copy = engine::Instantiate(*Spawn, engine::Vector3{x, 0.0f}, {});
        Spawned.push_back(copy);
    }
    void QuitGame() { engine::Application::Quit(0); }
};

// Has one per-frame and one fixed-step callback, and does a little work in each: the
// benchmark's typical game object.
class Ticker : public engine::Component {
public:
    float Speed = 1.0f;
    float Phase = 0.0f;
    int Steps = 0;
    void Update() override { Phase += Speed * engine::Time::deltaTime(); }
    void FixedUpdate() override { ++Steps; }
};

}  // namespace testbed
