#pragma once

#include "engine/core/component.hpp"

// Marks the ending map's controller object; the ending's work is the story's and the
// credits'. It does nothing at its start or in its frames.
class EndControler : public engine::Component {};
