/*
 * Turns game events into sequences that mark a line of blocks, bounce them and raise or lower
 * banners. A verdict dims the grid, lights and marks the swiped line, then opens a flash card with
 * a text or a symbol. Banners go through showGridMessage and hideGridMessage, which share one
 * message controller and its container, so a new banner replaces the one before and a late hide of
 * the old one has no effect. Much of the work, such as lighting blocks and setting texts, happens
 * when a method is called; the returned sequence carries the motion and the later steps.
 */
#include "grid/view/messages/grid_right_or_wrong_animation.h"

#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "rules/core/operator_combination.h"

namespace bristlow {
namespace {

constexpr float MARKER_SECONDS = 0.2f;
constexpr float FLASH_CARD_SECONDS = 0.25f;
// Counted from the start of the verdict's sequence, however long the marker and card steps inside
// it take.
constexpr float VERDICT_SOUND_TIME = 0.325f;
constexpr float BOUNCE_SCALE = 1.2f;
constexpr float THEMED_STROKE_ALPHA = 150 / 255.f;

// Takes the colours from the theme's style that `role` selects, or returns `own` unchanged if
// there is no theme. The backdrop's fade comes from `own` in both cases.
GridMessagesProperties inWorldColors(const GridMessagesProperties& own, const GridStyle& (GridStyleInfo::*role)() const)
{
    // The hook may be unset, and calling an empty std::function throws, so it is tested before the
    // call. The hook itself may also answer that there is no theme.
    const auto theme = GridRightOrWrongAnimation::worldTheme ? GridRightOrWrongAnimation::worldTheme() : std::nullopt;
    if (!theme)
        return own;
    const GridStyle& style = (*theme.*role)();
    return {.mainColor = style.backgroundColor,
            .strokeColor = style.backgroundColor.withAlpha(THEMED_STROKE_ALPHA),
            .textColor = style.textColor,
            .appearGraphicAlpha = own.appearGraphicAlpha};
}

/// Returns the anchors of the line's first block.
Anchors lightUp(const std::vector<Handle<GridBlock>>& line, GridSwipeButton* button, MarkerType type)
{
    // This acts at once and not when the marker's sequence plays, so a caller that dims the grid
    // has to do that first.
    for (const Handle<GridBlock>& block : line)
        block->showUnmuted(0);
    // A line may come without a button. A hint keeps its button, as the player has yet to make the
    // swipe.
    if (button && type != MarkerType::HINT_TYPE)
        button->setIsActive(false);
    // The line must hold at least one block, because front() on an empty vector is undefined.
    // Callers read just the extent across the line, so one block is enough.
    return line.front()->node().anchors();
}

} // namespace

Sequence GridRightOrWrongAnimation::runGridRightAnimation(const GridInfo& grid, std::optional<int> row,
                                                          std::optional<int> column, SwipeDirection direction,
                                                          const std::string& message)
{
    return runVerdict(grid, row, column, direction, message, true);
}

Sequence GridRightOrWrongAnimation::runGridWrongAnimation(const GridInfo& grid, std::optional<int> row,
                                                          std::optional<int> column, SwipeDirection direction,
                                                          const std::string& message)
{
    return runVerdict(grid, row, column, direction, message, false);
}

Sequence GridRightOrWrongAnimation::runVerdict(const GridInfo& grid, std::optional<int> row, std::optional<int> column,
                                               SwipeDirection direction, const std::string& message, bool isRight)
{
    // A negative row counts as no row: row -1 with column 2 gives the verdict on column 2. If both
    // are missing, column.value() below throws.
    const bool isRow = row.value_or(-1) >= 0;
    const GridBlocks& blocks = grid.currentGridBlocks.value();
    std::vector<Handle<GridBlock>> line = isRow ? blocks.row(*row) : blocks.column(column.value());
    // Reversed for swipes to the left or upwards, so that the bounce travels the way the player
    // swiped.
    if (direction != (isRow ? SwipeDirection::LEFT_TO_RIGHT : SwipeDirection::UP_TO_DOWN))
        std::reverse(line.begin(), line.end());

    // Dims everything before markRow or markColumn lights the swiped line again; the other way
    // round, that line would end up dimmed too.
    muteAll(grid);
    const MarkerType type = isRight ? MarkerType::CORRECT_TYPE : MarkerType::INCORRECT_TYPE;
    // The marker and the bounce run side by side, and the card follows. markRow, markColumn and
    // openFlashCard do their setup while this chain is being built, so the line is lit and the
    // banner's text replaced before the first step plays.
    return makeSequence(*this)
        .append(isRow ? markRow(grid, *row, direction, MARKER_SECONDS, type)
                      : markColumn(grid, *column, direction, MARKER_SECONDS, type))
        .join(scaleGridBlocks(line, MARKER_SECONDS))
        .append(openFlashCard(isRight ? correctFlashMessageProperties : incorrectFlashMessageProperties,
                              isRight ? correctFlashCardAsset : incorrectFlashCardAsset, message, FLASH_CARD_SECONDS,
                              false, 0, isRight ? MessageType::CORRECT_FLASH_CARD : MessageType::INCORRECT_FLASH_CARD))
        .insertCallback(VERDICT_SOUND_TIME,
                        isRight ? AudioManager::playCorrectSwipeSound : AudioManager::playIncorrectSwipeSound);
}

Sequence GridRightOrWrongAnimation::closeCorrectFlashCard(float duration)
{
    // The markers are removed by a step of the outer sequence, after the hide. That leaves the
    // outer sequence's own completion action free for the caller.
    return makeSequence(*this)
        .append(hideGridMessage(duration, MessageType::CORRECT_FLASH_CARD))
        .appendCallback([this] { deactivateAll(); });
}

Sequence GridRightOrWrongAnimation::closeIncorrectFlashCard(float duration)
{
    // Unlike the correct card, this one leaves the markers in place; deactivateAll has to be
    // called separately.
    return makeSequence(*this).append(hideGridMessage(duration, MessageType::INCORRECT_FLASH_CARD));
}

Sequence GridRightOrWrongAnimation::markRow(const GridInfo& grid, int row, SwipeDirection direction, float duration,
                                            MarkerType type)
{
    const Anchors block =
        lightUp(grid.currentGridBlocks.value().row(row), grid.getGridSwipeButton(row, {}, direction), type);
    // A row's marker runs along x, so what it needs from the block is the extent in y. markColumn
    // passes the extent in x instead.
    const AnchorSpan across{block.min.y, block.max.y};
    const Sequence sequence = makeSequence(*this);
    // Without a manager the row is still lit and the sequence stays empty. A direction other than
    // left to right is treated as right to left.
    if (markerManager)
        sequence.append(direction == SwipeDirection::LEFT_TO_RIGHT
                            ? markerManager->runLeftToRightGridRowMarkerAnimation(type, across, duration)
                            : markerManager->runRightToLeftGridRowMarkerAnimation(type, across, duration));
    return sequence;
}

Sequence GridRightOrWrongAnimation::markColumn(const GridInfo& grid, int column, SwipeDirection direction,
                                               float duration, MarkerType type)
{
    const Anchors block =
        lightUp(grid.currentGridBlocks.value().column(column), grid.getGridSwipeButton({}, column, direction), type);
    const Sequence sequence = makeSequence(*this);
    // For an upward swipe the blocks are lit and the button handled by lightUp, but the sequence
    // returned has no marker in it.
    if (markerManager && direction == SwipeDirection::UP_TO_DOWN)
        sequence.append(
            markerManager->runTopToBottomGridRowMarkerAnimation(type, {block.min.x, block.max.x}, duration));
    return sequence;
}

Sequence GridRightOrWrongAnimation::markLine(const GridInfo& grid, const Swipe& line, float duration, MarkerType type)
{
    if (const auto row = line.correctRowNum())
        return markRow(grid, *row, line.correctSwipeDirection(), duration, type);
    if (const auto column = line.correctColNum())
        return markColumn(grid, *column, line.correctSwipeDirection(), duration, type);
    // Reached when the swipe names neither a row nor a column; nothing has been lit in that case.
    return {};
}

void GridRightOrWrongAnimation::markAnswer(const GridInfo& grid, float duration)
{
    const Swipe& answer = grid.operatorCombination->answer();
    markLine(grid, answer, duration, MarkerType::CORRECT_TYPE);
    // Has to follow markLine, which switches the button off because the type is not a hint. Both
    // operatorCombination and operatorUIContainers must be set here, as neither is tested.
    grid.operatorUIContainers->unmuteSwipeButtonGraphic(answer.correctSwipeDirection(), answer.correctRowNum(),
                                                        answer.correctColNum());
}

Sequence GridRightOrWrongAnimation::markCorrectRow(const GridInfo& grid, int row, SwipeDirection direction,
                                                   float duration)
{
    return markRow(grid, row, direction, duration, MarkerType::CORRECT_TYPE);
}

Sequence GridRightOrWrongAnimation::markIncorrectRow(const GridInfo& grid, int row, SwipeDirection direction,
                                                     float duration)
{
    return markRow(grid, row, direction, duration, MarkerType::INCORRECT_TYPE);
}

Sequence GridRightOrWrongAnimation::markCorrectColumn(const GridInfo& grid, int column, SwipeDirection direction,
                                                      float duration)
{
    return markColumn(grid, column, direction, duration, MarkerType::CORRECT_TYPE);
}

Sequence GridRightOrWrongAnimation::markIncorrectColumn(const GridInfo& grid, int column, SwipeDirection direction,
                                                        float duration)
{
    return markColumn(grid, column, direction, duration, MarkerType::INCORRECT_TYPE);
}

void GridRightOrWrongAnimation::muteAll(const GridInfo& grid)
{
    if (grid.operatorUIContainers)
        grid.operatorUIContainers->showMuted();
    for (GridBlock* block : grid.blocks())
        block->showMuted(0);
}

void GridRightOrWrongAnimation::unmuteAll(const GridInfo& grid)
{
    if (grid.operatorUIContainers)
        grid.operatorUIContainers->showUnmuted();
    for (GridBlock* block : grid.blocks())
        block->showUnmuted(0);
}

void GridRightOrWrongAnimation::letSwipeAgain(const GridInfo& grid)
{
    unmuteAll(grid);
    if (grid.operatorUIContainers)
        grid.operatorUIContainers->reopenSwipeButtons();
}

Sequence GridRightOrWrongAnimation::scaleGridBlocks(const std::vector<Handle<GridBlock>>& blocks, float duration)
{
    const Sequence sequence = makeSequence(*this);
    float seconds = 0;
    for (const Handle<GridBlock>& block : blocks) {
        if (!block)
            continue;
        // The time adds up from block to block, so later blocks move more slowly. For four blocks
        // and 0.2 seconds the steps are 0.025, 0.05, 0.075 and 0.1. A null block is skipped but
        // still counts in the size.
        seconds += duration / blocks.size() / 2;
        // The join lets a block grow while the one before it shrinks; the append makes its own
        // shrinking wait until it has grown.
        sequence.join(tweenScale(block->node(), BOUNCE_SCALE, seconds).ease(Ease::OutBounce))
            .append(tweenScale(block->node(), 1, seconds).ease(Ease::OutBounce));
    }
    return sequence;
}

Sequence GridRightOrWrongAnimation::openTimeUpFlashCardAnimation(float appearDuration)
{
    // Played at the call itself, and the pop is turned off in the next line so that the two sounds
    // do not overlap.
    AudioManager::playIncorrectSwipeSound();
    return showGridMessage(timeUpMessageProperties, "game.timeUp", appearDuration, false, MessageType::TIME_UP);
}

Sequence GridRightOrWrongAnimation::closeTimeUpFlashCardAnimation(float disappearDuration, float waitDuration)
{
    return hideGridMessage(disappearDuration, MessageType::TIME_UP).delay(waitDuration);
}

Sequence GridRightOrWrongAnimation::showLevelUpFlashCard(float appearDuration, float waitDuration)
{
    const auto properties = inWorldColors(levelUpMessageProperties, &GridStyleInfo::levelUpMessageStyle);
    // Has to be built before the hide below. It makes LEVEL_UP the current type, without which
    // hideGridMessage would return nothing and the banner would stay up.
    const Sequence show = showGridMessage(properties, "game.levelUp", appearDuration, true, MessageType::LEVEL_UP);
    return makeSequence(*this).append(show).append(
        hideGridMessage(appearDuration, MessageType::LEVEL_UP).delay(waitDuration));
}

Sequence GridRightOrWrongAnimation::showTapToStartButton(float duration)
{
    const auto properties = inWorldColors(tapToStartMessageProperties, &GridStyleInfo::startGameButtonMessageStyle);
    return showGridMessage(properties, "game.tapToStart", duration, true, MessageType::TAP_TO_START_BUTTON);
}

Sequence GridRightOrWrongAnimation::hideTapToStartButton(float duration)
{
    return hideGridMessage(duration, MessageType::TAP_TO_START_BUTTON);
}

Sequence GridRightOrWrongAnimation::showGridMessage(const GridMessagesProperties& properties, const std::string& text,
                                                    float duration, bool playSound, MessageType type)
{
    // The symbol of an earlier flash card hangs under the label that the banners share, and would
    // otherwise show through the new text.
    destroyFlashCardObject();
    const Sequence appear =
        messageAnimationController->runMessageAppearAnimation(type, properties, text, duration, playSound);
    // The container is switched on when the entry starts, not at the call, so a banner queued
    // behind a marker or a delay does not appear early. The action goes on the inner sequence to
    // keep the outer one free.
    return makeSequence(*this).append(appear.onStart([this] { messagesContainer->setActive(true); }));
}

Sequence GridRightOrWrongAnimation::hideGridMessage(float duration, MessageType type)
{
    const Sequence disappear = messageAnimationController->runMessageDisappearAnimation(type, duration);
    if (!disappear)
        return {};

    return makeSequence(*this).append(disappear.onComplete([this, type] {
        // Another banner may have come up while this one was leaving. It uses the same container,
        // so switching that off now would hide the newcomer.
        if (messageAnimationController->currentTypeInDisplay != type)
            return;
        destroyFlashCardObject();
        messagesContainer->setActive(false);
    }));
}

Sequence GridRightOrWrongAnimation::openFlashCard(const GridMessagesProperties& properties, const std::string& symbol,
                                                  const std::string& message, float duration, bool playSound,
                                                  float delay, MessageType type)
{
    // Comes before the symbol is added, because showGridMessage destroys the current symbol.
    const Sequence show = showGridMessage(properties, message, duration, playSound, type);
    // A message takes precedence over the symbol. The image is made a child of the label, so it
    // moves with the banner's body.
    if (const auto label = messageAnimationController->messageTextGUI; label && message.empty() && !symbol.empty())
        flashCardObject_ = label->node().addChild("flash_image").add<Image>(symbol).node();
    return makeSequence(*this).append(show.delay(delay));
}

void GridRightOrWrongAnimation::destroyFlashCardObject()
{
    if (flashCardObject_)
        flashCardObject_->destroy();
    // Cleared so that a second call, for instance from the next banner after a hide, finds nothing
    // to destroy.
    flashCardObject_ = nullptr;
}

} // namespace bristlow
