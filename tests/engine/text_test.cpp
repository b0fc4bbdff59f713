/*
 * Feeds markup strings to the parser and to live labels and checks what comes out: plain text,
 * style runs, fitted font size, measured height or drawn pixels. The Markup tests call the parsing
 * functions alone, with no scene. The Labels tests put labels into a running scene and mostly
 * compare them with one another, so that few expected values rest on the exact metrics of a font.
 */
#include "engine/core/random.h"
#include "engine/text/markup.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

TEST(Markup, ShowsWhatIsNotATagAndMendsBadBytes)
{
    // Closers with nothing to close vanish, while a tag that is unknown or has a bad value shows
    // as typed. In the last case each of the five bad bytes yields its own replacement character.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"</b>a<b>b", "ab"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<blink>a<size=big><#12><", "<blink>a<size=big><#12><"},
        {"<uppercase>é×a<lowercase>B</lowercase>c", "É×AbC"},
        {"a\xFF\xED\xA0\x80\xC3", "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(plainTextOf(markup), shown);
}

TEST(Markup, EscapedTextShowsAsWritten)
{
    // The bracket added at the end would complete a tag that the escaping had left open, which is
    // what the last text tries.
    for (const std::string text : {"<b>Bo</b>", "<<size=900%>>", "<lt>", "<#FF0000>", "ends in <b"})
        EXPECT_EQ(plainTextOf(escapeMarkup(text) + ">"), text + ">");
}

TEST(Markup, ClosersMayComeOutOfOrder)
{
    // A closer ends the latest open tag of its own kind. The bold one leaves the red on, the first
    // color closer goes back from blue to red, the second ends the red and the third has nothing
    // left to end.
    const auto runs = parseMarkup("<b><#FF0000>a</b>b<#0000FF>c</color>d</color></color>e", {}).runs;
    ASSERT_EQ(runs.size(), 5);
    EXPECT_TRUE(runs[0].style.bold);
    EXPECT_FALSE(runs[1].style.bold);
    EXPECT_EQ(runs[2].style.color, Color::hex(0x0000FF));
    EXPECT_EQ(runs[3].style.color, Color::hex(0xFF0000));
    EXPECT_EQ(runs[4].style.color, std::nullopt);
}

TEST(Markup, LineHeightHoldsFromItsTagOn)
{
    const auto runs = parseMarkup("a\n<line-height=40%>\n<line-height=100%>b</line-height></line-height>c", {}).runs;
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0].style.lineHeight, std::nullopt);
    EXPECT_EQ(runs[1].style.lineHeight, 0.4f);
    EXPECT_EQ(runs[2].style.lineHeight, 1.f);
    EXPECT_EQ(runs[3].style.lineHeight, std::nullopt);
    EXPECT_EQ(plainTextOf("<line-height=tall>a"), "<line-height=tall>a");
}

struct Labels : SceneTest {
    Label& add(const std::string& text, Vec2 size, const TextStyle& style = {.size = 60, .minSize = 10})
    {
        // Both anchor corners lie on the same point, so the size delta is the whole size of the
        // label.
        return sceneRoot().addChild("Label", {0.5, 0.5, 0.5, 0.5}).setSizeDelta(size).add<Label>(text, style);
    }
};

TEST_F(Labels, TakeTheLargestSizeThatFitsAndNeverBreakAWord)
{
    for (const char* text : {"Count of blocks with even numbers", "Palindromes", "<nobr>two words</nobr> more"}) {
        Label& label = add(text, {200, 100});
        EXPECT_FALSE(label.overflows()) << text;
        // Two units above the fitted size must already be too much, which shows that the fitting
        // did not stop early.
        label.setFixedSize(label.fontSize() + 2);
        EXPECT_TRUE(label.overflows()) << text;
    }
    EXPECT_EQ(add("A", {200, 100}).fontSize(), 60);
    // Even the smallest size is too wide here, and the word overflows rather than being split.
    EXPECT_TRUE(add("Palindromes", {30, 500}).overflows());
}

TEST_F(Labels, NoBreakHoldsAcrossChangesOfStyle)
{
    const TextStyle fixed{.size = 40};
    EXPECT_FALSE(add("<smallcaps>two words", {150, 200}, fixed).overflows());
    // The same words fit above by wrapping at the space; held on one line they are wider than 150.
    EXPECT_TRUE(add("<smallcaps><nobr>two words", {150, 200}, fixed).overflows());
}

TEST_F(Labels, EveryStyleChangesTheLookOfASingleLetter)
{
    std::set<std::vector<std::uint32_t>> looks;
    const std::array letters{"e", "<b>e", "<i>e", "<u>e", "<s>e", "<smallcaps>e", "<uppercase>e"};
    // The set drops equal pictures, so its size matches only if all seven differ.
    for (const char* letter : letters)
        looks.insert(add(letter, {100, 100}).mesh().texture->pixels);
    EXPECT_EQ(looks.size(), letters.size());
    EXPECT_EQ(add("<smallcaps><lowercase>E", {100, 100}).mesh().texture->pixels,
              add("e", {100, 100}).mesh().texture->pixels)
        << "asking for small letters outranks small capitals";

    const TextStyle short_{.font = fonts::WORDS_WITHOUT_DESCENDER};
    EXPECT_LT(add("e", {100, 100}, short_).preferredSize().y, add("e", {100, 100}, {}).preferredSize().y - 4);
}

TEST_F(Labels, CountWhatIsShownAndSpaceTheirLinesApart)
{
    Label& label = add("<b>Count</b> of  <#C4504C>blocks</color>\nwith \u00e9", {400, 400}, {.size = 30});
    // Both spaces, the line break and the two-byte é count as one character each: 16 on the first
    // line, 1 for the break and 6 on the second.
    EXPECT_EQ(label.characterCount(), 23);
    EXPECT_EQ(label.wordCount(), 5);
    const float usual = label.textSize().y;
    label.setLineSpacing(2);
    EXPECT_GT(label.textSize().y, usual * 1.4);
    EXPECT_FALSE(label.overflows());
}

TEST_F(Labels, ALineHeightTagSpacesOnlyTheLinesAfterIt)
{
    const auto height = [&](const char* text) { return add(text, {400, 400}, {.size = 30}).textSize().y; };
    const float twoLines = height("A\nB");
    const float line = height("A\n\nB") - twoLines;
    ASSERT_GT(line, 20);

    // The tag in force at a line break sets the distance to the next line. In the last case the
    // three breaks count 1, 2 and 1 lines, one more than the plain text has.
    const std::pair<const char*, float> cases[]{
        {"A\n<line-height=40%>\n<line-height=100%>B", twoLines + 0.4f * line},
        {"<line-height=50%>A\nB", twoLines - 0.5f * line},
        {"A\nB<line-height=50%>", twoLines},
        {"A\n<line-height=200%>B\nC</line-height>\nD", height("A\nB\nC\nD") + line},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_NEAR(height(text), expected, 1.5) << text;
}

TEST_F(Labels, AnUnknownFontIsLoggedOnceAndTheTextStillShows)
{
    add("<font=\"Nope\">a", {100, 100});
    add("<font=\"Nope\">b", {100, 100});
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("a", "b"));
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(Labels, ScrambledMarkupIsDrawnWithoutHarm)
{
    // The lone byte E2 begins a character that the next piece does not finish. There is nothing to
    // compare: the test passes if parsing, layout and drawing get through every round.
    const std::array pieces{"<",   ">",  "</", "size=", "900%", "-5em",    "cspace=", "line-height=",
                            "<u>", "\n", " ",  "word",  "\xE2", "#AABBCC", "אב"};
    Label& label = add("", {300, 200});
    for (int round = 0; round < 300; ++round) {
        std::string text;
        while (text.size() < 30)
            text += Random::pick(pieces);
        label.setText(text);
        step();
    }
}

} // namespace
} // namespace bristlow
