/*
 * Finds the largest arrangement of grid and bands that fits the available space, and expresses it
 * as anchors for the scene's containers. A sizing first stores the lengths in canvas units, then
 * turns them into anchors, and last lets the marker manager read those anchors back. Opening or
 * closing the operator bands repeats the whole sizing at every step of a tween. The static handle
 * lets callers without a reference reach the instance that registered last.
 */
#include "grid/view/layout/grid_ui_sizing.h"

#include "grid/view/markers/grid_row_column_marker_manager.h"

namespace bristlow {
namespace {

/// A scene may leave out any of the rectangles; the others are sized all the same.
void anchor(const Handle<Node>& node, const Anchors& anchors)
{
    if (node)
        node->setAnchors(anchors);
}

void anchorAll(const std::vector<Handle<Node>>& nodes, const Anchors& anchors)
{
    for (const Handle<Node>& node : nodes)
        anchor(node, anchors);
}

} // namespace

void GridUISizing::size()
{
    // The flag is set by any sizing that succeeds, so an earlier call with other bands is not
    // overwritten when the component starts.
    if (!isSized)
        setAppropriateGridSize(OPERATOR_CONTAINER_NORMAL_PERCENTAGE_SIZE);
}

void GridUISizing::setAppropriateGridSize(float operatorPercentageHeight, float operatorAndButtonsGapPercentageHeight,
                                          float buttonsContainerPercentageHeight)
{
    if (!gridMainContainerRectTransform)
        return;
    const Vec2 space = gridMainContainerRectTransform->size();
    const float band =
        operatorPercentageHeight + operatorAndButtonsGapPercentageHeight + buttonsContainerPercentageHeight;
    // One band lies above the grid and two beside it, so the whole is one band wider than it is high.
    float height = space.y;
    // Shrinks in whole units until the width fits too. In a space of 1000 by 1000 with bands of
    // 0.09 + 0.01 + 0.1 = 0.2, the height stops at 833, as 833 * 1.2 = 999.6.
    while (height > 0 && height + height * band > space.x)
        --height;
    // With no room yet, nothing is stored and isSized stays false, so that a later call to size()
    // can still do the work.
    if (height <= 0)
        return;

    isSized = true;
    // The tween in changeGridSize reads its starting value from here.
    currentOperatorPercentageHeight = operatorPercentageHeight;
    calculatedTotalHeight = height;
    calculatedTotalWidth = height + height * band;
    calculatedTopOperatorHeight = height * operatorPercentageHeight;
    calculatedTopOperatorAndButtonsGapHeight = height * operatorAndButtonsGapPercentageHeight;
    calculatedButtonsContainerHeight = height * buttonsContainerPercentageHeight;
    // The width loses two bands and the height one, which leaves the same length both ways: 1.2 -
    // 0.4 = 1 - 0.2 = 0.8 of the height.
    calculatedActualGridHeight = height - height * band;

    // Centred from side to side, but standing on the bottom edge of the space.
    const float margin = (1 - calculatedTotalWidth / space.x) / 2;
    anchor(aspectRatioParentFitterRectTransform, {margin, 0, 1 - margin, height / space.y});
    anchorBands();
    // Has to follow anchorBands(), because the marker sizes are taken from the containers' new
    // anchors.
    if (markerManager)
        markerManager->setupCorrectGridSizes(*this);
}

void GridUISizing::anchorBands()
{
    // How far in from a side (x) or down from the top (y) each band ends.
    const auto fractions = [&](float length) {
        // The same length is a smaller fraction across than down, as the whole is wider than it is
        // high: a band of 0.2 of the height is 0.2 / 1.2 = 0.167 of the width.
        return Vec2{length / calculatedTotalWidth, length / calculatedTotalHeight};
    };
    const Vec2 operators = fractions(calculatedTopOperatorHeight);
    const Vec2 gap = operators + fractions(calculatedTopOperatorAndButtonsGapHeight);
    const Vec2 buttons = gap + fractions(calculatedButtonsContainerHeight);
    const Anchors grid{buttons.x, 0, 1 - buttons.x, 1 - buttons.y};

    anchor(leftOperatorContainer, {0, 0, operators.x, grid.max.y});
    anchor(leftButtonContainer, {gap.x, 0, grid.min.x, grid.max.y});
    anchor(rightOperatorContainer, {1 - operators.x, 0, 1, grid.max.y});
    anchor(rightButtonContainer, {grid.max.x, 0, 1 - gap.x, grid.max.y});
    anchor(topOperatorContainer, {grid.min.x, 1 - operators.y, grid.max.x, 1});
    anchor(topButtonContainer, {grid.min.x, grid.max.y, grid.max.x, 1 - gap.y});
    anchorAll(innerGridSizedContainers, grid);
    // Row markers also cover the button bands at both sides, and column markers the one on top;
    // both stop at the operator bands.
    anchorAll(rowMarkers, {operators.x, 0, 1 - operators.x, grid.max.y});
    anchorAll(columnMarkers, {grid.min.x, 0, grid.max.x, 1 - operators.y});
    anchorAll(gridPlusButtonSizedContainers, {operators.x, 0, 1 - operators.x, 1 - operators.y});
}

Sequence GridUISizing::changeGridSize(float percentageSize, float animationDuration)
{
    // The gap and button bands keep their default sizes. Closing the operators from 0.09 to 0.01
    // in a space of 1000 by 1000 lets the grid grow from about 666 to 785 units.
    const Tween resize = tweenValue(
        *this, [this] { return currentOperatorPercentageHeight; },
        [this](float fraction) { setAppropriateGridSize(fraction); }, percentageSize, animationDuration);
    return makeSequence(*this).append(resize.ease(Ease::Linear));
}

Sequence GridUISizing::resizeCurrentOperatorBands(bool showsSymbols, float seconds)
{
    const float size =
        showsSymbols ? OPERATOR_CONTAINER_NORMAL_PERCENTAGE_SIZE : OPERATOR_CONTAINER_MIN_PERCENTAGE_SIZE;
    // Without a registered instance the caller gets an empty sequence.
    return currentGridUISizingController ? currentGridUISizingController->changeGridSize(size, seconds) : Sequence{};
}

void GridUISizing::DestroyStaticInstance()
{
    // Another instance may have registered since; its handle must survive the end of this one.
    if (currentGridUISizingController == this)
        currentGridUISizingController = nullptr;
}

} // namespace bristlow
