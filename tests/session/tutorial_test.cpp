/*
 * Takes the tutorial from the home screen, the options and the game over panel, and checks its
 * texts, its judging of swipes and the screens it returns to. The fixture builds the root scene, a
 * test opens the tutorial by a button or directly on the screen stack, and goTo() plays it forward
 * at speed to the phase wanted. The phase is read from the running tutorial, while texts and
 * buttons are looked up in the scene as the player would find them. Whether play brings the
 * tutorial or the game depends on the stored preferences, so tests that need a first play again
 * clear them before restarting.
 */
#include "app/start_up.h"
#include "engine/input/key.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "grid/view/controls/operator_ui.h"
#include "services/localized.h"
#include "session/help/help_text_gui.h"
#include "session/session_test.h"
#include "session/tutorial/tutorial_delegator_game_manager.h"
#include "session/tutorial/tutorial_rule_display.h"
#include "session/tutorial/tutorial_texts.h"
#include "workbench/scripted_services.h"
#include "workbench/tutorial_pupil.h"

#include <regex>

namespace bristlow {
namespace {

using enum TUTORIAL_PHASES;
using testing::Contains;
using testing::IsEmpty;

// In playing order, because goTo() moves forward through them. PHASE_12 and PHASE_13 are left out:
// they are reached with the other manager that the last test puts in.
constexpr std::array ALL_PHASES{PHASE_1, PHASE_2, PHASE_3, PHASE_4,  PHASE_5, PHASE_6,
                                PHASE_7, PHASE_8, PHASE_9, PHASE_10, PHASE_11};

// The blank line between two paragraphs is set at 60% height, and 80% is restored for the text
// after it.
const std::string GAP = "<line-height=60%>\n\n<line-height=80%>";

// The three forms differ in markup alone, and the tests compare it literally. This one keeps its
// first line from wrapping.
std::string formA(const std::string& key)
{
    return "<line-height=80%><nobr>" + localized(key + ".line1") + "</nobr>" + GAP + localized(key + ".line2");
}

// As formA, but the first line may wrap.
std::string formB(const std::string& key)
{
    return "<line-height=80%>" + localized(key + ".line1") + GAP + localized(key + ".line2");
}

// Sets no line height at the start, so the 80% applies from the second paragraph on.
std::string formC(const std::string& key)
{
    return localized(key + ".line1") + GAP + localized(key + ".line2");
}

// The worked sum is handed to the localized text as its argument.
std::string equation(const char* key, const char* worked)
{
    return "<line-height=80%>" + localized(key, {worked});
}

class Tutorial : public SessionTest {
protected:
    Tutorial() { launch(); }

    static ScreenChangeHandler& stack() { return *ScreenChangeHandler::screenChangeHandler; }
    static TutorialDelegatorGameManager& stage() { return *TutorialDelegatorGameManager::currentDelegatorManager; }
    static bool isOpen() { return sceneRoot().find("Tutorial Scene") != nullptr; }

    // Builds the root scene anew. After the constructor's call it is used again only behind
    // restart().
    void launch()
    {
        instantiate(buildRootScene, sceneRoot());
        step();
    }
    void press(const char* button)
    {
        // A failed assertion here leaves press() but not the calling test, so the button's name is
        // added to the message.
        ASSERT_TRUE(await(button)) << button;
        // Gives a screen that is still arriving time to settle before the tap.
        run(0.6f);
        tap(button);
    }
    void goTo(TUTORIAL_PHASES phase)
    {
        hurry([&] { playTutorialUpTo(*this, phase); });
    }
    void dragRow(int row)
    {
        // From the first block's centre to the last one's, so the drag runs left to right and
        // starts on a block, as the tutorial demands.
        const auto blocks = stage().currentGridInfo->currentGridBlocks->row(row);
        drag(blocks.front()->node().screenRect().center(), blocks.back()->node().screenRect().center());
    }
    /// As a hasty player does: again and again in one place.
    void hammer(const char* button, float seconds)
    {
        // The place is taken once, before the first tap. When the button goes away, the later taps
        // land on whatever has come up there, which is what the hasty tests are after. The button
        // must be reachable at the call.
        const Vec2 place = reachable(button)->screenRect().center();
        for (const double end = Time::elapsed() + seconds; Time::elapsed() < end;)
            tap(place);
    }
    static std::string dialogueText()
    {
        const auto dialogues = sceneRoot().findComponents<TutorialRuleDisplay>();
        // The last one found counts, and no dialogue at all gives an empty text.
        return dialogues.empty() ? "" : dialogues.back()->ruleTextGUI->text();
    }
    static std::string hintText()
    {
        const Label& hint = *stage().swipeOrUseGridButtonHelpTextGUI;
        // A hidden label may still hold a text, so hidden is reported as empty.
        return hint.node().isActive() ? hint.text() : "";
    }
    /// The operator symbols' scales, each as a share of the symbol's own.
    static std::vector<Vec2> symbolGrowth()
    {
        std::vector<Vec2> growth;
        for (const OperatorUI* panel : stage().currentGridInfo->operatorUIContainers->panels()) {
            const Vec2 scale = panel->operatorTextContainer->node().scale();
            // Measured against the symbol's own scale, so 1 means at rest whatever size the symbol
            // has.
            growth.push_back({scale.x / panel->symbolScale().x, scale.y / panel->symbolScale().y});
        }
        return growth;
    }
    // Expects a game that has not started yet. The count of exactly 1 also shows that it is a
    // fresh one, without grids from an earlier game.
    void expectAWorkingGame()
    {
        hurry([this] {
            start();
            clearGrids(1);
        });
        EXPECT_EQ(game().numGridsCleared(), 1);
        EXPECT_FALSE(isOpen());
    }
    void loseAGame()
    {
        play();
        swipe(wrongAnswer().value());
        // The offer to continue may or may not come, so it is declined whenever it can be reached
        // until the restart button appears.
        hurry([this] { runUntil([this] { return tapIfReachable("noThanks"), reachable("restart") != nullptr; }); });
        run(2);
    }
};

TEST_F(Tutorial, TheFirstPlayRunsEveryPhaseAndThenTheGameAndTheNextOneSkipsIt)
{
    press("play");
    for (const TUTORIAL_PHASES phase : ALL_PHASES) {
        goTo(phase);
        EXPECT_THAT(overflowingTexts(), IsEmpty());
        // Either sign on screen would mean markup or a placeholder that was shown as text instead
        // of being used.
        EXPECT_FALSE(showsText("<") || showsText("{"));
        // Phases that take no swipes have nothing to get wrong.
        if (!runningTutorial().acceptGridButtonsInput())
            continue;
        // Row 0 is a wrong answer in the phases that take one, so the verdict must be to try again
        // and the phase must stay.
        dragRow(0);
        EXPECT_TRUE(runUntil([&] { return showsText("TRY AGAIN"); }, 2));
        waitForTheTutorial(*this);
        EXPECT_EQ(runningTutorial().currentPhase(), phase);
    }
    tap("finish");
    expectAWorkingGame();
    EXPECT_THAT(scripted().telemetry.eventNames(), Contains("TUTORIAL_COMPLETELY_VIEWED").Times(1));

    // The preferences are not cleared here, so the second launch remembers that the tutorial has
    // been seen.
    restart();
    launch();
    press("play");
    EXPECT_FALSE(isOpen());
    expectAWorkingGame();
}

TEST_F(Tutorial, EachPhaseSetsItsTextsInItsOwnFormAndAddsNothingOfItsOwn)
{
    const std::string swipeHint = localized("tutorial.phase1.helptext");
    const std::string twoHints = "<line-height=75%>" + localized("tutorial2.phase6.helptext.line1") +
                                 "<line-height=60%>\n\n<line-height=75%>" +
                                 localized("tutorial2.phase6.helptext.line2");
    const struct {
        TUTORIAL_PHASES phase;
        std::string dialogue;
        std::string hint;
    } script[]{
        {PHASE_1, formA("tutorial.phase1.ruletext"), swipeHint},
        {PHASE_2, formA("tutorial.phase2.ruletext"), swipeHint},
        {PHASE_3, formA("tutorial.phase3.ruletext"), swipeHint},
        {PHASE_4, formB("tutorial2.phase1.ruletext"), ""},
        {PHASE_5, equation("tutorial2.phase2.ruletext.line1", "2 + 1 + 1 = 4"), ""},
        {PHASE_6, equation("tutorial2.phase3.ruletext.line1", "3 - 4 - 1 = -2"),
         "<line-height=75%>" + localized("tutorial2.phase3.helptext")},
        {PHASE_7, equation("tutorial2.phase4.ruletext.line1", "1 x 2 x 3 = 6"), ""},
        {PHASE_8, formA("tutorial2.phase5.ruletext"), "<line-height=80%>" + swipeHint},
        {PHASE_9, formA("tutorial2.phase6.ruletext"), twoHints},
        {PHASE_10, formC("tutorial.phase4.ruletext"), ""},
        {PHASE_11, formB("tutorial2.phase7.ruletext"), ""},
    };
    // Matches a progress count such as "3/11" or "3 / 11", which no phase may show.
    const std::regex counter(R"(\d+ */ *\d+)");
    std::vector<std::string> shownBefore;
    stack().onTutorialShowButtonClick();
    for (const auto& [phase, dialogue, hint] : script) {
        goTo(phase);
        const int number = static_cast<int>(phase) + 1;
        EXPECT_EQ(dialogueText(), dialogue) << number;
        EXPECT_EQ(hintText(), hint) << number;
        EXPECT_TRUE(stage().livesContainer->isActive()) << number;
        for (const std::string& text : visibleTexts())
            EXPECT_FALSE(std::regex_search(text, counter)) << text;
        // Here each visible text has to be the dialogue, the button, a clock reading or something
        // the phase before already showed. The clock is matched by its pattern because its value
        // changes. The dialogue is stripped of markup before it is compared with the visible
        // texts.
        if (phase == PHASE_11) {
            // It only hides what was there: the grid, the shop and the hint.
            const std::string said = plainTextOf(dialogueText());
            for (const std::string& text : visibleTexts()) {
                if (text != said && text != "Got it!" && !std::regex_match(text, std::regex(R"(\d\d:\d\d)"))) {
                    EXPECT_THAT(shownBefore, Contains(text));
                }
            }
        }
        // Kept for the next round, so that the last phase is compared with the one just before it.
        shownBefore = visibleTexts();
    }
}

TEST_F(Tutorial, TheSignsPulseEvenlyFromTheStartOfTheirPhaseUntilTheNext)
{
    // One pulse takes 0.75 s, so a quarter is 0.1875 s. That long after the phase begins the signs
    // are expected to be a tenth larger, in width and height alike.
    constexpr float QUARTER_PULSE = 0.75f / 4;
    stack().onTutorialShowButtonClick();
    goTo(PHASE_3);
    tap("swipeD0");
    // Stops in the very frame that begins the phase, since the quarter pulse is counted from
    // there.
    ASSERT_TRUE(runUntil([] { return runningTutorial().currentPhase() == PHASE_4; }));
    run(QUARTER_PULSE);
    for (const Vec2 growth : symbolGrowth()) {
        EXPECT_NEAR(growth.x, 1.1f, 0.01f);
        EXPECT_NEAR(growth.y, 1.1f, 0.01f);
    }
    waitForTheTutorial(*this);
    tap("next");
    run(1);
    // Compared exactly: the pulse has to end at rest, not just close to it.
    for (const Vec2 growth : symbolGrowth())
        EXPECT_EQ(growth, (Vec2{1, 1}));
}

TEST_F(Tutorial, TheWorkedLinesTakeNoSwipeThoughTheirArrowsAreLitOnlyTheNextButtonMovesOn)
{
    using enum SwipeDirection;
    // The line each lesson works through, as phase and swipe: L1, R0 and D0. Their arrows are
    // "swipeL1", "swipeR0" and "swipeD0".
    const struct {
        TUTORIAL_PHASES phase;
        Swipe line;
    } lessons[]{{PHASE_5, {LEFT_TO_RIGHT, 1}}, {PHASE_6, {RIGHT_TO_LEFT, 0}}, {PHASE_7, {UP_TO_DOWN, 0}}};
    stack().onTutorialShowButtonClick();
    for (const auto& [phase, line] : lessons) {
        goTo(phase);
        const std::string arrow = "swipe" + line.name();
        ASSERT_TRUE(reachable(arrow)) << arrow;
        EXPECT_EQ(reachable(arrow)->findInParents<GridSwipeButton>()->buttonGraphics.front()->alpha(), 1) << arrow;
        tap(arrow);
        const auto& blocks = *stage().currentGridInfo->currentGridBlocks;
        auto along = line.correctSwipeDirection() == UP_TO_DOWN ? blocks.column(*line.correctColNum())
                                                                : blocks.row(*line.correctRowNum());
        // The blocks come from left to right, so they are turned round to make the drag start at
        // the right-hand end.
        if (line.correctSwipeDirection() == RIGHT_TO_LEFT)
            std::ranges::reverse(along);
        drag(along.front()->node().screenRect().center(), along.back()->node().screenRect().center());
        // Leaves time for a verdict to appear, without which its absence would prove nothing.
        run(1.5f);
        EXPECT_EQ(runningTutorial().currentPhase(), phase) << arrow;
        EXPECT_FALSE(showsText("EXCELLENT") || showsText("TRY AGAIN")) << arrow;
    }
    tap("next");
    EXPECT_TRUE(runUntil([] { return runningTutorial().currentPhase() == PHASE_8; }, 2));
}

// Stricter than the grid of a game, where a drag from the margin along a row also means that row.
TEST_F(Tutorial, OnlyADragThatStartsOnABlockIsAnAnswer)
{
    press("play");
    goTo(PHASE_1);
    const auto& blocks = *stage().currentGridInfo->currentGridBlocks;
    const Rect first = blocks.row(2).front()->node().screenRect();
    const Vec2 end = blocks.row(2).back()->node().screenRect().center();
    // One row's distance below row 2, found by mirroring row 1 across it: with centres at heights
    // 300 and 200 the point lies at 100.
    const Vec2 belowTheGrid = first.center() + first.center() - blocks.row(1).front()->node().screenRect().center();
    const struct {
        const char* what;
        Vec2 from;
        Vec2 to;
    } misses[]{{"from the arrow", reachable("swipeL2")->screenRect().center(), end},
               {"from the canvas's edge", {8, first.center().y}, end},
               {"beside the last row", belowTheGrid, belowTheGrid + Vec2{2 * first.width(), 0}}};
    for (const auto& [what, from, to] : misses) {
        drag(from, to);
        run(1);
        // Still accepting input means that the drag was not taken as an answer.
        EXPECT_TRUE(runningTutorial().acceptGridButtonsInput()) << what;
        EXPECT_FALSE(showsText("EXCELLENT") || showsText("TRY AGAIN")) << what;
    }
    // Ends where the first two misses ended but starts on the block, so the start alone makes the
    // difference.
    drag(first.center(), end);
    EXPECT_TRUE(runUntil([&] { return showsText("EXCELLENT"); }, 2));
}

TEST_F(Tutorial, AWrongSwipeLeavesEveryArrowToTryAgain)
{
    using enum SwipeDirection;
    const struct {
        TUTORIAL_PHASES phase;
        Swipe wrong;
        bool byKeys;
    } slips[]{{PHASE_1, {LEFT_TO_RIGHT, 1}, false}, {PHASE_8, {UP_TO_DOWN, 0}, true}};
    // Goes through all lines the grid allows and keeps those whose arrow can be reached at the
    // moment.
    const auto arrowsOnShow = [this] {
        std::vector<std::string> arrows;
        for (const Swipe& line : possibleSwipes(stage().currentGridInfo->currentGridNumbers()))
            if (reachable("swipe" + line.name()))
                arrows.push_back(line.name());
        return arrows;
    };
    stack().onTutorialShowButtonClick();
    for (const auto& [phase, wrong, byKeys] : slips) {
        goTo(phase);
        const std::vector<std::string> before = arrowsOnShow();
        // Makes sure the wrong arrow is on offer at all, or the slip could not be made.
        ASSERT_THAT(before, Contains(wrong.name()));
        if (byKeys) {
            // From the first row, up to the first column.
            Simulation::press(Key::UP);
            Simulation::press(Key::UP);
            pressConfirm();
        } else {
            tap("swipe" + wrong.name());
        }
        ASSERT_TRUE(runUntil([&] { return showsText("TRY AGAIN"); }, 2)) << wrong.name();
        waitForTheTutorial(*this);
        EXPECT_EQ(arrowsOnShow(), before) << wrong.name();
        run(1);
        // The same mistake again: the arrow has to be judged afresh, not merely be visible.
        tap("swipe" + wrong.name());
        EXPECT_TRUE(runUntil([&] { return showsText("TRY AGAIN"); }, 2)) << "judged again: " << wrong.name();
    }
}

TEST_F(Tutorial, TheSwipeHintStaysFromOneCountingGridToTheNextAndGoesWithThem)
{
    stack().onTutorialShowButtonClick();
    // Runs at normal speed and checks in the frame where the phase changes, so a hint that
    // vanished for a moment between two grids would be noticed.
    for (const TUTORIAL_PHASES next : {PHASE_2, PHASE_3, PHASE_4}) {
        waitForTheTutorial(*this);
        takeTutorialStep(*this);
        ASSERT_TRUE(runUntil([&] { return runningTutorial().currentPhase() == next; }));
        EXPECT_EQ(showsText("Press on a block"), next != PHASE_4) << static_cast<int>(next);
    }
}

TEST_F(Tutorial, QuittingAtAnyMomentLeadsIntoAWorkingGame)
{
    const auto quitAfter = [this](const Action& progress) {
        // Clearing before the restart makes play bring the tutorial again. Otherwise the rounds
        // after the first would go straight to a game.
        preferences().clear();
        restart();
        launch();
        // Called directly rather than through press(), whose wait would add to the moments
        // measured below.
        stack().onPlayButtonClick();
        progress();
        pressBack();
        expectAWorkingGame();
    };
    // Moments soon after play is pressed, before the test takes any step in the tutorial.
    for (const float seconds : {0.1f, 1.f, 2.2f})
        quitAfter([&] { run(seconds); });
    for (const TUTORIAL_PHASES phase : ALL_PHASES)
        quitAfter([&] { goTo(phase); });
    // Row 2 is the right answer in the first phase, so this quits while that answer is being dealt
    // with.
    quitAfter([&] {
        goTo(PHASE_1);
        dragRow(2);
    });
    EXPECT_THAT(scripted().telemetry.eventNames(), Contains("TUTORIAL_PARTIALLY_VIEWED"));
}

TEST_F(Tutorial, NoMenuOpensOverTheTutorialOrTheGameThatPlayBringsIn)
{
    // The first round brings the tutorial with its skip button, the second the game with its start
    // button, as the tutorial has been shown by then.
    for (const char* arrival : {"skip", "start"}) {
        await("options");
        press("play");
        // The tap goes to the button's place, looked up in the scene, because the button itself
        // may no longer be reachable. If the menu opened, it would cover the arrival button
        // awaited next.
        tap(sceneRoot().find("options")->screenRect().center());
        EXPECT_TRUE(await(arrival)) << arrival;
        goHome();
    }
}

TEST_F(Tutorial, OverTheGameOverPanelItLeavesThatPanelWorking)
{
    for (const TUTORIAL_PHASES phase : {PHASE_1, PHASE_9, PHASE_10}) {
        loseAGame();
        press("options");
        press("tutorial");
        // The tutorial is left from its first phase and from two late ones. Skip leads back to the
        // options, close to the game over panel, and restart has to work there.
        goTo(phase);
        tap("skip");
        press("close");
        press("restart");
        expectAWorkingGame();
    }
}

TEST_F(Tutorial, FromGameOverTheBackKeyLeavesAboutThenOptionsThenTheGame)
{
    loseAGame();
    press("options");
    press("aboutInfo");
    // In the order in which the screens come off: each button lies on the screen below and can be
    // reached only after the back key has removed the one above it.
    for (const char* buttonBeneath : {"aboutInfo", "restart", "play"}) {
        run(1);
        EXPECT_FALSE(reachable(buttonBeneath));
        pressBack();
        run(1);
        EXPECT_TRUE(reachable(buttonBeneath)) << buttonBeneath;
    }
}

TEST_F(Tutorial, HastyClicksNeitherSkipAPhaseNorCloseTwoScreens)
{
    press("options");
    press("tutorial");
    goTo(PHASE_3);
    tap("swipeD0");
    // Tries the button in every frame, the fastest a player could be. Phase 5 must then still show
    // its sum instead of being tapped away.
    const auto tappedThrough = [&] {
        tapIfReachable("next");
        return runningTutorial().currentPhase() == PHASE_5;
    };
    ASSERT_TRUE(runUntil(tappedThrough));
    EXPECT_TRUE(runUntil([&] { return showsText("2 + 1 + 1 = 4"); }, 1));

    waitForTheTutorial(*this);
    // Taps for 0.45 s in one place, where the next phase has its button too. Just one phase may
    // pass, from 5 to 6.
    hammer("next", 0.45f);
    EXPECT_EQ(runningTutorial().currentPhase(), PHASE_6);
    EXPECT_TRUE(showsText("3 - 4 - 1 = -2"));

    goTo(PHASE_11);
    // Taps that come after the tutorial has closed fall on the options beneath. The tutorial
    // button is still reachable there if they closed nothing more.
    hammer("finish", 0.15f);
    run(1);
    EXPECT_TRUE(reachable("tutorial"));
}

TEST_F(Tutorial, TheWorkedExamplesGoThroughEveryLineAndStartAgain)
{
    stack().onTutorialShowButtonClick();
    goTo(PHASE_9);
    const std::map<int, const char*> titles{{0, "Row 1, left to right"},
                                            {1, "Row 2, left to right"},
                                            {4, "Row 1, right to left"},
                                            {11, "Column 4, downwards"},
                                            {12, "Row 1, left to right"}};
    // Moves the checks away from the moment at which one example gives way to the next.
    run(1);
    for (int line = 0; line <= 12; ++line) {
        if (titles.contains(line)) {
            EXPECT_TRUE(showsText(titles.at(line))) << line;
        }
        hurry([this] { run(0.8f); });
    }
}

TEST_F(Tutorial, OneHelpTextIsOpenAtATimeAndTheTimerRunsOutQuietly)
{
    stack().onTutorialShowButtonClick();
    goTo(PHASE_10);
    for (const char* button : {"help.TIME_FREEZE", "help.TIME_ADD", "help.TWO_HINT", "help.TWO_SWIPE", "help.diamonds",
                               "help.timer", "help.lives"}) {
        tap(button);
        EXPECT_THAT(overflowingTexts(), IsEmpty()) << button;
    }
    // The lives button was tapped last, so its text is open, and the timer's, opened just before,
    // has to be gone.
    EXPECT_TRUE(showsText("One life"));
    EXPECT_FALSE(showsText("The timer"));

    hurry([this] { run(10); });
    EXPECT_TRUE(showsText("00:00"));
    // The clock has run down to zero by now without having ticked aloud.
    EXPECT_EQ(audio().timesPlayed("clock_tick"), 0);
}

TEST_F(Tutorial, TheBackKeyClosesAnOpenHelpTextBeforeItLeavesTheTutorial)
{
    stack().onTutorialShowButtonClick();
    goTo(PHASE_10);
    // One text from the counters and one from the aids, since both kinds must give way to the back
    // key.
    for (const char* button : {"help.lives", "help.TWO_HINT"}) {
        tap(button);
        const auto open = [] {
            // A help text counts as open when its container is active; the component is found
            // either way.
            return std::ranges::count_if(sceneRoot().findComponents<HelpTextGUI>(), [](const HelpTextGUI* text) {
                return text->helpTextContainerRectTransform->isActive();
            });
        };
        ASSERT_EQ(open(), 1) << button;
        pressBack();
        run(0.5f);
        EXPECT_EQ(open(), 0) << button;
        EXPECT_TRUE(isOpen());
    }
    // No text is open after the loop, so this press reaches the tutorial itself.
    pressBack();
    run(1);
    EXPECT_FALSE(isOpen()) << "with none open, the back key leaves the tutorial";
}

TEST_F(Tutorial, TheHelpTextsSayWhatTheyAreGivenWithoutTitlesOfTheirOwn)
{
    const std::map<POWERUP_TYPE, const char*> descriptions{{POWERUP_TYPE::TIME_FREEZE, "tutorial.powerup.infinite"},
                                                           {POWERUP_TYPE::TIME_ADD, "tutorial.powerup.bonus"},
                                                           {POWERUP_TYPE::TWO_HINT, "tutorial.powerup.hints"},
                                                           {POWERUP_TYPE::TWO_SWIPE, "tutorial.powerup.chances"}};
    stack().onTutorialShowButtonClick();
    goTo(PHASE_10);
    // The help texts have not been opened, so inactive ones must be searched as well. The size
    // check guards the loop below, which would pass on an empty list.
    const auto aids = sceneRoot().findComponents<TutorialHelpTextGUI>(Search::INCLUDE_INACTIVE);
    ASSERT_EQ(aids.size(), descriptions.size());
    for (const TutorialHelpTextGUI* aid : aids) {
        // Read from the statistics rather than written out here, so the text is held to the number
        // really given.
        const int given = StatisticsManager::getInitialPowerUpCountGivenToUserOneTimeAtStart(aid->powerUpType);
        EXPECT_EQ(aid->descriptionTextGUI->text(), "<line-height=85%>" + localized(descriptions.at(aid->powerUpType)));
        // Compared with its markup, down to the order in which the tags close.
        EXPECT_EQ(aid->otherInfoTextGUI->text(),
                  "<b><#F07672FF>" + localized("tutorial.helptextgui.count") + ":</b></color> " +
                      localized("tutorial.helptextgui.line1", {std::to_string(given)}) + "\n\n<#F07672FF>" +
                      localized("tutorial.helptextgui.limit") + ":</color> " + localized("tutorial.helptextgui.line2"));
    }
    const TutorialLocalizer& pieces = *sceneRoot().findComponent<TutorialLocalizer>();
    EXPECT_EQ(pieces.timerHelpTextGUI->text(), localized("tutorial.timerHelp"));
    EXPECT_EQ(pieces.livesHelpTextGUI->text(), "<b><line-height=80%>" + localized("tutorial.livesHelp.line1") +
                                                   "<line-height=70%></b>\n\n<line-height=80%><size=90%>" +
                                                   localized("tutorial.livesHelp.line2"));
    EXPECT_EQ(pieces.diamondsHelpTextGUI->text(), "<b><line-height=80%>" + localized("tutorial.diamondsHelp.line1"));
}

TEST_F(Tutorial, TheShortTutorialEndsWithTheShop)
{
    stack().onTutorialShowButtonClick();
    // Swapped in after the tutorial is open and before the first step, so that goTo() plays the
    // short version from its beginning.
    stage().currentGameManager = std::make_unique<TutorialGameManager>(stage());
    goTo(PHASE_12);
    EXPECT_EQ(dialogueText(), formB("tutorial.phase5.ruletext"));
    // Opens the shop from within the phase and closes it again; the tutorial has to go on to its
    // last phase afterwards.
    press("shop.aids");
    press("close");
    run(1);
    goTo(PHASE_13);
    EXPECT_EQ(dialogueText(), formB("tutorial.phase6.ruletext"));
    tap("finish");
    run(1);
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace bristlow
