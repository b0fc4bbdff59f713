/*
 * Composes rule sentences into marked-up text and compares them with the wording expected, tag by
 * tag or stripped to plain text. A sentence supplies the words, a theme the colours, and the
 * rule's traits the bracketed opening line. The second fixture writes a small French table to a
 * temporary folder and switches the language in its constructor, so its tests compose translated
 * text from their first statement.
 */
#include "engine/text/label.h"
#include "foundation/localization/localization_manager.h"
#include "rules/sentences/alphabet_sentences.h"
#include "rules/sentences/box_sentences.h"
#include "rules/sentences/circle_sentences.h"
#include "rules/sentences/display/rule_panels.h"
#include "rules/sentences/number_sentences.h"
#include "rules/sentences/operator_combinations_rule_text.h"
#include "rules/sentences/polygon_sentences.h"
#include "rules/text/boxes/box_presets.h"
#include "support/fixtures.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace bristlow {
namespace {

using OperatorCombinationsRuleText::compose;
using RuleTextTest = GameTest;

TEST_F(RuleTextTest, TheSecondLineStandsOnItsOwnInTheThemesColours)
{
    GridStyleInfo theme;
    theme.ruleDisplayHighlightTextColorHexCode = "#880022FF";
    const std::string text = compose(getOddNumbersCountMatchRowColumnTextCondition(), theme, {});
    // The tags of the first line are closed after the line break, so the expected text starts with
    // closing tags. The theme's colour goes to the highlighted words, while "Count of" keeps its
    // own.
    EXPECT_EQ(text.substr(text.find('\n') + 1),
              "</b></font><font=\"Heebo-Regular SDF\"><b><smallcaps><#2C3746FF>Count of </color></smallcaps>"
              "<smallcaps><#880022FF>Blocks with Odd Numbers </color></smallcaps></b></font>");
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
    // The sentence can hold back the tag even though the rule has the trait.
    EXPECT_EQ(read(RuleKind::ROW_ONLY, true, false, WITHOUT_MIN_1_BLOCK_TAG), "[SWIPE ROW ONLY]\nBELOW 7");
    // Without an opening the line break goes too, whatever the traits say.
    EXPECT_EQ(read(RuleKind::ROW_ONLY, true, true, NONE), "BELOW 7");
    // A value outside the known kinds gives no instruction, but the tag still comes with its three
    // leading blanks.
    EXPECT_EQ(read(static_cast<RuleKind>(3), true, false), "   [MIN 1 BLOCK OF EACH COLOR]\nBELOW 7");
    // An empty sentence gives empty text, not an opening standing alone.
    EXPECT_EQ(compose({}, {}, {}), "");
}

// Holds just the keys its tests need, under a language that counts as French. A new test with
// another translated sentence has to add its keys here.
class FrenchRuleTextTest : public GameTest {
protected:
    FrenchRuleTextTest()
    {
        const std::pair<const char*, const char*> texts[]{
            {"getOpeningTextRowColumnBase", "[LIGNE ou COLONNE]"},
            {"getOpeningTextRowOnlyBase", "[LIGNE]"},
            {"getMin1BlockOfEachColorText", "[CHAQUE COULEUR]"},
            {"getAllUniqueBlocksText", "[UNIQUES]"},
            {"getDigitsCountMatchRowColumnTextCondition", "Le chiffre {0}, combien de fois"},
            {"ResultMatchOperatorCombination", "Le résultat est"},
            {"countNumbers", "Nombres"},
            {"enclosedBox", "encadrés"},
            {"underlined", "soulignés"},
            {"ampersandSeparator", "et"},
            {"italicisized", "en italique"},
            {"countTemplate.generic", "Nombre de {0}"},
            {"OuterInnerCircleInfoTypeCountMatchOperatorCombination", "{0} dans {1}"},
            {"PolygonTypeInfoMatchCountMatchOperatorCombination", "Tous les {0}"},
            {"smallSize", "Petits"},
            {"filled", "Pleins"},
            {"solidBorder", "Pleins"},
            {"dashedBorder", "Pointillés"},
            {"circle.plural", "Cercles"},
            {"circle.singular", "Cercle"},
            {"triangle.plural", "Triangles"},
        };
        nlohmann::json table;
        for (const auto& [key, text] : texts)
            table[LocalizationManager::getFullLocalizationKey(key)] = text;
        // The temporary stream is closed at the end of this statement, so the table is on disk
        // before the language is switched. The language is given the path without the extension.
        std::ofstream(tablePath_ + ".json") << table;
        Language french = FrenchLanguage;
        french.localizationFilePath = tablePath_;
        LocalizationManager::setCurrentLanguage(french);
    }

private:
    // Declared before the path, which is built from it during initialisation.
    TemporaryFolder folder_;
    std::string tablePath_ = folder_.path() / "fr";
};

TEST_F(FrenchRuleTextTest, AllButTheSentencesAboutEnglishWordsAreTranslated)
{
    EXPECT_EQ(plainTextOf(compose(getDigitsCountMatchRowColumnTextCondition(7), {}, {RuleKind::ROW_ONLY, true, true})),
              "[LIGNE]   [CHAQUE COULEUR]   [UNIQUES]\nLe chiffre 7, combien de fois");
    EXPECT_EQ(plainTextOf(compose(getRuleTextBasedOnMatchInfo(boxPresetOf("Num__UL__Ita").matchInfo), {}, {})),
              "[LIGNE ou COLONNE]\nNombres -- soulignés et en italique ");
    // The table has no entry for this sentence: the opening is translated and the rest stays
    // English.
    EXPECT_EQ(plainTextOf(compose(getPluralWordCountMatchRowColumnTextCondition(), {}, {})),
              "[LIGNE ou COLONNE]\nCount of Plural Words ");
}

TEST_F(FrenchRuleTextTest, ATranslationIsAllHighlightedAndKeepsItsCaseWhileItsValuesStandOut)
{
    GridStyleInfo theme;
    theme.ruleDisplayHighlightTextColorHexCode = "#880022FF";
    // This sentence has no opening, which lets the whole markup be compared.
    EXPECT_EQ(compose(getResultMatchRowColumnTextCondition(), theme, {}), "<b><#880022FF>Le résultat est</color></b>");
    EXPECT_THAT(compose(getRuleTextBasedOnMatchInfo(boxPresetOf("B__Num").matchInfo), {}, {}),
                testing::Not(testing::HasSubstr("<smallcaps>")));
    // The 7 put in for {0} keeps the small capitals, size and font of an emphasised number,
    // although the words around it have none.
    EXPECT_THAT(compose(getDigitsCountMatchRowColumnTextCondition(7), theme, {}),
                testing::HasSubstr("Le chiffre <smallcaps><#880022FF><size=130%><font=\"Lato-Regular SDF\">7<"));
}

TEST_F(FrenchRuleTextTest, AnInstructionKeepsTheSizeItFirstFitAt)
{
    Results none;
    const std::string instruction(120, 'L');
    Node& panel = instantiateRulePanel(TargetDisplay::NONE, none, instruction + "\nLe chiffre");
    Label& top = *panel.get<RuleDisplayTextContainer>()->topInstructionsTextGUI;
    const float fitted = top.fontSize();
    // With no minimum size left in the style, the single letter set next stays at the size found
    // for 120 letters.
    EXPECT_FALSE(top.style().minSize);
    top.setText("L");
    EXPECT_FLOAT_EQ(top.fontSize(), fitted);
}

TEST_F(FrenchRuleTextTest, ShapeNamesInATranslationKeepTheirCase)
{
    using enum SHAPE_FORM_TYPE;
    // The arguments of the ring sentence are not in reading order: the first fills {1}, the ring
    // around, and the second fills {0}, the ring inside. Three sides select the key for triangles.
    const std::pair<RuleSentence, const char*> sentences[]{
        {circleSizeSentence(true, FILLED_ONLY), "Nombre de Petits + Pleins Cercles"},
        {ringPatternSentence(DASHED_BORDERED, BORDERED_ONLY), "Pleins Cercle dans Pointillés Cercle"},
        {polygonKindSentence(FILLED_ONLY, 3), "Tous les Pleins Triangles"},
    };
    for (const auto& [sentence, wording] : sentences) {
        const std::string text = compose(sentence, {}, {RuleKind::ROW_ONLY, false, false});
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("<smallcaps>")));
        EXPECT_EQ(plainTextOf(text), std::string("[LIGNE]\n") + wording);
    }
}

} // namespace
} // namespace bristlow
