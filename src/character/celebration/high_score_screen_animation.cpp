/*
 * Builds the high-score screen and drives it from set-up to close. buildHighScoreScreen() makes
 * the nodes and fills the handles that the other methods dereference, then applies the plain
 * set-up. A set-up writes the headline and, through showBelowScore(), picks what stands under the
 * score and moves the score's row to suit. celebrate() starts the falling blocks and, if there is
 * a current game, turns its score into digits, cells and an endless wave.
 */
#include "character/celebration/high_score_screen_animation.h"

#include "character/effects/falling_grid_blocks_animation.h"
#include "engine/tween/node_tweens.h"
#include "foundation/text/text_util.h"
#include "grid/block/grid_block.h"
#include "grid/contents/number_contents.h"
#include "kit/kit.h"
#include "services/localized.h"
#include "services/social/leaderboard_ui_element.h"
#include "session/api/running_game.h"

namespace bristlow {
namespace {

// Of the row.
constexpr float CELL_GAP = 0.01f;
constexpr float BUMP_HEIGHT = 0.1f;
constexpr float BUMP_SECONDS = 0.2f;
constexpr float FALLING_BLOCKS_OPACITY = 0.3f;
/// How far the score moves up to make room for a badge or a friend, as a fraction of the stage.
constexpr float SCORE_LIFT = 0.14f;
const Anchors SCORE_PLACE = onStage(40, 136, 640, 132);

// The leading digit comes first: 1204 gives 1, 2, 0, 4. A negative number counts as 0, and 0 still
// gives one digit, so the row has at least the one cell that runWave() relies on.
std::vector<int> getDigitsInNumber(int number)
{
    std::vector<int> digits;
    for (const char digit : std::to_string(std::max(0, number)))
        digits.push_back(digit - '0');
    return digits;
}

Node& addDigitCell(Node& row, int digit, const Anchors& anchors)
{
    GridBlock& block = addOrnamentalBlock(row);
    block.node().setAnchors(anchors);
    block.setGridNumberDetails(
        {.gridBlockContentInfo = numberContent(digit), .gridStyle = GridStyles::getGridStyleForId(GridStyleId::RED)});
    // Wraps whatever text the labels hold at this moment, so it has to follow the call that sets
    // the details.
    for (Label* label : block.node().findComponents<Label>())
        label->setText(TextUtil::getBoldText(label->text()));
    return block.node();
}

// Takes each cell's current anchors as its place of rest, so the cells must already be in
// position. Each step lifts one cell while the one before it sinks: with cells A, B and C a round
// is A up and C down, B up and A down, C up and B down, 0.6 seconds in all.
void runWave(Node& row)
{
    const std::vector<Node*> cells = row.children();
    const Sequence wave = makeSequence(row).loops(FOREVER);
    const auto rise = [](Node& cell) {
        return tweenAnchors(cell, cell.anchors().shifted({0, BUMP_HEIGHT}), BUMP_SECONDS);
    };
    // A lone cell would be its own predecessor, told to rise and sink in the same step, so it does
    // the two in turn.
    if (cells.size() == 1) {
        wave.append(rise(*cells.front()).loops(2, LoopType::YOYO));
        return;
    }
    // The last cell comes down as the first goes up again, so it starts from the top.
    Node* previous = cells.back();
    const Anchors lastRest = previous->anchors();
    for (Node* cell : cells) {
        wave.append(rise(*cell)).join(tweenAnchors(*previous, previous->anchors(), BUMP_SECONDS));
        previous = cell;
    }
    cells.back()->setAnchors(lastRest.shifted({0, BUMP_HEIGHT}));
}

const char* headlineKeyOf(TimeScope timeScope)
{
    switch (timeScope) {
    case TimeScope::TODAY: return "highScore.today";
    case TimeScope::WEEK: return "highScore.week";
    case TimeScope::ALL_TIME: return "highScore.allTime";
    }
    // Reached only by a value outside the enumeration; the caller then leaves the headline as it
    // stands.
    return nullptr;
}

Node& buildGameServicesBadge(Node& stage)
{
    Node& badge = kit::pill(stage, onStage(190, 246, 340, 76), palette::SAND).node();
    kit::icon(badge, {0.07, 0.18, 0.24, 0.82}, "military_tech", palette::BLUE);
    kit::label(badge, {.anchors = {0.25, 0, 0.92, 1}, .key = "gameservices.googlePlayGames", .size = 32});
    return badge;
}

} // namespace

void HighScoreScreenAnimation::setUpScreenForUserHighScore() const
{
    highScoreTextDisplayGUI->setText(localized("highScore.newLine"));
    showBelowScore(nullptr);
}

void HighScoreScreenAnimation::setUpScreenForGameServicesHighScore(TimeScope timeScope) const
{
    if (const char* key = headlineKeyOf(timeScope))
        highScoreTextDisplayGUI->setText(localized(key) + "\n" + localized("highScore.newLine"));
    showBelowScore(gameServicesDisplayParent.get());
}

void HighScoreScreenAnimation::setupScreenForFacebookHighScoreGreaterThanFriend(
    std::shared_ptr<Player> beatenFriend) const
{
    highScoreTextDisplayGUI->setText(localized("highScore.beatFriend"));
    // The friend is tested here, before the move on the next line empties the pointer.
    showBelowScore(beatenFriend ? &leaderboardUIElement->node() : nullptr);
    leaderboardUIElement->setPlayer(std::move(beatenFriend));
}

void HighScoreScreenAnimation::showBelowScore(const Node* detail) const
{
    // A null detail matches neither candidate, so both are hidden.
    for (Node* candidate : {gameServicesDisplayParent.get(), &leaderboardUIElement->node()})
        candidate->setActive(candidate == detail);
    // Counted from the fixed place and not from the current one, so that repeated set-ups do not
    // push the score ever higher.
    highScoreGridBlocksParent->setAnchors(SCORE_PLACE.shifted({0, detail ? SCORE_LIFT : 0}));
}

void HighScoreScreenAnimation::createHighScoreGridBlocks(int highScore)
{
    Node& row = *highScoreGridBlocksParent;
    const std::vector<int> digits = getDigitsInNumber(highScore);
    const auto count = static_cast<float>(digits.size());
    const float gaps = (count - 1) * CELL_GAP;
    const float heightOverWidth = row.size().y / row.size().x;
    // Widths are fractions of the row's width, heights of its height. In a row of 640 by 132,
    // three digits could each be 0.327 wide, but the row's height limits them to 0.206; six digits
    // are limited by the width to 0.158 and stand 0.77 of the row high.
    const float width = std::min(heightOverWidth, (1 - gaps) / count);
    const float height = width / heightOverWidth;

    Vec2 corner{(1 - gaps - count * width) / 2, (1 - height) / 2};
    for (const int digit : digits) {
        addDigitCell(row, digit, {corner, corner + Vec2{width, height}});
        corner.x += width + CELL_GAP;
    }
    runWave(row);
}

void HighScoreScreenAnimation::celebrate()
{
    fallingGridBlocksAnimation->startAnimation();
    if (IRunningGame::current)
        createHighScoreGridBlocks(IRunningGame::current->currentGameScore());
}

void HighScoreScreenAnimation::close(IRunningGame& game)
{
    game.onHighScoreScreenClose();
}

Node& buildHighScoreScreen(Node& parent)
{
    const auto frame = buildCelebrationFrame(parent, {.name = "High Score Screen", .skyColor = palette::GOLD});
    Node& stage = frame.stage.node();
    auto& screen = frame.add<HighScoreScreenAnimation>();
    // The blocks are sized by the whole screen's height, and fall on behind the stage.
    frame.sky.setAnchors({});
    screen.fallingGridBlocksAnimation = frame.sky.setOpacity(FALLING_BLOCKS_OPACITY).add<FallingGridBlocksAnimation>();
    screen.highScoreTextDisplayGUI = kit::headline(frame.headline, {.size = 84});
    screen.highScoreGridBlocksParent = stage.addChild("Score Blocks");
    screen.gameServicesDisplayParent = buildGameServicesBadge(stage);
    screen.leaderboardUIElement = buildLeaderboardRow(stage, onStage(40, 222, 640, 132), false);
    // Comes last because it uses the handles set above. It also hides the badge and the friend's
    // row, which share the same space.
    screen.setUpScreenForUserHighScore();
    return frame.root;
}

} // namespace bristlow
