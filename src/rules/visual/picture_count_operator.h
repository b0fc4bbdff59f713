// The counter of every picture rule: it asks one question of each shape or clock in a block.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/core/operators/operator_kinds.h"

#include <span>

namespace bristlow {

/// The pictures in one item of a block: the shapes of a nest, or else the item itself.
template <class Item>
std::span<const Item> picturesOf(const Item& item)
{
    return {&item, 1};
}

inline std::span<const CircularShapeInfo> picturesOf(const ConcentricCircularShapeInfo& nest)
{
    return nest.concentricCirclesShapeInfo;
}

inline std::span<const RectangleShapeInfo> picturesOf(const ConcentricRectangularShapeInfo& nest)
{
    return nest.concentricRectangleShapeInfo;
}

inline std::span<const TriangleShapeInfo> picturesOf(const ConcentricTriangleShapeInfo& nest)
{
    return nest.concentricTriangleShapeInfo;
}

template <class Content>
class PictureCountOperator : public MappingOperator<Content> {
public:
    using Picture = typename decltype(picturesOf(std::declval<typename Content::Item>()))::value_type;

    /// What the picture adds to its block's number: as a rule 1 if it passes a test, else 0.
    virtual int countOf(const Picture& picture, const Parameter& parameter) const = 0;

    int resultOfBlock(const ValueOf<Content>& items, const Parameter& parameter) const final
    {
        int count = 0;
        for (const auto& item : items)
            for (const Picture& picture : picturesOf(item))
                count += countOf(picture, parameter);
        return count;
    }
};

} // namespace bristlow
