/*
 * Drives the tutorial through a list of phases, with step_ as the place in it. start() prepares
 * the scene and its listeners, and the end of the entry animation begins the first phase. A phase
 * with a grid passes through showGrid, layOutGrid and onGridReady to receivedPlayerInput, which
 * moves on or allows another try; the others wait for a notification to move on. What follows an
 * animation is chained to it with this manager as owner, so tearDown can cancel it by killing the
 * manager's tweens.
 */
#include "session/tutorial/tutorial_game_manager.h"

#include "character/entry/main_game_scene_animation.h"
#include "character/face/bristlow_character_overall_animation_controller.h"
#include "economy/aids/base_power_up.h"
#include "engine/scene/templates.h"
#include "engine/storage/preferences.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "generation/worlds/world_grid_styles_util.h"
#include "grid/view/grid_area.h"
#include "rules/core/numbers/tutorial_rules.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "rules/sentences/display/rule_panels.h"
#include "rules/visual/circles/circle_form_rules.h"
#include "screens/navigation/android_back_button.h"
#include "screens/navigation/screen_change_handler.h"
#include "screens/theme/main_game_color_theme_controller.h"
#include "services/analytics/analytics.h"
#include "services/localized.h"
#include "session/input/swiped_line.h"
#include "session/timer/game_timer.h"
#include "session/tutorial/tutorial_delegator_game_manager.h"
#include "session/tutorial/tutorial_help_text_gui_manager.h"
#include "session/tutorial/tutorial_rule_display.h"
#include "session/tutorial/tutorial_texts.h"

#include <array>

namespace bristlow {
namespace {

using enum TUTORIAL_PHASES;
using Notifications = SynchronousNotificationCenter;

// The place in this list counts, not the number in the name. Phases left out are skipped, and
// reaching the last one counts as a complete view.
constexpr std::array PHASE_ORDER{PHASE_1, PHASE_2, PHASE_3, PHASE_10, PHASE_12, PHASE_13};

constexpr float AT_ONCE = 0.01f;
constexpr float DIALOGUE_SECONDS = 0.5f;
constexpr float ARROW_SECONDS = 0.5f;
constexpr float CARD_SECONDS = 0.2f;
constexpr float WRONG_CARD_WAIT = 1;
constexpr float DISAPPEAR_SECONDS = 0.7f;
constexpr float APPEAR_SECONDS = 0.5f;
constexpr float AIDS_APPEAR_SECONDS = 1.2f;
constexpr float TIMER_APPEAR_SECONDS = 0.7f;
constexpr float SAMPLE_TIME = 90;
constexpr float TAP_VOLUME = 0.7f;

} // namespace

// --- Its life ---

int TutorialGameManager::getOldTutorialViewCounts()
{
    return preferences().getInt(TUTORIAL_VIEW_COUNT_KEY);
}

int TutorialGameManager::getCurrentCountOfMainTutorialViews()
{
    return preferences().getInt(NEW_TUTORIAL_VIEW_COUNT_KEY);
}

bool TutorialGameManager::isMainTutorialViewedAtleastOnce()
{
    // Either counter is enough, so a player known only from the old key is not taken for a new
    // one.
    return getOldTutorialViewCounts() > 0 || getCurrentCountOfMainTutorialViews() > 0;
}

void TutorialGameManager::markTutorialViewed()
{
    // Only the new key is written; the old count stays as it was.
    preferences().setInt(NEW_TUTORIAL_VIEW_COUNT_KEY, getCurrentCountOfMainTutorialViews() + 1);
}

void TutorialGameManager::start()
{
    markTutorialViewed();
    // Kept in a member because showGrid hands the same styles to every rule, which keeps the grids
    // in the colours of the theme set here.
    gridStyleInfoToUse_ =
        std::make_shared<GridStyleInfo>(WorldGridStylesUtil::getGridStyleInfo_Option10_StandardColors());
    scene.theme->setColorThemeWithStyles(*gridStyleInfoToUse_);
    // The clock looks full, 90 of 90, but does not run before startTimer.
    scene.timer->setMaxTime(SAMPLE_TIME);
    scene.timer->setProgressValue(SAMPLE_TIME);
    AndroidBackButton::registerGameObjectForBackButtonHandling(scene.node());

    // onMainGameSceneAnimationComplete turns it on again.
    scene.quitTutorialButton->setInteractable(false);
    // Stricter than the game: the tutorial asks the player to press on a block, so a drag from elsewhere is no answer.
    scene.touchInput->onSwipe.connect(*this, [this](const SwipeGesture& gesture) {
        if (const auto line = lineOfBlockUnder(gesture))
            receivedPlayerInput(*line, false);
    });
    // Buttons and swipes meet in receivedPlayerInput, where the flag only picks the sound. A tap
    // that gives no line is dropped.
    Notifications::registerForNotification(*this, GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION,
                                           [this](const Notification& tap) {
                                               if (const auto line = lineOfButtonTap(tap))
                                                   receivedPlayerInput(*line, true);
                                           });
    Notifications::registerForNotification(*this,
                                           MainGameSceneAnimation::MAIN_GAME_SCENE_ANIMATION_COMPLETED_NOTIFICATION,
                                           [this] { onMainGameSceneAnimationComplete(); });
    Notifications::registerForNotification(*this, MOVE_TO_NEXT_PHASE_NOTIFICATION, [this] { moveToNextPhase(); });
    Notifications::registerForNotification(*this, END_TUTORIAL_NOTIFICATION, [this] { endTutorial(); });
}

void TutorialGameManager::onMainGameSceneAnimationComplete()
{
    // step_ is still zero here, so this begins the first phase.
    beginStep();
    scene.quitTutorialButton->setInteractable(true);
}

void TutorialGameManager::endTutorial()
{
    // The quit button, the back key and a notification can all lead here. The flag allows one
    // analytics event and one screen change, and none after a teardown from elsewhere.
    if (hasEnded_)
        return;
    tearDown();
    markEndTutorialAnalytics();
    ScreenChangeHandler::screenChangeHandler->onTutorialCloseButtonClick();
}

void TutorialGameManager::markEndTutorialAnalytics() const
{
    // Reaching the last phase is enough, even if its dialogue is still on its way in.
    const bool isTutorialCompletelyViewed = currentPhase() == phaseOrder().back();
    Analytics::markCountEvent(isTutorialCompletelyViewed ? Analytics::MAIN_TUTORIAL_COMPLETELY_VIEWED_ANALYTICS_KEY
                                                         : Analytics::MAIN_TUTORIAL_PARTIALLY_VIEWED_ANALYTICS_KEY);
}

// Runs from endTutorial and also from the delegator's DestroyStaticInstance, so each step has to
// bear being repeated.
void TutorialGameManager::tearDown()
{
    hasEnded_ = true;
    // The swipe listener stays connected, but with input closed receivedPlayerInput turns its
    // lines away.
    setAcceptGridButtonsInput(false);
    // Drops the callbacks that wait for an animation; one left over could begin a phase or open
    // the input again after the end.
    killTweensOf(*this);
    for (const char* name : {GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION,
                             MainGameSceneAnimation::MAIN_GAME_SCENE_ANIMATION_COMPLETED_NOTIFICATION,
                             MOVE_TO_NEXT_PHASE_NOTIFICATION, END_TUTORIAL_NOTIFICATION})
        Notifications::deregisterForNotification(*this, name);
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(scene.node());
}

// --- The phases ---

std::span<const TUTORIAL_PHASES> TutorialGameManager::phaseOrder() const
{
    // The span only points to the list, so an override must return one that outlives the call.
    return PHASE_ORDER;
}

void TutorialGameManager::moveToNextPhase()
{
    // Keeps step_ within the list for currentPhase(). With six phases, 5 + 1 == 6 stops at the
    // last.
    if (step_ + 1 == phaseOrder().size())
        return;
    ++step_;
    beginStep();
}

void TutorialGameManager::beginStep()
{
    // From one counting grid to the next, the way to swipe stays in view.
    if (currentPhase() != PHASE_2 && currentPhase() != PHASE_3)
        showHint(false);
    startPhase(currentPhase());
}

// Returns while the animations still run; the rest of a phase happens in their callbacks. A phase
// without a case of its own, such as PHASE_13, gets the closing dialogue.
void TutorialGameManager::startPhase(TUTORIAL_PHASES phase)
{
    switch (phase) {
    case PHASE_1:
        scene.bristlowCharacterAnimationController->runMainGameCharacterAnimationsForTimerStart();
        showGrid(TUTORIAL_RULE_DISPLAY_TEXT_ONLY_PREFAB, dialogueText(DialogueForm::A, "tutorial.phase1.ruletext"),
                 std::make_shared<Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination>(), 3);
        // Set once, as PHASE_2 and PHASE_3 keep the same hint. It comes into view in onGridReady.
        setHintText(localized("tutorial.phase1.helptext"));
        break;
    case PHASE_2:
        showGrid(TUTORIAL_RULE_DISPLAY_DOUBLE_RESULT_PREFAB, dialogueText(DialogueForm::A, "tutorial.phase2.ruletext"),
                 std::make_shared<Tutorial_3x3_EmptyBlocksCountMatchOperatorCombination_II>(), 3);
        break;
    case PHASE_3:
        showGrid(TUTORIAL_RULE_DISPLAY_DOUBLE_RESULT_PREFAB, dialogueText(DialogueForm::A, "tutorial.phase3.ruletext"),
                 std::make_shared<Tutorial_3x3_FilledCircleTypeCountMatchOperatorCombination>(), 3);
        break;
    case PHASE_10: startPhase10(); break;
    case PHASE_12: startPhase12(); break;
    default: conclude(dialogueText(DialogueForm::B, "tutorial.phase6.ruletext"));
    }
}

// Keeps the last grid on the stage: the praise card closes, and then the answer is marked on the
// blocks. The dialogue does not go through explain, because its button has to wait for the timer
// to appear and start.
void TutorialGameManager::startPhase10()
{
    whenDone(*this, scene.gridAnimationController->closeCorrectFlashCard(CARD_SECONDS),
             [this] { scene.gridAnimationController->markAnswer(*scene.currentGridInfo, AT_ONCE); });
    showDialogue(TUTORIAL_RULE_DISPLAY_NEXT_PHASE_BUTTON_PREFAB,
                 dialogueText(DialogueForm::C, "tutorial.phase4.ruletext"), nullptr);
    scene.currencyContainer->setActive(true);
    scene.sceneAnimationController->runPowerUpButtonsAppearAnimation(AIDS_APPEAR_SECONDS);
    whenDone(*this, scene.sceneAnimationController->runGameTimerAppearAnimation(TIMER_APPEAR_SECONDS),
             [this] { startTimer(); });
}

void TutorialGameManager::startTimer()
{
    scene.timer->startTimer();
    scene.helpTextGUIManager->runPointerTipAnimationForAllHelpTexGUIs();
    // This is the dialogue that startPhase10 has put up; its button was left off until now.
    dialogue_->enableButton();
}

void TutorialGameManager::startPhase12()
{
    scene.helpTextGUIManager->hideAllHelpTextGUIs();
    scene.gridContainer->setActive(false);
    scene.boosterShopItemsContainer->setActive(true);
    // The sample clock is ended before its node is hidden, so that it does not count on behind the
    // shop.
    scene.timer->endTimer();
    scene.timer->node().setActive(false);
    explain(TUTORIAL_RULE_DISPLAY_NEXT_PHASE_BUTTON_PREFAB, dialogueText(DialogueForm::B, "tutorial.phase5.ruletext"));
}

// Clears away the help texts, the grid and the shop whether or not they were shown, so that a
// different phase order can end here too.
void TutorialGameManager::conclude(const std::string& text)
{
    scene.helpTextGUIManager->hideAllHelpTextGUIs();
    scene.gridContainer->setActive(false);
    scene.boosterShopItemsContainer->setActive(false);
    explain(TUTORIAL_RULE_DISPLAY_END_TUTORIAL_PREFAB, text);
}

// --- Dialogues and grids ---

void TutorialGameManager::setHintText(const std::string& text) const
{
    scene.swipeOrUseGridButtonHelpTextGUI->setText(text);
}

void TutorialGameManager::showHint(bool shown) const
{
    scene.swipeOrUseGridButtonHelpTextGUI->node().setActive(shown);
}

// Puts up a new panel and returns its arrival as a sequence. The button is left to the caller, who
// enables it after this sequence or after a longer one.
Sequence TutorialGameManager::showDialogue(const char* path, const std::string& text, const OperatorCombination* rule)
{
    Node& panel = instantiateRuleDisplayGameObject(*findTemplate(path));
    // Replaced at once, so callbacks that run later enable the button of the newest dialogue.
    dialogue_ = panel.get<TutorialRuleDisplay>();
    dialogue_->ruleTextGUI->setText(text);
    dialogue_->runNextButtonAnimation(ARROW_SECONDS);
    // Targets are drawn only for a panel that holds a grid block, and only when there is a rule to
    // take them from.
    if (rule && panel.findComponent<GridBlock>())
        attachGridBlockInfoToUI(panel, rule->targets());
    return scene.ruleDisplay->runAnimation(panel, DIALOGUE_SECONDS, true, false, rule);
}

void TutorialGameManager::explain(const char* dialoguePath, const std::string& text)
{
    whenDone(*this, showDialogue(dialoguePath, text, nullptr), [this] { dialogue_->enableButton(); });
}

void TutorialGameManager::showGrid(const char* dialoguePath, const std::string& text, RulePtr rule, int size,
                                   bool allowInput)
{
    // Has to come before showDialogue, which reads the targets of the rule.
    rule->generateGridBlockInfoObjects(size, size, nullptr, gridStyleInfoToUse_);
    scene.gridAnimationController->deactivateAll();
    // The card closes and then the old blocks leave, 0.2 + 0.7 = 0.9 seconds at the given lengths.
    // The dialogue is inserted at 0 and so arrives alongside them, not after them.
    const Sequence changeOver = makeSequence(*this)
                                    .append(scene.gridAnimationController->closeCorrectFlashCard(CARD_SECONDS))
                                    .append(scene.currentGridInfo->runGridBlocksDisappearAnimation(DISAPPEAR_SECONDS))
                                    .insert(0, showDialogue(dialoguePath, text, rule.get()));
    // The callback keeps the new rule alive until the grid takes it. Until then the grid holds the
    // old rule, which belongs to the blocks still leaving.
    changeOver.onComplete([this, rule = std::move(rule), allowInput] {
        scene.currentGridInfo->operatorCombination = rule;
        layOutGrid(allowInput);
    });
}

void TutorialGameManager::layOutGrid(bool allowInput)
{
    GridInfo& grid = *scene.currentGridInfo;
    scene.gridLayoutManager->layOutGrid(grid.currentGridNumbers());
    grid.setOperatorUIContainerProperties();
    // Input is still closed while the blocks appear, and onGridReady decides whether to open it.
    whenDone(*this, grid.runGridBlocksAppearAnimation(APPEAR_SECONDS, true),
             [this, allowInput] { onGridReady(allowInput); });
}

// A grid that takes no input is only for show: its buttons are muted and the hint stays as it was,
// but the dialogue's button works in both cases.
void TutorialGameManager::onGridReady(bool allowGridbuttonsInput)
{
    setAcceptGridButtonsInput(allowGridbuttonsInput);
    dialogue_->enableButton();
    if (allowGridbuttonsInput)
        showHint(true);
    else
        scene.currentGridInfo->muteAllGridSwipeButtons();
    // This flag is shared by all aids. The tutorial shows them without letting them be used.
    BasePowerUp::allowPowerUpUsage = false;
}

// --- The player's answer ---

void TutorialGameManager::setAcceptGridButtonsInput(bool accept)
{
    // Closes or opens both ways at once: the flag is checked for every answer, and the swipe
    // detector is switched at its source.
    acceptGridButtonsInput_ = accept;
    scene.touchInput->allowSwipeGestureDetection = accept;
}

void TutorialGameManager::receivedPlayerInput(const Swipe& swipe, bool byButton)
{
    const GridInfo& grid = *scene.currentGridInfo;
    // A line outside the present grid is ignored without a sound, and input stays open for
    // another.
    if (!acceptGridButtonsInput_ || !swipe.liesIn(grid.currentGridNumbers()))
        return;
    // Closed before the answer is judged, so a second one cannot slip in during the animation. A
    // right answer leaves it closed until the next grid is ready; a wrong one opens it again in
    // onUserWrongAnswer.
    setAcceptGridButtonsInput(false);
    BasePowerUp::allowPowerUpUsage = false;
    if (byButton)
        AudioManager::playButtonTap(TAP_VOLUME);
    else
        AudioManager::playSwipeSound();

    if (!grid.operatorCombination->isMatchConditionAchieved(swipe)) {
        onUserWrongAnswer(swipe);
        return;
    }
    // Only a right answer is marked on the rule, as a wrong one leaves the same grid to be tried
    // again.
    grid.operatorCombination->markOperatorResult(true);
    const Sequence praise = scene.gridAnimationController->runGridRightAnimation(
        grid, swipe.correctRowNum(), swipe.correctColNum(), swipe.correctSwipeDirection(), "vocab.excellent");
    // The praise card is still open at this point; showGrid or startPhase10 closes it.
    whenDone(*this, praise, [this] { moveToNextPhase(); });
}

void TutorialGameManager::onUserWrongAnswer(const Swipe& swipe)
{
    GridRightOrWrongAnimation& feedback = *scene.gridAnimationController;
    const Sequence verdict =
        feedback.runGridWrongAnimation(*scene.currentGridInfo, swipe.correctRowNum(), swipe.correctColNum(),
                                       swipe.correctSwipeDirection(), "vocab.tryAgain");
    // The card stays for 1 second and then closes in 0.2. Both belong to the verdict, so the
    // callback below waits for them.
    verdict.append(feedback.closeIncorrectFlashCard(CARD_SECONDS).delay(WRONG_CARD_WAIT));
    // The feedback is cleared and the grid made ready for a swipe before input opens, so a quick
    // answer does not meet the old marks.
    whenDone(*this, verdict, [this] {
        scene.gridAnimationController->deactivateAll();
        GridRightOrWrongAnimation::letSwipeAgain(*scene.currentGridInfo);
        setAcceptGridButtonsInput(true);
    });
}

} // namespace bristlow
