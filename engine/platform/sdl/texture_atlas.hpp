#pragma once

#include <optional>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/render/shelf_packer.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Images packed into a few large textures ("pages"), so that drawings of different images
// can share one texture and go to SDL as one draw. Each image is ringed by a texel copied
// from its own edge, so a filtered sample at its border never picks up a neighbour; an image
// too large to share a page gets a page of its own, edge to edge.
class TextureAtlas {
public:
    // Where an image landed: its page, and how its own 0..1 texture coordinates map onto
    // the page (uv * scale + offset).
    struct Region {
        SDL_Texture* texture = nullptr;
        Vector2 scale;
        Vector2 offset;
        int width = 0, height = 0;  // of the image, texels
    };

    // `pageLimit` 0 lets the atlas grow without end; otherwise Add fails once that many
    // pages are made and full.
    TextureAtlas(SDL_Renderer* renderer, int pageLimit);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies `image` (any pixel format) into a page; nothing when there is no room or SDL
    // fails.
    std::optional<Region> Add(SDL_Surface* image);
    // Destroys every page; regions handed out before are dead.
    void Clear();

private:
    struct Page {
        SDL_Texture* texture;
        int width, height;
        ShelfPacker packer;
    };
    Page* AddPage(int width, int height);

    SDL_Renderer* renderer_;
    int pageLimit_;
    int pageSize_;
    std::vector<Page> pages_;
};

}  // namespace engine
