#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/transform.hpp"
#include "game/battle/map_receptacle.hpp"
#include "game/battle/object.hpp"

// A cannon of the Pierrot map. A cannonball set into it is loaded for 1.5 s (the fuse
// hisses, the barrel shakes) and then fired along myvec; a second ball offered while it
// loads is refused, though the heroine's hands are empty all the same.
class Canon : public Object, public MapReceptacle {
public:
    engine::Ref<engine::AudioSource> Audio;
    engine::Asset<engine::AudioClip> SetAudio, FireAudio;
    engine::Vector3 myvec;  // the push given to a fired ball, before the heroine's CanonSpeed
    engine::Ref<engine::Transform> CanonStartPos;  // the barrel's mouth
    engine::TemplateRef CanonStartEffect;          // the muzzle flash
    bool active = false;                           // loading

    void Start() override;

    void RemakeShot();
    engine::Routine Shot();

    bool IsActive() const override { return active; }
    void Receive(bool /*correct*/) override { RemakeShot(); }
};
