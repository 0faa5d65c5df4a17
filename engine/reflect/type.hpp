#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace engine {
class Object;
class GameObject;
class Component;
}  // namespace engine

namespace engine::reflect {

using Json = nlohmann::json;

enum class Kind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vector2,
    Vector3,
    Color,
    List,
    Record,
    Reference,
    Template,
    Asset,
};

class Record;
struct LoadContext;

// How to read, write and walk a value of one C++ type stored at a given address.
class Type {
public:
    Type(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    virtual ~Type() = default;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }

    // The value as JSON: references as the target's path, enumerations by name.
    virtual Json Get(const void* value) const = 0;
    // Reads the value from JSON. Throws ValueError naming what was wrong; references are
    // queued on the context and resolved once the whole file is built.
    virtual void Set(void* value, const Json& json, LoadContext& context) const = 0;

    // Walking into a value.
    virtual const Record* record() const { return nullptr; }
    virtual const Type* element() const { return nullptr; }
    virtual size_t Size(const void* /*value*/) const { return 0; }
    virtual void* Element(void* /*value*/, size_t /*index*/) const { return nullptr; }
    // The object a reference points at (nullptr if none or not a reference).
    virtual Object* Target(const void* /*value*/) const { return nullptr; }
    // Points a reference at another object; false if the object is of the wrong kind.
    virtual bool Retarget(void* /*value*/, Object* /*target*/) const { return false; }
    // Calls `fn` on every reference inside the value, lists and records included.
    virtual void ForEachReference(void* value,
                                  const std::function<void(const Type&, void*)>& fn) const;

private:
    Kind kind_;
    std::string name_;
};

// A value that does not fit its field.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument or result of a reflected operation.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

struct Field {
    std::string name;
    const Type* type = nullptr;
    std::function<void*(void*)> address;
};

struct Operation {
    std::string name;
    std::vector<const Type*> parameters;
    std::function<Value(void* self, const std::vector<Value>& args)> invoke;
};

// A struct or component kind: its fields by their names in the code and its operations.
class Record {
public:
    std::string name;
    std::type_index type = typeid(void);
    bool isComponent = false;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    // For single-instance controllers: the live instance, never creating one.
    std::function<Component*()> findInstance;

    const Field* FindField(const std::string& name) const;
    const Operation* FindOperation(const std::string& name) const;
};

}  // namespace engine::reflect
