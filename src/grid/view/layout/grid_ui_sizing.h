// Fits the square grid and the bands around it (operators outside, swipe buttons inside) into the space it is given.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "foundation/util/destroy_static_instance.h"

#include <vector>

namespace bristlow {

class GridRowColumnMarkerManager;

class GridUISizing : public Component, public IDestroyStaticInstance {
public:
    static inline Handle<GridUISizing> currentGridUISizingController;

    // Bands are measured in fractions of the total height.
    static constexpr float OPERATOR_CONTAINER_NORMAL_PERCENTAGE_SIZE = 0.09f;
    static constexpr float OPERATOR_CONTAINER_MIN_PERCENTAGE_SIZE = 0.01f;

    /// The space available.
    Handle<Node> gridMainContainerRectTransform;
    /// The whole arrangement, and the parent of everything below.
    Handle<Node> aspectRatioParentFitterRectTransform;
    Handle<Node> topOperatorContainer;
    Handle<Node> topButtonContainer;
    Handle<Node> leftOperatorContainer;
    Handle<Node> leftButtonContainer;
    Handle<Node> rightOperatorContainer;
    Handle<Node> rightButtonContainer;
    std::vector<Handle<Node>> innerGridSizedContainers;
    std::vector<Handle<Node>> gridPlusButtonSizedContainers;
    std::vector<Handle<Node>> columnMarkers;
    std::vector<Handle<Node>> rowMarkers;
    /// Told of every sizing.
    Handle<GridRowColumnMarkerManager> markerManager;

    // The latest sizing, in canvas units.
    float calculatedTotalWidth = 0;
    float calculatedTotalHeight = 0;
    float calculatedTopOperatorHeight = 0;
    float calculatedTopOperatorAndButtonsGapHeight = 0;
    float calculatedButtonsContainerHeight = 0;
    float calculatedActualGridHeight = 0;

    bool isSized = false;
    float currentOperatorPercentageHeight = 0;

    /// Sizes for normal operator bands, the first time only.
    void size();
    void setAppropriateGridSize(float operatorPercentageHeight,
                                float operatorAndButtonsGapPercentageHeight = GAP_PERCENTAGE_SIZE,
                                float buttonsContainerPercentageHeight = BUTTONS_PERCENTAGE_SIZE);
    /// Opens or closes the operator bands.
    Sequence changeGridSize(float percentageSize, float animationDuration);
    /// For the rule display: opens the running scene's bands for a rule with symbols, and closes them otherwise.
    static Sequence resizeCurrentOperatorBands(bool showsSymbols, float seconds);
    void DestroyStaticInstance() override;

private:
    static constexpr float GAP_PERCENTAGE_SIZE = 0.01f;
    static constexpr float BUTTONS_PERCENTAGE_SIZE = 0.1f;

    void onCreate() override { currentGridUISizingController = this; }
    void onStart() override { size(); }
    void anchorBands();
};

} // namespace bristlow
