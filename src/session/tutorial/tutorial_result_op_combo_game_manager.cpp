/*
 * Leads the player through the phases that teach arithmetic and leaves the others to
 * TutorialGameManager. Phase 4 shows a sample grid and lets its operator symbols pulse; phases 5
 * to 7 keep that grid and work out one line each. Phases 8 and 9 each bring a new grid, and in
 * phase 9 a sequence works out its lines in turn, started from onGridReady. Neither the pulses nor
 * that sequence end by themselves, so the phase that follows has to stop them before it does
 * anything else.
 */
#include "session/tutorial/tutorial_result_op_combo_game_manager.h"

#include "engine/storage/preferences.h"
#include "engine/tween/node_tweens.h"
#include "grid/contents/number_contents.h"
#include "grid/view/grid_area.h"
#include "rules/core/numbers/tutorial_rules.h"
#include "services/localized.h"
#include "session/tutorial/result_help_panel.h"
#include "session/tutorial/tutorial_delegator_game_manager.h"
#include "session/tutorial/tutorial_texts.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace bristlow {
namespace {

using enum TUTORIAL_PHASES;
using enum SwipeDirection;

constexpr std::array PHASE_ORDER{PHASE_1, PHASE_2, PHASE_3, PHASE_4,  PHASE_5, PHASE_6,
                                 PHASE_7, PHASE_8, PHASE_9, PHASE_10, PHASE_11};

constexpr float PULSE_SECONDS = 0.75f;
constexpr float PULSE_SCALE = 1.4f;
constexpr int EQUATION_LINES = 80;
constexpr int HINT_LINES = 75;
constexpr int SWIPE_HINT_LINES = 80;
constexpr float MARKER_SECONDS = 0.5f;
/// Of each worked line.
constexpr float VISIBLE_DURATION = 8;

/// Such as "3 - 4 - 1 = -2".
std::string equationOf(const OperatorCombination& rule, const Swipe& line)
{
    std::vector<int> numbers;
    for (const GridBlockInfo& block : line.blocksOf(rule.grid()))
        numbers.push_back(numberOf(block));
    // One sign joins all the numbers, because the direction of the line decides the operation: 3,
    // 4 and 1 read from the right become "3 - 4 - 1".
    const std::string joiner = fmt::format(" {} ", signOf(line.correctSwipeDirection()));
    // The result is asked of the rule and not worked out here, so the text agrees with the rule's
    // own reckoning. front() needs the rule to give at least one result for the line.
    const int result = numberOf(rule.getResultsSeperatedByStyle(rule.grid(), line).front());
    return fmt::format("{} = {}", fmt::join(numbers, joiner), result);
}

} // namespace

int TutorialResultOpComboGameManager::getCurrentCountOfResultOpComboTutorialViews()
{
    return preferences().getInt(RESULT_OPCOMBO_TUTORIAL_VIEW_COUNT_KEY);
}

std::span<const TUTORIAL_PHASES> TutorialResultOpComboGameManager::phaseOrder() const
{
    // The span only points at PHASE_ORDER, which may be handed out because the array has static
    // storage.
    return PHASE_ORDER;
}

void TutorialResultOpComboGameManager::startPhase(TUTORIAL_PHASES phase)
{
    switch (phase) {
    case PHASE_4:
        showGrid(TUTORIAL_RULE_DISPLAY_NEXT_PHASE_BUTTON_PREFAB,
                 dialogueText(DialogueForm::B, "tutorial2.phase1.ruletext"),
                 std::make_shared<Tutorial_3x3_Sample_ResultMatchOperatorCombination>(), 3, false);
        // The panels are taken from the current grid, so this has to follow showGrid.
        pulseOperatorSymbols();
        break;
    case PHASE_5:
        // Left running, the pulses would go on rewriting the symbols' scale while a single
        // direction is being explained.
        killAllPulsatingSequences();
        scene.currentGridInfo->unmuteAllGridSwipeButtons();
        explainDirection("tutorial2.phase2.ruletext.line1", {LEFT_TO_RIGHT, 1});
        break;
    case PHASE_6:
        explainDirection("tutorial2.phase3.ruletext.line1", {RIGHT_TO_LEFT, 0});
        setHintText(closeLines(HINT_LINES, localized("tutorial2.phase3.helptext")));
        showHint(true);
        break;
    case PHASE_7: explainDirection("tutorial2.phase4.ruletext.line1", {UP_TO_DOWN, 0}); break;
    case PHASE_8:
        showGrid(TUTORIAL_RULE_DISPLAY_SINGLE_RESULT_PREFAB, dialogueText(DialogueForm::A, "tutorial2.phase5.ruletext"),
                 std::make_shared<Tutorial_3x3_ResultMatchOperatorCombination>(), 3);
        setHintText(closeLines(SWIPE_HINT_LINES, localized("tutorial.phase1.helptext")));
        break;
    case PHASE_9:
        showGrid(TUTORIAL_RULE_DISPLAY_DOUBLE_RESULT_PREFAB, dialogueText(DialogueForm::A, "tutorial2.phase6.ruletext"),
                 std::make_shared<Tutorial_4x4_ResultMatchOperatorCombination>(), 4);
        // Each line gets its own height of 75%, because the 60% set for the blank line between
        // them would otherwise hold for the second line too.
        setHintText(closeLines(HINT_LINES, localized("tutorial2.phase6.helptext.line1")) + "<line-height=60%>\n\n" +
                    closeLines(HINT_LINES, localized("tutorial2.phase6.helptext.line2")));
        break;
    case PHASE_10:
        // This comes before the base class takes over: the sequence reads the current grid
        // whenever it fires, so it would go on marking lines in the next phase.
        postPhase9();
        TutorialGameManager::startPhase(phase);
        break;
    case PHASE_11:
        postPhase9();
        conclude(dialogueText(DialogueForm::B, "tutorial2.phase7.ruletext"));
        break;
    default: TutorialGameManager::startPhase(phase);
    }
}

void TutorialResultOpComboGameManager::onGridReady(bool allowGridbuttonsInput)
{
    TutorialGameManager::onGridReady(allowGridbuttonsInput);
    // The sequence reads the grid's size and rule, so it waits for the grid to be ready and isn't
    // started in startPhase.
    if (currentPhase() == PHASE_9)
        showResultInSequence();
}

void TutorialResultOpComboGameManager::pulseOperatorSymbols()
{
    for (const OperatorUI* panel : scene.currentGridInfo->operatorUIContainers->panels())
        pulsatingSequences_.push_back(getScaleUpDownAnimationSequence(*panel, PULSE_SECONDS));
}

Tween TutorialResultOpComboGameManager::getScaleUpDownAnimationSequence(const OperatorUI& panel, float duration)
{
    const Handle<const OperatorUI> side = &panel;
    const Handle<Node> symbol = panel.operatorTextContainer->node();
    symbol->setScale(panel.symbolScale());
    // Worked out afresh at each step, since the sample grid's own symbols arrive while they pulse.
    const Tween pulse = makeTween(*this, duration, [side, symbol]() -> TweenStep {
        // Half way through, a symbol stands at 1.2 times its own scale. Both handles are tested at
        // every step, since the endless tween could meet a panel or symbol that is gone.
        return [side, symbol](float progress) {
            if (side && symbol)
                symbol->setScale(side->symbolScale() * mix(1.f, PULSE_SCALE, progress));
        };
    });
    // The way up takes the given duration and the way back as long again, so 0.75 seconds make a
    // full pulse of 1.5 seconds.
    return pulse.ease(Ease::Linear).loops(FOREVER, LoopType::YOYO);
}

void TutorialResultOpComboGameManager::killAllPulsatingSequences()
{
    // The list is emptied as it is taken, so a second call finds no pulses to kill.
    for (const Tween& pulse : std::exchange(pulsatingSequences_, {}))
        pulse.kill();
    // A pulse may be stopped at any size up to 1.4 times the symbol's own, so the scale is put
    // back, and only after the kill, when no step can overwrite it.
    for (const OperatorUI* panel : scene.currentGridInfo->operatorUIContainers->panels())
        panel->operatorTextContainer->node().setScale(panel->symbolScale());
}

// Shows no grid of its own: it needs the one from phase 4 to be current still, with its rule and
// its operator panels.
void TutorialResultOpComboGameManager::explainDirection(const char* key, const Swipe& line)
{
    const GridInfo& grid = *scene.currentGridInfo;
    explain(TUTORIAL_RULE_DISPLAY_NEXT_PHASE_BUTTON_PREFAB,
            closeLines(EQUATION_LINES, localized(key, {equationOf(*grid.operatorCombination, line)})));
    // All panels are muted first and then the one for this direction is lit, which also undoes the
    // choice of the phase before.
    grid.operatorUIContainers->showMuted();
    grid.operatorUIContainers->panelFor(line.correctSwipeDirection())->showUnmuted();
    markOnly(line);
}

void TutorialResultOpComboGameManager::markOnly(const Swipe& line) const
{
    // Earlier markers go first, so that calls in a row leave one marked line and not a growing
    // set.
    scene.gridAnimationController->deactivateAll();
    scene.gridAnimationController->markLine(*scene.currentGridInfo, line, MARKER_SECONDS, MarkerType::HINT_TYPE);
}

void TutorialResultOpComboGameManager::showResultInSequence()
{
    resultShowSequence_ = makeSequence(*this);
    // Three directions on a grid of four rows make 12 lines, and at 8 seconds each a round lasts
    // 96 seconds. The row count serves for the columns as well, which relies on a square grid.
    for (const SwipeDirection direction : {LEFT_TO_RIGHT, RIGHT_TO_LEFT, UP_TO_DOWN}) {
        for (int index = 0; index < scene.currentGridInfo->numRowsInGrid(); ++index) {
            resultShowSequence_
                .appendCallback([this, line = Swipe{direction, index}] {
                    scene.resultHelpContainer->showResult(*scene.currentGridInfo->operatorCombination, line);
                    // A verdict's own marker stays until its card has gone.
                    if (acceptGridButtonsInput())
                        markOnly(line);
                })
                .appendInterval(VISIBLE_DURATION);
        }
    }
    resultShowSequence_.loops(FOREVER);
}

void TutorialResultOpComboGameManager::postPhase9()
{
    // The kill comes first, so that no later callback can fill the panel or mark a line again
    // after both are cleared.
    resultShowSequence_.kill();
    scene.gridAnimationController->deactivateAll();
    scene.resultHelpContainer->node().setActive(false);
}

} // namespace bristlow
