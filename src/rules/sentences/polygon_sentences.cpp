/*
 * Supplies the wording of the shape rules: open and closed shapes, edge counts, corners, triangle
 * directions and pattern matches. Each call returns a new RuleSentence with uncoloured pieces,
 * which OperatorCombinationsRuleText::compose later turns into rich text. Edge counts and the name
 * of a polygon kind are marked as values, so a translation receives them too. No sentence here
 * sets its opening, so all of them keep the full one.
 */
#include "rules/sentences/polygon_sentences.h"

#include "foundation/text/text_util.h"
#include "rules/sentences/shape_words.h"

namespace bristlow {

using TextUtil::getNoBreakText;

RuleSentence getClosedShapeCountMatchRowColumnTextCondition()
{
    // The bracketed note is wrapped to stay on one line. It is not highlighted, so it takes the
    // normal colour, and its trailing space is inside the wrapping.
    return {__func__, {"Count of ", highlight("Closed Shapes "), getNoBreakText("(start & end points are same) ")}};
}

RuleSentence getOpenShapeCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Open Shapes "), getNoBreakText("(start & end points are different) ")}};
}

RuleSentence getNumEdgesAscDescOrderMatchRowColumnTextCondition()
{
    return {__func__, {highlight("Order "), "of ", highlight("Shapes "), "based on ", highlight("Count of Edges ")}};
}

RuleSentence getNumEdgesLessThanShapeCountMatchRowColumnTextCondition(int numEdges)
{
    // Uses the key of the block version further down, so both share one translation and just the
    // English differs: "with" here, "having" there. That key comes from __func__, so renaming the
    // other function means changing this string too.
    return {"getNumEdgesLessThanBlockCountMatchRowColumnTextCondition",
            {"Count of ", highlight("Shapes "), "with ", highlight("Less than "), emphasisedNumber(numEdges),
             highlight(" Edges")}};
}

RuleSentence getNumEdgesGreaterThanShapeCountMatchRowColumnTextCondition(int numEdges)
{
    // Shares its key with the block version in the same way.
    return {"getNumEdgesGreaterThanBlockCountMatchRowColumnTextCondition",
            {"Count of ", highlight("Shapes "), "with ", highlight("Greater than "), emphasisedNumber(numEdges),
             highlight(" Edges")}};
}

RuleSentence getNumEdgesEqualToShapeCountMatchRowColumnTextCondition(int numEdges)
{
    // Unlike the two sentences before it, this one has a key of its own, so the shape and block
    // versions are translated separately. For 4 edges English reads "Count of Shapes with exact 4
    // Edges ".
    return {__func__,
            {"Count of ", highlight("Shapes "), "with exact ", emphasisedNumber(numEdges), highlight(" Edges ")}};
}

RuleSentence getNumEdgesLessThanBlockCountMatchRowColumnTextCondition(int numEdges)
{
    return {__func__,
            {"Count of ", highlight("Shapes "), "having ", highlight("Less than "), emphasisedNumber(numEdges),
             highlight(" Edges")}};
}

RuleSentence getNumEdgesGreaterThanBlockCountMatchRowColumnTextCondition(int numEdges)
{
    return {__func__,
            {"Count of ", highlight("Shapes "), "having ", highlight("Greater than "), emphasisedNumber(numEdges),
             highlight(" Edges")}};
}

RuleSentence getNumEdgesEqualToBlockCountMatchRowColumnTextCondition(int numEdges)
{
    return {__func__,
            {"Count of ", highlight("Blocks "), "with ", highlight("Shapes "), "having ", highlight("exact "),
             emphasisedNumber(numEdges), highlight(" Edges")}};
}

RuleSentence getNumEdgesTotalCountMatchRowColumnTextCondition()
{
    return {__func__, {"Total count of ", highlight("Edges "), "in all ", highlight("Shapes ")}};
}

RuleSentence getRoundedCornersContainingShapesCountMatchRowColumnTextCondition()
{
    return {__func__, {"Count of ", highlight("Squares "), "with ", highlight("Rounded Corners ")}};
}

RuleSentence getSharpCornersContainingShapesCountMatchRowColumnTextCondition()
{
    return {__func__,
            {"Count of ", highlight("Squares "), "with ", highlight("Sharp Corners "),
             getNoBreakText("(no rounded corners) ")}};
}

RuleSentence getRoundedCornersTotalCountMatchRowColumnTextCondition()
{
    return {__func__, {"Total count of ", highlight("Rounded Corners "), "in ", highlight("all Squares ")}};
}

RuleSentence getSharpCornersTotalCountMatchRowColumnTextCondition()
{
    return {__func__,
            {"Total count of ", highlight("Sharp Corners "), getNoBreakText("(not rounded) "), "in ",
             highlight("all Squares ")}};
}

RuleSentence getTrianglePointUpCountMatchRowColumnTextCondition()
{
    return {__func__, {"Total count of ", highlight("Triangles "), "pointing ", highlight("Up ")}};
}

RuleSentence getTrianglePointDownCountMatchRowColumnTextCondition()
{
    return {__func__, {"Total count of ", highlight("Triangles "), "pointing ", highlight("Down ")}};
}

RuleSentence getTrianglePointLeftCountMatchRowColumnTextCondition()
{
    return {__func__, {"Total count of ", highlight("Triangles "), "pointing ", highlight("Left ")}};
}

RuleSentence getTrianglePointRightCountMatchRowColumnTextCondition()
{
    return {__func__, {"Total count of ", highlight("Triangles "), "pointing ", highlight("Right ")}};
}

RuleSentence getOuterInnerPolygonTypeInfoPatternMatchCountMatchRowColumnTextCondition()
{
    // The pattern itself is not part of the text; the sentence relies on the display to show it on
    // the right.
    return {__func__,
            {"Total count of ", highlight("Patterns matching "), "the ", highlight("Pattern "), "on the ",
             highlight("right side ")}};
}

RuleSentence polygonKindSentence(SHAPE_FORM_TYPE form, int numEdges)
{
    // 3 edges pick the triangle noun and 4 the diamond noun; every other count, such as 0 or 5,
    // ends up as the circle.
    const char* kindKey = numEdges == 3 ? "triangle.plural" : numEdges == 4 ? "diamondShape.plural" : "circle.plural";
    // One key covers every form and kind: the finished shape name goes in as {0}, so no sentence
    // has to be translated per shape.
    return {"PolygonTypeInfoMatchCountMatchOperatorCombination",
            {"Total Count of ", shapeWords(shapeName(form, kindKey)), " "}};
}

} // namespace bristlow
