/*
 * Tests the box rules by reading their sentences back. A small reader decides from the shown
 * wording whether a cell fits, and a recount of fitting cells is held against the number that the
 * rule asks for. The other tests give chances straight to the cell generator and look at the
 * glyphs it draws, their order and the number of draws used. Those that follow the draws seed the
 * generator twice with the same value, once for the game's code and once for the replay.
 */
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"
#include "grid/contents/box_contents.h"
#include "rules/rule_test.h"
#include "rules/sentences/box_sentences.h"
#include "rules/sentences/operator_combinations_rule_text.h"
#include "rules/text/boxes/box_rule.h"

#include <cctype>

namespace bristlow {
namespace {

// Reads the first cell alone, so it is meant for blocks of one cell; at throws if there is none.
const BoxCell& cellOf(const GridBlockInfo& block)
{
    return block.contentAs<NumberLetterBoxGridBlockContentInfo>()->gridBlockContentCreationInfo.at(0);
}

std::string capitals(std::string text)
{
    std::ranges::transform(text, text.begin(), toupper);
    return text;
}

/// Reads the sentence as a player would.
bool fits(const BoxCell& cell, const std::string& sentence)
{
    const auto says = [&](const std::string& words) { return sentence.find(words) != std::string::npos; };
    // A word that the sentence lacks demands nothing. For "NOT MIRRORED" an unmirrored cell
    // passes, since false differs from true, and a mirrored one fails.
    const auto agrees = [&](const std::string& word, bool is) { return !says(word) || is != says("NOT " + word); };
    const bool boxed = cell.boxedStatus == BOXED_STATUS::BOXED;
    // Settles empty cells before front is called on their text further down. An empty cell fits no
    // sentence but the one about empty boxes, not even one that asks for "NOT MIRRORED", and a
    // filled cell never fits that one.
    if (says("EMPTY") || cell.text().empty())
        return says("EMPTY") && cell.text().empty() && boxed;
    const bool inverted = cell.invertedYAxisStatus == INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN;
    const bool digit = std::isdigit(cell.text().front()) != 0;
    // A sentence about characters has neither NUMBERS nor LETTERS in it, so both kinds pass the
    // first two tests.
    return agrees("NUMBERS", digit) && agrees("LETTERS", !digit) && agrees("ENCLOSED", boxed) &&
           agrees("INVERTED", inverted) && agrees("RIGHT WAY UP", !inverted) &&
           agrees("MIRRORED", cell.mirroredXAxisStatus == MIRRORED_X_AXIS_STATUS::MIRRORED) &&
           agrees("UNDERLINED", cell.underlineStatus == UNDERLINE_STATUS::UNDERLINED) &&
           agrees("ITALIC", cell.italicStatus == ITALIC_STATUS::ITALIC);
}

class BoxRuleTest : public RuleTest {
protected:
    // Plays a single template on a 3 x 3 grid, through a rule entry that has nothing but a
    // builder. The pointer returned keeps the rule alive after the creation info is gone.
    static RulePtr playTemplate(const std::string& templateId)
    {
        const auto build = [&](const RuleOptions&) { return std::make_shared<BoxRule>("GROUP", templateId, 1, 1); };
        return sampleGrid({.build = build}, {3, {}}).operatorCombination;
    }

    // Has the shape of a GroupCount, so it serves for one colour's blocks as well as for a whole
    // answer line.
    static int recount(const Blocks& blocks, const OperatorCombination& rule)
    {
        const std::string sentence = capitals(wordingOf(rule));
        return static_cast<int>(std::ranges::count_if(
            blocks, [&](const auto& cell) { return fits(cell, sentence); }, cellOf));
    }

    // Collects the different glyphs of 400 cells. The set sorts them, digits before capitals
    // before small letters, so the expected strings must be written in that order. Empty cells add
    // nothing.
    static std::string glyphsDrawnWith(const CellChances& chances)
    {
        std::set<char> glyphs;
        for (int round = 0; round < 400; ++round) {
            const BoxCell cell = getCreationInfoHelper(chances);
            glyphs.insert(cell.text().begin(), cell.text().end());
        }
        return {glyphs.begin(), glyphs.end()};
    }
};

TEST_F(BoxRuleTest, TheJudgeAgreesWithARecountInEveryGroup)
{
    // Without this number a group that dropped out of the list would go unnoticed by the loop.
    ASSERT_EQ(boxGroups().size(), 18u);
    for (const BoxGroup& group : boxGroups())
        expectCountPerColor(group.id, recount);
}

TEST_F(BoxRuleTest, EveryTemplateAsksItsOwnQuestionAndCountsWhatItSays)
{
    // Two templates with the same question would bring the number of wordings below 85, and a
    // template whose wording changed between its ten rounds would raise it.
    std::set<std::string> wordings;
    for (const std::string_view id : boxTemplateIds()) {
        const std::string templateId(id);
        for (int round = 0; round < 10; ++round) {
            const RulePtr rule = playTemplate(templateId);
            wordings.insert(wordingOf(*rule));
            // The recount takes in the whole answer line without parting it by colour.
            EXPECT_EQ(numberOf(rule->targets().front()), recount(rule->answer().blocksOf(rule->grid()), *rule))
                << templateId;
        }
    }
    EXPECT_EQ(wordings.size(), 85u);
    // An identifier made of familiar parts is still refused when it is not in the list.
    EXPECT_THROW(boxPresetOf("B__Num__Ita"), std::invalid_argument);
}

TEST_F(BoxRuleTest, AnIdentifierSpellsOutItsSentenceAndItsChances)
{
    struct Case {
        const char* templateId;
        const char* wording;
        /// Empty, letter, boxed, mirrored, inverted, underlined, italic.
        std::array<int, 7> chances;
    };
    // A trait that the identifier asks for gets a chance of 65 and a denied one 35. In
    // B__Let__NotMir__UL, letters and underlining have 65 and mirroring 35, while the traits it
    // does not name stay at 0.
    const Case cases[]{
        {"B_Emp", "Count of Empty Rectangle Boxes", {70, 50, 60, 0, 0, 0, 0}},
        {"UB__NumLet__Inv",
         "Count of Characters Not Enclosed in Box & Inverted (upside down) ",
         {15, 50, 40, 0, 65, 0, 0}},
        {"B__Let__NotMir__UL",
         "Count of Letters Enclosed in Box & Not Mirrored (left-right reversed) & Underlined ",
         {15, 65, 60, 35, 0, 65, 0}},
        {"Num__UL__NotIta", "Count of Numbers -- Underlined & Not Italicisized ", {0, 35, 0, 0, 0, 65, 35}},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(capitals(wordingOf(*playTemplate(expected.templateId))), capitals(expected.wording));
        const CellChances c = boxPresetOf(expected.templateId).chances;
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((std::array{c.emptyProbability, c.letterProbabilityMax, c.boxedProbability, c.mirroredProbability,
                              c.invertedProbability, c.underlineProbability, c.italicProbability}),
                  expected.chances);
    }
}

TEST_F(BoxRuleTest, EmptinessIsAskedForOnlyInsideABox)
{
    // Tried with the box status unset, unboxed and boxed. In the first two cases nothing follows
    // the opening.
    BoxCell empty;
    empty.emptyStatus = EMPTY_STATUS::EMPTY;
    const auto sentenceFor = [](const BoxCell& description) {
        return plainTextOf(OperatorCombinationsRuleText::compose(getRuleTextBasedOnMatchInfo(description), {}, {}));
    };
    const std::string opening = "[SWIPE ROW or COLUMN]\n";
    EXPECT_EQ(sentenceFor(empty), opening);
    empty.boxedStatus = BOXED_STATUS::UNBOXED;
    EXPECT_EQ(sentenceFor(empty), opening);
    empty.boxedStatus = BOXED_STATUS::BOXED;
    EXPECT_EQ(capitals(sentenceFor(empty)), capitals(opening + "Count of Empty Rectangle Boxes"));
}

TEST_F(BoxRuleTest, OnlyGlyphsThatShowItAreTurnedOver)
{
    // H, for one, looks the same upside down, so turning it could not be seen and it is left out.
    EXPECT_EQ(glyphsDrawnWith({.invertedProbability = 100}), "12457AFGJLNRSTUVYZ");
    EXPECT_EQ(glyphsDrawnWith({.mirroredProbability = 100}), "23457BCDEFGJKLNPRSZ");
    CellChances bothWays{.invertedProbability = 100, .mirroredProbability = 100};
    // Both turns together make a half turn, which leaves N, S and Z as they were. They are in both
    // lists above but not in this one.
    EXPECT_EQ(glyphsDrawnWith(bothWays), "2457FGJLR");
    bothWays.letterProbabilityMax = 100;
    bothWays.vowelProbability = 100;
    // None of F, G, J, L and R is a vowel, so the generator gives an empty cell rather than a
    // letter that breaks a demand.
    EXPECT_EQ(getCreationInfoHelper(bothWays).emptyStatus, EMPTY_STATUS::EMPTY) << "no capital vowel will do";
}

TEST_F(BoxRuleTest, ATurnedGlyphIsPickedInTheOrderOfTheShortestListItMustBeIn)
{
    // Each of these chances draws nothing but the glyph's place among those that fit.
    constexpr CellChances DIGIT{.letterProbabilityMax = 0};
    constexpr CellChances CAPITAL{.letterProbabilityMax = 100, .lowercaseProbability = 0};
    constexpr CellChances SMALL{.letterProbabilityMax = 100, .lowercaseProbability = 100};
    // A vowel chance left out allows vowels and consonants alike. A chance of 0 takes A, U and Y
    // out of the list of inverted capitals and leaves the others in their order.
    const auto turned = [](CellChances chances, bool inverted, bool mirrored, std::optional<int> vowel = {}) {
        chances.invertedProbability = inverted ? 100 : 0;
        chances.mirroredProbability = mirrored ? 100 : 0;
        chances.vowelProbability = vowel;
        return chances;
    };
    // The order of the candidates matters here, unlike in the sorted strings above: the number
    // drawn is an index into them.
    const std::pair<CellChances, std::string_view> cases[]{
        {turned(DIGIT, false, true), "75432"},           {turned(DIGIT, true, true), "2457"},
        {turned(CAPITAL, true, false), "AFGJLRSTUVYNZ"}, {turned(CAPITAL, false, true), "ZSRPNLKJGFEDCB"},
        {turned(CAPITAL, true, false, 0), "FGJLRSTVNZ"}, {turned(CAPITAL, true, true), "FGJLR"},
        {turned(SMALL, false, true, 0), "srkhgfzc"},     {turned(SMALL, true, true), "yskhfaz"},
    };
    for (const auto& [chances, candidates] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            Random::seed(seed);
            const std::string glyph = getCreationInfoHelper(chances).text();
            // Seeding again repeats the generator's one draw. For "75432" a draw of 1 must have
            // given 5; a further draw or another order would give a different glyph.
            Random::seed(seed);
            EXPECT_EQ(glyph, std::string(1, candidates[Random::range(0, static_cast<int>(candidates.size()))]))
                << candidates;
        }
    }
}

TEST_F(BoxRuleTest, ALetterWithoutACaseChanceIsOfEitherCaseAndDoesNotSayWhich)
{
    // A missing chance and -1 both count as not given.
    for (const std::optional<int> chance : {std::optional<int>{}, std::optional<int>{-1}}) {
        const CellChances chances{
            .letterProbabilityMax = 100, .lowercaseProbability = chance, .vowelProbability = chance};
        const BoxCell cell = getCreationInfoHelper(chances);
        EXPECT_FALSE(cell.caseStatus) << chance.value_or(0);
        EXPECT_FALSE(cell.letterTypeStatus) << chance.value_or(0);
        // Catches opening and closing tags that would force upper or lower case.
        EXPECT_THAT(cell.getFormattedText(), testing::Not(testing::HasSubstr("case>")));
        EXPECT_THAT(cell.getFormattedText(), testing::HasSubstr(TextUtil::TEXT_FONT_WITHOUT_ZERO_DESCENDER_ASSET));
        const std::string glyphs = glyphsDrawnWith(chances);
        EXPECT_TRUE(std::ranges::any_of(glyphs, ::islower) && std::ranges::any_of(glyphs, ::isupper)) << glyphs;
    }
}

TEST_F(BoxRuleTest, AChanceThatIsNotGivenDrawsNothing)
{
    // With the defaults only two things are drawn: letter or digit, and which one.
    constexpr std::uint64_t SEED = 5;
    // So wide a range makes it next to impossible that two different draws agree by chance.
    constexpr int WIDE = 1 << 30;
    for (int round = 0; round < 20; ++round) {
        // The number after the cell must be the third one from this seed. Had an ungiven chance
        // taken a draw as well, it would be the fourth or a later one.
        Random::seed(SEED + round);
        (void)getCreationInfoHelper({});
        const int next = Random::range(0, WIDE);
        Random::seed(SEED + round);
        (void)Random::range(0, WIDE);
        (void)Random::range(0, WIDE);
        EXPECT_EQ(Random::range(0, WIDE), next);
    }
}

TEST_F(BoxRuleTest, OutsideEnglishDigitsStandInForLetters)
{
    // Another language that uses the English table: the sentences stay readable, but the letters
    // must go.
    LocalizationManager::setCurrentLanguage({"OTHER", "Other", EnglishLanguage.localizationFilePath});
    EXPECT_EQ(glyphsDrawnWith({.letterProbabilityMax = 100}), "0123456789");
    for (int round = 0; round < 10; ++round) {
        const RulePtr rule = playTemplate("Let__Ita");
        // Read literally, the sentence about italic letters would count nothing here. The rule has
        // to count italic digits instead, so italics are all that is tested.
        const auto isItalic = [](const BoxCell& cell) { return cell.italicStatus == ITALIC_STATUS::ITALIC; };
        EXPECT_EQ(numberOf(rule->targets().front()),
                  std::ranges::count_if(rule->answer().blocksOf(rule->grid()), isItalic, cellOf));
    }
}

} // namespace
} // namespace bristlow
