/*
 * Compares the names that game data gives for animations, skins, slots and pictures with what the
 * rigs really hold, and returns each mismatch as one readable line. CheckRigData runs two passes:
 * the figures placed in scenes and templates, then the rig files themselves. The first walks an
 * object tree, finds the rig for each figure component and reads the component's fields through
 * its reflection record, so new animation fields are picked up by their name. The second reads
 * each rig from disk and tests its pictures, its effect slots and, for rigs listed in GameRigs,
 * the required names. Nothing stops at the first problem; reports pile up in a vector, and an
 * empty one means no mismatch was found.
 */
#include "game/devtools/rig_check.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/data_loader.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/reflect/type.hpp"
#include "game/battle/ani_control.hpp"

namespace {

namespace fs = std::filesystem;
using engine::reflect::Field;
using engine::reflect::Kind;
using engine::reflect::Record;
using engine::reflect::Type;

// The controller fields that name an animation without saying so in their name.
const std::set<std::string> kSpecialNames = {"SpecialAttack", "SpecialAttackTwo",
                                             "SpecialAttackThree", "Broken"};
bool NamesAnimation(const std::string& field) {
    // Leaving off the first letter lets one search match both "attackAnimationTwo" and a field
    // that begins with "animation". A field that matches neither this nor the special names is not
    // checked at all, so a new field with an unusual name has to be added to kSpecialNames.
    return field.find("nimation") != std::string::npos || kSpecialNames.contains(field);
}

// Climbs from the object to its root and puts each parent's name in front, so a head under a body
// under Pierrot reads "Pierrot/body/head".
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = engine::ObjectOf(*t).name() + "/" + path;
    return path;
}

// The rig a component's figure plays: the skeleton on its object, else below, else above.
const engine::RigData* RigOf(const engine::GameObject& object) {
    // The order decides which rig the names are judged against when several skeletons are in
    // reach: the object's own wins, then one below, and one above is the last resort. The result
    // is a borrowed pointer, null when there is no skeleton or the skeleton has no data.
    const engine::SkeletonAnimation* figure = object.GetComponent<engine::SkeletonAnimation>();
    if (!figure) figure = object.GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!figure) figure = object.GetComponentInParent<engine::SkeletonAnimation>();
    return figure ? figure->skeletonData.get() : nullptr;
}

const std::string* Text(const Field& field, void* owner) {
    // The kind has to be tested before the cast: the address is untyped, and reading another kind
    // of field as a string would be undefined behaviour. Null tells the caller that the field is
    // not text.
    return field.type->kind() == Kind::String
               ? static_cast<const std::string*>(field.address(owner))
               : nullptr;
}

// One component's (or one of its records') names, against its rig. `prefix` is where the
// field sits: "PlayerAniControl.Canon.".
class NameCheck {
public:
    // The rig and the problem list are held by reference and must outlive the check; the place
    // text is kept as its own string.
    NameCheck(std::string where, const engine::RigData& rig, std::vector<std::string>& problems)
        : where_(std::move(where)), rig_(rig), problems_(problems) {}

    // Goes through the record's fields and calls itself for nested records, so names at any depth
    // are reached. The prefix grows on the way: "PlayerAniControl." plus field "Canon" gives
    // "PlayerAniControl.Canon.", and the second entry of a list of records adds "[1].". A list of
    // plain strings falls through all three branches and is not looked into.
    void Animations(const Record& record, void* owner, const std::string& prefix) {
        for (const Field& field : record.fields) {
            void* value = field.address(owner);
            if (const std::string* name = Text(field, owner)) {
                // An empty name counts as "no animation chosen" and passes; only a name that is
                // filled in has to exist in the rig.
                if (NamesAnimation(field.name) && !name->empty() && !rig_.FindAnimation(*name))
                    Report(prefix + field.name, *name, "animation of");
            } else if (const Record* inner = field.type->record()) {
                Animations(*inner, value, prefix + field.name + ".");
            } else if (field.type->kind() == Kind::List && field.type->element()->record()) {
                // Size and Element work on the untyped list through its reflected type, so the
                // element record must come from the same field type as the address.
                for (size_t i = 0; i < field.type->Size(value); ++i)
                    Animations(*field.type->element()->record(), field.type->Element(value, i),
                               prefix + field.name + "[" + std::to_string(i) + "].");
            }
        }
    }

    // The blink: "eyesSlot" names a slot; "eyesOpenAttachment" and "blinkAttachment" name
    // attachments that some skin holds for that slot.
    void Eyes(const Record& record, void* owner) {
        const Field* slotField = record.FindField("eyesSlot");
        // Components without a text field "eyesSlot" do not blink, so they leave here without a
        // report. That lets CheckObject call this for each component it checks.
        if (!slotField || !Text(*slotField, owner)) return;
        const std::string& slotName = *Text(*slotField, owner);
        if (slotName.empty()) return;
        const int slot = rig_.FindSlot(slotName);
        // Stops after the report, because the attachments below are looked up by slot number and a
        // negative one must not reach SomeSkinHas.
        if (slot < 0) return Report(record.name + ".eyesSlot", slotName, "slot of");
        for (const char* name : {"eyesOpenAttachment", "blinkAttachment"}) {
            const Field* field = record.FindField(name);
            // Either attachment field may be absent, not text or empty; each of these means there
            // is nothing to compare.
            const std::string* attachment = field ? Text(*field, owner) : nullptr;
            if (attachment && !attachment->empty() && !SomeSkinHas(slot, *attachment))
                Report(record.name + "." + name, *attachment,
                       "attachment of slot '" + slotName + "' in");
        }
    }

    void Skin(const std::string& field, const std::string& skin) {
        if (!skin.empty() && !rig_.FindSkin(skin)) Report(field, skin, "skin of");
    }

private:
    // One skin holding the attachment is enough, since another skin may draw the same slot
    // differently. The slot number comes from the rig and indexes each skin's slot list, so it
    // must not be negative.
    bool SomeSkinHas(int slot, const std::string& attachment) const {
        return std::any_of(rig_.skins.begin(), rig_.skins.end(), [&](const auto& skin) {
            return skin.slots[static_cast<size_t>(slot)].contains(attachment);
        });
    }
    // `what` brings its own preposition because the rig's name follows it: "skin of" ends as "is
    // no skin of rig 'greed'", and the attachment text ends in "in" for the same reason.
    void Report(const std::string& field, const std::string& value, const std::string& what) {
        problems_.push_back(where_ + ": " + field + " '" + value + "' is no " + what + " rig '" +
                            rig_.name + "'");
    }

    std::string where_;
    const engine::RigData& rig_;
    std::vector<std::string>& problems_;
};

void CheckObject(const std::string& file, const engine::GameObject& object,
                 std::vector<std::string>& problems) {
    // Only skeletons and animation controllers carry names to judge; other components are skipped.
    // An object with both gets a separate check for each, against the same rig, because RigOf
    // depends on the object alone.
    for (const auto& component : object.components()) {
        const bool figure = dynamic_cast<engine::SkeletonAnimation*>(component.get());
        if (!figure && !dynamic_cast<AniControl*>(component.get())) continue;
        const engine::RigData* rig = RigOf(object);
        // The record describes the component's real type, which is what makes fields of a class
        // derived from AniControl visible here.
        const Record* record = engine::reflect::Registry::Of(*component);
        if (!rig || !record) continue;  // a missing rig is the loader's report
        NameCheck check(file + ": " + PathOf(object), *rig, problems);
        check.Animations(*record, component.get(), record->name + ".");
        check.Eyes(*record, component.get());
        if (figure) {
            // `figure` is true only when the dynamic_cast above succeeded, so the static_cast
            // names a type already proven.
            auto* skeleton = static_cast<engine::SkeletonAnimation*>(component.get());
            check.Skin("SkeletonAnimation.initialSkinName", skeleton->initialSkinName);
        }
    }
    // Children look up their rig afresh, so a second figure nested below the first is judged
    // against its own skeleton.
    for (const engine::Transform* child : object.transform().children())
        CheckObject(file, engine::ObjectOf(*child), problems);
}

std::vector<std::string> JsonNames(const fs::path& folder) {
    std::vector<std::string> names;
    // A missing folder gives an empty list; without this test directory_iterator would throw.
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // The file system returns entries in no fixed order. Sorting keeps the reports in the same
    // order from run to run, so two outputs can be compared.
    std::sort(names.begin(), names.end());
    return names;
}

// Takes the second list by value so that its strings can be moved out instead of copied.
void Append(std::vector<std::string>& to, std::vector<std::string> more) {
    for (std::string& p : more) to.push_back(std::move(p));
}

// The scenes and templates that place figures, each built as the game builds it.
void CheckPlacedFigures(engine::World& world, engine::reflect::DataLoader& loader,
                        std::vector<std::string>& problems) {
    const fs::path root = loader.root();
    engine::Scene scratch("rig check");
    for (const std::string& scene : JsonNames(root / "scenes")) {
        // Declared outside the try block because the objects are still needed after it, for the
        // checks and for the discard.
        std::vector<engine::GameObject*> built;
        try {
            built = loader.BuildScene(scene, scratch);
        } catch (const engine::LoadError&) {
            continue;  // the scene check reports it
        }
        for (const engine::GameObject* object : built)
            Append(problems, CheckFigureNames("data/scenes/" + scene + ".json", *object));
        // The objects go away before the next scene is built into the same scratch scene. This has
        // to come after the checks, which read them through these raw pointers.
        world.DiscardDetached(built);
    }
    for (const std::string& name : JsonNames(root / "templates")) {
        // A template's prototype is only read here, so there is no discard to match the one for
        // scenes.
        const engine::GameObject* prototype = nullptr;
        try {
            prototype = loader.Template(name);
        } catch (const std::exception&) {
            continue;  // likewise
        }
        if (prototype)
            Append(problems, CheckFigureNames("data/templates/" + name + ".json", *prototype));
    }
}

// Every rig file: its pictures, and for the game's own figures the names they must carry.
void CheckRigFiles(const std::string& root, std::vector<std::string>& problems) {
    // Starts from the expected list, because the loop below sees only files that exist and could
    // not notice a missing one.
    for (const GameRig& expected : GameRigs())
        if (!fs::exists(root + "/rigs/" + expected.rig + ".json"))
            problems.push_back("data/rigs/" + std::string(expected.rig) +
                               ".json: missing; the game plays this figure");
    for (const std::string& name : JsonNames(fs::path(root) / "rigs")) {
        const std::string file = "data/rigs/" + name + ".json";
        std::shared_ptr<const engine::RigData> rig;
        try {
            rig = engine::ReadRig(name, root + "/rigs/" + name + ".json");
        } catch (const std::exception& e) {
            // The exception's own text becomes the report, and the loop goes on, so one unreadable
            // rig does not hide problems in the others.
            problems.push_back(e.what());
            continue;
        }
        if (!rig) continue;
        Append(problems, CheckRigPictures(file, *rig, root + "/art"));
        Append(problems, CheckEffectSlots(file, *rig));
        // Rigs that are not in GameRigs get just the two general checks above; there is no
        // complaint about an extra file.
        for (const GameRig& expected : GameRigs())
            if (name == expected.rig) Append(problems, CheckGameRig(file, *rig, expected));
    }
}

// With "_evil", "idle" becomes "idle_evil"; the order of the names is kept.
std::vector<std::string> Suffixed(const std::vector<std::string>& names,
                                  const std::string& suffix) {
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(n + suffix);
    return out;
}

// `a` is taken by value, so joining onto a shared set such as kBoss leaves that set unchanged for
// the next figure.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

std::vector<std::string> CheckFigureNames(const std::string& file, const engine::GameObject& root) {
    std::vector<std::string> problems;
    CheckObject(file, root, problems);
    return problems;
}

std::vector<std::string> CheckRigPictures(const std::string& file, const engine::RigData& rig,
                                          const std::string& artFolder) {
    std::vector<std::string> problems;
    // A skin's slot list runs parallel to the rig's: the same index is used in both, once for the
    // attachments and once for the slot's name in the report.
    for (const engine::SkinData& skin : rig.skins)
        for (size_t slot = 0; slot < skin.slots.size(); ++slot)
            for (const auto& [name, attachment] : skin.slots[slot])
                if (!fs::exists(artFolder + "/" + attachment.image + ".svg"))
                    problems.push_back(file + ": skin '" + skin.name + "', slot '" +
                                       rig.slots[slot].name + "', attachment '" + name +
                                       "' shows '" + attachment.image + "', which has no drawing");
    return problems;
}

std::vector<std::string> CheckEffectSlots(const std::string& file, const engine::RigData& rig) {
    std::vector<std::string> problems;
    for (size_t slot = 0; slot < rig.slots.size(); ++slot) {
        if (!rig.slots[slot].name.starts_with("fx_")) continue;
        for (const engine::AnimationData& animation : rig.animations) {
            // Timelines carry their slot number as an int, hence the cast. An animation need not
            // have a timeline for this slot; the search then yields end(), which counts as not
            // hidden.
            auto timeline =
                std::find_if(animation.slots.begin(), animation.slots.end(),
                             [&](const auto& t) { return t.slot == static_cast<int>(slot); });
            // The order matters: front() may be called only once the timeline is known to exist
            // and to have keys. The first key must sit exactly at 0 and show nothing. A first key
            // at 0.1 is reported even if it is empty, since it says nothing about the start.
            const bool hidden = timeline != animation.slots.end() &&
                                !timeline->attachment.empty() &&
                                timeline->attachment.front().time == 0.0f &&
                                timeline->attachment.front().value.empty();
            if (!hidden)
                problems.push_back(file + ": animation '" + animation.name +
                                   "' does not hide the effect slot '" + rig.slots[slot].name +
                                   "' at its start");
        }
    }
    return problems;
}

const std::vector<GameRig>& GameRigs() {
    // What each boss's controller is written against: standing, walking, three attacks, hit,
    // the turn, the fall; then each boss's specials and, for Greed, its two forms' second
    // attacks in place of a plain second one.
    static const std::vector<std::string> kBoss = {"idle",    "move", "attack1", "attack2",
                                                   "attack3", "hit",  "turn",    "die"};
    static const std::vector<std::string> kSecondForm = {"idle",    "move",    "attack1",
                                                         "attack2", "attack3", "hit"};
    static const std::vector<std::string> kMinion = {"idle", "move", "attack", "die"};
    static const std::vector<std::string> kShelf = {"idle",  "idle2", "move",
                                                    "move2", "turn",  "broken"};
    // Built on the first call and kept for the rest of the program, which is why a reference can
    // be handed out. The name sets above must come first, as they are copied in here. Id shows how
    // the sets add up: eight boss names, two specials and six "_evil" names make sixteen. Entries
    // that stop after the animations have no skins to check and, by the default in GameRig, no
    // blink.
    static const std::vector<GameRig> rigs = {
        {"pierrot", kBoss, {}, true},
        {"ice_queen", kBoss, {}, true},
        {"krampus", Joined(kBoss, {"special1"}), {}, true},
        {"idelsutein", kBoss, {}, true},
        {"greed",
         {"idle", "move", "attack1", "attack3", "special1", "special2", "hit", "turn", "die"},
         {"fire_grid", "ice_grid"},
         true},
        {"envy", Joined(kBoss, {"special1", "special2", "special3"}), {}, true},
        {"id",
         Joined(Joined(kBoss, {"special1", "special2"}), Suffixed(kSecondForm, "_evil")),
         {},
         true},
        {"balloon_dog", kMinion},
        {"ice_ghost", kMinion},
        {"hand_monster", kMinion},
        {"sneak", kMinion},
        {"fire_monster", kMinion},
        {"water_monster", kMinion},
        {"envy_rabbit", kMinion},
        {"envy_cat", kMinion},
        {"envy_bear", kMinion},
        {"id_dummy", {"idle", "move", "attack1", "attack2", "die"}},
        {"little_pierrot", kShelf},
        {"little_ice_queen", kShelf},
        {"little_krampus", kShelf},
        {"little_idelsutein", kShelf},
        {"little_greed", kShelf},
        {"little_envy", kShelf},
        {"little_id", kShelf},
        {"family", {"idle", "move"}},
    };
    return rigs;
}

std::vector<std::string> CheckGameRig(const std::string& file, const engine::RigData& rig,
                                      const GameRig& expected) {
    std::vector<std::string> problems;
    for (const std::string& animation : expected.animations)
        if (!rig.FindAnimation(animation))
            problems.push_back(file + ": no animation '" + animation + "', which the game plays");
    for (const std::string& skin : expected.skins)
        if (!rig.FindSkin(skin))
            problems.push_back(file + ": no skin '" + skin + "', which the game puts on");
    if (expected.blinks) {
        const int eyes = rig.FindSlot("eyes");
        // Looks in the first skin alone, unlike NameCheck::Eyes, which accepts an attachment from
        // any skin.
        const auto& attachments = rig.skins.front().slots;
        // The test for a negative slot comes first, so the index expressions after it are not
        // evaluated when the slot is missing.
        if (eyes < 0 || !attachments[static_cast<size_t>(eyes)].contains("eyes_open") ||
            !attachments[static_cast<size_t>(eyes)].contains("eyes_closed"))
            problems.push_back(file +
                               ": no slot 'eyes' with 'eyes_open' and 'eyes_closed' to blink with");
    }
    return problems;
}

std::vector<std::string> CheckRigData(engine::World& world, engine::reflect::DataLoader& loader) {
    std::vector<std::string> problems;
    CheckPlacedFigures(world, loader, problems);
    CheckRigFiles(loader.root(), problems);
    return problems;
}
