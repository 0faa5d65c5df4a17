#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/render/camera.hpp"
#include "game/story/speech_behaviour.hpp"

// The bubble kinds, each with its own authored template. LONG, MIDDLE and SHORT carry text;
// ONE to FIVE are pictures of their numbers and are shown with an empty text (the present's
// countdown over a time bomb). Scoped because NONE, LONG and ONE are too common to be
// global names.
enum class SpeechbubbleType { NONE = 0, LONG, MIDDLE, SHORT, ONE, TWO, THREE, FOUR, FIVE };

// One authored kind: its template.
struct SpeechbubbleTemplate {
    SpeechbubbleType type = SpeechbubbleType::NONE;
    engine::TemplateRef prefab;
};

// Hands out speech bubbles from one pool per kind. Its object is a world-space canvas that
// the bubbles share: they are its children, and the last one shown is drawn on top.
class SpeechControler : public engine::Component, public engine::Singleton<SpeechControler> {
public:
    using SpeechbubbleTemplate = ::SpeechbubbleTemplate;

    // Used when a caller passes the all-zero colour.
    engine::Color _defaultColor = engine::Color::white();
    float _defaultTimeToLive = 1.0f;  // used when a caller passes 0
    // When false every new bubble gets a world-space canvas of its own, with its own sorting.
    bool _is2D = true;
    float _sizeMultiplier = 1.0f;  // on each template's scale, for new bubbles
    bool _isSingleton = true;      // authored; nothing reads it
    std::vector<SpeechbubbleTemplate> _templates;
    std::map<SpeechbubbleType, engine::TemplateRef> _templatesDict;
    // Each kind's bubbles, least recently shown at the front.
    std::map<SpeechbubbleType, std::deque<engine::Ref<SpeechBehaviour>>> _speechBubbleQueueDict;
    engine::Ref<engine::Camera> _cam;

    void Start() override;

    SpeechBehaviour* AddSpeechBubble(engine::GameObject& objectToFollow, const std::string& text,
                                     SpeechbubbleType type, float timeToLive, engine::Color color,
                                     engine::Vector3 offset);
    SpeechBehaviour* AddSpeechBubble(engine::Vector2 position, const std::string& text,
                                     SpeechbubbleType type, float timeToLive, engine::Color color);
    // Shows the bubble after `delay` seconds of game time, if the object is still there.
    void AddDelayedSpeechBubble(float delay, engine::GameObject& objectToFollow,
                                const std::string& text, SpeechbubbleType type, float timeToLive,
                                engine::Color color, engine::Vector3 offset);
    // The front bubble of the kind's pool if it is hidden, else a new one. Either way it
    // becomes the controller's last child, drawn above the others; the caller sets it up.
    SpeechBehaviour* GetBubble(SpeechbubbleType type);
    const engine::TemplateRef* GetTemplate(SpeechbubbleType type) const;
    // The kind of a random entry of `_templates`, each entry equally likely.
    SpeechbubbleType GetRandomSpeechbubbleType() const;
    // Clears every pooled bubble, counting a clear on each.
    void Clear();
    // Hides every bubble on show, without counting a clear: the dialogue box and the
    // captions call this whenever they move to a new line.
    void DestroyAllBehaviour();

    engine::Camera* Cam() const { return _cam.get(); }
    void SetCam(engine::Camera* cam);

private:
    engine::Routine DelaySpeechBubble(float delay, engine::Ref<engine::GameObject> objectToFollow,
                                      std::string text, SpeechbubbleType type, float timeToLive,
                                      engine::Color color, engine::Vector3 offset);
    void Defaults(float& timeToLive, engine::Color& color) const;
    SpeechBehaviour* MakeBubble(SpeechbubbleType type);
};
