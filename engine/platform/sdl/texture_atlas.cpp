#include "engine/platform/sdl/texture_atlas.hpp"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Big enough for a figure's whole art or a screen of labels on one page; a background of
// 2160 x 1080 gets a page of its own.
constexpr int kPageSize = 2048;
constexpr int kGutter = 1;

int PageSize(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    int size = kPageSize;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        if (info.max_texture_width > 0) size = std::min(size, info.max_texture_width);
        if (info.max_texture_height > 0) size = std::min(size, info.max_texture_height);
    }
    return size;
}

// `image` inside a surface one gutter larger on every side, the gutter repeating the
// image's outermost texels.
SDL_Surface* WithGutter(SDL_Surface* image) {
    const int w = image->w, h = image->h, g = kGutter;
    SDL_Surface* padded =
        SDL_CreateRGBSurfaceWithFormat(0, w + 2 * g, h + 2 * g, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!padded) return nullptr;
    struct Copy {
        SDL_Rect from;
        int x, y;
    };
    const Copy copies[] = {
        {{0, 0, w, h}, g, g},                                        // the image
        {{0, 0, w, 1}, g, 0},         {{0, h - 1, w, 1}, g, h + g},  // top, bottom rows
        {{0, 0, 1, h}, 0, g},         {{w - 1, 0, 1, h}, w + g, g},  // left, right columns
        {{0, 0, 1, 1}, 0, 0},         {{w - 1, 0, 1, 1}, w + g, 0},  // the corners
        {{0, h - 1, 1, 1}, 0, h + g}, {{w - 1, h - 1, 1, 1}, w + g, h + g},
    };
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_NONE);
    for (const Copy& c : copies) {
        SDL_Rect from = c.from;
        SDL_Rect to{c.x, c.y, c.from.w, c.from.h};
        SDL_BlitSurface(image, &from, padded, &to);
    }
    return padded;
}

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageLimit)
    : renderer_(renderer), pageLimit_(pageLimit), pageSize_(PageSize(renderer)) {}

TextureAtlas::~TextureAtlas() {
    Clear();
}

void TextureAtlas::Clear() {
    for (Page& page : pages_) SDL_DestroyTexture(page.texture);
    pages_.clear();
}

TextureAtlas::Page* TextureAtlas::AddPage(int width, int height) {
    if (pageLimit_ > 0 && static_cast<int>(pages_.size()) >= pageLimit_) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    // A fresh texture holds whatever memory it was given; the gaps between images must be
    // clear.
    std::vector<Uint32> clear(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    SDL_UpdateTexture(texture, nullptr, clear.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    pages_.push_back({texture, width, height, ShelfPacker(width, height)});
    return &pages_.back();
}

std::optional<TextureAtlas::Region> TextureAtlas::Add(SDL_Surface* source) {
    SDL_Surface* image = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!image) return std::nullopt;
    const int w = image->w, h = image->h;
    const int paddedW = w + 2 * kGutter, paddedH = h + 2 * kGutter;
    Page* page = nullptr;
    SDL_Rect at{};
    SDL_Surface* upload = nullptr;
    if (paddedW > pageSize_ || paddedH > pageSize_) {
        // 1. An image too large to share a page gets one of its own, edge to edge.
        page = AddPage(w, h);
        if (page) page->packer = ShelfPacker(0, 0);
        at = {0, 0, w, h};
        upload = image;
    } else {
        // 2. Otherwise the first page with room, else a new one.
        std::optional<ShelfPacker::Place> place;
        for (Page& p : pages_)
            if ((place = p.packer.Add(paddedW, paddedH))) {
                page = &p;
                break;
            }
        if (!place && (page = AddPage(pageSize_, pageSize_)))
            place = page->packer.Add(paddedW, paddedH);
        if (place) at = {place->x, place->y, paddedW, paddedH};
        upload = page ? WithGutter(image) : nullptr;
    }
    // 3. The pixels into the page, and where they are.
    std::optional<Region> region;
    if (page && upload) {
        SDL_UpdateTexture(page->texture, &at, upload->pixels, upload->pitch);
        const int inset = upload == image ? 0 : kGutter;
        const float pw = static_cast<float>(page->width), ph = static_cast<float>(page->height);
        region =
            Region{page->texture,
                   {static_cast<float>(w) / pw, static_cast<float>(h) / ph},
                   {static_cast<float>(at.x + inset) / pw, static_cast<float>(at.y + inset) / ph},
                   w,
                   h};
    }
    if (upload && upload != image) SDL_FreeSurface(upload);
    SDL_FreeSurface(image);
    return region;
}

}  // namespace engine
