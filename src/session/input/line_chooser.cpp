/*
 * Each update works out what may be swiped, feeds pressed arrows to the chosen line, brings the
 * marker in step with the result, and on Enter emits a swipe from the line's first block to its
 * last. The line is worked out afresh each time, so a grid that closes loses its marker without a
 * separate signal. The choice itself outlives the grid and is fitted to the next one. Presses that
 * are used here are taken, so that the focus does not act on them too.
 */
#include "session/input/line_chooser.h"

#include "engine/core/log.h"
#include "engine/input/focus.h"
#include "engine/input/key.h"
#include "grid/view/grid_info.h"
#include "grid/view/markers/grid_row_column_marker_manager.h"
#include "rules/core/operator_combination.h"
#include "session/api/running_game.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bristlow {
namespace {

constexpr float MARKER_SECONDS = 0.15f;
constexpr std::array ARROWS{Key::UP, Key::DOWN, Key::LEFT, Key::RIGHT};

bool isOpen(const GridUI& panels, SwipeDirection direction)
{
    const OperatorUI* panel = panels.panelFor(direction);
    return panel && panel->isActive();
}

// In swipe order, so front() is where a drag would start and back() where it would end. A swipe
// from the right therefore reverses the row.
std::vector<Handle<GridBlock>> blocksOf(const GridBlocks& blocks, const Swipe& line)
{
    auto along = line.correctRowNum() ? blocks.row(*line.correctRowNum()) : blocks.column(*line.correctColNum());
    if (line.correctSwipeDirection() == SwipeDirection::RIGHT_TO_LEFT)
        std::ranges::reverse(along);
    return along;
}

} // namespace

OpenLines LineChooser::openLines() const
{
    // An empty result has neither rows nor columns, which the rest of the class reads as a closed
    // grid.
    if (!touchInput || !touchInput->allowSwipeGestureDetection || !grid || !grid->currentGridBlocks ||
        !grid->operatorCombination || !grid->operatorUIContainers)
        return {};
    const GridUI& panels = *grid->operatorUIContainers;
    const RuleKind kind = grid->operatorCombination->getOperatorCombinationType();
    const bool rows = kind != RuleKind::COLUMN_ONLY;
    // A direction is open when the rule's kind allows it and its panel is active as well. A
    // column-only rule thus leaves both row directions closed, even with a row panel on show.
    return {.rows = grid->numRowsInGrid(),
            .columns = grid->numColumnsInGrid(),
            .fromLeft = rows && isOpen(panels, SwipeDirection::LEFT_TO_RIGHT),
            .fromRight = rows && isOpen(panels, SwipeDirection::RIGHT_TO_LEFT),
            .fromTop = kind != RuleKind::ROW_ONLY && isOpen(panels, SwipeDirection::UP_TO_DOWN)};
}

void LineChooser::onUpdate()
{
    const OpenLines open = openLines();
    const bool isOpen = open.hasRows() || open.hasColumns();
    if (isOpen && !wasOpen_) {
        // A grid that takes an answer has the keys: Enter swipes, and does not press what had the focus.
        focus().drop();
        if (isLogging(LogLevel::DEBUG))
            logAnswers(open);
    }
    // Kept for the next update, so that the focus is dropped and the answers are logged once per
    // opening, not on every frame.
    wasOpen_ = isOpen;
    // Whether the game is in play takes a walk through the scene, so it is asked only once an arrow is pressed.
    const bool anyArrow = std::ranges::any_of(ARROWS, [](Key arrow) { return Input::wasPressed(arrow); });
    // While a game is in play but its grid is closed, arrows are still taken although move() then
    // changes nothing. Otherwise they would shift the focus between two grids.
    const bool keepsArrows = anyArrow && (isOpen || isPlaying());
    for (const Key arrow : ARROWS) {
        if (!keepsArrows || !Input::wasPressed(arrow))
            continue;
        chosen_.move(arrow, open);
        // Not for the focus as well; and Enter goes back to swiping.
        Input::takePress(arrow);
        focus().drop();
    }
    // Compared on every update, not just after an arrow, since a new grid or rule can alter the
    // line without a key.
    const std::optional<Swipe> line = chosen_.line(open);
    if (line != shown_) {
        hide();
        if (line)
            show(*line);
    }
    if (!line || !Input::wasPressed(Key::CONFIRM))
        return;
    // Without a drag the press is left untaken and the marker stays. With one, the press is taken
    // and the marker removed before the signal, so the listeners find both already dealt with.
    if (const auto drag = dragAlong(*line)) {
        Input::takePress(Key::CONFIRM);
        hide();
        touchInput->onSwipe.emit(*drag);
    }
}

// The frontmost node at the grid's centre decides: if it lies outside the touch input's node,
// something covers the grid and the arrows are left to the focus.
bool LineChooser::isPlaying() const
{
    if (!grid || !touchInput || !IRunningGame::isInState(GAME_STATE::GAME_IN_PROGRESS))
        return false;
    const auto hits = Input::hitsAt(grid->node().screenRect().center());
    return hits.empty() || hits.front()->isWithin(touchInput->node());
}

void LineChooser::logAnswers(const OpenLines& open) const
{
    const OperatorCombination& rule = *grid->operatorCombination;
    std::vector<Swipe> wrong = possibleSwipes(rule.grid());
    // Lines in a closed direction are dropped along with those that fit, so the wrong answer named
    // in the log is one that can really be swiped.
    std::erase_if(wrong, [&](const Swipe& line) {
        const bool isOpen =
            line.correctRowNum()
                ? (line.correctSwipeDirection() == SwipeDirection::LEFT_TO_RIGHT ? open.fromLeft : open.fromRight)
                : open.fromTop;
        return !isOpen || rule.accepts(line);
    });
    logDebug("The grid takes an answer: {} fits, {} does not", rule.answer().name(),
             wrong.empty() ? "every other line" : wrong.front().name());
}

void LineChooser::show(const Swipe& line)
{
    logDebug("The arrow keys have chosen {}", line.name());
    shown_ = line;
    if (!markers)
        return;
    // The marker needs just the extent across the line, which any block of it has: the vertical
    // one for a row, the horizontal one for a column.
    const Anchors first = blocksOf(*grid->currentGridBlocks, line).front()->node().anchors();
    const AnchorSpan across =
        line.correctRowNum() ? AnchorSpan{first.min.y, first.max.y} : AnchorSpan{first.min.x, first.max.x};
    markers->runMarkerAnimation(MarkerType::CHOSEN_TYPE, line.correctSwipeDirection(), across, MARKER_SECONDS);
}

void LineChooser::hide()
{
    // Clearing shown_ also makes the next update show the marker again if a line is still on
    // offer.
    if (std::exchange(shown_, std::nullopt) && markers)
        markers->destroyMarkers(MarkerType::CHOSEN_TYPE);
}

std::optional<SwipeGesture> LineChooser::dragAlong(const Swipe& line) const
{
    const auto blocks = blocksOf(*grid->currentGridBlocks, line);
    if (!blocks.front() || !blocks.back())
        return std::nullopt;
    const Vec2 start = blocks.front()->worldCoordinates().center();
    const std::vector<Node*> hits = Input::hitsAt(start);
    if (!hits.empty() && !hits.front()->isWithin(touchInput->node()))
        return std::nullopt;
    return SwipeGesture{line.correctSwipeDirection(), start, blocks.back()->worldCoordinates().center()};
}

} // namespace bristlow
