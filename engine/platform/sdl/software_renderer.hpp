#pragma once

#include <string>

#include "engine/platform/sdl/sdl_renderer.hpp"

struct SDL_Surface;

namespace engine {

namespace detail {
// Made before the SdlRenderer base, which draws into it.
struct SoftwareTarget {
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};
}  // namespace detail

// Draws into a memory surface with SDL's software renderer: screenshots and tests, with no
// display at all. The surface is the design size unless told otherwise.
class SoftwareRenderer final : private detail::SoftwareTarget, public SdlRenderer {
public:
    SoftwareRenderer(int width = kDesignWidth, int height = kDesignHeight);

    // A pixel of the surface (design pixels at the default size), after what was drawn.
    Color ReadPixel(int x, int y);
    // Writes the surface as PNG; returns an empty string or the problem.
    std::string SavePng(const std::string& file);
};

}  // namespace engine
