#include "engine/draw/damage.h"

#include <gmock/gmock.h>

namespace bristlow {
namespace {

bool covers(const Damage& damage, const Rect& rect)
{
    return damage.isWhole() || std::ranges::any_of(damage.rects(), [&](const Rect& each) {
               return each.min.x <= rect.min.x && each.min.y <= rect.min.y && each.max.x >= rect.max.x &&
                      each.max.y >= rect.max.y;
           });
}

TEST(Damage, ThousandsOfSpecksMergeIntoAFewRectanglesThatCoverThemAll)
{
    Damage damage = Damage::none();
    std::vector<Rect> specks;
    for (int index = 0; index < 5000; ++index) {
        const Vec2 corner{static_cast<float>(index * 37 % 700), static_cast<float>(index * 53 % 400)};
        specks.push_back({corner, corner + Vec2{2, 2}});
        damage.add(specks.back());
    }
    EXPECT_LE(damage.rects().size(), Damage::MOST_RECTS);
    EXPECT_TRUE(std::ranges::all_of(specks, [&](const Rect& speck) { return covers(damage, speck); }));
    EXPECT_FALSE(damage.isWhole()) << "a third of the canvas";
}

TEST(Damage, KeepsToTheCanvasIgnoresWhatHasNoAreaAndGoesWholeOverMostOfIt)
{
    Damage damage = Damage::none();
    damage.add({{-50, -50}, {10, 10}});
    damage.add({{100, 100}, {100, 300}});
    damage.add({{800, 0}, {900, 100}});
    ASSERT_EQ(damage.rects().size(), 1u);
    EXPECT_EQ(damage.rects().front(), (Rect{{0, 0}, {10, 10}}));

    damage.add({{0, 0}, {720, 700}});
    EXPECT_FALSE(damage.isWhole());
    damage.add({{0, 700}, {720, 900}});
    EXPECT_TRUE(damage.isWhole());
    EXPECT_FALSE(Damage().isEmpty());
    EXPECT_TRUE(Damage::none().isEmpty());
}

} // namespace
} // namespace bristlow
