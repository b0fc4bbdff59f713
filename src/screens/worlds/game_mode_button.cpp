/*
 * Builds the row for one game mode and the texts that explain it. buildGameModeButton() makes a
 * play and a help button, then gathers labels and panels into the lists of what is to be coloured.
 * The explanations are put together from localized lines, and their numbers come from the game's
 * own constants, so the texts follow when those change.
 */
#include "screens/worlds/game_mode_button.h"

#include "foundation/settings/settings.h"
#include "foundation/text/text_util.h"
#include "generation/worlds/world_ids.h"
#include "kit/kit.h"
#include "services/localized.h"
#include "session/timer/game_timer_manager.h"

namespace bristlow {
namespace {

constexpr Vec2 ROW_SIZE{600, 96};
constexpr int SECONDS_PER_MINUTE = 60;

std::string line(std::string_view key, const std::string& replacement = {})
{
    return localized(key, {replacement});
}

std::string storyExplanation()
{
    return line("gameMode.story.line1", std::to_string(MARATHON_WORLD_NUM_LEVELS)) + "\n\n" +
           line("gameMode.story.line2") + "\n\n" + line("gameMode.story.line3");
}

std::string burstExplanation()
{
    using Timer = BurstModeGameTimerManager;
    // The sign and its number are joined into text without a break, so a line end can't part them.
    const std::string gain = TextUtil::getNoBreakText("+" + std::to_string(Timer::BURST_MODE_CORRECT_ADD_TIME));
    const std::string loss = TextUtil::getNoBreakText("-" + std::to_string(Timer::BURST_MODE_INCORRECT_SUBTRACT_TIME));
    // The same total is given in minutes in the first line and in seconds in the second.
    return line("gameMode.burst.line1", std::to_string(Timer::BURST_MODE_TOTAL_TIME / SECONDS_PER_MINUTE)) + "\n\n" +
           line("gameMode.burst.line2", std::to_string(Timer::BURST_MODE_TOTAL_TIME)) + "\n\n" +
           line("gameMode.burst.line3", gain) + "\n" + line("gameMode.burst.line4", loss);
}

} // namespace

std::string gameModeTitle(GAME_MODE mode)
{
    return Settings::getGameModeNameTextString(mode) + " " + line("mode");
}

std::string gameModeExplanation(GAME_MODE mode)
{
    const std::string closeLines = "<line-height=80%>";
    if (mode == GAME_MODE::BURST_MODE)
        return closeLines + burstExplanation();
    if (mode == GAME_MODE::INFINITY_MODE)
        return closeLines + line("gameMode.infinity.line1") + "\n\n" + line("gameMode.infinity.line2");
    // Any mode other than the two above is explained as the story mode.
    return closeLines + storyExplanation();
}

GameModeButton& buildGameModeButton(Node& parent, GAME_MODE mode)
{
    const std::string name(nameOf(mode));
    Node& row = parent.addChild(name).setPreferredSize(ROW_SIZE);
    auto& group = row.add<GameModeButton>();
    group.gameMode = mode;
    // The play button ends at 484 and the help button starts at 504, which leaves a gap of 20; 504
    // + 96 fills the row's 600.
    group.playButton = kit::textButton(row, {.anchors = kit::box(0, 0, 484, 96, ROW_SIZE),
                                             .icon = "play_arrow",
                                             .textColor = palette::INK,
                                             .size = 44,
                                             .name = "play" + name});
    group.helpTextButton = kit::iconButton(row, {.anchors = kit::box(504, 0, 96, 96, ROW_SIZE),
                                                 .icon = "help_outline",
                                                 .iconColor = palette::INK,
                                                 .name = "help" + name});
    // The first label found is taken for the name and the last for the arrow, so the order of the
    // labels in the face matters.
    group.gameModeNameTextGUI = group.playButton->face->findComponent<Label>();
    // Only the arrow takes the world's colour: words in it would be faint.
    group.textColorGraphics = {group.playButton->face->findComponents<Label>().back()};
    // The search starts at the row, once both buttons are built, so it covers the two of them.
    for (Panel* panel : row.findComponents<Panel>())
        group.backgroundColorGraphics.emplace_back(panel);
    return group;
}

} // namespace bristlow
