// Count the shapes that turn, blink, grow, shrink or travel in a certain way. The catalogue lists the members.
#pragma once

#include "grid/model/shape_info.h"
#include "rules/visual/picture_rules.h"

namespace bristlow {

/// What the blocks of a grid show.
enum class AnimatedShapes {
    TURNING_ARCS,
    TURNING_OUTLINED_SQUARES,
    TURNING_SQUARES,
    BLINKING_DIAMONDS,
    BLINKING_TURNING_DIAMONDS,
    RESIZING_CIRCLES,
    DOTS_MOVING_ACROSS,
    DOTS_MOVING_UP_OR_DOWN,
};

using Animations = std::vector<ANIMATION_TYPE>;

class AnimatedShapesRule : public PictureCountRule {
public:
    /// A shape counts when it has this form and every one of these animations.
    AnimatedShapesRule(int gridStyles, int resultStyles, std::string_view id, AnimatedShapes shapes,
                       SHAPE_FORM_TYPE form, Animations animations);

private:
    RuleSentence sentence() const override;
    Parameters parameters() const override;
    GridBlockMatrix generateGridBlockInfoMatrix(int numRows, int numColumns, const Styles& styles) override;

    AnimatedShapes shapes_;
    CircularShapeInfo matchInfo_;
};

} // namespace bristlow
