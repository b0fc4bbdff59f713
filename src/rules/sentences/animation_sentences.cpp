/*
 * Builds sentences that count animated shapes, each with a key and English fragments whose terms
 * are looked up in the current localization. Two public functions share countOf and differ only in
 * the linking words, while dotsMoving names the two edges of a movement. An animation absent from
 * the map in use makes `at` throw std::out_of_range.
 */
#include "rules/sentences/animation_sentences.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "rules/sentences/shape_words.h"

#include <map>

namespace bristlow {
namespace {

using enum ANIMATION_TYPE;

// Holds no movements, which are in JOURNEYS. NONE is worded as not blinking, so it can be counted
// like an action.
const std::map<ANIMATION_TYPE, std::string_view> ACTION_KEYS{
    {CLOCKWISE_360, "rotatingClockwise"},
    {ANTICLOCKWISE_360, "rotatingAnticlockwise"},
    {EXPANDING, "expanding"},
    {CONTRACTING, "contracting"},
    {BLINKING, "blinking"},
    {NONE, "notBlinking"},
};

struct Journey {
    std::string_view fromKey;
    std::string_view toKey;
};

const std::map<ANIMATION_TYPE, Journey> JOURNEYS{
    {LEFT_TO_RIGHT_MOVEMENT, {"leftEdge", "rightEdge"}},
    {RIGHT_TO_LEFT_MOVEMENT, {"rightEdge", "leftEdge"}},
    {TOP_TO_BOTTOM_MOVEMENT, {"topEdge", "bottomEdge"}},
    {BOTTOM_TO_TOP_MOVEMENT, {"bottomEdge", "topEdge"}},
};

std::string localized(std::string_view key)
{
    return LocalizationManager::getLocalizedTextWrappedInCorrectFont(key);
}

Fragment term(std::string_view key)
{
    return asValue(highlight(TextUtil::getNoBreakText(localized(key))));
}

RuleSentence countOf(std::string_view plural, const ShapeInfo& counted, const char* link)
{
    // Exactly one animation selects the single template; any other number selects the double one.
    RuleSentence sentence{counted.shapeAnimations.size() == 1 ? "countTemplate.singleType" : "countTemplate.doubleType",
                          {"Count of ", asValue(highlight(shapeName(counted.shapeForm, plural)))}};
    for (const ANIMATION_TYPE animation : counted.shapeAnimations) {
        sentence.fragments.insert(sentence.fragments.end(), {link, term(ACTION_KEYS.at(animation))});
        // The caller's link stands only before the first term. With " which are " and two
        // animations the sentence ends "which are expanding + blinking".
        link = " + ";
    }
    sentence.fragments.emplace_back(" ");
    return sentence;
}

} // namespace

RuleSentence shapesDoing(std::string_view plural, const ShapeInfo& counted)
{
    return countOf(plural, counted, " ");
}

RuleSentence shapesWhichAre(std::string_view plural, const ShapeInfo& counted)
{
    return countOf(plural, counted, " which are ");
}

RuleSentence dotsMoving(std::string_view /*plural*/, const ShapeInfo& counted)
{
    // Only the first animation is read, and an empty list throws. The plural goes unused because
    // the sentence always says "Dots".
    const Journey& journey = JOURNEYS.at(counted.shapeAnimations.at(0));
    return {"LeftToRightMoveAnimationCountMatchOperatorCombination",
            {"Count of ", highlight("Dots"), " moving from ", term(journey.fromKey), " to ", term(journey.toKey), " "}};
}

} // namespace bristlow
