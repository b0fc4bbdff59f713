/*
 * Lists the catalogue's polygon rules, covering corners, outlines, edges, triangles and matching
 * shapes. The first three of these subjects and the triangles rely on families: one class serves
 * several lines, and familyMember stores the values that make each line different. Rules with a
 * class of their own use CATALOGUE_RULE instead. When a caller runs an entry's build, the stored
 * values are handed to the constructor together with the caller's kind and style counts.
 * ruleCatalogue appends the list after the circle rules and before the time rules, and from then
 * on lookups read it from there.
 */
#include "rules/catalogue/catalogue_lines.h"
#include "rules/sentences/polygon_sentences.h"
#include "rules/visual/polygons/corner_rules.h"
#include "rules/visual/polygons/edge_rules.h"
#include "rules/visual/polygons/outline_rules.h"
#include "rules/visual/polygons/polygon_rule_ids.h"
#include "rules/visual/polygons/shape_match_rules.h"
#include "rules/visual/polygons/triangle_rules.h"

namespace bristlow {

// No identifier constant appears twice in this list, unlike in circleRules, so members of one
// family are told apart by identifier as well as by name. A new member needs a constant of its own
// to keep it that way; with a borrowed one it would become a further variant, and findRuleById
// would go on returning the earlier line. The entry name is free text for family lines, so
// renaming CornerCountRule leaves the four corner names as they are, while renaming a class in a
// CATALOGUE_RULE line changes the name callers must look up.
CatalogueLines polygonRules()
{
    // The corner lines cross two corner types with two units, giving four entries. The edge
    // comparisons cross three operators with two subjects, giving six: the block lines reuse the
    // operators of the shape lines, so NumEdgesLessThanShapeCount and NumEdgesLessThanBlockCount
    // both store PolygonEdgeLessThanShapeCountOperator and differ in name, identifier and text
    // condition. A change to one of those operators therefore reaches two entries. The text
    // condition is the last argument and has to match the operator beside it, since a mismatched
    // pair would still compile if the text conditions have the same type, and give a rule whose
    // wording contradicts its comparison.
    return {
        familyMember<CornerCountRule>("RoundedCornersContainingShapesCountMatchOperatorCombination",
                                      ROUNDED_CORNERS_CONTAINING_SHAPES_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                      ROUNDED_RECT_CORNER_TYPE::ROUNDED, CornerCountRule::Unit::SQUARES),
        familyMember<CornerCountRule>("SharpCornersContainingShapesCountMatchOperatorCombination",
                                      SHARP_CORNERS_CONTAINING_SHAPES_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                      ROUNDED_RECT_CORNER_TYPE::SHARP, CornerCountRule::Unit::SQUARES),
        familyMember<CornerCountRule>("RoundedCornersTotalCountMatchOperatorCombination",
                                      ROUNDED_CORNERS_TOTAL_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                      ROUNDED_RECT_CORNER_TYPE::ROUNDED, CornerCountRule::Unit::CORNERS),
        familyMember<CornerCountRule>("SharpCornersTotalCountMatchOperatorCombination",
                                      SHARP_CORNERS_TOTAL_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                      ROUNDED_RECT_CORNER_TYPE::SHARP, CornerCountRule::Unit::CORNERS),

        familyMember<OutlineCountRule>("ClosedShapeCountMatchOperatorCombination",
                                       CLOSED_SHAPE_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                       POLYGON_CLOSURE_STATUS::CLOSED),
        familyMember<OutlineCountRule>("OpenShapeCountMatchOperatorCombination",
                                       OPEN_SHAPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, POLYGON_CLOSURE_STATUS::OPEN),

        familyMember<EdgeComparisonRule>("NumEdgesLessThanShapeCountMatchOperatorCombination",
                                         NUM_EDGES_LESS_THAN_SHAPE_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         PolygonEdgeLessThanShapeCountOperator{},
                                         getNumEdgesLessThanShapeCountMatchRowColumnTextCondition),
        familyMember<EdgeComparisonRule>("NumEdgesGreaterThanShapeCountMatchOperatorCombination",
                                         NUM_EDGES_GREATER_THAN_SHAPE_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         PolygonEdgeGreaterThanShapeCountOperator{},
                                         getNumEdgesGreaterThanShapeCountMatchRowColumnTextCondition),
        familyMember<EdgeComparisonRule>("NumEdgesEqualToShapeCountMatchOperatorCombination",
                                         NUM_EDGES_EQUAL_TO_SHAPE_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         PolygonEdgeEqualToShapeCountOperator{},
                                         getNumEdgesEqualToShapeCountMatchRowColumnTextCondition),
        familyMember<EdgeComparisonRule>("NumEdgesLessThanBlockCountMatchOperatorCombination",
                                         NUM_EDGES_LESS_THAN_BLOCK_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         PolygonEdgeLessThanShapeCountOperator{},
                                         getNumEdgesLessThanBlockCountMatchRowColumnTextCondition),
        familyMember<EdgeComparisonRule>("NumEdgesGreaterThanBlockCountMatchOperatorCombination",
                                         NUM_EDGES_GREATER_THAN_BLOCK_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         PolygonEdgeGreaterThanShapeCountOperator{},
                                         getNumEdgesGreaterThanBlockCountMatchRowColumnTextCondition),
        familyMember<EdgeComparisonRule>("NumEdgesEqualToBlockCountMatchOperatorCombination",
                                         NUM_EDGES_EQUAL_TO_BLOCK_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                         PolygonEdgeEqualToShapeCountOperator{},
                                         getNumEdgesEqualToBlockCountMatchRowColumnTextCondition),
        CATALOGUE_RULE(NumEdgesTotalCountMatchOperatorCombination, NUM_EDGES_TOTAL_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(NumEdgesAscDescOrderMatchOperatorCombination,
                       NUM_EDGES_ASC_DESC_ORDER_MATCH_OPERATOR_COMBINATION_ID),

        familyMember<TriangleCountRule>("TrianglePointUpCountMatchOperatorCombination",
                                        TRIANGLE_POINT_UP_DIRECTION_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                        TRIANGLE_POINT_DIRECTION::UP),
        familyMember<TriangleCountRule>("TrianglePointDownCountMatchOperatorCombination",
                                        TRIANGLE_POINT_DOWN_DIRECTION_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                        TRIANGLE_POINT_DIRECTION::DOWN),
        familyMember<TriangleCountRule>("TrianglePointLeftCountMatchOperatorCombination",
                                        TRIANGLE_POINT_LEFT_DIRECTION_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                        TRIANGLE_POINT_DIRECTION::LEFT),
        familyMember<TriangleCountRule>("TrianglePointRightCountMatchOperatorCombination",
                                        TRIANGLE_POINT_RIGHT_DIRECTION_COUNT_MATCH_OPERATOR_COMBINATION_ID,
                                        TRIANGLE_POINT_DIRECTION::RIGHT),

        CATALOGUE_RULE(PolygonTypeInfoMatchCountMatchOperatorCombination,
                       POLYGON_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID),
        CATALOGUE_RULE(OuterInnerPolygonTypeInfoPatternMatchCountMatchOperatorCombination,
                       OUTER_INNER_POLYGON_TYPE_INFO_PATTERN_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID),
    };
}

} // namespace bristlow
