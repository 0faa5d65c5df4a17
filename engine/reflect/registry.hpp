/*
 * Turns member pointers into type-erased fields and operations, and registers kinds through macros
 * that run during static initialisation. A macro stores a reflect function; when the kind is first
 * looked up, that function receives a RecordBuilder and fills the Record. From then on callers
 * work with void* and Type, without knowing the C++ class. Components are also entered in
 * ComponentKinds, with functions to create, clone and remap them.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/core/component_kind.hpp"
#include "engine/core/singleton.hpp"
#include "engine/reflect/types.hpp"

namespace engine::reflect {

// Fills a Record: `r.field("Hp", &Character::Hp); r.op("IamDamage", &Enermy::IamDamage);`
template <class T>
class RecordBuilder {
public:
    explicit RecordBuilder(Record& record) : record_(record) {}

    // The stored function casts the void* straight back to T*, and such a cast cannot adjust for a
    // base class offset. Callers holding a Component* must therefore convert it to T* before
    // passing it as self, as remapReferences does below.
    template <class M>
    RecordBuilder& field(std::string name, M T::*member) {
        record_.fields.push_back({std::move(name), TypeOf<M>(), [member](void* self) -> void* {
                                      return &(static_cast<T*>(self)->*member);
                                  }});
        return *this;
    }

    // Parameter types are stripped of const and reference, so a const std::string& parameter is
    // described by the type for std::string. Only non-const member functions match this signature.
    template <class R, class... A>
    RecordBuilder& op(std::string name, R (T::*method)(A...)) {
        record_.operations.push_back(
            {std::move(name),
             {TypeOf<std::remove_cvref_t<A>>()...},
             [method](void* self, const std::vector<Value>& args) -> Value {
                 return Call(static_cast<T*>(self), method, args, std::index_sequence_for<A...>{});
             }});
        return *this;
    }

    // Takes the fields and operations of a registered base kind first, as declared there.
    template <class Base>
    RecordBuilder& inherits();

private:
    // Unpacks the arguments by position: for a method taking (int, float) it passes
    // FromValue<int>(args[0]) and FromValue<float>(args[1]). The count is not checked here, so
    // args must hold at least one value per parameter. A void method yields the empty monostate
    // Value.
    template <class R, class... A, size_t... I>
    static Value Call(T* self, R (T::*method)(A...), const std::vector<Value>& args,
                      std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self->*method)(FromValue<A>(args[I])...);
            return {};
        } else {
            return ToValue((self->*method)(FromValue<A>(args[I])...));
        }
    }

    Record& record_;
};

class Registry {
public:
    using Builder = std::function<void(Record&)>;

    // Called from static initialisers; records are built on first use, when every
    // enumeration and record they mention has registered too.
    static bool AddRecord(std::type_index type, std::string name, bool isComponent, Builder build);

    static const Record* Find(std::type_index type);
    static const Record* FindComponent(const std::string& name);
    // The most derived registered record of a live component.
    static const Record* Of(const Component& component);
    static const Record* Of(const GameObject&);
    // Every single-instance controller kind, sorted by name.
    static std::vector<const Record*> Singletons();
    static std::vector<const Record*> Components();
};

// Looks the base up at once, which builds its record if needed, and copies its entries into this
// one. Each copy wraps the base's function so that self goes from void* to T* and then to Base*;
// the second cast applies the offset when Base is not at the start of T. Call it before field()
// and op() to keep the base's entries first, since name lookups return the first match.
template <class T>
template <class Base>
RecordBuilder<T>& RecordBuilder<T>::inherits() {
    const Record* base = Registry::Find(typeid(Base));
    if (!base)
        throw std::logic_error("base kind not registered: " + std::string(typeid(Base).name()));
    for (const Field& f : base->fields)
        record_.fields.push_back({f.name, f.type, [a = f.address](void* self) {
                                      return a(static_cast<Base*>(static_cast<T*>(self)));
                                  }});
    for (const Operation& o : base->operations)
        record_.operations.push_back(
            {o.name, o.parameters, [inv = o.invoke](void* self, const std::vector<Value>& args) {
                 return inv(static_cast<Base*>(static_cast<T*>(self)), args);
             }});
    return *this;
}

// Registers a component kind with the world (creation, copy) and the reflection registry.
template <class T>
bool RegisterComponent(const char* name, void (*reflect)(RecordBuilder<T>&)) {
    ComponentKind kind;
    kind.name = name;
    kind.type = typeid(T);
    kind.phases = PhasesOf<T>();
    // A kind without a default or copy constructor still registers; its create or clone function
    // is then not set here.
    if constexpr (std::is_default_constructible_v<T>)
        kind.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (std::is_copy_constructible_v<T>)
        kind.clone = [](const Component& c) {
            return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
        };
    // Run on a component to redirect its references, for instance from the originals to their
    // copies. The record is looked up when this is called, not at registration, so static
    // initialisation builds nothing. Null references are skipped, and map decides the new target
    // for the others.
    kind.remapReferences = [](Component& c, const std::function<Object*(Object*)>& map) {
        const Record* record = Registry::Find(typeid(T));
        for (const Field& f : record->fields)
            f.type->ForEachReference(f.address(&static_cast<T&>(c)),
                                     [&](const Type& ref, void* value) {
                                         if (Object* target = ref.Target(value))
                                             ref.Retarget(value, map(target));
                                     });
    };
    ComponentKinds::Add(std::move(kind));
    return Registry::AddRecord(typeid(T), name, true, [reflect](Record& record) {
        // True only if T derives from Singleton<T> itself. A subclass of such a T derives from
        // Singleton of its parent instead and gets no findInstance, so Singletons() leaves it out.
        if constexpr (std::is_base_of_v<Singleton<T>, T>)
            record.findInstance = []() -> Component* { return T::FindInstance(); };
        RecordBuilder<T> builder(record);
        if (reflect) reflect(builder);
    });
}

template <class T>
bool RegisterRecord(const char* name, void (*reflect)(RecordBuilder<T>&)) {
    // Unlike in RegisterComponent, reflect is called without a null check and must be given.
    return Registry::AddRecord(typeid(T), name, false, [reflect](Record& record) {
        RecordBuilder<T> builder(record);
        reflect(builder);
    });
}

template <class E>
bool RegisterEnumeration(const char* name, std::vector<std::pair<std::string, int>> values) {
    RegisterEnum(typeid(E), name, std::move(values));
    return true;
}

}  // namespace engine::reflect

// Operands of ## are not macro-expanded, so the outer macro expands them first and this one
// pastes. The result becomes part of an identifier, such as Reflect_GameManager, so the macros
// below need an unqualified type name.
#define VEYLA_REFLECT_CAT_(a, b) a##b
#define VEYLA_REFLECT_CAT(a, b) VEYLA_REFLECT_CAT_(a, b)

// In a component's .cpp:
//   VEYLA_COMPONENT(GameManager) { r.field("map", &GameManager::map); }
#define VEYLA_COMPONENT(T)                                                               \
    static void VEYLA_REFLECT_CAT(Reflect_, T)(::engine::reflect::RecordBuilder<T> & r); \
    [[maybe_unused]] static const bool VEYLA_REFLECT_CAT(registered_, T) =               \
        ::engine::reflect::RegisterComponent<T>(#T, &VEYLA_REFLECT_CAT(Reflect_, T));    \
    static void VEYLA_REFLECT_CAT(Reflect_,                                              \
                                  T)([[maybe_unused]] ::engine::reflect::RecordBuilder<T> & r)

// For a plain struct held in fields (a story step, a hit box):
//   VEYLA_RECORD(EventStep) { r.field("NextEvent", &EventStep::NextEvent); }
#define VEYLA_RECORD(T)                                                                  \
    static void VEYLA_REFLECT_CAT(Reflect_, T)(::engine::reflect::RecordBuilder<T> & r); \
    [[maybe_unused]] static const bool VEYLA_REFLECT_CAT(registered_, T) =               \
        ::engine::reflect::RegisterRecord<T>(#T, &VEYLA_REFLECT_CAT(Reflect_, T));       \
    static void VEYLA_REFLECT_CAT(Reflect_,                                              \
                                  T)([[maybe_unused]] ::engine::reflect::RecordBuilder<T> & r)

// VEYLA_ENUM(MapType, MAP_NONE, MAP_LOBY, ...): value names as written in the code.
#define VEYLA_ENUM(E, ...)                                                      \
    [[maybe_unused]] static const bool VEYLA_REFLECT_CAT(registered_enum_, E) = \
        ::engine::reflect::RegisterEnumeration<E>(                              \
            #E, ::engine::reflect::EnumValues<E>(#__VA_ARGS__, {__VA_ARGS__}))

namespace engine::reflect {

// Pairs the comma-separated names of VEYLA_ENUM with their values.
std::vector<std::pair<std::string, int>> EnumValuesFromNames(const char* names,
                                                             std::vector<int> values);
// VEYLA_ENUM passes the same argument list once as text and once as values, which keeps names and
// values in the same order and number.
template <class E>
std::vector<std::pair<std::string, int>> EnumValues(const char* names,
                                                    std::initializer_list<E> values) {
    std::vector<int> ints;
    for (E e : values) ints.push_back(static_cast<int>(e));
    return EnumValuesFromNames(names, std::move(ints));
}

}  // namespace engine::reflect
