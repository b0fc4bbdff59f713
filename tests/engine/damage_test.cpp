/*
 * Checks how changed rectangles are gathered into a short list that still covers every change.
 * Rectangles are joined when their union adds little area, and otherwise kept apart without
 * overlap. Input is clipped to the canvas of 720 by 1280, and damage over most of it becomes
 * whole.
 */
#include "engine/draw/damage.h"
#include "support/fixtures.h"

#include <gmock/gmock.h>

namespace bristlow {
namespace {

TEST(Damage, ThousandsOfSpecksMergeIntoAFewRectanglesThatCoverThemAll)
{
    Damage damage = Damage::none();
    std::vector<Rect> specks;
    // The corners repeat after 2800 steps, so later specks are exact duplicates. All lie within
    // 701 by 401 units, about 30% of the canvas, so even one rectangle around them must not turn
    // whole.
    for (int index = 0; index < 5000; ++index) {
        const Vec2 corner{static_cast<float>(index * 37 % 700), static_cast<float>(index * 53 % 400)};
        specks.push_back({corner, corner + Vec2{2, 2}});
        damage.add(specks.back());
    }
    EXPECT_LE(damage.rects().size(), Damage::MOST_RECTS);
    EXPECT_TRUE(std::ranges::all_of(specks, [&](const Rect& speck) { return damageCovers(damage, speck); }));
    EXPECT_FALSE(damage.isWhole()) << "a third of the canvas";
}

float areaOf(const Rect& rect)
{
    // Rectangles that miss each other can intersect with both sides negative, and -10 times -20
    // would otherwise count as 200.
    return std::max(0.f, rect.width()) * std::max(0.f, rect.height());
}

TEST(Damage, ARectangleThatReachesIntoALongOneKeepsApartFromItUnlessTheirUnionWastesLittle)
{
    const Rect strip{{0, 638}, {720, 670}};
    struct Case {
        const char* what;
        Rect change;
        bool joined;
    };
    // The moustache and strip cover 61960 units but their union 123840, so they stay apart. The
    // speck's union is 24480 against 23048, cheap enough to join.
    for (const Case& each : {Case{"a moustache that reaches a few rows into a strip", {{221, 498}, {499, 645}}, false},
                             Case{"an eye that crosses a strip", {{305, 599}, {352, 700}}, false},
                             Case{"a speck on its edge", {{300, 668}, {304, 672}}, true}}) {
        Damage damage = Damage::none();
        damage.add(strip);
        damage.add(each.change);
        const auto& rects = damage.rects();
        float area = 0;
        for (std::size_t a = 0; a < rects.size(); ++a) {
            area += areaOf(rects[a]);
            for (std::size_t b = a + 1; b < rects.size(); ++b)
                EXPECT_FALSE(rects[a].overlaps(rects[b])) << each.what;
        }
        const Rect both = strip.unionWith(each.change);
        // The shared part is subtracted once because both areas include it.
        const float exact = areaOf(strip) + areaOf(each.change) - areaOf(strip.intersection(each.change));
        // Apart, the rectangles hold exactly what changed.
        if (each.joined) {
            EXPECT_EQ(rects, std::vector{both}) << each.what;
        } else {
            EXPECT_FLOAT_EQ(area, exact) << each.what;
            EXPECT_TRUE(damageCovers(damage, strip) && damageCovers(damage, each.change)) << each.what;
        }
    }
}

TEST(Damage, KeepsToTheCanvasIgnoresWhatHasNoAreaAndGoesWholeOverMostOfIt)
{
    Damage damage = Damage::none();
    // Only the first of these three leaves a rectangle: it is clipped to 10 by 10, the second has
    // no width, and the third starts beyond the right edge.
    damage.add({{-50, -50}, {10, 10}});
    damage.add({{100, 100}, {100, 300}});
    damage.add({{800, 0}, {900, 100}});
    ASSERT_EQ(damage.rects().size(), 1u);
    EXPECT_EQ(damage.rects().front(), (Rect{{0, 0}, {10, 10}}));

    // Rows up to 700 are 55% of the canvas; up to 900 they are 70%, which counts as whole.
    damage.add({{0, 0}, {720, 700}});
    EXPECT_FALSE(damage.isWhole());
    damage.add({{0, 700}, {720, 900}});
    EXPECT_TRUE(damage.isWhole());
    // A default Damage is not empty, so gathering has to start from none().
    EXPECT_FALSE(Damage().isEmpty());
    EXPECT_TRUE(Damage::none().isEmpty());
}

} // namespace
} // namespace bristlow
