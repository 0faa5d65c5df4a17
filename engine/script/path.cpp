/*
 * Turns a textual path into a Place, and a Place into JSON. Resolve takes the leading class name,
 * finds its single instance, and folds the remaining steps over it: Member and Index each take one
 * Place and return the next. Wrong names and malformed paths throw PathError, while a missing
 * object becomes a Null place that the later steps hand on unchanged. A Place points into live
 * objects and copies only computed values, so it should be used before the world moves on.
 */
#include "engine/script/path.hpp"

#include "engine/core/transform.hpp"
#include "engine/reflect/registry.hpp"

namespace engine::script {
namespace {

using reflect::Kind;
using Json = nlohmann::json;

// When index is true only `at` has meaning; otherwise only `member` does.
struct Step {
    bool index;
    std::string member;
    size_t at;
};

// Splits what follows the class name, which is skipped by starting at the first separator.
// "Game.items[2].name" gives member items, index 2, member name; a bare "Game" gives no steps.
std::vector<Step> Steps(const std::string& path) {
    std::vector<Step> steps;
    size_t i = path.find_first_of(".[");
    while (i != std::string::npos && i < path.size()) {
        if (path[i] == '.') {
            size_t end = path.find_first_of(".[", i + 1);
            // A count of npos makes substr run to the end of the string, which is the case of the
            // last member.
            steps.push_back(
                {false, path.substr(i + 1, end == std::string::npos ? end : end - i - 1), 0});
            i = end;
        } else {
            size_t end = path.find(']', i);
            if (end == std::string::npos) throw PathError("unclosed [ in '" + path + "'");
            std::string number = path.substr(i + 1, end - i - 1);
            // Only digits get through, so a sign, a space or an empty pair of brackets is refused
            // before stoul reads the number.
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
                throw PathError("bad index [" + number + "] in '" + path + "'");
            steps.push_back({true, {}, std::stoul(number)});
            i = end + 1;
        }
    }
    return steps;
}

// A null pointer becomes a Null place, so callers can pass on the result of a lookup unchecked.
Place OfComponent(Component* c) {
    Place p;
    if (!c) return p;
    p.kind = Place::Kind::Component;
    p.component = c;
    return p;
}

Place OfObject(GameObject* o) {
    Place p;
    if (!o) return p;
    p.kind = Place::Kind::Object;
    p.object = o;
    return p;
}

// The value is a copy without an address, which is why Write refuses such a place.
Place Computed(Json value, std::string pseudo = {}) {
    Place p;
    p.kind = Place::Kind::Computed;
    p.computed = std::move(value);
    p.pseudo = std::move(pseudo);
    return p;
}

// A dynamic_cast of null yields null, so a null target falls through both casts and ends as a Null
// place.
Place OfTarget(Object* target) {
    if (auto* o = dynamic_cast<GameObject*>(target)) return OfObject(o);
    return OfComponent(dynamic_cast<Component*>(target));
}

// The address lies inside `self`, so writing through the place changes the live field. `self` must
// be an object that `record` describes.
Place FieldOf(const reflect::Record& record, void* self, const std::string& member,
              const std::string& path) {
    const reflect::Field* f = record.FindField(member);
    if (!f)
        throw PathError("unknown member '" + member + "' of " + record.name + " in '" + path + "'");
    Place p;
    p.kind = Place::Kind::Value;
    p.type = f->type;
    p.address = f->address(self);
    return p;
}

Place Member(const Place& at, const std::string& member, const std::string& path) {
    switch (at.kind) {
        case Place::Kind::Null:
            return at;
        case Place::Kind::Component: {
            Component* c = at.component;
            // These built-in names are tried before the reflected fields, so a field with the same
            // name cannot be reached by a path.
            if (member == "gameObject") return OfObject(&c->gameObject());
            if (member == "transform") return OfComponent(&c->transform());
            if (member == "enabled") return Computed(c->enabled(), "enabled");
            if (member == "position" && dynamic_cast<Transform*>(c)) {
                // An array lets Index carry on from here: position[1] is y.
                Vector3 v = c->transform().position();
                return Computed(Json::array({v.x, v.y, v.z}));
            }
            const reflect::Record* record = reflect::Registry::Of(*c);
            if (!record) throw PathError("unreflected component in '" + path + "'");
            return FieldOf(*record, c, member, path);
        }
        case Place::Kind::Object: {
            GameObject* o = at.object;
            if (member == "name") return Computed(o->name());
            if (member == "tag") return Computed(o->tag());
            if (member == "layer") return Computed(o->layer());
            if (member == "activeSelf") return Computed(o->activeSelf(), "activeSelf");
            if (member == "activeInHierarchy") return Computed(o->activeInHierarchy());
            if (member == "transform") return OfComponent(&o->transform());
            // A component's class name works as a member of its object. Records are compared by
            // address and the first match wins. A registered class that the object lacks gives
            // Null; an unregistered name throws.
            if (const reflect::Record* r = reflect::Registry::FindComponent(member)) {
                for (auto& c : o->components())
                    if (const reflect::Record* cr = reflect::Registry::Of(*c); cr == r)
                        return OfComponent(c.get());
                return {};
            }
            throw PathError("unknown member '" + member + "' of an object in '" + path + "'");
        }
        case Place::Kind::Value: {
            const reflect::Type& t = *at.type;
            // References are followed only when a further member is asked for; a path that ends on
            // one yields the reference itself.
            if (t.kind() == Kind::Reference)
                return Member(OfTarget(t.Target(at.address)), member, path);
            if (t.kind() == Kind::List && member == "length")
                return Computed(static_cast<int>(t.Size(at.address)));
            if (const reflect::Record* r = t.record()) return FieldOf(*r, at.address, member, path);
            if (t.kind() == Kind::Template) {
                auto* ref = static_cast<TemplateRef*>(at.address);
                return Member(OfObject(ref->get()), member, path);
            }
            throw PathError("a " + t.name() + " has no member '" + member + "' in '" + path + "'");
        }
        case Place::Kind::Computed:
            if (member == "length" && at.computed.is_array())
                return Computed(static_cast<int>(at.computed.size()));
            throw PathError("no member '" + member + "' of a plain value in '" + path + "'");
    }
    return {};
}

Place Index(const Place& at, size_t index, const std::string& path) {
    if (at.kind == Place::Kind::Null) return at;
    if (at.kind == Place::Kind::Value && at.type->kind() == Kind::List) {
        // An index past the end is Null, not an error: with three elements, [2] is the last and
        // [3] leads nowhere.
        if (index >= at.type->Size(at.address)) return {};
        Place p;
        p.kind = Place::Kind::Value;
        p.type = at.type->element();
        p.address = at.type->Element(at.address, index);
        return p;
    }
    if (at.kind == Place::Kind::Computed && at.computed.is_array())
        return index < at.computed.size() ? Computed(at.computed[index]) : Place{};
    throw PathError("only a list can be indexed in '" + path + "'");
}

}  // namespace

// `last` must point to a string when stopBeforeLast is set, since it is written without a check.
Place Resolve(const std::string& path, bool stopBeforeLast, std::string* last) {
    std::string cls = path.substr(0, path.find_first_of(".["));
    const reflect::Record* record = reflect::Registry::FindComponent(cls);
    if (!record) throw PathError("unknown class '" + cls + "'");
    if (!record->findInstance) throw PathError("'" + cls + "' has no single instance");
    auto steps = Steps(path);
    if (stopBeforeLast) {
        // Refuses a bare class name and a path ending in an index, as neither names an operation.
        if (steps.empty() || steps.back().index)
            throw PathError("expected an operation name in '" + path + "'");
        *last = steps.back().member;
        steps.pop_back();
    }
    // Without an instance the walk starts at Null, and the member names after it are then not
    // checked.
    Place at = OfComponent(record->findInstance());
    for (const Step& s : steps) at = s.index ? Index(at, s.at, path) : Member(at, s.member, path);
    return at;
}

Json ToJson(const Place& place) {
    switch (place.kind) {
        case Place::Kind::Null:
            return nullptr;
        case Place::Kind::Value:
            return place.type->Get(place.address);
        case Place::Kind::Computed:
            return place.computed;
        case Place::Kind::Object:
            return reflect::ObjectPath(place.object);
        case Place::Kind::Component: {
            const reflect::Record* r = reflect::Registry::Of(*place.component);
            // A component without a record has no fields to list, so its object path stands in for
            // them.
            if (!r) return reflect::ObjectPath(place.component);
            return reflect::RecordTypeOf(r->type)->Get(place.component);
        }
    }
    return nullptr;
}

}  // namespace engine::script
