#pragma once

#include <optional>
#include <vector>

namespace engine {

// Places rectangles on a page in rows ("shelves"), as an atlas packs images: each goes at
// the right end of the lowest shelf that is tall enough and has room, else on a new shelf
// above the others. Images of like heights (a figure's limbs, a set of icons) fill a page
// with little waste; nothing is ever moved or taken back.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
        bool operator==(const Place&) const = default;
    };

    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    // The top-left corner for a `w` x `h` rectangle, or nothing when the page has no room.
    std::optional<Place> Add(int w, int h);

private:
    struct Shelf {
        int y, height, used;
    };
    int width_;
    int height_;
    int top_ = 0;  // where the next shelf starts
    std::vector<Shelf> shelves_;
};

}  // namespace engine
