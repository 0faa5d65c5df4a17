/*
 * Draws through SdlRenderer into a 32-bit ARGB surface in memory, which ReadPixel and SavePng read
 * back after flushing the drawings still queued.
 */
#include "engine/platform/sdl/software_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace engine {

namespace detail {

SoftwareTarget::SoftwareTarget(int width, int height)
    : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {
    // A throw here skips the destructor, so the surface has to be freed by hand.
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
    }
}

SoftwareTarget::~SoftwareTarget() {
    // The renderer goes first because it still points at the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace detail

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : SoftwareTarget(width, height), SdlRenderer(SoftwareTarget::renderer) {
    maxTriangleExtent_ = 512.0f;
}

Color SoftwareRenderer::ReadPixel(int x, int y) {
    Flush();
    // Flush comes first, since SDL can only run commands it has already been given.
    SDL_RenderFlush(SoftwareTarget::renderer);
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::clear();
    // pitch counts bytes, so the row is found on a byte pointer before x steps in 4-byte pixels.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string SoftwareRenderer::SavePng(const std::string& file) {
    Flush();
    SDL_RenderFlush(SoftwareTarget::renderer);
    if (IMG_SavePNG(surface, file.c_str()) != 0)
        return "cannot write " + file + ": " + IMG_GetError();
    return {};
}

}  // namespace engine
