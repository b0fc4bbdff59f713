/*
 * Creates markers of four types and starts their animations. Each type has its own parent node,
 * which decides where its markers live and what is removed with them, and its own set of
 * properties. A run adds a new marker under that parent, bundles the current sizes, the block gap
 * and the properties, and returns the sequence that the marker builds from them. The grid sizes
 * must have been set by a sizing before a marker is run, since they are read at that moment.
 */
#include "grid/view/markers/grid_row_column_marker_manager.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/view/layout/grid_block_layout.h"

namespace bristlow {

Node* GridRowColumnMarkerManager::getparentContainerForMarkerType(MarkerType type) const
{
    switch (type) {
    case MarkerType::CORRECT_TYPE: return correctRowColumnMarkerParent.get();
    case MarkerType::INCORRECT_TYPE: return incorrectRowColumnMarkerParent.get();
    case MarkerType::CHOSEN_TYPE: return chosenRowColumnMarkerParent.get();
    // HINT_TYPE has no case of its own and ends here, as it does in the lookup of the properties.
    // A new type would silently share the hints' parent until it is given a case.
    default: return hintRowColumnMarkerParent.get();
    }
}

const GridRowColumnMarkerProperties& GridRowColumnMarkerManager::getPropertiesForMarkerType(MarkerType type) const
{
    switch (type) {
    case MarkerType::CORRECT_TYPE: return correctRowColumnMarkerProperties;
    case MarkerType::INCORRECT_TYPE: return incorrectRowColumnMarkerProperties;
    case MarkerType::CHOSEN_TYPE: return chosenRowColumnMarkerProperties;
    default: return hintRowColumnMarkerProperties;
    }
}

Sequence GridRowColumnMarkerManager::runLeftToRightGridRowMarkerAnimation(MarkerType type, AnchorSpan blocks,
                                                                          float duration)
{
    // The marker is added by the call itself, not when the sequence plays. Earlier markers of the
    // type stay where they are until destroyMarkers().
    GridRowColumnMarkerUI* marker = addMarker(type);
    // The run is put together only if there is a marker, so a type without a parent does not touch
    // the layout either.
    return marker ? marker->runLeftToRightRowMarkerAnimationForGridBlock(runFor(type, blocks, duration)) : Sequence{};
}

Sequence GridRowColumnMarkerManager::runRightToLeftGridRowMarkerAnimation(MarkerType type, AnchorSpan blocks,
                                                                          float duration)
{
    GridRowColumnMarkerUI* marker = addMarker(type);
    return marker ? marker->runRightToLeftRowMarkerAnimationForGridBlock(runFor(type, blocks, duration)) : Sequence{};
}

Sequence GridRowColumnMarkerManager::runTopToBottomGridRowMarkerAnimation(MarkerType type, AnchorSpan blocks,
                                                                          float duration)
{
    GridRowColumnMarkerUI* marker = addMarker(type);
    // Despite the name, this marks a column: `blocks` is then the blocks' horizontal span.
    return marker ? marker->runTopToBottomColumnMarkerAnimationForGridBlock(runFor(type, blocks, duration))
                  : Sequence{};
}

Sequence GridRowColumnMarkerManager::runMarkerAnimation(MarkerType type, SwipeDirection direction, AnchorSpan blocks,
                                                        float duration)
{
    switch (direction) {
    case SwipeDirection::LEFT_TO_RIGHT: return runLeftToRightGridRowMarkerAnimation(type, blocks, duration);
    case SwipeDirection::RIGHT_TO_LEFT: return runRightToLeftGridRowMarkerAnimation(type, blocks, duration);
    case SwipeDirection::UP_TO_DOWN: return runTopToBottomGridRowMarkerAnimation(type, blocks, duration);
    // A swipe upwards returns before any marker is added, so there is nothing to clean up after
    // it.
    default: return {};
    }
}

void GridRowColumnMarkerManager::destroyAllMarkers()
{
    // A new type has to be added to this list as well, or its markers would outlive the call.
    for (const auto type :
         {MarkerType::CORRECT_TYPE, MarkerType::INCORRECT_TYPE, MarkerType::HINT_TYPE, MarkerType::CHOSEN_TYPE})
        destroyMarkers(type);
}

void GridRowColumnMarkerManager::destroyMarkers(MarkerType type)
{
    // Everything under the parent goes, whether or not it is a marker, so the parent should hold
    // nothing else that has to stay.
    if (Node* parent = getparentContainerForMarkerType(type))
        parent->destroyChildren();
}

void GridRowColumnMarkerManager::DestroyStaticInstance()
{
    // Leaves the handle alone if another instance has taken it over in the meantime.
    if (currentGridRowColumnMarkerManager == this)
        currentGridRowColumnMarkerManager = nullptr;
}

GridRowColumnMarkerUI* GridRowColumnMarkerManager::addMarker(MarkerType type) const
{
    // A new instance for every run matters: the marker's animations flip or turn its parts and
    // never turn them back.
    Node* parent = getparentContainerForMarkerType(type);
    return parent ? instantiate(PrefabPaths::GRID_BLOCK_ROW_MARKER_PREFAB, *parent).get<GridRowColumnMarkerUI>()
                  : nullptr;
}

MarkerRun GridRowColumnMarkerManager::runFor(MarkerType type, AnchorSpan blocks, float duration) const
{
    // Takes the gap from the block layout, so that the marker's margin follows the spacing the
    // blocks are laid out with. gridLayoutManager must be set.
    return {blocks, gridLayoutManager->spaceWidthPercentage, rowColumnMarkerSizes, getPropertiesForMarkerType(type),
            duration};
}

} // namespace bristlow
