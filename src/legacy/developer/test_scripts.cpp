#include "legacy/developer/test_scripts.h"

#include "engine/core/random.h"
#include "grid/contents/clock_content.h"
#include "grid/contents/shape_animations.h"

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
    if (++color3Index_ >= GRID_STYLE_COUNT)
        color3Index_ = ++color2Index_ + 1;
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
    std::vector<GridStyle> styles(roundedRects.size() / 3, first);
    styles.resize(2 * styles.size(), second);
    styles.resize(roundedRects.size(), third);
    Random::shuffle(styles);

    for (std::size_t i = 0; i < styles.size(); ++i) {
        roundedRects[i]->setColor(styles[i].backgroundColor);
        textMeshes.at(i)->setColor(styles[i].textColor);
        textMeshes[i]->setText(std::to_string(Random::range(1, LARGEST_NUMBER + 1)));
    }
}

} // namespace bristlow::legacy
