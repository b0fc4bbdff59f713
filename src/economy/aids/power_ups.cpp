/*
 * Carries out the four aids. Two act only on the game timer, one marks candidate lines on the
 * grid, and one keeps count of the swipes left; the last two also add a second to the timer.
 * Amounts are read from BoosterEffects on each use, while labels filled in onCreate show the
 * amount as it was then. Overrides of onCreate and resetPowerUpProgressState run the base version
 * before their own work.
 */
#include "economy/aids/power_ups.h"

#include "economy/upgrades/booster_effects.h"
#include "engine/core/random.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/util/util.h"
#include "grid/view/messages/grid_right_or_wrong_animation.h"
#include "rules/core/operator_combination.h"
#include "session/timer/game_timer.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

constexpr float MARK_SECONDS = 0.01f;
constexpr int DECOY_ROW_PERCENTAGE = 50;
/// Makes up for the time that reaching for the aid took.
constexpr float GRACE_SECONDS = 1;

void showAmount(const Handle<Label>& label, int amount, std::string_view unitKey)
{
    const std::string unit = LocalizationManager::getLocalizedTextForCurrentLanguage(unitKey);
    LocalizationManager::setupTextGUIWithReadyText(label, fmt::format("{} {}", amount, unit));
}

// An empty answer equals no line number, so nothing is left out: a count of 4 gives 0, 1, 3 for
// answer 2, and 0, 1, 2, 3 for no answer.
std::vector<int> linesOtherThan(std::optional<int> answer, int count)
{
    std::vector<int> lines;
    for (int line = 0; line < count; ++line)
        if (line != answer)
            lines.push_back(line);
    return lines;
}

// Removes the number it picks, so a line can't be drawn twice. The caller has to make sure that
// the list isn't empty.
int takeAny(std::vector<int>& lines)
{
    const int line = Random::pick(lines);
    std::erase(lines, line);
    return line;
}

} // namespace

void TimeFreezePowerUp::doPowerUpStuff()
{
    timer->endTimer();
}

void TimeAddPowerUp::onCreate()
{
    BasePowerUp::onCreate();
    showAmount(timeAddedTextGUI, BoosterEffects::getTimeToBeAdded(), "sec");
}

void TimeAddPowerUp::doPowerUpStuff()
{
    timer->incrementTime(static_cast<float>(BoosterEffects::getTimeToBeAdded()));
}

void TwoHintsPowerUp::onCreate()
{
    BasePowerUp::onCreate();
    showAmount(numHintsTextGUI, BoosterEffects::getNumHints(), "powerup.hint");
}

std::vector<Swipe> TwoHintsPowerUp::chooseLinesToMark(const Swipe& answer, int numRows, int numColumns, int numHints)
{
    std::vector<int> rows = linesOtherThan(answer.correctRowNum(), numRows);
    std::vector<int> columns = linesOtherThan(answer.correctColNum(), numColumns);
    // The answer goes in first, whatever numHints is, so the result has at least one line. With
    // numHints 3, the loop then adds two decoys if enough lines remain.
    std::vector<Swipe> lines{answer};
    while (std::ssize(lines) < numHints && !(rows.empty() && columns.empty())) {
        const bool prefersRow = Util::getProbabilityBoolValue(DECOY_ROW_PERCENTAGE);
        // Falls back to the other kind of line when the preferred one has run out. The loop
        // condition guarantees that columns has an entry whenever rows is empty, so the else
        // branch can always take one.
        if (!rows.empty() && (prefersRow || columns.empty())) {
            const int row = takeAny(rows);
            // A row decoy gets a random direction, while a column decoy always runs downwards.
            lines.emplace_back(Random::pick(std::array{SwipeDirection::LEFT_TO_RIGHT, SwipeDirection::RIGHT_TO_LEFT}),
                               row);
        } else {
            lines.emplace_back(SwipeDirection::UP_TO_DOWN, takeAny(columns));
        }
    }
    return lines;
}

void TwoHintsPowerUp::doPowerUpStuff()
{
    GridInfo& grid = *currentGridInfo;
    // Everything is muted first, so that only the buttons of the marked lines stand out after the
    // loop. The other order would mute those again.
    grid.muteAllGridSwipeButtons();
    for (const Swipe& line : chooseLinesToMark(grid.operatorCombination->answer(), grid.numRowsInGrid(),
                                               grid.numColumnsInGrid(), BoosterEffects::getNumHints())) {
        rowColumnMarker->markLine(grid, line, MARK_SECONDS, MarkerType::HINT_TYPE);
        // A line for which the grid returns no button still gets its marker.
        if (auto* button =
                grid.getGridSwipeButton(line.correctRowNum(), line.correctColNum(), line.correctSwipeDirection()))
            button->unmuteGraphic();
    }
    timer->incrementTime(GRACE_SECONDS);
}

void TwoHintsPowerUp::resetPowerUpProgressState()
{
    BasePowerUp::resetPowerUpProgressState();
    if (markerParent)
        markerParent->destroyChildren();
}

void TwoChancesPowerUp::onCreate()
{
    BasePowerUp::onCreate();
    setCurrentAvailableOpportunities(std::nullopt);
}

void TwoChancesPowerUp::doPowerUpStuff()
{
    setCurrentAvailableOpportunities(BoosterEffects::getMaxNumOpportunites());
    timer->incrementTime(GRACE_SECONDS);
}

void TwoChancesPowerUp::opportunityUsedUp()
{
    // Without this check, a swipe after the last chance would take the count below zero, and one
    // while the aid is not in use would dereference an empty optional.
    if (isAnyOpportunityLeft())
        setCurrentAvailableOpportunities(*currentAvailableOpportunities_ - 1);
}

void TwoChancesPowerUp::resetPowerUpProgressState()
{
    BasePowerUp::resetPowerUpProgressState();
    setCurrentAvailableOpportunities(std::nullopt);
}

void TwoChancesPowerUp::setCurrentAvailableOpportunities(std::optional<int> swipes)
{
    // Changes to the count go through here, so the label is redrawn with each one.
    currentAvailableOpportunities_ = swipes;
    setNumChancesText();
}

void TwoChancesPowerUp::setNumChancesText() const
{
    const int allowed = BoosterEffects::getMaxNumOpportunites();
    // Shows swipes used, not swipes left: with 3 allowed and 2 left it reads "1 / 3". While the
    // aid is not in use, the label gives the allowance with its unit instead.
    if (const auto swipes = currentAvailableOpportunities_)
        LocalizationManager::setupTextGUIWithReadyText(numSwipesTextGUI,
                                                       fmt::format("{} / {}", allowed - *swipes, allowed));
    else
        showAmount(numSwipesTextGUI, allowed, "powerup.swipe");
}

} // namespace bristlow
