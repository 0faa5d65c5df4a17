#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite.hpp"
#include "game/battle/map_receptacle.hpp"
#include "game/battle/object.hpp"

// A present of the Vengers map. A time bomb set into it ticks three seconds, counted down in
// red bubbles 3, 2, 1 over the box, then blows the present open: a boss standing in the
// 11.5 x 10 blast takes 500. The torn box takes a new bomb eight seconds later.
class Present : public Object, public MapReceptacle {
public:
    engine::Ref<engine::AudioSource> Myaudio;
    engine::Asset<engine::AudioClip> TimeAudio, BombAudio;
    bool active = false;  // ticking, or torn open
    engine::Asset<engine::Sprite> NormalSprite, BombSprite, Ruin;

    void Start() override;

    void Bomb();

    bool IsActive() const override { return active; }
    void Receive(bool /*correct*/) override { Bomb(); }

private:
    engine::Routine Countdown();
    void Show(const engine::Asset<engine::Sprite>& picture);
};
