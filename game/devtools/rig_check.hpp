#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
class GameObject;
struct RigData;
namespace reflect {
class DataLoader;
}
}  // namespace engine

// The figures' part of the data check. Each report names the file, the object and the field
// ("data/templates/Pierrot.json: Pierrot: EnermyAniControl.attackAnimationTwo 'attack_2' is
// no animation of rig 'pierrot'"), so a misspelt name is found before a figure freezes in play.
std::vector<std::string> CheckRigData(engine::World& world, engine::reflect::DataLoader& loader);

// The animation, skin and eye names that the figures' components under `root` give: the
// skeleton's first animation and skin, every animation name of an animation controller (its
// named sets and held-item poses included) and the blink's slot and attachments, each judged
// against the rig of the figure it plays (on the same object, else below it, else above it).
std::vector<std::string> CheckFigureNames(const std::string& file, const engine::GameObject& root);

// Every attachment in every skin of the rig shows a picture that has its drawing,
// `artFolder`/<image>.svg ("figures/pierrot/head" is data/art/figures/pierrot/head.svg).
std::vector<std::string> CheckRigPictures(const std::string& file, const engine::RigData& rig,
                                          const std::string& artFolder);

// Every slot named "fx_..." holds an effect, and every animation hides it at its start: an
// attack cut short by a hit or a death must not leave its sweep or glow hanging in the air.
std::vector<std::string> CheckEffectSlots(const std::string& file, const engine::RigData& rig);

// What one of the game's own figures must carry whatever its template says: the names the
// code plays by itself (Id's second form, Greed's two skins, the Id dummy's two attacks) and
// the set its controller's template is written against, with the blink's eyes.
struct GameRig {
    const char* rig;
    std::vector<std::string> animations;
    std::vector<std::string> skins;
    bool blinks = false;  // slot "eyes" with "eyes_open" and "eyes_closed"
};
const std::vector<GameRig>& GameRigs();
std::vector<std::string> CheckGameRig(const std::string& file, const engine::RigData& rig,
                                      const GameRig& expected);
