/*
 * Maps each registered C++ type to an entry and turns that entry into a Record, plus a JSON value
 * type for it, the first time it is asked for. Registration stores only a name and a builder;
 * lookups go through Built(), which runs the builder once and caches the result. Reading, writing
 * and reference walks over a record then go field by field through the Type each field carries.
 * Static initialisers fill the table, so lookups belong after them.
 */
#include "engine/reflect/registry.hpp"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/reflect/load_context.hpp"

namespace engine::reflect {
namespace {

// A registered struct as a value type: JSON objects with one key per field.
class RecordType final : public Type {
public:
    explicit RecordType(const Record* record) : Type(Kind::Record, record->name), record_(record) {}

    Json Get(const void* v) const override {
        Json out = Json::object();
        for (const Field& f : record_->fields)
            out[f.name] = f.type->Get(f.address(const_cast<void*>(v)));
        return out;
    }
    // Only keys present in the JSON are written, so a field left out keeps its current value.
    void Set(void* v, const Json& j, LoadContext& context) const override {
        if (!j.is_object()) throw ValueError("expected a " + name() + " record, found " + j.dump());
        for (auto& [key, value] : j.items()) {
            const Field* f = record_->FindField(key);
            if (!f) throw ValueError("unknown field '" + key + "' of " + name());
            try {
                f->type->Set(f->address(v), value, context);
            } catch (const ValueError& e) {
                // Each level puts its own key in front, so a nested failure reads like "steps:
                // [2]: Hp: expected an integer, found true".
                throw ValueError(key + ": " + e.what());
            }
        }
    }
    const Record* record() const override { return record_; }
    void ForEachReference(void* v,
                          const std::function<void(const Type&, void*)>& fn) const override {
        for (const Field& f : record_->fields) f.type->ForEachReference(f.address(v), fn);
    }

private:
    const Record* record_;
};

struct Entry {
    std::string name;
    bool isComponent;
    Registry::Builder build;
    std::unique_ptr<Record> record;  // built on first use
    std::unique_ptr<RecordType> type;
    bool building = false;
};

// A function-local static exists by the first call, whichever source file's static initialiser
// registers first.
std::unordered_map<std::type_index, Entry>& Entries() {
    static std::unordered_map<std::type_index, Entry> entries;
    return entries;
}

Entry* Built(std::type_index type) {
    auto it = Entries().find(type);
    if (it == Entries().end()) return nullptr;
    Entry& e = it->second;
    if (!e.record) {
        // A builder may come back here for another kind, as inherits() does through
        // Registry::Find. Coming back for the same kind would recurse without end, which this flag
        // stops.
        if (e.building) throw std::logic_error("record '" + e.name + "' contains itself");
        e.building = true;
        auto record = std::make_unique<Record>();
        record->name = e.name;
        record->type = type;
        record->isComponent = e.isComponent;
        e.build(*record);
        e.record = std::move(record);
        // RecordType reads the record's name and keeps its address, so the record has to be in
        // place first.
        e.type = std::make_unique<RecordType>(e.record.get());
        e.building = false;
    }
    return &e;
}

}  // namespace

const Field* Record::FindField(const std::string& n) const {
    for (const Field& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const Operation* Record::FindOperation(const std::string& n) const {
    for (const Operation& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

const Type* RecordTypeOf(std::type_index type) {
    Entry* e = Built(type);
    if (!e) throw std::logic_error(std::string("type not registered: ") + type.name());
    return e->type.get();
}

bool Registry::AddRecord(std::type_index type, std::string name, bool isComponent, Builder build) {
    Entries().insert_or_assign(type, Entry{std::move(name), isComponent, std::move(build)});
    return true;
}

const Record* Registry::Find(std::type_index type) {
    Entry* e = Built(type);
    return e ? e->record.get() : nullptr;
}

const Record* Registry::FindComponent(const std::string& name) {
    const ComponentKind* kind = ComponentKinds::Find(name);
    return kind ? Find(kind->type) : nullptr;
}

const Record* Registry::Of(const Component& component) {
    // The lookup is by exact dynamic type: a subclass that was not registered gives null, not its
    // base's record.
    return Find(typeid(component));
}

const Record* Registry::Of(const GameObject&) {
    return Find(typeid(GameObject));
}

std::vector<const Record*> Registry::Components() {
    std::map<std::string, const Record*> sorted;
    // Find() fills existing entries and adds none, so the loop's iterators stay valid. The map
    // puts the result in name order.
    for (auto& [type, entry] : Entries())
        if (entry.isComponent) sorted[entry.name] = Find(type);
    std::vector<const Record*> out;
    for (auto& [name, r] : sorted) out.push_back(r);
    return out;
}

std::vector<const Record*> Registry::Singletons() {
    std::vector<const Record*> out;
    for (const Record* r : Components())
        if (r->findInstance) out.push_back(r);
    return out;
}

}  // namespace engine::reflect
