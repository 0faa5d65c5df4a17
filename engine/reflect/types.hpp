/*
 * Turns a C++ type into its reflected Type at compile time, and wraps lists, references and assets
 * in lambdas over void pointers so that code holding just a Type can work on a value. TypeOf picks
 * a TypeOfImpl: partial specialisations take vectors, Ref and Asset, and the primary template
 * chooses among built-in types, enumerations and records. A list asks TypeOf for its element type,
 * so nested lists resolve by recursion. The void pointers are cast unchecked, so a value must
 * really be of the C++ type its Type was made for. FromValue and ToValue stand apart and carry
 * operation arguments and results.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/asset.hpp"
#include "engine/core/color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/vector.hpp"
#include "engine/reflect/type.hpp"

// The reflected type of each C++ type a field may have. Only type-erased pieces are made
// here; reading and writing JSON happens in types.cpp.
namespace engine::reflect {

const Type* BoolType();
const Type* IntType();
const Type* FloatType();
const Type* StringType();
const Type* Vector2Type();
const Type* Vector3Type();
const Type* ColorType();
const Type* TemplateType();

// An enumeration stored as an int-sized value, known by the names of its values.
const Type* RegisterEnum(std::type_index type, std::string name,
                         std::vector<std::pair<std::string, int>> values);
// Null for an enumeration that was not registered; TypeOf turns that into an exception.
const Type* FindEnum(std::type_index type);

// The void pointer is the list object itself, not its storage. An index passed to element must be
// below size, and the pointer it returns may dangle after a resize.
struct ListOps {
    std::function<size_t(const void*)> size;
    std::function<void(void*, size_t)> resize;
    std::function<void*(void*, size_t)> element;
};
const Type* MakeListType(const Type* element, ListOps ops);

struct ReferenceOps {
    std::string targetKind;
    std::function<Object*(const void*)> get;
    // Sets the reference to what `object` offers of the target kind; false if it has none.
    std::function<bool(void*, GameObject*)> setFromObject;
    std::function<bool(void*, Object*)> set;
};
const Type* MakeReferenceType(ReferenceOps ops);

// The kind is the asset's C++ type, the one check a caller has on what the pointer given to set
// must point to.
struct AssetOps {
    std::type_index kind = typeid(void);
    std::function<std::string(const void*)> name;
    std::function<void(void*, std::string, std::shared_ptr<const void>)> set;
};
const Type* MakeAssetType(AssetOps ops);

// The value of an enumeration's named value; false if the type has no such name.
bool LookupEnumValue(const Type& type, const std::string& name, int& value);
// Points a reference at what `object` offers of the reference's kind; false if nothing.
bool SetReferenceFromObject(const Type& type, void* value, GameObject* object);
// "Root/Child/Target": how data names the object of a reference.
std::string ObjectPath(const Object* target);

// A struct registered as a record (see registry.hpp); resolved when first asked.
const Type* RecordTypeOf(std::type_index type);

// Declared ahead of its definition because the vector specialisation below calls it for its
// elements.
template <class T>
const Type* TypeOf();

namespace detail {

template <class T>
struct TypeOfImpl {
    static const Type* Get() {
        // Untaken branches are discarded at compile time, so the size assertion below applies to
        // enumerations only.
        if constexpr (std::is_same_v<T, bool>)
            return BoolType();
        else if constexpr (std::is_same_v<T, int>)
            return IntType();
        else if constexpr (std::is_same_v<T, float>)
            return FloatType();
        else if constexpr (std::is_same_v<T, std::string>)
            return StringType();
        else if constexpr (std::is_same_v<T, Vector2>)
            return Vector2Type();
        else if constexpr (std::is_same_v<T, Vector3>)
            return Vector3Type();
        else if constexpr (std::is_same_v<T, Color>)
            return ColorType();
        else if constexpr (std::is_same_v<T, TemplateRef>)
            return TemplateType();
        else if constexpr (std::is_enum_v<T>) {
            // Values are handled as ints through a void pointer; a one-byte enumeration would have
            // its neighbours in memory read or overwritten.
            static_assert(sizeof(T) == sizeof(int), "reflected enumerations are int-sized");
            // Looked up on each call instead of kept in a static, so a call that threw before
            // registration succeeds after it.
            const Type* t = FindEnum(typeid(T));
            if (!t)
                throw std::logic_error(std::string("enumeration not registered: ") +
                                       typeid(T).name());
            return t;
        } else {
            // Any type not matched above lands here, so an unsupported type still compiles and is
            // left to the record lookup at run time.
            return RecordTypeOf(typeid(T));
        }
    }
};

template <class U>
struct TypeOfImpl<std::vector<U>> {
    // std::vector<bool> packs its flags into bits, which have no address for element to return.
    static_assert(!std::is_same_v<U, bool>, "use std::vector<int> for lists of flags");
    static const Type* Get() {
        // Built on the first call and shared by later ones, so a list type keeps one Type pointer.
        // If TypeOf throws for the element, the static stays unset and the next call tries again.
        static const Type* type = MakeListType(
            TypeOf<U>(),
            ListOps{
                [](const void* v) { return static_cast<const std::vector<U>*>(v)->size(); },
                [](void* v, size_t n) { static_cast<std::vector<U>*>(v)->resize(n); },
                [](void* v, size_t i) -> void* { return &(*static_cast<std::vector<U>*>(v))[i]; }});
        return type;
    }
};

template <class T>
struct TypeOfImpl<Ref<T>> {
    static const Type* Get() {
        // All component references share the kind "component"; the exact class lives only in the
        // lambdas, which know T.
        static const Type* type = MakeReferenceType(ReferenceOps{
            std::is_same_v<T, GameObject> ? "GameObject" : "component",
            [](const void* v) -> Object* { return static_cast<const Ref<T>*>(v)->get(); },
            [](void* v, GameObject* object) {
                T* target = nullptr;
                // A null object skips the lookup and clears the reference, which counts as
                // success. An object without a T returns false before the assignment, so the old
                // target stays.
                if (object) {
                    if constexpr (std::is_same_v<T, GameObject>)
                        target = object;
                    else
                        target = object->GetComponent<T>();
                    if (!target) return false;
                }
                *static_cast<Ref<T>*>(v) = target;
                return true;
            },
            [](void* v, Object* object) {
                // dynamic_cast turns null into null, so a null object clears the reference. Only a
                // real object of another class is refused, again leaving the old target in place.
                T* target = dynamic_cast<T*>(object);
                if (object && !target) return false;
                *static_cast<Ref<T>*>(v) = target;
                return true;
            }});
        return type;
    }
};

template <class T>
struct TypeOfImpl<Asset<T>> {
    static const Type* Get() {
        static const Type* type = MakeAssetType(
            AssetOps{typeid(T), [](const void* v) { return static_cast<const Asset<T>*>(v)->name; },
                     [](void* v, std::string name, std::shared_ptr<const void> data) {
                         auto* asset = static_cast<Asset<T>*>(v);
                         asset->name = std::move(name);
                         // The cast shares ownership but checks nothing: data must be null or
                         // point to a T.
                         asset->data = std::static_pointer_cast<const T>(data);
                     }});
        return type;
    }
};

}  // namespace detail

template <class T>
const Type* TypeOf() {
    return detail::TypeOfImpl<T>::Get();
}

// Converts a plain argument to and from an operation's C++ parameter.
template <class T>
T FromValue(const Value& v) {
    using U = std::remove_cvref_t<T>;
    // std::get converts nothing: an int held for a float parameter throws instead of widening.
    // Enumerations travel as their int value.
    if constexpr (std::is_same_v<U, bool>)
        return std::get<bool>(v);
    else if constexpr (std::is_same_v<U, int>)
        return std::get<int>(v);
    else if constexpr (std::is_same_v<U, float>)
        return std::get<float>(v);
    else if constexpr (std::is_same_v<U, std::string>)
        return std::get<std::string>(v);
    else if constexpr (std::is_enum_v<U>)
        return static_cast<U>(std::get<int>(v));
    else
        static_assert(sizeof(U) == 0, "operations take bool, int, float, string or enum");
}

template <class T>
Value ToValue(T&& result) {
    using U = std::remove_cvref_t<T>;
    // Enumerations become ints and doubles narrow to float, matching what FromValue reads back. A
    // C string is copied, so the Value does not depend on the caller's buffer; it must not be
    // null.
    if constexpr (std::is_enum_v<U>)
        return static_cast<int>(result);
    else if constexpr (std::is_same_v<U, double>)
        return static_cast<float>(result);
    else if constexpr (std::is_same_v<U, const char*>)
        return std::string(result);
    else
        return Value(std::forward<T>(result));
}

}  // namespace engine::reflect
