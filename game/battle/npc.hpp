#pragma once

#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "game/battle/object.hpp"
#include "game/story/event_step.hpp"

// What a house story object is.
enum NpcType {
    NPC_DOOR = 0,
    NPC_LITTLE_ENERMY = 1,  // a small figure on the shelf
    NPC_LETTER = 2,
};

// A story object of the house: a door, a small figure, a letter, or a bed (whose list the
// bed's night event is read from). The action button uses it when the target finder has it
// in front of the heroine.
class Npc : public Object {
public:
    // One entry per story position (PlayInformation.SaveLevel), entry 0 unused by doors and
    // figures; a short list means nothing happens on the nights past its end.
    std::vector<::InitSpecialEvent> InitSpecialEvent;
    NpcType npctype = NPC_DOOR;
    engine::Asset<engine::Sprite> SpriteOne;  // a door closed
    engine::Asset<engine::Sprite> SpriteTwo;  // a door open
    // Where the heroine walks to through this door: into a bedroom, or out to the hallway.
    engine::Ref<engine::Transform> InSidePos, OutSidePos;

    void ActiveNpc();
    // The entry for the story position `level`, or nullptr past the end of the list.
    const ::InitSpecialEvent* EntryFor(int level) const;
    // Shows SpriteOne (closed) or SpriteTwo (open) on this object's picture.
    void ShowSprite(bool open);

private:
    void UseDoor();
    void UseFigure();
};
