/*
 * Builds five pages of the tutorial and the scripts that run them. Each build function adds a page
 * node, attaches its script, lays out labels, rows and pictures, and hands the script what it must
 * reach later. A script's onStart then writes the texts that the builder left empty and evens out
 * the font sizes, so the handles must be set before it runs, as they are used unchecked. Only the
 * timer page keeps something moving, from when it is enabled until it is disabled.
 */
#include "legacy/tutorial/text_pages.h"

#include "character/bristlow_character.h"
#include "economy/aids/aid_emblem.h"
#include "economy/aids/power_up_names.h"
#include "economy/upgrades/booster_effects.h"
#include "engine/core/random.h"
#include "foundation/text/text_util.h"
#include "foundation/util/util.h"
#include "legacy/tutorial/page_layout.h"
#include "stats/statistics_manager.h"

namespace bristlow::legacy {
namespace {

// How long the example bar takes to run from full to empty, once per round.
constexpr float TIMER_SECONDS = 3;
// With the 24 that addRow leaves at the left, a row of 672 also leaves 24 at the right of a page
// 720 wide.
constexpr Vec2 ROW_SIZE{672, 116};
// Centred in the row's height: 16 above, 84 for the emblem and 16 below make 116. It ends at 102,
// short of the lines of text, which begin at 120.
constexpr Anchors ROW_EMBLEM = kit::box(18, 16, 84, 84, ROW_SIZE);

/// Mr. Bristlow on a band across the page.
void addPortrait(Node& page, float top, float height, float moustachePercentage)
{
    kit::panel(page, kit::box(0, top, 720, height), palette::MINT);
    // Begins 10 below the band's top and is 10 shorter, so its foot meets the band's lower edge,
    // where the ink line starts.
    buildBristlowCharacter(page.addChild("Portrait", kit::box(0, top + 10, 720, height - 10)), moustachePercentage);
    kit::panel(page, kit::box(0, top + height, 720, 5), palette::INK);
}

Node& addRow(Node& page, float listTop, std::size_t place)
{
    // Rows follow each other every 126, their height and a gap of 10. In a list from 276, place 3
    // starts at 654 and ends at 770.
    const float top = listTop + static_cast<float>(place) * (ROW_SIZE.y + 10);
    return kit::panel(page, kit::box(24, top, ROW_SIZE.x, ROW_SIZE.y), palette::SAND, kit::ROW_RADIUS).node();
}

/// One of a row's three lines, from 0. The first is its heading.
Label& addRowLine(Node& row, float line, const std::string& text)
{
    // Lines are 34 apart: 0, 1 and 2 start at 7, 41 and 75, and the last ends at 111 of the row's
    // 116. The line is a fraction so that a row with fewer lines can place them in between;
    // anything below 1 gets the heading's bold teal.
    return kit::label(row, {.anchors = kit::box(120, 7 + 34 * line, 536, 36, ROW_SIZE),
                            .text = text,
                            .size = 26,
                            .color = line < 1 ? palette::TEAL : palette::INK,
                            .align = Align::LEFT,
                            .bold = line < 1});
}

Node& addStar(Node& parent, const Anchors& anchors)
{
    Node& disc = kit::disc(parent, anchors, palette::GOLD).node();
    // The anchors are shares of the disc, so the star takes its middle 70%, about 59 of a disc 84
    // wide.
    kit::icon(disc, {0.15, 0.15, 0.85, 0.85}, "star", palette::INK);
    return disc;
}

// Returns the bar so that the caller can set or animate how full it is. The icon starts 14 higher
// because it is 64 tall and the bar 36: both then have their middle at top + 18.
Slider& addTimerBar(Node& page, float top)
{
    kit::icon(page, kit::box(36, top - 14, 64, 64), "timer", palette::INK);
    return kit::progressBar(page, kit::box(112, top, 564, 36), palette::BLUE);
}

} // namespace

// --- Mr. Bristlow and his grid ---

std::string FirstScreen::getTopText()
{
    return pageText("Hi! This is Mr. Bristlow. And this below is his Grid. He is a Diamond Merchant by the way.\n"
                    "He is proud of his moustache. But the growth of his moustache is linked to this Grid.\n"
                    "Help him grow his moustache and he will reward you with his Diamonds!");
}

std::string FirstScreen::getBottomText()
{
    return pageText("The blocks in the Grid are simply called ") + highlighted("'NUMBERS'") +
           pageText(". (Obviously!)");
}

GridNumberMatrix FirstScreen::getFirstScreenGridNumbers()
{
    GridNumberMatrix grid = exampleNumbers(3);
    // Only the number of each cell is replaced; whatever else the example grid holds stays as it
    // was.
    for (GridNumber& cell : grid)
        cell.gridNumber = Random::range(1, 10);
    return grid;
}

void FirstScreen::onStart()
{
    // Dereferenced unchecked: the page must already hold its grid, which buildFirstPage adds after
    // the script.
    showBlocks(*node().findComponent<GridInfo>());
    topText->setText(getTopText());
    bottomText->setText(getBottomText());
    // Comes after both texts are set, so that the shared size is worked out for the words that are
    // shown.
    Util::syncRichTextFontSizes({topText, bottomText});
    performanceImprovementOnRoundedRect();
}

Node& buildFirstPage(Node& parent)
{
    Node& page = addPage(parent, "Welcome");
    auto& script = page.add<FirstScreen>();
    addPortrait(page, PAGE_TOP, 270, 100);
    script.topText = addPageText(page, 402, 270);
    script.bottomText = addPageText(page, 1056, 88);

    const GridArea area = addExampleGrid(page, kit::box(0, 600, 720, 480), FirstScreen::getFirstScreenGridNumbers());
    area.sizing.setAppropriateGridSize(GridUISizing::OPERATOR_CONTAINER_MIN_PERCENTAGE_SIZE);
    // This grid is only there to be looked at, so it takes no swipes.
    area.gridInfo.operatorUIContainers->disableAllSwipeButtons();
    return page;
}

// --- The aim of the game ---

void GameConceptTutorialScreen::onStart()
{
    setUpExampleGrid(*gridInfo);
    Util::syncRichTextFontSizes({topText, middleText, bottomText});
    disableGraphicsOnScreen();
}

Node& buildGameConceptPage(Node& parent)
{
    const GridNumberMatrix numbers = exampleNumbers(3);
    // The top row, read from the left. The result block and the highlight are both worked out from
    // this swipe and the same numbers, so they agree with each other by themselves.
    const Swipe answer{SwipeDirection::LEFT_TO_RIGHT, 0};

    Node& page = addPage(parent, "The aim");
    auto& script = page.add<GameConceptTutorialScreen>();
    kit::panel(page, kit::box(0, PAGE_TOP, 720, 230), palette::MINT);
    script.topText = addPageText(page, 128, 64, "Every Grid comes with a " + highlighted("result") + ".");
    addNumberBlock(page, kit::box(0, 202, 720, 112),
                   exampleResult(lineOf(numbers, answer), answer.correctSwipeDirection()));
    script.middleText =
        addPageText(page, 360, 110, "Find the " + highlighted("row or column") + " that gives it, and swipe along it.");

    const GridArea area = addExampleGrid(page, kit::box(0, 484, 720, 550), numbers);
    addLineHighlight(area, answer);
    script.gridInfo = area.gridInfo;
    // This sum is written out by hand: a change to the example numbers or to the answer above must
    // be made here too.
    script.bottomText = addPageText(page, 1036, 90, "Here it is the top row: " + highlighted("2 + 1 + 5 = 8"));
    return page;
}

// --- The timer ---

void TimerExampleTutorial::onStart()
{
    Util::syncRichTextFontSizes({topTextUI, middleTextUI});
    disableGraphicsOnScreen();
}

// Starts the round again from a full bar, whatever it showed before. The tween repeats without
// end, so only killTween stops it.
void TimerExampleTutorial::startSliderAnimation()
{
    // Without this, a second call would leave two endless tweens setting the same bar.
    killTween();
    timerSlider->show(1);
    // Linear, so that the bar drains evenly as a clock would: 1.5 seconds into the first round it
    // is half full.
    sliderTween_ = tweenValue(
                       *this, [] { return 1.f; }, [this](float left) { timerSlider->show(left); }, 0, TIMER_SECONDS)
                       .ease(Ease::Linear)
                       .loops(FOREVER);
}

Node& buildTimerPage(Node& parent)
{
    Node& page = addPage(parent, "The timer");
    auto& script = page.add<TimerExampleTutorial>();
    addPortrait(page, PAGE_TOP, 440, 30);
    script.topTextUI =
        addPageText(page, 600, 150, "Every Grid must be solved before its " + highlighted("Timer") + " runs out.");
    script.timerSlider = addTimerBar(page, 800);
    script.middleTextUI = addPageText(page, 890, 220,
                                      "The sooner you swipe, the more " + highlighted("points") +
                                          " you score. But take care: a wrong swipe ends the game.");
    return page;
}

// --- The aids ---

std::string AidTutorialScreen::getTopText()
{
    return pageText("You won't be totally alone in this mission. We also provide you with certain " +
                    highlighted("AID's") + " that you can call upon for help in the game!");
}

std::string AidTutorialScreen::getBottomtext()
{
    // Only the time aid is asked, yet the sentence gives its count for each aid, so it holds only
    // while they all start with the same number.
    const int gift = StatisticsManager::getInitialPowerUpCountGivenToUserOneTimeAtStart(POWERUP_TYPE::TIME_ADD);
    const std::string aids = highlighted("AID's");
    return pageText("-- " + std::to_string(gift) + " units of each of these " + aids +
                    " are provided free to you to  start with. Make the most of them!\n-- You can trade your " +
                    highlighted("Diamonds") + " for more " + aids + " through the In-App " + highlighted("Store") +
                    " in the " + highlighted("Options") +
                    " menu.\n-- There is a max limit on the number of units you can start a game with.  However, "
                    "you can earn more of them in-game through " +
                    highlighted("Bonuses") + ".");
}

std::string AidTutorialScreen::getMaxUseCountText(int maxCount)
{
    using namespace TextUtil;
    return getTextWithCorrectFontTag("Start a game with max ") + getNumericTextWithCorrectFontTag(maxCount) +
           getTextWithCorrectFontTag(" units.");
}

void AidTutorialScreen::onStart()
{
    using namespace BoosterEffects;
    topTextUI->setText(getTopText());
    bottomTextUI->setText(getBottomtext());
    Util::syncRichTextFontSizes({topTextUI, bottomTextUI});
    // The explanations share a size among themselves, apart from the page's two longer texts.
    Util::syncRichTextFontSizes(aidExplanatoryTextUI);

    // A label's place is also its aid's place in ALL_POWERUP_TYPES, because buildAidPage adds the
    // rows in that order. The limit takes account of the aid's limit booster in use, which is why
    // it is filled in here and not by the builder.
    for (std::size_t place = 0; place < aidMaxLimitTextUI.size(); ++place) {
        const int limit =
            getEffectiveMaxUseCountInOneGame(inUse(boostersOf(ALL_POWERUP_TYPES.at(place)).increaseLimit));
        aidMaxLimitTextUI[place]->setText(getMaxUseCountText(limit));
        // One less than the explanations, and read only after they were given their shared size.
        // There is a front label whenever this loop runs, since the builder adds to both lists
        // together.
        aidMaxLimitTextUI[place]->setFixedSize(aidExplanatoryTextUI.front()->fontSize() - 1);
    }
    disableGraphicsOnScreen();
}

Node& buildAidPage(Node& parent)
{
    Node& page = addPage(parent, "Aids");
    auto& script = page.add<AidTutorialScreen>();
    script.topTextUI = addPageText(page, 124, 140);
    script.bottomTextUI = kit::paragraph(page, {.anchors = kit::box(36, 786, 648, 354), .align = Align::LEFT});

    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES) {
        // The number of explanations so far is the new row's place, so it must be read before this
        // row's own is added.
        Node& row = addRow(page, 276, script.aidExplanatoryTextUI.size());
        buildAidEmblem(row, ROW_EMBLEM, aid);
        addRowLine(row, 0, getPowerUpName(aid));
        script.aidExplanatoryTextUI.emplace_back(addRowLine(row, 1, getPowerUpDescriptionText(aid)));
        // Left empty until onStart knows the limit. The colour replaces the ink that addRowLine
        // gives a line that is no heading.
        script.aidMaxLimitTextUI.emplace_back(addRowLine(row, 2, ""))->setColor(palette::BLUE);
    }
    return page;
}

// --- The bonuses ---

std::string BonusTutorialScreen::getTopText()
{
    return pageText("Good performances never go unrewarded! Every now and then, we will give you an opportunity to "
                    "gain a " +
                    highlighted("'BONUS'") + " in the Game.");
}

std::string BonusTutorialScreen::getMiddleText()
{
    return pageText("The " + highlighted("BONUS") +
                    " appears on the Timer. Solve the Grid before the timer goes past that point and claim the bonus!");
}

void BonusTutorialScreen::onStart()
{
    topTextUI->setText(getTopText());
    middleTextUI->setText(getMiddleText());
    Util::syncRichTextFontSizes({topTextUI, middleTextUI});
    Util::syncRichTextFontSizes(bonusExplanatoryTextUI);
    disableGraphicsOnScreen();
}

Node& buildBonusPage(Node& parent)
{
    Node& page = addPage(parent, "Bonuses");
    auto& script = page.add<BonusTutorialScreen>();
    script.topTextUI = addPageText(page, 146, 200);
    // A still picture, not an animation. The star's middle, at 392, is about half-way along the
    // bar (280 of 564), so at 0.8 the timer has yet to run down to the bonus.
    addTimerBar(page, 410).show(0.8f);
    addStar(page, kit::box(350, 386, 84, 84));
    script.middleTextUI = addPageText(page, 510, 180);

    // Adds the next row and returns it, so that each bonus can put its own emblem there. Three
    // rows from 740 start at 740, 866 and 992.
    const auto addBonus = [&](const char* name, const char* explanation) -> Node& {
        Node& row = addRow(page, 740, script.bonusExplanatoryTextUI.size());
        // Two lines centred in a row made for three: they start at about 22 and at 58, and the
        // second ends at 94, which leaves 22 beneath. At 0.45 the name still counts as a heading.
        addRowLine(row, 0.45f, name);
        script.bonusExplanatoryTextUI.emplace_back(addRowLine(row, 1.5f, explanation));
        return row;
    };
    addStar(addBonus("Score", "Adds to your points, or multiplies them."), ROW_EMBLEM);
    kit::diamond(addBonus("Diamonds", "A few more from Mr. Bristlow's stock."), ROW_EMBLEM);
    // One aid's emblem stands for whichever aid the bonus gives.
    buildAidEmblem(addBonus("Aids", "Extra units of one of the four."), ROW_EMBLEM, POWERUP_TYPE::TWO_HINT);
    return page;
}

} // namespace bristlow::legacy
