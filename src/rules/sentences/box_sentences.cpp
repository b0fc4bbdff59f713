/*
 * Words the sentence of the box rule by turning each attribute that the cell asks for into a
 * clause and joining the clauses behind a subject. An empty cell is settled first and gets a
 * wording of its own. Otherwise subjectOf gives the opening, attributesOf the clauses in reading
 * order, and append writes each in the current language. The language is read while the sentence
 * is built, so a sentence kept across a change of language stays in the old one.
 */
#include "rules/sentences/box_sentences.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/text/text_util.h"

namespace bristlow {
namespace {

// Both wordings travel together: the English goes in fragment by fragment, while the key is looked
// up for the clause as a whole.
struct Clause {
    const char* key;
    std::vector<Fragment> english;
};

std::string small(std::string_view text)
{
    constexpr int PERCENTAGE = 70;
    return TextUtil::getPercentageSizeText(text, PERCENTAGE);
}

/// A "Not" left behind at the end of a line is easily missed.
Fragment negated(const std::string& word)
{
    // The closing space is added outside the no-break text, so that the line may still break
    // behind the word.
    return highlight(TextUtil::getNoBreakText("Not " + word) + " ");
}

Clause subjectOf(const BoxCell& match)
{
    const char* counted = "Characters ";
    if (match.contentTypeStatus == CONTENT_TYPE_STATUS::NUMBER_ONLY)
        counted = "Numbers ";
    else if (match.contentTypeStatus == CONTENT_TYPE_STATUS::ALPHABET_ONLY)
        counted = "Letters ";
    return {"countNumbers", {"Count of ", highlight(counted)}};
}

std::vector<Clause> attributesOf(const BoxCell& match)
{
    std::vector<Clause> clauses;
    // An attribute that matches neither of its two statuses adds nothing. The order of the calls
    // is the order in the sentence, and the box has to come first: the caller leaves out the "-- "
    // whenever boxedStatus is set, counting on the box clause to follow the subject.
    const auto add = [&](const auto& attribute, auto status, Clause clause) {
        if (attribute == status)
            clauses.push_back(std::move(clause));
    };
    const std::string reversed = small("(left-right reversed) ");
    add(match.boxedStatus, BOXED_STATUS::BOXED, {"enclosedBox", {highlight("Enclosed "), "in ", highlight("Box ")}});
    add(match.boxedStatus, BOXED_STATUS::UNBOXED, {"notEnclosedBox", {negated("Enclosed"), "in ", highlight("Box ")}});
    add(match.mirroredXAxisStatus, MIRRORED_X_AXIS_STATUS::MIRRORED, {"mirrored", {highlight("Mirrored "), reversed}});
    add(match.mirroredXAxisStatus, MIRRORED_X_AXIS_STATUS::NOT_MIRRORED,
        {"notMirrored", {negated("Mirrored"), reversed}});
    add(match.invertedYAxisStatus, INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN,
        {"inverted", {highlight("Inverted "), highlight(small("(upside down) "))}});
    add(match.invertedYAxisStatus, INVERTED_Y_AXIS_STATUS::RIGHT_SIDE_UP,
        {"notInverted", {highlight(TextUtil::getNoBreakText("Right Way Up") + " ")}});
    add(match.underlineStatus, UNDERLINE_STATUS::UNDERLINED, {"underlined", {highlight("Underlined ")}});
    add(match.underlineStatus, UNDERLINE_STATUS::NOT_UNDERLINED, {"notUnderlined", {negated("Underlined")}});
    add(match.italicStatus, ITALIC_STATUS::ITALIC, {"italicisized", {highlight("Italicisized ")}});
    add(match.italicStatus, ITALIC_STATUS::NON_ITALIC, {"notItalicisized", {negated("Italicisized")}});
    return clauses;
}

void append(std::vector<Fragment>& fragments, const Clause& clause)
{
    if (LocalizationManager::isCurrentLanguageEnglish())
        fragments.insert(fragments.end(), clause.english.begin(), clause.english.end());
    else
        fragments.push_back(translated(LocalizationManager::getLocalizedTextWrappedInCorrectFont(clause.key) + " "));
}

Fragment ampersand()
{
    if (LocalizationManager::isCurrentLanguageEnglish())
        return small("& ");
    return translated(small(LocalizationManager::getLocalizedTextWrappedInCorrectFont("ampersandSeparator")) + " ");
}

} // namespace

RuleSentence getRuleTextBasedOnMatchInfo(const BoxCell& matchInfo)
{
    RuleSentence sentence;
    if (matchInfo.emptyStatus == EMPTY_STATUS::EMPTY) {
        // Only a box shows that a cell is empty; any other empty cell leaves the opening to stand alone.
        if (matchInfo.boxedStatus == BOXED_STATUS::BOXED)
            append(sentence.fragments, {"emptyBoxCount", {"Count of ", highlight("Empty Rectangle Boxes")}});
        else
            sentence.fragments.emplace_back("");
        return sentence;
    }
    append(sentence.fragments, subjectOf(matchInfo));

    // "Enclosed in Box" reads on from the subject; any other first clause is set off.
    const std::vector<Clause> clauses = attributesOf(matchInfo);
    // In English, unboxed and underlined reads "Count of Characters Not Enclosed in Box &
    // Underlined "; underlined alone, with no boxedStatus, reads "Count of Characters --
    // Underlined ".
    for (std::size_t index = 0; index < clauses.size(); ++index) {
        if (index > 0)
            sentence.fragments.push_back(ampersand());
        else if (!matchInfo.boxedStatus)
            sentence.fragments.emplace_back("-- ");
        append(sentence.fragments, clauses[index]);
    }
    return sentence;
}

} // namespace bristlow
