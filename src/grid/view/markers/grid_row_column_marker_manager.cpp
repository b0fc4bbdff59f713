#include "grid/view/markers/grid_row_column_marker_manager.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/view/layout/grid_block_layout.h"

namespace bristlow {

Node* GridRowColumnMarkerManager::getparentContainerForMarkerType(MarkerType type) const
{
    if (type == MarkerType::CORRECT_TYPE)
        return correctRowColumnMarkerParent.get();
    return type == MarkerType::INCORRECT_TYPE ? incorrectRowColumnMarkerParent.get() : hintRowColumnMarkerParent.get();
}

const GridRowColumnMarkerProperties& GridRowColumnMarkerManager::getPropertiesForMarkerType(MarkerType type) const
{
    if (type == MarkerType::CORRECT_TYPE)
        return correctRowColumnMarkerProperties;
    return type == MarkerType::INCORRECT_TYPE ? incorrectRowColumnMarkerProperties : hintRowColumnMarkerProperties;
}

Sequence GridRowColumnMarkerManager::runLeftToRightGridRowMarkerAnimation(MarkerType type, AnchorSpan blocks,
                                                                          float duration)
{
    GridRowColumnMarkerUI* marker = addMarker(type);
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
    return marker ? marker->runTopToBottomColumnMarkerAnimationForGridBlock(runFor(type, blocks, duration))
                  : Sequence{};
}

void GridRowColumnMarkerManager::destroyAllMarkers()
{
    for (const auto type : {MarkerType::CORRECT_TYPE, MarkerType::INCORRECT_TYPE, MarkerType::HINT_TYPE})
        if (Node* parent = getparentContainerForMarkerType(type))
            parent->destroyChildren();
}

void GridRowColumnMarkerManager::DestroyStaticInstance()
{
    if (currentGridRowColumnMarkerManager == this)
        currentGridRowColumnMarkerManager = nullptr;
}

GridRowColumnMarkerUI* GridRowColumnMarkerManager::addMarker(MarkerType type) const
{
    Node* parent = getparentContainerForMarkerType(type);
    return parent ? instantiate(PrefabPaths::GRID_BLOCK_ROW_MARKER_PREFAB, *parent).get<GridRowColumnMarkerUI>()
                  : nullptr;
}

MarkerRun GridRowColumnMarkerManager::runFor(MarkerType type, AnchorSpan blocks, float duration) const
{
    return {blocks, gridLayoutManager->spaceWidthPercentage, rowColumnMarkerSizes, getPropertiesForMarkerType(type),
            duration};
}

} // namespace bristlow
