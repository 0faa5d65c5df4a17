/*
 * Feeds one 100 x 100 page a fixed run of images and checks where each lands or that it is
 * refused. The steps share the page, so each expected place depends on the ones before it.
 */
#include "engine/render/shelf_packer.hpp"

#include <gtest/gtest.h>

namespace {

using Place = engine::ShelfPacker::Place;

TEST(ShelfPacker, FillsShelvesLeftToRightAndOpensNewOnesAbove) {
    engine::ShelfPacker page(100, 100);
    struct Step {
        const char* what;
        int w, h;
        std::optional<Place> place;
    };
    // The first two images fill the shelf at y = 0, which is 40 high, and the third opens one at y
    // = 40, 10 high. That leaves 50 above, so a height of 51 is refused and 50 fits. The refusals
    // must use up no room.
    const Step steps[] = {
        {"the first image at the corner", 60, 40, Place{0, 0}},
        {"a shorter one beside it, on the same shelf", 40, 20, Place{60, 0}},
        {"no room left on that shelf: a new one", 10, 10, Place{0, 40}},
        {"a short image takes the shortest shelf that fits", 10, 10, Place{10, 40}},
        {"wider than the page", 101, 5, std::nullopt},
        {"taller than the room left above", 10, 51, std::nullopt},
        {"the rest of the height still takes a shelf", 100, 50, Place{0, 50}},
        {"a full page takes nothing more", 1, 1, Place{20, 40}},
        {"an empty image is refused", 0, 10, std::nullopt},
    };
    for (const Step& s : steps) EXPECT_EQ(page.Add(s.w, s.h), s.place) << s.what;
}

}  // namespace
