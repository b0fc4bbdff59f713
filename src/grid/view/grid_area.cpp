/*
 * Assembles the grid area as a tree of nodes and links its components to each other. The build
 * runs in one order because each step needs the last: the bands give the containers for the
 * panels, buttons and blocks, the markers need the block layout, and the feedback needs the
 * markers. The start button comes last, as it takes its focus shape from the banner. Sizing runs
 * once everything is linked, and the caller gets references to the parts.
 */
#include "grid/view/grid_area.h"

#include "engine/input/main_button.h"
#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/view/controls/grid_swipe_button_layout.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr const char* TICK = "grid/tick";
constexpr const char* CROSS = "grid/cross";
constexpr const char* BULB = "grid/bulb";
constexpr const char* ENTER = "grid/enter";

/// Below the grid a column's marker and the blocks' shadows need room.
constexpr Anchors GRID_SPACE{0.015f, 0.035f, 0.985f, 0.995f};

// The fill keeps the marker's hue at zero alpha, so a caller can override it alone, as the hint
// marker does.
GridRowColumnMarkerProperties markerLook(const char* icon, Color color)
{
    // No lasting fill: it would tint the blocks, and their colours decide the answer.
    return {.markerSVGImage = icon,
            .trianglePointerColor = mix(color, palette::PAPER, 0.5f),
            .boundaryRectBorderColor = color,
            .boundaryRectFillColor = color.withAlpha(0),
            .svgImageBackgroundColor = color};
}

// The second argument sets how opaque the backdrop becomes: 0 leaves the grid in view behind the
// banner, 0.6 dims it.
GridMessagesProperties bannerLook(Color color, float backdropAlpha)
{
    return {.mainColor = color, .strokeColor = mix(color, palette::PAPER, 0.4f), .appearGraphicAlpha = backdropAlpha};
}

// Creates empty containers and records them in the sizing component, from which addGrid takes
// them. The blocks' container is added last, so it lies above the bands and buttons beside it.
GridUISizing& addBands(Node& root)
{
    Node& space = root.addChild("Space", GRID_SPACE);
    Node& whole = space.addChild("Arrangement");
    auto& sizing = root.add<GridUISizing>();
    sizing.gridMainContainerRectTransform = space;
    sizing.aspectRatioParentFitterRectTransform = whole;
    sizing.leftOperatorContainer = whole.addChild("LeftOperator");
    sizing.rightOperatorContainer = whole.addChild("RightOperator");
    sizing.topOperatorContainer = whole.addChild("TopOperator");
    sizing.leftButtonContainer = whole.addChild("LeftButtons");
    sizing.rightButtonContainer = whole.addChild("RightButtons");
    sizing.topButtonContainer = whole.addChild("TopButtons");
    sizing.innerGridSizedContainers = {whole.addChild("Blocks")};
    return sizing;
}

// Needs the containers from addBands: it dereferences the three operator bands and takes the first
// inner container as the parent of the blocks.
GridBlockLayout& addGrid(Node& root, const GridUISizing& sizing)
{
    auto& panels = root.add<GridUI>();
    panels.leftOperatorUI = addOperatorPanel(*sizing.leftOperatorContainer);
    panels.rightOperatorUI = addOperatorPanel(*sizing.rightOperatorContainer);
    panels.topOperatorUI = addOperatorPanel(*sizing.topOperatorContainer);

    auto& buttons = root.add<GridSwipeButtonLayout>();
    buttons.leftButtonContainer = sizing.leftButtonContainer;
    buttons.rightButtonContainer = sizing.rightButtonContainer;
    buttons.topButtonContainer = sizing.topButtonContainer;
    // Through this link each newly laid out set of buttons reaches its panel, which then puts them
    // in its own state.
    buttons.gridUI = panels;

    auto& layout = root.add<GridBlockLayout>();
    layout.gridLayoutParentContainer = sizing.innerGridSizedContainers.front();
    layout.swipeButtonLayout = buttons;
    layout.currentGridInfo = root.add<GridInfo>();
    // The grid info reaches the operator panels and their swipe buttons through this handle;
    // without it, its button lookup returns null.
    layout.currentGridInfo->operatorUIContainers = panels;
    return layout;
}

// The marker parents join the arrangement after the bands and blocks, so markers lie over the
// grid. They share its node, and so its coordinate space, with the blocks.
GridRowColumnMarkerManager& addMarkers(Node& root, Node& arrangement, GridBlockLayout& layout)
{
    auto& markers = root.add<GridRowColumnMarkerManager>();
    markers.gridLayoutManager = layout;
    // Under the others: a hint or a verdict is news, the chosen line is not.
    markers.chosenRowColumnMarkerParent = arrangement.addChild("ChosenMarkers");
    markers.hintRowColumnMarkerParent = arrangement.addChild("HintMarkers");
    markers.incorrectRowColumnMarkerParent = arrangement.addChild("IncorrectMarkers");
    markers.correctRowColumnMarkerParent = arrangement.addChild("CorrectMarkers");
    markers.correctRowColumnMarkerProperties = markerLook(TICK, palette::TEAL);
    markers.incorrectRowColumnMarkerProperties = markerLook(CROSS, palette::RED);
    markers.hintRowColumnMarkerProperties = markerLook(BULB, palette::GOLD);
    // The hint alone starts from a visible fill, at 0.45, and its fade alpha of 0 keeps to the
    // rule in markerLook that no fill lasts.
    markers.hintRowColumnMarkerProperties.boundaryRectFillColor = palette::GOLD.withAlpha(0.45f);
    markers.hintRowColumnMarkerProperties.boundaryRectFillColorFadeAlpha = 0;
    markers.chosenRowColumnMarkerProperties = markerLook(ENTER, palette::BLUE);
    return markers;
}

GridRightOrWrongAnimation& addFeedback(Node& root, GridRowColumnMarkerManager& markers)
{
    // The banners are built by a function passed directly, so they need no registered template.
    // They start inactive, and their animation component is fetched from the inactive node.
    Node& messages = instantiate(buildGridMessages, root);
    messages.setActive(false);

    auto& feedback = root.add<GridRightOrWrongAnimation>();
    feedback.messagesContainer = messages;
    feedback.messageAnimationController = messages.get<GridMessagesAnimation>();
    feedback.markerManager = markers;
    // Messages that leave the grid in view get a backdrop alpha of 0; level-up and time-up get
    // 0.6.
    feedback.tapToStartMessageProperties = bannerLook(palette::BLUE, 0);
    feedback.levelUpMessageProperties = bannerLook(palette::RED, 0.6f);
    feedback.timeUpMessageProperties = bannerLook(palette::INK, 0.6f);
    feedback.correctFlashMessageProperties = bannerLook(palette::TEAL, 0);
    feedback.incorrectFlashMessageProperties = bannerLook(palette::RED, 0);
    feedback.correctFlashCardAsset = TICK;
    feedback.incorrectFlashCardAsset = CROSS;
    return feedback;
}

} // namespace

GridArea buildGridArea(Node& parent, const Anchors& anchors)
{
    Node& root = parent.addChild("GridArea", anchors);
    GridUISizing& sizing = addBands(root);
    GridBlockLayout& layout = addGrid(root, sizing);
    GridRowColumnMarkerManager& markers = addMarkers(root, *sizing.aspectRatioParentFitterRectTransform, layout);
    GridRightOrWrongAnimation& feedback = addFeedback(root, markers);
    // Added to the root after the arrangement and the messages, so it lies on top and can take
    // taps over the whole area while active.
    Button& startButton = kit::button(root, "start");
    startButton.node().add<MainButton>();
    // The whole grid takes the tap, but the ring goes round the tab that asks for it.
    const UIRoundedRect& tab = *feedback.messageAnimationController->messageBodyRect;
    startButton.focusShape = tab.node();
    startButton.focusCornerShare = tab.commonPercentageHeightRadius();
    startButton.node().setActive(false);

    // Set before the sizing call below, so that the first pass already has the marker manager.
    sizing.markerManager = markers;
    // Now, so that a scene may park the panels off stage when it starts, whichever component starts first.
    sizing.size();
    // The values follow the order of the members in GridArea. They are references, so the result
    // must not be used once the root node is destroyed.
    return {root, sizing, layout, *layout.currentGridInfo, markers, feedback, startButton};
}

// Has to run before any buttons are laid out, since GridSwipeButtonLayout instantiates them by
// these paths.
void registerGridViewTemplates()
{
    registerSwipeButtonTemplates();
    registerTemplate(PrefabPaths::GRID_BLOCK_ROW_MARKER_PREFAB, buildGridRowColumnMarker);
}

} // namespace bristlow
