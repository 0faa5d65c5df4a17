/*
 * Registers the colour and pointer flag for reflection, but not tint.
 */
#include "engine/ui/graphic.hpp"

#include "engine/reflect/registry.hpp"

using engine::ui::Graphic;

VEYLA_COMPONENT(Graphic) {
    r.field("color", &Graphic::color);
    r.field("raycastTarget", &Graphic::raycastTarget);
}
