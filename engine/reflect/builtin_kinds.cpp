// The engine's own reflected kinds: placement and objects, so scripts and data can reach
// them like any component.
#include "engine/core/transform.hpp"
#include "engine/reflect/registry.hpp"

namespace engine {

struct TransformReflection {
    static void Reflect(reflect::RecordBuilder<Transform>& r) {
        r.field("localPosition", &Transform::localPosition_);
        r.field("localEulerAngles", &Transform::localRotation_);
        r.field("localScale", &Transform::localScale_);
    }
};

[[maybe_unused]] static const bool transformRegistered =
    reflect::RegisterComponent<Transform>("Transform", &TransformReflection::Reflect);

}  // namespace engine
