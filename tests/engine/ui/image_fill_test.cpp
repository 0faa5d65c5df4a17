/*
 * Checks the polygon that an image's fill settings cut from a rectangle, without drawing it. Each
 * shape is treated as a fan of triangles around its first point, and its area is compared with the
 * share that should show. Area alone cannot tell one side from the other, so the case table also
 * bounds where the points may lie. Further tests cover steady radial growth and an amount of zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace testbed {
namespace {

using engine::Vector2;
using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::Rect;

// Area of the fan (0, i, i + 1), by the shoelace formula.
float FanArea(const std::vector<Vector2>& fan) {
    float twice = 0.0f;
    // Writing the bound as i + 1 < size() keeps the unsigned size from wrapping on an empty fan;
    // fewer than three points give an area of 0.
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        Vector2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        // The absolute value makes the result the same for either winding, so clockwise and
        // anticlockwise fills can share this helper.
        twice += std::abs(a.x * b.y - a.y * b.x);
    }
    return twice * 0.5f;
}

// Unequal sides expose a mix-up of width and height: a quarter of the height is 10, a quarter of
// the width 20.
const Rect kCover{100, 200, 80, 40};  // deliberately not square

struct FillCase {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;  // of the rectangle's area
    Rect bounds;  // the points all lie inside this
};

TEST(ImageFill, ShowsTheShareOfTheRectangleOnTheOriginSide) {
    // Y grows upwards here: a quarter filled from the top is 10 high and starts at 200 + 40 - 10 =
    // 230. The radial quarter covers 40 x 20 = 800, which is 0.25 of the full 3200.
    const FillCase cases[] = {
        {"no fill ignores the amount", FillMethod::None, 0, true, 0.1f, 1.0f, kCover},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         true,
         0.25f,
         0.25f,
         {100, 200, 80, 10}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, 0.25f, {100, 230, 80, 10}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.5f,
         0.5f,
         {140, 200, 40, 40}},
        {"radial half from the bottom, clockwise: the left half",
         FillMethod::Radial360,
         0,
         true,
         0.5f,
         0.5f,
         {100, 200, 40, 40}},
        {"radial half from the bottom, anticlockwise: the right half",
         FillMethod::Radial360,
         0,
         false,
         0.5f,
         0.5f,
         {140, 200, 40, 40}},
        {"radial quarter from the top, clockwise: the top-right quadrant",
         FillMethod::Radial360,
         2,
         true,
         0.25f,
         0.25f,
         {140, 220, 40, 20}},
        {"radial past full is full", FillMethod::Radial360, 0, true, 1.5f, 1.0f, kCover},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.what);
        Image image;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        std::vector<Vector2> shape = image.FilledShape(kCover);
        EXPECT_NEAR(FanArea(shape), c.share * kCover.width * kCover.height, 1e-2f);
        for (Vector2 p : shape) {
            EXPECT_GE(p.x, c.bounds.x - 1e-3f);
            EXPECT_LE(p.x, c.bounds.x + c.bounds.width + 1e-3f);
            EXPECT_GE(p.y, c.bounds.y - 1e-3f);
            EXPECT_LE(p.y, c.bounds.y + c.bounds.height + 1e-3f);
        }
    }
}

TEST(ImageFill, RadialSweepGrowsSteadilyThroughTheCorners) {
    // A cool-down cover empties smoothly: the covered area never jumps as the hand passes
    // a corner of a wide rectangle.
    Image image;
    image.fillMethod = FillMethod::Radial360;
    float last = 0.0f;
    for (int step = 1; step <= 100; ++step) {
        image.fillAmount = static_cast<float>(step) / 100.0f;
        float area = FanArea(image.FilledShape(kCover));
        EXPECT_GT(area, last) << "at " << image.fillAmount;
        // An even step would add 1% of the area, or 32. The limit of 4%, or 128, leaves room for
        // the uneven pace of a sweep across a wide rectangle but catches a jump at a corner.
        EXPECT_LT(area - last, 0.04f * kCover.width * kCover.height) << "at " << image.fillAmount;
        last = area;
    }
}

TEST(ImageFill, NothingShowsAtZero) {
    // FillMethod::None is left out because it ignores the amount and shows the whole rectangle.
    for (FillMethod method :
         {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        Image image;
        image.fillMethod = method;
        image.fillAmount = 0.0f;
        EXPECT_TRUE(image.FilledShape(kCover).empty());
    }
}

}  // namespace
}  // namespace testbed
