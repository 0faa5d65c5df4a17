#include "game/battle/objects/present.hpp"

#include "engine/reflect/registry.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/battle/objects/blast.hpp"
#include "game/battle/objects/effect_obj.hpp"
#include "game/core/character_manager.hpp"
#include "game/story/speech_controler.hpp"

namespace {

constexpr float kTick = 1.0f;
constexpr float kRebuild = 8.0f;
constexpr engine::Vector2 kBlastBox{11.5f, 10.0f};
constexpr float kBlastAngle = 0.1f;
constexpr int kBlastOnBoss = 500;
// Over the box's lid, a little to the right, where the heroine's head does not cover it.
constexpr engine::Vector3 kBubbleOffset{2.0f, 5.0f, 0.0f};

}  // namespace

void Present::Start() {
    Myaudio = GetComponent<engine::AudioSource>();
}

void Present::Show(const engine::Asset<engine::Sprite>& picture) {
    if (auto* drawn = GetComponent<engine::SpriteRenderer>()) drawn->sprite = picture;
}

void Present::Bomb() {
    if (active) return;
    StartRoutine(Countdown());
}

engine::Routine Present::Countdown() {
    // The bomb shows in the box and ticks 3, 2, 1 in red bubbles, one a second.
    Show(BombSprite);
    objstate = OBJ_PREPARE;
    active = true;
    for (const SpeechbubbleType count :
         {SpeechbubbleType::THREE, SpeechbubbleType::TWO, SpeechbubbleType::ONE}) {
        if (Myaudio) Myaudio->PlayOneShot(TimeAudio);
        SpeechControler::Instance()->AddSpeechBubble(gameObject(), "", count, kTick,
                                                     engine::Color::red(), kBubbleOffset);
        co_await engine::Wait{kTick};
    }
    // The blast: the torn box, the bang, and a boss in the box hit for 500.
    Show(Ruin);
    if (Myaudio) Myaudio->PlayOneShot(BombAudio);
    ShowEffect(CharacterManager::Instance()->BombEffect, transform().position(), &transform());
    HitBoss(transform().position().xy(), kBlastBox, kBlastAngle, kBlastOnBoss);
    objstate = OBJ_IDLE;
    co_await engine::Wait{kRebuild};
    // Eight seconds on the box is whole again and takes a new bomb.
    Show(NormalSprite);
    active = false;
}

VEYLA_COMPONENT(Present) {
    r.inherits<Object>();
    r.field("Myaudio", &Present::Myaudio);
    r.field("TimeAudio", &Present::TimeAudio);
    r.field("BombAudio", &Present::BombAudio);
    r.field("active", &Present::active);
    r.field("NormalSprite", &Present::NormalSprite);
    r.field("BombSprite", &Present::BombSprite);
    r.field("Ruin", &Present::Ruin);
    r.op("Bomb", &Present::Bomb);
}
