/*
 * Turns a rig's JSON file into a read-only RigData and finds its parts by name. ReadRig gives the
 * file to a RigReader, which fills one RigData in a single pass, replacing bone and slot names
 * with indices as it goes. That is why the order of sections matters: a name can be resolved only
 * once its owner has been read. A file that cannot be opened gives null, while a fault found by
 * the reader's own checks throws LoadError. The registration near the end connects this to the
 * asset system, so rigs can be requested by name alone.
 */
#include "engine/anim/rig_data.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/asset.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

// The member `key` of `j`, or null when there is none: iterating null visits nothing.
const Json& Member(const Json& j, const char* key) {
    // Static, so the returned reference stays valid after the call. As find on a null value also
    // finds nothing, calls can be chained: a rig without "skins" simply has no "default" in it
    // either.
    static const Json none;
    auto it = j.find(key);
    return it == j.end() ? none : *it;
}

// Reads one rig file; every error names the file and where in it the fault lies.
class RigReader {
public:
    RigReader(std::string name, std::string path) : path_(std::move(path)) {
        rig_.name = std::move(name);
    }

    // Works once per reader, since the finished rig is moved out at the end.
    std::shared_ptr<const RigData> Read() {
        std::ifstream in(path_);
        if (!in) return nullptr;
        // With exceptions turned off, a syntax error comes back as a discarded value, so the
        // failure can be reported with the file's path.
        Json root = Json::parse(in, nullptr, false);
        if (root.is_discarded() || !root.is_object()) Fail("", "not a JSON object");
        // Bones first: slots name bones, skins name slots, timelines name both.
        for (const Json& bone : Member(root, "bones")) ReadBone(bone);
        if (rig_.bones.empty()) Fail("bones", "a rig needs at least one bone");
        for (const Json& slot : Member(root, "slots")) ReadSlot(slot);
        ReadSkins(Member(root, "skins"));
        for (const auto& [name, animation] : Member(root, "animations").items())
            ReadAnimation(name, animation);
        return std::make_shared<const RigData>(std::move(rig_));
    }

private:
    // An empty `where` leaves out the brackets. Being noreturn, it lets callers use the checked
    // value straight afterwards.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw LoadError(path_ + (where.empty() ? "" : " (" + where + ")") + ": " + what);
    }

    // Sees only the bones read so far. For a parent this means it must stand earlier in the file
    // than its child, so a parent's index is below the child's and no bone can be its own
    // ancestor.
    int BoneIndex(const std::string& bone, const std::string& where) const {
        int index = rig_.FindBone(bone);
        if (index < 0) Fail(where, "no bone \"" + bone + "\"");
        return index;
    }

    int SlotIndex(const std::string& slot, const std::string& where) const {
        int index = rig_.FindSlot(slot);
        if (index < 0) Fail(where, "no slot \"" + slot + "\"");
        return index;
    }

    // "#rrggbb" or "#rrggbbaa", as artists write colours.
    Color ReadColor(const Json& j, const std::string& where) const {
        // A value that is not a string becomes an empty one and fails the length test below, which
        // gives an error with its place in the file.
        std::string s = j.is_string() ? j.get<std::string>() : "";
        unsigned value = 0;
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   std::from_chars(s.data() + 1, s.data() + s.size(), value, 16).ec == std::errc{};
        if (!hex) Fail(where, "a colour is \"#rrggbb\" or \"#rrggbbaa\"");
        // Adds full opacity to the short form: "#ff8000" becomes 0xff8000ff, which gives red 1,
        // green 128/255, blue 0 and alpha 1.
        if (s.size() == 7) value = (value << 8) | 0xFF;
        auto byte = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    void ReadBone(const Json& j) {
        BoneData bone;
        bone.name = j.value("name", "");
        std::string where = "bone \"" + bone.name + "\"";
        if (bone.name.empty()) Fail("bones", "a bone without a name");
        // A bone without this key keeps the default parent of BoneData.
        if (j.contains("parent")) bone.parent = BoneIndex(j["parent"].get<std::string>(), where);
        bone.x = j.value("x", 0.0f);
        bone.y = j.value("y", 0.0f);
        bone.rotation = j.value("rotation", 0.0f);
        bone.scaleX = j.value("scaleX", 1.0f);
        bone.scaleY = j.value("scaleY", 1.0f);
        rig_.bones.push_back(std::move(bone));
    }

    void ReadSlot(const Json& j) {
        SlotData slot;
        slot.name = j.value("name", "");
        std::string where = "slot \"" + slot.name + "\"";
        // A slot that names no bone looks up the empty name. ReadBone refuses such bones, so the
        // lookup fails with an error.
        slot.bone = BoneIndex(j.value("bone", ""), where);
        slot.attachment = j.value("attachment", "");
        if (j.contains("color")) slot.color = ReadColor(j["color"], where);
        rig_.slots.push_back(std::move(slot));
    }

    void ReadSkins(const Json& skins) {
        // The default skin comes first whether or not the file has one: lookups fall back
        // to it (see Skeleton::FindAttachment).
        rig_.skins.push_back(ReadSkin("default", Member(skins, "default")));
        // Skips the default skin, already added above, so it is not stored twice. The JSON
        // library's objects are sorted by key, so the others follow in name order, not file order.
        for (const auto& [name, skin] : skins.items())
            if (name != "default") rig_.skins.push_back(ReadSkin(name, skin));
    }

    SkinData ReadSkin(const std::string& name, const Json& j) const {
        // One attachment map per slot, at the slot's own index, so a slot the skin doesn't mention
        // has an empty map. The slots must all be read by now.
        SkinData skin{name, std::vector<SkinData::Attachments>(rig_.slots.size())};
        for (const auto& [slotName, attachments] : j.items()) {
            std::string where = "skin \"" + name + "\", slot \"" + slotName + "\"";
            auto& slot = skin.slots[static_cast<size_t>(SlotIndex(slotName, where))];
            for (const auto& [attachmentName, a] : attachments.items()) {
                AttachmentData attachment;
                attachment.image = a.value("image", "");
                if (attachment.image.empty()) Fail(where, attachmentName + " names no image");
                attachment.width = a.value("width", 0.0f);
                attachment.height = a.value("height", 0.0f);
                attachment.x = a.value("x", 0.0f);
                attachment.y = a.value("y", 0.0f);
                attachment.rotation = a.value("rotation", 0.0f);
                slot.emplace(attachmentName, std::move(attachment));
            }
        }
        return skin;
    }

    // Keys of one timeline, in time order; `value` reads a key's value.
    template <class V, class ReadValue>
    std::vector<Keyframe<V>> ReadKeys(const Json& keys, const std::string& where, ReadValue value,
                                      float& duration) const {
        std::vector<Keyframe<V>> out;
        for (const Json& k : keys) {
            Keyframe<V> key{k.value("time", 0.0f), value(k), Curve::Linear};
            if (k.value("curve", "linear") == "stepped") key.curve = Curve::Stepped;
            // Sample searches the keys by halves and relies on this order. Equal times are allowed
            // and make a jump: with two keys at 0.5, time 0.5 already takes the second one's
            // value.
            if (!out.empty() && key.time < out.back().time) Fail(where, "keys out of time order");
            // The caller passes the same variable for each timeline, so the latest key sets the
            // length: a rotation ending at 0.6 and a scale ending at 1.0 give 1.0.
            duration = std::max(duration, key.time);
            out.push_back(std::move(key));
        }
        return out;
    }

    void ReadAnimation(const std::string& name, const Json& j) {
        AnimationData animation{name, 0.0f, {}, {}};
        // ReadKeys raises this through the reference. An animation without keys keeps length 0.
        float& end = animation.duration;
        auto vector = [](const char* x, const char* y, float fallback) {
            // Captures by value, because the returned reader outlives the parameters of the call
            // that made it.
            return [=](const Json& k) {
                return Vector2{k.value(x, fallback), k.value(y, fallback)};
            };
        };
        for (const auto& [boneName, t] : Member(j, "bones").items()) {
            std::string where = "animation \"" + name + "\", bone \"" + boneName + "\"";
            BoneTimeline timeline{BoneIndex(boneName, where), {}, {}, {}};
            auto angle = [](const Json& k) { return k.value("angle", 0.0f); };
            timeline.rotate = ReadKeys<float>(Member(t, "rotate"), where, angle, end);
            timeline.translate =
                ReadKeys<Vector2>(Member(t, "translate"), where, vector("x", "y", 0.0f), end);
            // A missing axis counts as 1 here but as 0 for translate, since ApplyAnimation
            // multiplies scales and adds offsets; either way the axis is left unchanged.
            timeline.scale =
                ReadKeys<Vector2>(Member(t, "scale"), where, vector("x", "y", 1.0f), end);
            animation.bones.push_back(std::move(timeline));
        }
        for (const auto& [slotName, t] : Member(j, "slots").items()) {
            std::string where = "animation \"" + name + "\", slot \"" + slotName + "\"";
            SlotTimeline timeline{SlotIndex(slotName, where), {}, {}};
            auto attachment = [](const Json& k) {
                // A null or missing name gives an empty string, not an error.
                return k.contains("name") && k["name"].is_string() ? k["name"].get<std::string>()
                                                                   : std::string();
            };
            // A key without a colour passes null on to ReadColor, which rejects it.
            auto color = [&](const Json& k) { return ReadColor(k.value("color", Json()), where); };
            timeline.attachment =
                ReadKeys<std::string>(Member(t, "attachment"), where, attachment, end);
            // Overrides whatever curve the file gives, as names cannot be blended.
            for (auto& key : timeline.attachment) key.curve = Curve::Stepped;
            timeline.color = ReadKeys<Color>(Member(t, "color"), where, color, end);
            animation.slots.push_back(std::move(timeline));
        }
        rig_.animations.push_back(std::move(animation));
    }

    std::string path_;
    RigData rig_;
};

// A linear search, so the first of several entries with the same name wins.
template <class List>
auto FindByName(const List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
}

template <class List>
int IndexByName(const List& list, std::string_view name) {
    auto it = FindByName(list, name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The pointer leads into the list itself and is valid only while the rig lives. AnimationState
// therefore shares ownership of the rig whose animations its entries point to.
template <class List>
auto* PointerByName(const List& list, std::string_view name) {
    auto it = FindByName(list, name);
    return it == list.end() ? nullptr : &*it;
}

// Fields of type Asset<RigData> load through this: "veyla" reads data/rigs/veyla.json.
[[maybe_unused]] const bool registered =
    (AssetLoaders::Register(typeid(RigData), "rig",
                            [](const std::string& name) -> std::shared_ptr<const void> {
                                return ReadRig(name, RigPath(name));
                            }),
     true);

}  // namespace

// Returns -1 for an unknown name, so check before using the result as an index.
int RigData::FindBone(std::string_view bone) const {
    return IndexByName(bones, bone);
}
int RigData::FindSlot(std::string_view slot) const {
    return IndexByName(slots, slot);
}
const SkinData* RigData::FindSkin(std::string_view skin) const {
    return PointerByName(skins, skin);
}
const AnimationData* RigData::FindAnimation(std::string_view animation) const {
    return PointerByName(animations, animation);
}

// The name is only stored in the rig; the path decides what is read and appears in errors.
std::shared_ptr<const RigData> ReadRig(const std::string& name, const std::string& path) {
    return RigReader(name, path).Read();
}

std::string RigPath(const std::string& name) {
    return ContentRoots::Find("rigs/" + name + ".json");
}

}  // namespace engine
