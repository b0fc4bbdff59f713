/*
 * Small components that each start one animation with the scene, and one that paints blocks in
 * triples of styles. For the colours, changeColor advances three indices and repaints, while
 * setAptColors deals the current triple out over the rectangles and their labels.
 */
#include "legacy/developer/test_scripts.h"

#include "engine/core/random.h"
#include "grid/contents/clock_content.h"
#include "grid/contents/shape_animations.h"

#include <numeric>

namespace bristlow::legacy {

void TestAnimationScript::onStart()
{
    getAntiClockwise360RotationSequence(node(), 1.5f);
}

void TestClockAnimation::onStart()
{
    clockTime->setClockTime(1, 5, 5);
}

void TestClockTextAnimation::onStart()
{
    getTimeAsTextAnimationSequence(*textGUI, {.hour = 5, .minutes = 20, .startUpAnimationTimeDuration = 2});
}

void TestColorCombinationScript::changeColor()
{
    // The third index moves fastest and, when it runs out, restarts just after the second. The
    // first call turns 0, 1, 1 into 0, 1, 2.
    if (++color3Index_ >= GRID_STYLE_COUNT)
        color3Index_ = ++color2Index_ + 1;
    // Once the second runs out too, the first moves on and the others line up behind it: a run
    // that began with 0 is followed by 1, 2, 3.
    if (color2Index_ >= GRID_STYLE_COUNT) {
        color1Index_ = (color1Index_ + 1) % GRID_STYLE_COUNT;
        color2Index_ = color1Index_ + 1;
        color3Index_ = color1Index_ + 2;
    }
    setAptColors();
}

std::array<GridStyle, 3> TestColorCombinationScript::currentStyles() const
{
    // The last triples of a run reach past the end of the list.
    const auto style = [](int index) { return GridStyles::allGridStyles()[index % GRID_STYLE_COUNT]; };
    return {style(color1Index_), style(color2Index_), style(color3Index_)};
}

void TestColorCombinationScript::setAptColors()
{
    constexpr int LARGEST_NUMBER = 30;
    const auto [first, second, third] = currentStyles();
    // Whole-number division leaves the remainder to the third style: 10 rectangles are split 3, 3
    // and 4.
    const std::size_t share = roundedRects.size() / 3;
    std::vector<std::size_t> unpainted(roundedRects.size());
    std::iota(unpainted.begin(), unpainted.end(), 0);
    // The first two styles take a third each, the last what is left, each block drawn from those still unpainted.
    for (std::size_t painted = 0; !unpainted.empty(); ++painted) {
        // Relies on the upper bound being excluded, or the iterator could land on the end.
        const auto place = unpainted.begin() + Random::range(0, static_cast<int>(unpainted.size()));
        const std::size_t block = *place;
        unpainted.erase(place);
        const GridStyle& style = painted < share ? first : painted < 2 * share ? second : third;
        roundedRects[block]->setColor(style.backgroundColor);
        // The checked access throws if a rectangle has no label, so the plain index below stays in
        // range.
        textMeshes.at(block)->setColor(style.textColor);
        textMeshes[block]->setText(std::to_string(Random::range(1, LARGEST_NUMBER + 1)));
    }
}

} // namespace bristlow::legacy
