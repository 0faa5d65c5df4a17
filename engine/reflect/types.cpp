/*
 * Converts values at raw addresses to JSON and back, with one Type implementation per kind of
 * value. Scalars, vectors and colours share SimpleType and a pair of lambdas; lists, references
 * and assets reach their storage through the function sets they are built with. A value that does
 * not fit raises ValueError, and lists add the index on the way out. Object references are only
 * queued while reading, whereas templates and assets are loaded on the spot. Type objects are
 * allocated once and not freed, so plain pointers to them can be kept in fields.
 */
#include "engine/reflect/types.hpp"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/transform.hpp"
#include "engine/reflect/load_context.hpp"
#include "engine/reflect/registry.hpp"

namespace engine::reflect {
namespace {

[[noreturn]] void Wrong(const char* expected, const Json& found) {
    throw ValueError(std::string("expected ") + expected + ", found " + found.dump());
}

// A float as the shortest decimal that reads back as the same float: 0.1f prints as 0.1,
// not 0.100000001490116.
Json FloatJson(float f) {
    // JSON has no notation for NaN or infinity, so these are written as null.
    if (!std::isfinite(f)) return nullptr;
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
    // Parsing the short text as a double is what keeps the output short. Widening 0.1f directly
    // would give 0.100000001490116, while the text "0.1" gives the double that prints as 0.1.
    double shortest = 0.0;
    std::from_chars(buffer, end, shortest);
    if (shortest == std::floor(shortest) && std::fabs(shortest) < 1e15)
        return static_cast<double>(shortest);
    return shortest;
}

float ReadFloat(const Json& j) {
    // Whole numbers count as numbers too, so a float field accepts 2 as well as 2.0. Strings,
    // booleans and null are refused.
    if (!j.is_number()) Wrong("a number", j);
    return j.get<float>();
}

// Adapts two callables to the Type interface for values that need nothing from the load context.
// Walking functions keep their defaults, so such a value has no elements and no references.
template <class Getter, class Setter>
class SimpleType final : public Type {
public:
    SimpleType(Kind kind, std::string name, Getter get, Setter set)
        : Type(kind, std::move(name)), get_(get), set_(set) {}
    Json Get(const void* v) const override { return get_(v); }
    void Set(void* v, const Json& j, LoadContext&) const override { set_(v, j); }

private:
    Getter get_;
    Setter set_;
};

template <class Getter, class Setter>
const Type* Simple(Kind kind, const char* name, Getter get, Setter set) {
    return new SimpleType<Getter, Setter>(kind, name, get, set);  // lives as long as the program
}

// Reads an array whose length lies between min and max, both included. A wrong length is reported
// with the caller's expected text, a wrong element as "expected a number". Callers assign only
// after this returns, so a failed read leaves the old value whole.
std::vector<float> Floats(const Json& j, size_t min, size_t max, const char* expected) {
    if (!j.is_array() || j.size() < min || j.size() > max) Wrong(expected, j);
    std::vector<float> out;
    for (const Json& e : j) out.push_back(ReadFloat(e));
    return out;
}

// Reads and writes the value through an int pointer, so a registered enumeration must have the
// size of an int.
class EnumType final : public Type {
public:
    EnumType(std::string name, std::vector<std::pair<std::string, int>> values)
        : Type(Kind::Enum, std::move(name)), values_(std::move(values)) {}

    Json Get(const void* v) const override {
        int value = *static_cast<const int*>(v);
        // If two names share a value, the one listed first is written.
        for (auto& [n, x] : values_)
            if (x == value) return n;
        // A value without a name is written as its number, which Set() accepts back.
        return value;
    }
    void Set(void* v, const Json& j, LoadContext&) const override {
        // Integers are stored without being compared with the listed values, so combinations and
        // unnamed values can be loaded.
        if (j.is_number_integer()) {
            *static_cast<int*>(v) = j.get<int>();
            return;
        }
        if (j.is_string())
            for (auto& [n, x] : values_)
                if (n == j.get<std::string>()) {
                    *static_cast<int*>(v) = x;
                    return;
                }
        throw ValueError("expected a value of " + name() + ", found " + j.dump());
    }
    // Leaves out untouched when the name is unknown. Names must match exactly, including case.
    bool Lookup(const std::string& n, int& out) const {
        for (auto& [name, x] : values_)
            if (name == n) {
                out = x;
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<std::string, int>> values_;
};

// Handles a list without knowing its C++ container: ops_ supplies size, resize and element
// address, and the element type does the reading, writing and walking of each item.
class ListType final : public Type {
public:
    ListType(const Type* element, ListOps ops)
        : Type(Kind::List, "list of " + element->name()), element_(element), ops_(std::move(ops)) {}

    Json Get(const void* v) const override {
        Json out = Json::array();
        size_t n = ops_.size(v);
        for (size_t i = 0; i < n; ++i)
            out.push_back(element_->Get(ops_.element(const_cast<void*>(v), i)));
        return out;
    }
    void Set(void* v, const Json& j, LoadContext& context) const override {
        if (!j.is_array()) Wrong("a list", j);
        // The list takes the length of the JSON array, so loading replaces a list and does not
        // append to it. Resizing comes before any element is read because a reference element
        // queues its own address, which a later resize could move.
        ops_.resize(v, j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                element_->Set(ops_.element(v, i), j[i], context);
            } catch (const ValueError& e) {
                throw ValueError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    const Type* element() const override { return element_; }
    size_t Size(const void* v) const override { return ops_.size(v); }
    void* Element(void* v, size_t i) const override { return ops_.element(v, i); }
    void ForEachReference(void* v,
                          const std::function<void(const Type&, void*)>& fn) const override {
        size_t n = ops_.size(v);
        for (size_t i = 0; i < n; ++i) element_->ForEachReference(ops_.element(v, i), fn);
    }

private:
    const Type* element_;
    ListOps ops_;
};

// The object path of a reference's target, "Root/Child", as written in the data.
std::string PathOf(const Object* target) {
    // The target may be a game object or one of its components. A component is replaced by its
    // owner, so the path does not tell which component was meant.
    const GameObject* object = dynamic_cast<const GameObject*>(target);
    if (!object)
        if (auto* c = dynamic_cast<const Component*>(target)) object = &c->gameObject();
    // Reached for a null target too, since dynamic_cast of null gives null.
    if (!object) return {};
    std::string path = object->name();
    // Climbs to the root and puts each parent in front: "Body" under "Player" becomes
    // "Player/Body". Siblings with the same name produce the same path.
    for (const Transform* t = object->transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// A pointer to an object or component, accessed through ops_. It is the type that reports itself
// in ForEachReference; lists and records only pass the walk on.
class ReferenceType final : public Type {
public:
    explicit ReferenceType(ReferenceOps ops)
        : Type(Kind::Reference, "reference"), ops_(std::move(ops)) {}

    Json Get(const void* v) const override {
        Object* target = ops_.get(v);
        return target ? Json(PathOf(target)) : Json(nullptr);
    }
    void Set(void* v, const Json& j, LoadContext& context) const override {
        if (j.is_null()) {
            ops_.set(v, nullptr);
            return;
        }
        if (!j.is_string()) Wrong("an object path", j);
        // The target may come later in the file, so only the path and the address of this value
        // are queued. The value must stay at that address until the queue is resolved.
        context.deferReference(*this, v, j.get<std::string>());
    }
    Object* Target(const void* v) const override { return ops_.get(v); }
    bool Retarget(void* v, Object* target) const override { return ops_.set(v, target); }
    bool SetFromObject(void* v, GameObject* o) const { return ops_.setFromObject(v, o); }
    void ForEachReference(void* v,
                          const std::function<void(const Type&, void*)>& fn) const override {
        // Null references are reported as well. Passing the type along lets the callback use
        // Target() and Retarget() on the value, as remapReferences does.
        fn(*this, v);
    }

private:
    ReferenceOps ops_;
};

// Holds a template's name with its prototype. ForEachReference is not overridden, so remapping a
// copied component leaves the prototype pointer as it is.
class TemplateRefType final : public Type {
public:
    TemplateRefType() : Type(Kind::Template, "template") {}
    Json Get(const void* v) const override {
        auto* ref = static_cast<const TemplateRef*>(v);
        return ref->name.empty() ? Json(nullptr) : Json(ref->name);
    }
    void Set(void* v, const Json& j, LoadContext& context) const override {
        auto* ref = static_cast<TemplateRef*>(v);
        if (j.is_null()) {
            *ref = {};
            return;
        }
        if (!j.is_string()) Wrong("a template name", j);
        ref->name = j.get<std::string>();
        // Loaded at once rather than queued: the prototype comes from the template's own file, so
        // it does not depend on how much of the current file has been built.
        ref->prototype = context.loadTemplate(ref->name);
    }
};

class AssetType final : public Type {
public:
    explicit AssetType(AssetOps ops)
        : Type(Kind::Asset, AssetLoaders::KindName(ops.kind)), ops_(std::move(ops)) {}
    Json Get(const void* v) const override {
        std::string n = ops_.name(v);
        return n.empty() ? Json(nullptr) : Json(n);
    }
    void Set(void* v, const Json& j, LoadContext&) const override {
        if (j.is_null()) {
            ops_.set(v, {}, nullptr);
            return;
        }
        if (!j.is_string()) Wrong("an asset name", j);
        std::string n = j.get<std::string>();
        // A kind with no loader and a loader that returns nothing end in the same error. The field
        // is set only after the data has arrived, so a failed load keeps the previous asset.
        const AssetLoaders::Loader* loader = AssetLoaders::Find(ops_.kind);
        std::shared_ptr<const void> data = loader ? (*loader)(n) : nullptr;
        if (!data)
            throw ValueError("no such " + AssetLoaders::KindName(ops_.kind) + " '" + n + "'");
        ops_.set(v, std::move(n), std::move(data));
    }

private:
    AssetOps ops_;
};

// Created on first call, because VEYLA_ENUM registers from static initialisers whose order across
// source files is not fixed.
std::unordered_map<std::type_index, const EnumType*>& Enums() {
    static std::unordered_map<std::type_index, const EnumType*> enums;
    return enums;
}

}  // namespace

// The default for types that hold no references. Overrides exist for references, lists and
// records.
void Type::ForEachReference(void*, const std::function<void(const Type&, void*)>&) const {}

const Type* BoolType() {
    static const Type* t = Simple(
        Kind::Bool, "bool", [](const void* v) { return Json(*static_cast<const bool*>(v)); },
        [](void* v, const Json& j) {
            if (!j.is_boolean()) Wrong("true or false", j);
            *static_cast<bool*>(v) = j.get<bool>();
        });
    return t;
}

const Type* IntType() {
    static const Type* t = Simple(
        Kind::Int, "int", [](const void* v) { return Json(*static_cast<const int*>(v)); },
        [](void* v, const Json& j) {
            // A number with a decimal point is refused even when it is whole: 800 loads, 800.0
            // does not.
            if (!j.is_number_integer()) Wrong("an integer", j);
            *static_cast<int*>(v) = j.get<int>();
        });
    return t;
}

const Type* FloatType() {
    static const Type* t = Simple(
        Kind::Float, "float",
        [](const void* v) { return FloatJson(*static_cast<const float*>(v)); },
        [](void* v, const Json& j) { *static_cast<float*>(v) = ReadFloat(j); });
    return t;
}

const Type* StringType() {
    static const Type* t = Simple(
        Kind::String, "string",
        [](const void* v) { return Json(*static_cast<const std::string*>(v)); },
        [](void* v, const Json& j) {
            if (!j.is_string()) Wrong("a string", j);
            *static_cast<std::string*>(v) = j.get<std::string>();
        });
    return t;
}

const Type* Vector2Type() {
    static const Type* t = Simple(
        Kind::Vector2, "Vector2",
        [](const void* v) {
            auto* p = static_cast<const Vector2*>(v);
            return Json::array({FloatJson(p->x), FloatJson(p->y)});
        },
        [](void* v, const Json& j) {
            auto f = Floats(j, 2, 2, "[x, y]");
            *static_cast<Vector2*>(v) = {f[0], f[1]};
        });
    return t;
}

const Type* Vector3Type() {
    static const Type* t = Simple(
        Kind::Vector3, "Vector3",
        [](const void* v) {
            auto* p = static_cast<const Vector3*>(v);
            return Json::array({FloatJson(p->x), FloatJson(p->y), FloatJson(p->z)});
        },
        [](void* v, const Json& j) {
            // Two numbers are enough, and z becomes 0: [4, 5] loads as (4, 5, 0). Writing always
            // gives three.
            auto f = Floats(j, 2, 3, "[x, y] or [x, y, z]");
            *static_cast<Vector3*>(v) = {f[0], f[1], f.size() > 2 ? f[2] : 0.0f};
        });
    return t;
}

// Accepts two notations but always writes four numbers, so a colour loaded from hex text is saved
// as an array.
const Type* ColorType() {
    static const Type* t = Simple(
        Kind::Color, "Color",
        [](const void* v) {
            auto* c = static_cast<const Color*>(v);
            return Json::array(
                {FloatJson(c->r), FloatJson(c->g), FloatJson(c->b), FloatJson(c->a)});
        },
        [](void* v, const Json& j) {
            // "#rrggbb" or "#rrggbbaa" as artists write colours, or [r, g, b(, a)] in 0..1.
            if (j.is_string()) {
                std::string s = j.get<std::string>();
                unsigned value = 0;
                bool hex =
                    s.size() >= 7 && s[0] == '#' &&
                    std::from_chars(s.data() + 1, s.data() + s.size(), value, 16).ec == std::errc{};
                if (!hex || (s.size() != 7 && s.size() != 9)) Wrong("#rrggbb or #rrggbbaa", j);
                // Six digits get an opaque alpha appended, so both forms share one layout.
                // "#ff8000" becomes 0xff8000ff, and the four shifts give 1, 128/255, 0 and 1.
                if (s.size() == 7) value = (value << 8) | 0xFF;
                auto byte = [&](int shift) {
                    return static_cast<float>((value >> shift) & 0xFF) / 255.0f;
                };
                *static_cast<Color*>(v) = {byte(24), byte(16), byte(8), byte(0)};
                return;
            }
            // Array components are stored as given, neither scaled nor clamped; a missing alpha
            // becomes 1.
            auto f = Floats(j, 3, 4, "[r, g, b, a] or \"#rrggbb\"");
            *static_cast<Color*>(v) = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
        });
    return t;
}

const Type* TemplateType() {
    static const Type* t = new TemplateRefType();
    return t;
}

// Registering the same type again makes later lookups return the new object. The earlier one is
// not deleted, so pointers already taken to it stay valid.
const Type* RegisterEnum(std::type_index type, std::string name,
                         std::vector<std::pair<std::string, int>> values) {
    auto* t = new EnumType(std::move(name), std::move(values));
    Enums()[type] = t;
    return t;
}

const Type* FindEnum(std::type_index type) {
    auto it = Enums().find(type);
    return it == Enums().end() ? nullptr : it->second;
}

// Returns false both for a type that is not an enumeration and for an unknown name; value is then
// unchanged. The cast is needed because EnumType is visible only in this file.
bool LookupEnumValue(const Type& type, const std::string& name, int& value) {
    auto* e = dynamic_cast<const EnumType*>(&type);
    return e && e->Lookup(name, value);
}

// Makes a new type object on each call, and nothing here deletes it. The element type is kept by
// pointer and must live as long.
const Type* MakeListType(const Type* element, ListOps ops) {
    return new ListType(element, std::move(ops));
}

const Type* MakeReferenceType(ReferenceOps ops) {
    return new ReferenceType(std::move(ops));
}

// Sets the reference from a game object through setFromObject, while Retarget() hands over the
// target object itself. False if the type is not a reference or the object was not accepted.
bool SetReferenceFromObject(const Type& type, void* value, GameObject* object) {
    auto* r = dynamic_cast<const ReferenceType*>(&type);
    return r && r->SetFromObject(value, object);
}

const Type* MakeAssetType(AssetOps ops) {
    return new AssetType(std::move(ops));
}

std::string ObjectPath(const Object* target) {
    return PathOf(target);
}

// Splits the text at commas, taking one name per value. With "MapType::MAP_NONE, MAP_LOBY" and {0,
// 1}, the first piece loses its scope and the second its leading space, giving MAP_NONE = 0 and
// MAP_LOBY = 1.
std::vector<std::pair<std::string, int>> EnumValuesFromNames(const char* names,
                                                             std::vector<int> values) {
    std::vector<std::pair<std::string, int>> out;
    std::string all(names);
    size_t begin = 0;
    for (int value : values) {
        size_t end = all.find(',', begin);
        std::string name = all.substr(begin, end == std::string::npos ? end : end - begin);
        name.erase(0, name.find_first_not_of(" \t\n"));
        name.erase(name.find_last_not_of(" \t\n") + 1);
        if (auto scope = name.rfind("::"); scope != std::string::npos)
            name = name.substr(scope + 2);
        out.emplace_back(name, value);
        // After the last name begin stops at the end of the text, where substr still returns an
        // empty string; one step further it would throw.
        begin = end == std::string::npos ? all.size() : end + 1;
    }
    return out;
}

}  // namespace engine::reflect
