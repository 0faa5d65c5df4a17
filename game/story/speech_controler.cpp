/*
 * Shows speech bubbles and reuses them through one queue per kind. Start builds the template and
 * queue maps from the authored list, so it has to run before a bubble is requested. A request
 * fills in the defaults, takes a hidden bubble from the front of its queue or makes one from the
 * template, sets it up and puts it at the back. Bubbles hide themselves when their time runs out
 * and stay queued, which is what makes them reusable.
 */
#include "game/story/speech_controler.hpp"

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/ui/canvas.hpp"

VEYLA_ENUM(SpeechbubbleType, SpeechbubbleType::NONE, SpeechbubbleType::LONG,
           SpeechbubbleType::MIDDLE, SpeechbubbleType::SHORT, SpeechbubbleType::ONE,
           SpeechbubbleType::TWO, SpeechbubbleType::THREE, SpeechbubbleType::FOUR,
           SpeechbubbleType::FIVE);

VEYLA_RECORD(SpeechbubbleTemplate) {
    r.field("type", &SpeechbubbleTemplate::type);
    r.field("prefab", &SpeechbubbleTemplate::prefab);
}

void SpeechControler::Start() {
    if (!_cam) _cam = engine::Camera::main();
    _templatesDict.clear();
    _speechBubbleQueueDict.clear();
    // A kind listed twice is an authoring error; its first template stays.
    for (const SpeechbubbleTemplate& entry : _templates) {
        _templatesDict.emplace(entry.type, entry.prefab);
        _speechBubbleQueueDict.emplace(entry.type, std::deque<engine::Ref<SpeechBehaviour>>{});
    }
}

// Exactly zero means "use the default", and the caller's variables are changed in place. A
// negative time passes through unchanged, and the bubble's set-up then leaves it hidden.
void SpeechControler::Defaults(float& timeToLive, engine::Color& color) const {
    if (timeToLive == 0.0f) timeToLive = _defaultTimeToLive;
    if (color == engine::Color::clear()) color = _defaultColor;
}

SpeechBehaviour* SpeechControler::AddSpeechBubble(engine::GameObject& objectToFollow,
                                                  const std::string& text, SpeechbubbleType type,
                                                  float timeToLive, engine::Color color,
                                                  engine::Vector3 offset) {
    Defaults(timeToLive, color);
    SpeechBehaviour* bubble = GetBubble(type);
    if (!bubble) return nullptr;
    bubble->Setup(objectToFollow, offset, text, timeToLive, color, _cam.get());
    // GetBubble took the bubble out of the queue or made it outside, so this puts it in once, at
    // the back. Code that calls GetBubble directly has to do the same, or the bubble is neither
    // reused nor reached by Clear and SetCam.
    _speechBubbleQueueDict[type].push_back(bubble);
    return bubble;
}

SpeechBehaviour* SpeechControler::AddSpeechBubble(engine::Vector2 position, const std::string& text,
                                                  SpeechbubbleType type, float timeToLive,
                                                  engine::Color color) {
    Defaults(timeToLive, color);
    SpeechBehaviour* bubble = GetBubble(type);
    if (!bubble) return nullptr;
    bubble->Setup(position, text, timeToLive, color, _cam.get());
    _speechBubbleQueueDict[type].push_back(bubble);
    return bubble;
}

void SpeechControler::AddDelayedSpeechBubble(float delay, engine::GameObject& objectToFollow,
                                             const std::string& text, SpeechbubbleType type,
                                             float timeToLive, engine::Color color,
                                             engine::Vector3 offset) {
    StartRoutine(DelaySpeechBubble(delay, &objectToFollow, text, type, timeToLive, color, offset));
}

// The text is held by value, since the caller's string may be gone when the wait ends. Defaults,
// camera and bubble are also chosen after the wait, so they follow the controller's state at that
// moment.
engine::Routine SpeechControler::DelaySpeechBubble(float delay,
                                                   engine::Ref<engine::GameObject> objectToFollow,
                                                   std::string text, SpeechbubbleType type,
                                                   float timeToLive, engine::Color color,
                                                   engine::Vector3 offset) {
    co_await engine::Wait{delay};
    // A minion that died during the wait says nothing.
    if (objectToFollow && !objectToFollow->isDestroyed())
        AddSpeechBubble(*objectToFollow, text, type, timeToLive, color, offset);
}

SpeechBehaviour* SpeechControler::GetBubble(SpeechbubbleType type) {
    // Only the front of the pool is looked at: while the least recently shown bubble is
    // still up a new one is made, even if a later one has already gone.
    std::deque<engine::Ref<SpeechBehaviour>>& pool = _speechBubbleQueueDict[type];
    while (!pool.empty() && !pool.front()) pool.pop_front();
    SpeechBehaviour* bubble = nullptr;
    // Say A is shown for 3 s and then B for 1 s. A request 2 s later finds A still up at the front
    // and makes C, leaving the queue A, B, C; once A has gone, the next request reuses A.
    if (!pool.empty() && !pool.front()->showing()) {
        bubble = pool.front().get();
        pool.pop_front();
    } else {
        // For a kind without a template the lookup above has just created an empty queue, and this
        // returns nullptr, which the callers pass on.
        bubble = MakeBubble(type);
    }
    if (bubble) bubble->transform().SetAsLastSibling();
    return bubble;
}

SpeechBehaviour* SpeechControler::MakeBubble(SpeechbubbleType type) {
    const engine::TemplateRef* prefab = GetTemplate(type);
    // Two cases end here: a kind that is not in the list, and a listed kind whose template was
    // left empty.
    if (!prefab || !*prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(**prefab, &transform());
    // Hidden until its set-up shows it: a bubble with no time left never appears.
    made->SetActive(false);
    // Computed from the template's scale, so reuse never multiplies it again: a template at 2 with
    // a multiplier of 0.5 gives 1. A later change of _sizeMultiplier leaves existing bubbles as
    // they are.
    made->transform().setLocalScale((*prefab)->transform().localScale() * _sizeMultiplier);
    // The canvas also decides how the bubble is placed: SpeechBehaviour::MoveTo stops at the
    // Transform when the bubble has its own canvas, and otherwise sets the rectangle in the shared
    // one.
    if (!_is2D && !made->GetComponent<engine::ui::Canvas>()) {
        auto* canvas = made->AddComponent<engine::ui::Canvas>();
        canvas->renderMode = engine::ui::RenderMode::WorldSpace;
        if (auto* shared = GetComponent<engine::ui::Canvas>())
            canvas->sortingLayerName = shared->sortingLayerName;
    }
    SpeechBehaviour* bubble = made->GetComponent<SpeechBehaviour>();
    if (bubble) bubble->SetCam(_cam.get());
    return bubble;
}

const engine::TemplateRef* SpeechControler::GetTemplate(SpeechbubbleType type) const {
    auto found = _templatesDict.find(type);
    return found == _templatesDict.end() ? nullptr : &found->second;
}

SpeechbubbleType SpeechControler::GetRandomSpeechbubbleType() const {
    if (_templates.empty()) return SpeechbubbleType::NONE;
    // The draw is over entries, not kinds, so a kind that fills two of three entries comes up two
    // times in three.
    const int pick = engine::Random::Range(0, static_cast<int>(_templates.size()));
    return _templates[static_cast<size_t>(pick)].type;
}

void SpeechControler::Clear() {
    for (auto& [type, pool] : _speechBubbleQueueDict)
        for (engine::Ref<SpeechBehaviour>& bubble : pool)
            if (bubble) bubble->Clear();
}

void SpeechControler::DestroyAllBehaviour() {
    // Walks the children instead of the queues, so it also reaches bubbles taken out through
    // GetBubble. The hidden ones stay queued for reuse. A delayed bubble still in its wait is not
    // cancelled and appears later.
    for (engine::Transform* child : transform().children())
        if (auto* bubble = child->gameObject().GetComponent<SpeechBehaviour>())
            if (bubble->showing()) child->gameObject().SetActive(false);
}

void SpeechControler::SetCam(engine::Camera* cam) {
    // Kept for later set-ups and also handed to the queued bubbles, so those on show turn to the
    // new camera. With nullptr they stop turning until their next set-up, which falls back to the
    // main camera.
    _cam = cam;
    for (auto& [type, pool] : _speechBubbleQueueDict)
        for (engine::Ref<SpeechBehaviour>& bubble : pool)
            if (bubble) bubble->SetCam(cam);
}

VEYLA_COMPONENT(SpeechControler) {
    r.field("_defaultColor", &SpeechControler::_defaultColor);
    r.field("_defaultTimeToLive", &SpeechControler::_defaultTimeToLive);
    r.field("_is2D", &SpeechControler::_is2D);
    r.field("_sizeMultiplier", &SpeechControler::_sizeMultiplier);
    r.field("_isSingleton", &SpeechControler::_isSingleton);
    r.field("_templates", &SpeechControler::_templates);
    r.field("_cam", &SpeechControler::_cam);
    r.op("Clear", &SpeechControler::Clear);
    r.op("DestroyAllBehaviour", &SpeechControler::DestroyAllBehaviour);
}
