#include "engine/text/label.h"
#include "rules/sentences/number_sentences.h"
#include "rules/sentences/operator_combinations_rule_text.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using OperatorCombinationsRuleText::compose;
using RuleTextTest = GameTest;

TEST_F(RuleTextTest, TheSecondLineStandsOnItsOwnInTheThemesColours)
{
    GridStyleInfo theme;
    theme.ruleDisplayHighlightTextColorHexCode = "#112233FF";
    const std::string text = compose(getOddNumbersCountMatchRowColumnTextCondition(), theme, {});
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "</b></font><font=\"Heebo-Regular SDF\"><b><smallcaps><#2C3746FF>Count of </color></smallcaps>"
              "<smallcaps><#112233FF>Blocks with Odd Numbers </color></smallcaps></b></font>");
}

TEST_F(RuleTextTest, TheOpeningNamesTheKindAndCarriesTheTags)
{
    using enum RuleSentence::Opening;
    const auto read = [](RuleKind kind, bool min1, bool unique, RuleSentence::Opening opening = FULL) {
        return plainTextOf(compose({"key", {"BELOW ", emphasisedNumber(7)}, opening}, {}, {kind, min1, unique}));
    };
    EXPECT_EQ(read(RuleKind::ROW_ONLY, false, false), "[SWIPE ROW ONLY]\nBELOW 7");
    EXPECT_EQ(read(RuleKind::COLUMN_ONLY, true, false), "[SWIPE COLUMN ONLY]   [MIN 1 BLOCK OF EACH COLOR]\nBELOW 7");
    EXPECT_EQ(read(RuleKind::ROW_OR_COLUMN, true, true),
              "[SWIPE ROW or COLUMN]   [MIN 1 BLOCK OF EACH COLOR]   [ALL UNIQUE BLOCKS]\nBELOW 7");
    EXPECT_EQ(read(RuleKind::ROW_ONLY, true, false, WITHOUT_MIN_1_BLOCK_TAG), "[SWIPE ROW ONLY]\nBELOW 7");
    EXPECT_EQ(read(RuleKind::ROW_ONLY, true, true, NONE), "BELOW 7");
    EXPECT_EQ(compose({}, {}, {}), "");
}

} // namespace
} // namespace bristlow
