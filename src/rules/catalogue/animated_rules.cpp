/*
 * Builds the part of the rule catalogue that deals with animated shapes, as a table in which each
 * entry gives a rule's name, its id, the group of shapes it draws from, the form those shapes take
 * and the animations it looks for. The entries share one rule type, AnimatedShapesRule, so the
 * rules differ by their data alone and no class is written for each. Control runs straight
 * through: one helper is fixed to that rule type, is called once per entry, and the results are
 * returned together as CatalogueLines. Nothing is kept here between calls.
 */
#include "rules/catalogue/catalogue_lines.h"
#include "rules/visual/animated/animated_rule_ids.h"
#include "rules/visual/animated/animated_shapes_rule.h"

namespace bristlow {

// Returns the list by value and builds it again on each call. The three using enum lines let the
// table name shapes, animations and forms without a prefix. They also put all those names into one
// scope, so an enumerator added to one of the enums under a name that another already has, such as
// NONE or ANY, would clash here and stop the build.
CatalogueLines animatedRules()
{
    using enum AnimatedShapes;
    using enum ANIMATION_TYPE;
    using enum SHAPE_FORM_TYPE;
    // Fixes the template arguments once: the rule type, then the types of the last three values in
    // an entry, which are shapes, form and animations in that order. Naming Animations here is
    // what lets an entry end in a bare braced list such as {BLINKING, CLOCKWISE_360}, since such a
    // list has no type of its own from which a template argument could be deduced.
    const auto line = familyMember<AnimatedShapesRule, AnimatedShapes, SHAPE_FORM_TYPE, Animations>;
    // Entries come in pairs that share shapes and form and differ in name, id and animation: both
    // expanding and contracting filled circles use RESIZING_CIRCLES with FILLED_ONLY, then
    // {EXPANDING} or {CONTRACTING}. The "non-blinking" half of a pair passes {NONE}, not an empty
    // list, and turning while blinking takes two values in one list. Shapes do not always follow
    // from the name: turning diamonds of ANY form use TURNING_OUTLINED_SQUARES, but the filled and
    // bordered ones use TURNING_SQUARES, while all six purely blinking entries use
    // BLINKING_DIAMONDS. The name is plain text that the compiler cannot check against the id, so
    // change both when copying an entry.
    return {
        line("ClockwiseConcentricCirclesAnimationCountMatchOperatorCombination",
             CLOCKWISE_CONCENTRIC_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, TURNING_ARCS,
             ANY, {CLOCKWISE_360}),
        line("AntiClockwiseConcentricCirclesAnimationCountMatchOperatorCombination",
             ANTI_CLOCKWISE_CONCENTRIC_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             TURNING_ARCS, ANY, {ANTICLOCKWISE_360}),

        line("ClockwiseDiamondsAnimationCountMatchOperatorCombination",
             CLOCKWISE_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, TURNING_OUTLINED_SQUARES,
             ANY, {CLOCKWISE_360}),
        line("AntiClockwiseDiamondsAnimationCountMatchOperatorCombination",
             ANTI_CLOCKWISE_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             TURNING_OUTLINED_SQUARES, ANY, {ANTICLOCKWISE_360}),
        line("ClockwiseFilledDiamondsAnimationCountMatchOperatorCombination",
             CLOCKWISE_FILLED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, TURNING_SQUARES,
             FILLED_ONLY, {CLOCKWISE_360}),
        line("AntiClockwiseFilledDiamondsAnimationCountMatchOperatorCombination",
             ANTI_CLOCKWISE_FILLED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             TURNING_SQUARES, FILLED_ONLY, {ANTICLOCKWISE_360}),
        line("ClockwiseBorderedDiamondsAnimationCountMatchOperatorCombination",
             CLOCKWISE_BORDERED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, TURNING_SQUARES,
             BORDERED_ONLY, {CLOCKWISE_360}),
        line("AntiClockwiseBorderedDiamondsAnimationCountMatchOperatorCombination",
             ANTI_CLOCKWISE_BORDERED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             TURNING_SQUARES, BORDERED_ONLY, {ANTICLOCKWISE_360}),

        line("BlinkingDiamondsAnimationCountMatchOperatorCombination",
             BLINKING_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BLINKING_DIAMONDS, ANY,
             {BLINKING}),
        line("NonBlinkingDiamondsAnimationCountMatchOperatorCombination",
             NON_BLINKING_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BLINKING_DIAMONDS,
             ANY, {NONE}),
        line("BlinkingFilledDiamondsAnimationCountMatchOperatorCombination",
             BLINKING_FILLED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, BLINKING_DIAMONDS,
             FILLED_ONLY, {BLINKING}),
        line("NonBlinkingFilledDiamondsAnimationCountMatchOperatorCombination",
             NON_BLINKING_FILLED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             BLINKING_DIAMONDS, FILLED_ONLY, {NONE}),
        line("BlinkingBorderedDiamondsAnimationCountMatchOperatorCombination",
             BLINKING_BORDERED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             BLINKING_DIAMONDS, BORDERED_ONLY, {BLINKING}),
        line("NonBlinkingBorderedDiamondsAnimationCountMatchOperatorCombination",
             NON_BLINKING_BORDERED_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             BLINKING_DIAMONDS, BORDERED_ONLY, {NONE}),

        line("ClockwiseBlinkingDiamondsAnimationCountMatchOperatorCombination",
             CLOCKWISE_BLINKING_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             BLINKING_TURNING_DIAMONDS, ANY, {BLINKING, CLOCKWISE_360}),
        line("AntiClockwiseBlinkingDiamondsAnimationCountMatchOperatorCombination",
             ANTI_CLOCKWISE_BLINKING_DIAMONDS_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             BLINKING_TURNING_DIAMONDS, ANY, {BLINKING, ANTICLOCKWISE_360}),

        line("ExpandingCirclesAnimationCountMatchOperatorCombination",
             EXPANDING_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, RESIZING_CIRCLES, ANY,
             {EXPANDING}),
        line("ContractingCirclesAnimationCountMatchOperatorCombination",
             CONTRACTING_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, RESIZING_CIRCLES, ANY,
             {CONTRACTING}),
        line("ExpandingFilledCirclesAnimationCountMatchOperatorCombination",
             EXPANDING_FILLED_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, RESIZING_CIRCLES,
             FILLED_ONLY, {EXPANDING}),
        line("ContractingFilledCirclesAnimationCountMatchOperatorCombination",
             CONTRACTING_FILLED_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, RESIZING_CIRCLES,
             FILLED_ONLY, {CONTRACTING}),
        line("ExpandingBorderedCirclesAnimationCountMatchOperatorCombination",
             EXPANDING_BORDERED_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, RESIZING_CIRCLES,
             BORDERED_ONLY, {EXPANDING}),
        line("ContractingBorderedCirclesAnimationCountMatchOperatorCombination",
             CONTRACTING_BORDERED_CIRCLES_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID,
             RESIZING_CIRCLES, BORDERED_ONLY, {CONTRACTING}),

        line("LeftToRightMoveAnimationCountMatchOperatorCombination",
             LEFT_TO_RIGHT_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, DOTS_MOVING_ACROSS, ANY,
             {LEFT_TO_RIGHT_MOVEMENT}),
        line("RightToLeftMoveAnimationCountMatchOperatorCombination",
             RIGHT_TO_LEFT_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, DOTS_MOVING_ACROSS, ANY,
             {RIGHT_TO_LEFT_MOVEMENT}),
        line("TopToBottomMoveAnimationCountMatchOperatorCombination",
             TOP_TO_BOTTOM_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, DOTS_MOVING_UP_OR_DOWN,
             ANY, {TOP_TO_BOTTOM_MOVEMENT}),
        line("BottomToTopMoveAnimationCountMatchOperatorCombination",
             BOTTOM_TO_TOP_MOVE_ANIMATION_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, DOTS_MOVING_UP_OR_DOWN,
             ANY, {BOTTOM_TO_TOP_MOVEMENT}),
    };
}

} // namespace bristlow
