#include "engine/render/shelf_packer.hpp"

namespace engine {

std::optional<ShelfPacker::Place> ShelfPacker::Add(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_) return std::nullopt;
    // 1. The shelf that fits with the least height to spare, so a short image does not take
    //    a row of a tall shelf a tall image could use.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_)
        if (h <= shelf.height && shelf.used + w <= width_ && (!best || shelf.height < best->height))
            best = &shelf;
    // 2. Otherwise a new shelf as tall as this image.
    if (!best) {
        if (top_ + h > height_) return std::nullopt;
        shelves_.push_back({top_, h, 0});
        top_ += h;
        best = &shelves_.back();
    }
    Place place{best->used, best->y};
    best->used += w;
    return place;
}

}  // namespace engine
