/*
 * Turns scene and template JSON files into detached game objects in two passes. The first walks
 * the object tree, creating or copying each object, applying its properties and components and
 * queueing references; the second looks the queued paths up among the objects of that file. A
 * FileBuild lives for one file, while the DataLoader keeps templates between files, so an object
 * naming a template re-enters the loader, which opens another FileBuild. A ValueError rises until
 * a level that knows the object and field rethrows it through Fail as a LoadError.
 */
#include "engine/reflect/data_loader.hpp"

#include <set>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/asset.hpp"
#include "engine/core/component_kind.hpp"
#include "engine/reflect/load_context.hpp"
#include "engine/reflect/registry.hpp"

namespace engine::reflect {
namespace {

namespace fs = std::filesystem;

// A reference read but not yet pointed anywhere. `value` is a raw address inside a built
// component, so that storage must not move or die before Resolve runs.
struct PendingReference {
    const Type* type;
    void* value;
    // `path` is the target looked up; `object` and `field` name the holder and serve only the
    // error message.
    std::string path;
    std::string object;
    std::string field;
};

// One file under construction: what it built, by path, and what it still has to resolve.
class FileBuild {
public:
    FileBuild(World& world, DataLoader& loader, std::string file)
        : world_(world), loader_(loader), file_(std::move(file)) {}

    // Builds the message from the parts that are known: file, then object 'Boss/Arm', then field
    // 'Hp', then the problem, with empty parts left out. Being noreturn lets Read end in a catch
    // block without a return value.
    [[noreturn]] void Fail(const std::string& object, const std::string& field,
                           const std::string& problem) const {
        std::string message = file_;
        if (!object.empty()) message += ": object '" + object + "'";
        if (!field.empty()) message += ": field '" + field + "'";
        throw LoadError(message + ": " + problem);
    }

    Json Read() const {
        std::ifstream in(file_, std::ios::binary);
        if (!in) Fail("", "", "no such file");
        std::stringstream text;
        text << in.rdbuf();
        try {
            return Json::parse(text.str());
        } catch (const Json::parse_error& e) {
            Fail("", "", std::string("malformed JSON: ") + e.what());
        }
    }

    // Builds one object and, by recursion, its children. The order matters: the object is created,
    // named, attached and registered before its properties are read, and children come last, when
    // their parent is complete.
    GameObject* Object(const Json& j, Transform* parent, const std::string& parentPath) {
        if (!j.is_object())
            Fail(parentPath, "", "an object must be a JSON object, found " + j.dump());
        // A missing or non-string name counts as empty; a template copy then keeps the name it was
        // copied with.
        std::string name = j.contains("name") && j["name"].is_string()
                               ? j["name"].get<std::string>()
                               : std::string();
        GameObject* o = nullptr;
        if (j.contains("template")) {
            const Json& t = j["template"];
            if (!t.is_string())
                Fail(parentPath, "template", "expected a template name, found " + t.dump());
            GameObject* prototype = nullptr;
            try {
                prototype = loader_.Template(t.get<std::string>());
            } catch (const ValueError& e) {
                // Here the template's name did not lead to a file, so the error belongs to the
                // object that asked: parent "Player" and name "Body" give "Player/Body".
                Fail(parentPath.empty() ? name : parentPath + "/" + name, "template", e.what());
            }
            o = world_.CopyDetached(*prototype);
            if (name.empty()) name = o->name();
        } else {
            o = world_.CreateDetached(name);
        }
        o->setName(name);
        // Done before any property is read, so that if a later step throws, the object can already
        // be reached from roots_ for discarding.
        if (parent)
            o->transform().SetParent(parent, false);
        else
            roots_.push_back(o);
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        Register(*o, path);

        // nlohmann::json keeps object keys sorted, so properties apply in alphabetical order, not
        // file order: "active" and "components" come before "position".
        for (auto& [key, value] : j.items()) {
            if (key == "name" || key == "template" || key == "children") continue;
            try {
                Property(*o, path, key, value);
            } catch (const ValueError& e) {
                Fail(path, key, e.what());
            }
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) Fail(path, "children", "expected a list of objects");
            for (const Json& child : j["children"]) Object(child, &o->transform(), path);
        }
        return o;
    }

    // Runs after the whole tree is built, so a reference may name an object that appears later in
    // the file. The first one that cannot be set ends the load.
    void Resolve() {
        for (const PendingReference& r : references_) {
            auto it = byPath_.find(r.path);
            if (it == byPath_.end())
                Fail(r.object, r.field, "unresolved reference '" + r.path + "'");
            if (!SetReferenceFromObject(*r.type, r.value, it->second))
                Fail(r.object, r.field,
                     "object '" + r.path + "' has no " + r.type->name() + " of the field's kind");
        }
        references_.clear();
    }

    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    // Descends into existing children because a template copy arrives with its own; their paths
    // can then be referenced though the file never lists them.
    void Register(GameObject& o, const std::string& path) {
        // emplace leaves an existing entry alone, so when two objects share a path, references
        // reach the one registered first.
        byPath_.emplace(path, &o);
        for (Transform* child : o.transform().children())
            Register(child->gameObject(), path + "/" + child->gameObject().name());
    }

    void Property(GameObject& o, const std::string& path, const std::string& key, const Json& v) {
        LoadContext dummy = Context(path, key);
        Transform& t = o.transform();
        if (key == "tag") {
            StringType()->Set(&tagBuffer_, v, dummy);
            o.setTag(tagBuffer_);
        } else if (key == "layer") {
            int layer = 0;
            IntType()->Set(&layer, v, dummy);
            // 31 passes and 32 throws; Object catches the ValueError and adds the object's path
            // and the key "layer".
            if (layer < 0 || layer > 31) throw ValueError("a layer is 0 to 31, found " + v.dump());
            o.setLayer(layer);
        } else if (key == "active") {
            bool active = true;
            BoolType()->Set(&active, v, dummy);
            o.SetActive(active);
        } else if (key == "position" || key == "rotation" || key == "scale") {
            Vector3 value;
            Vector3Type()->Set(&value, v, dummy);
            if (key == "position")
                t.setLocalPosition(value);
            else if (key == "rotation")
                t.setLocalEulerAngles(value);
            else
                t.setLocalScale(value);
        } else if (key == "components") {
            if (!v.is_array()) throw ValueError("expected a list of components");
            // A kind listed twice would only update the first: one of each kind per object.
            std::set<std::string> kinds;
            for (const Json& c : v) {
                // Entries without a string "type" skip this check and are reported by
                // AddComponent. The set covers this list only, so a kind the template already
                // holds is not a duplicate.
                if (c.is_object() && c.contains("type") && c["type"].is_string() &&
                    !kinds.insert(c["type"].get<std::string>()).second)
                    Fail(path, "components",
                         "a second " + c["type"].get<std::string>() +
                             ": an object holds one component of each kind");
                AddComponent(o, path, c);
            }
        } else {
            throw ValueError("unknown object property");
        }
    }

    void AddComponent(GameObject& o, const std::string& path, const Json& c) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            Fail(path, "components", "each component needs a \"type\", found " + c.dump());
        std::string type = c["type"].get<std::string>();
        // A kind must be found by name, have a reflected record for its type and be creatable;
        // lacking one of these, it is reported as unknown.
        const ComponentKind* kind = ComponentKinds::Find(type);
        const Record* record = kind ? Registry::Find(kind->type) : nullptr;
        if (!record || !kind->create) Fail(path, "", "unknown component '" + type + "'");
        // A template's component of the same kind is updated rather than doubled.
        Component* component = nullptr;
        // typeid of the dereferenced pointer gives the dynamic type, so only the exact kind
        // matches, not one derived from it.
        for (auto& existing : o.components())
            if (std::type_index(typeid(*existing)) == kind->type) component = existing.get();
        if (!component) component = o.AddComponent(kind->create());
        // Fields the JSON leaves out keep the value from the template copy or from the newly
        // created component.
        for (auto& [key, value] : c.items()) {
            if (key == "type") continue;
            // Handled ahead of the field lookup, because it goes through the component's setter
            // rather than a reflected field.
            if (key == "enabled") {
                if (!value.is_boolean()) Fail(path, key, "expected true or false");
                component->setEnabled(value.get<bool>());
                continue;
            }
            const Field* f = record->FindField(key);
            if (!f) Fail(path, key, "unknown field of " + type);
            LoadContext context = Context(path, key);
            try {
                f->type->Set(f->address(component), value, context);
            } catch (const ValueError& e) {
                Fail(path, key, e.what());
            } catch (const LoadError&) {
                throw;
            }
        }
    }

    // Path and field are captured by copy, since a queued reference may fail only in Resolve and
    // must still name its holder. The callbacks also capture `this`, so a context must not outlive
    // its FileBuild.
    LoadContext Context(const std::string& path, const std::string& field) {
        LoadContext context;
        context.deferReference = [this, path, field](const Type& type, void* value,
                                                     const std::string& target) {
            references_.push_back({&type, value, target, path, field});
        };
        context.loadTemplate = [this](const std::string& name) { return loader_.Template(name); };
        return context;
    }

    World& world_;
    DataLoader& loader_;
    std::string file_;
    std::vector<GameObject*> roots_;
    std::map<std::string, GameObject*> byPath_;
    std::vector<PendingReference> references_;
    std::string tagBuffer_;
};

}  // namespace

DataLoader::DataLoader(World& world, std::string root) : world_(world), root_(std::move(root)) {}

// The builder captures this loader by pointer, so the loader must outlive the world's use of it.
void DataLoader::Install() {
    world_.SetSceneBuilder([this](const std::string& name, Scene& scene) {
        (void)scene;
        return BuildScene(name, scene);
    });
}

std::vector<GameObject*> DataLoader::BuildScene(const std::string& name, Scene&) {
    FileBuild build(world_, *this, root_ + "/scenes/" + name + ".json");
    try {
        Json j = build.Read();
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            build.Fail("", "objects", "a scene is {\"objects\": [...]}");
        for (const Json& o : j["objects"]) build.Object(o, nullptr, "");
        build.Resolve();
    } catch (...) {
        // Covers failures at any stage; if reading the file failed, the list of roots is simply
        // empty.
        world_.DiscardDetached(build.roots());
        throw;
    }
    return build.roots();
}

// Returns the cached prototype if there is one. Otherwise the loader's own root is tried first and
// the borrowed root only when the file is absent there, so a local template takes precedence over
// a borrowed one of the same name.
GameObject* DataLoader::Template(const std::string& name) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    std::string file = root_ + "/templates/" + name + ".json";
    if (!fs::exists(file) && !ContentRoots::borrowed().empty())
        file = ContentRoots::borrowed() + "/templates/" + name + ".json";
    // A missing template is the fault of whoever names it; a broken one, of its own file.
    if (!fs::exists(file)) throw ValueError("no such template '" + name + "'");
    FileBuild build(world_, *this, file);
    try {
        Json j = build.Read();
        GameObject* root = build.Object(j, nullptr, "");
        // Known before its references resolve, so two templates may name each other.
        templates_[name] = root;
        build.Resolve();
        world_.MakePrototype(*root);
        return root;
    } catch (...) {
        // The entry may have been stored before Resolve threw; left in place, it would hand later
        // callers a discarded object. Erasing a name that was not stored does nothing.
        templates_.erase(name);
        world_.DiscardDetached(build.roots());
        throw;
    }
}

// Templates go first, so the scenes reuse those that loaded. A failed template is not cached, so
// it is reported for its own file and again for each scene that reaches it. Each file yields at
// most its first problem.
std::vector<std::string> DataLoader::CheckAll() {
    std::vector<std::string> problems;
    auto names = [&](const std::string& folder) {
        std::vector<std::string> out;
        std::error_code ec;
        // With the error code overload, a folder that cannot be opened gives an empty list instead
        // of an exception.
        for (auto& entry : fs::directory_iterator(root_ + "/" + folder, ec))
            if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
        // Directory order is unspecified; sorting keeps the report in the same order between runs.
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const std::string& t : names("templates")) {
        try {
            Template(t);
        } catch (const LoadError& e) {
            problems.push_back(e.what());
        }
    }
    Scene scratch("check");
    for (const std::string& s : names("scenes")) {
        try {
            // The objects are discarded at once, as only the success of the build matters here.
            world_.DiscardDetached(BuildScene(s, scratch));
        } catch (const LoadError& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace engine::reflect
