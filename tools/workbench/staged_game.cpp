/*
 * Sets up a small stage with the character, the statistics and the diamond counter, and opens
 * single screens of the game on top of it. buildStagedGame must come first, because it fills the
 * pointers that offerToContinue and endGame use unchecked. The opened screen is remembered, so
 * that note can close it once an answer arrives.
 */
#include "workbench/staged_game.h"

#include "character/game_over/game_over_screen.h"
#include "character/game_over/game_over_screen_animation.h"
#include "economy/continue_offer/continue_game_option_screen.h"
#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "kit/kit.h"
#include "screens/navigation/assign_icon_button_event_handlers.h"
#include "stats/statistics_manager.h"

namespace bristlow {

Node& StagedGame::open(std::string_view path)
{
    screen_ = instantiate(path, node());
    return *screen_;
}

Node& StagedGame::offerToContinue(CONTINUE_GAME_OPTIONS option)
{
    // Counted before the screen opens, so that the statistics already include this offer while it
    // is set up.
    ++statistics->numTimesContinueGameOptionShownToPlayer;
    Node& offer = open(PrefabPaths::CONTINUE_GAME_OPTION_SCREEN_PREFAB_PATH);
    offer.get<ContinueGameOptionScreen>()->setUpScreenElements(*diamonds, option);
    character->mood->runCharacterAnimationsForContinueGameOptionsScreen();
    return offer;
}

Node& StagedGame::endGame()
{
    // Merged and saved before the panel opens, so that the saved statistics already include this
    // game by the time the panel is built. A current StatisticsManager must exist.
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(*statistics);
    Node& panel = open(PrefabPaths::GAME_OVER_SCREEN_PREFAB_PATH);
    panel.get<GameOverScreen>()->setCurrentGameStatistics(statistics);
    panel.get<GameOverScreen>()->setGameCurrencyManager(diamonds);
    panel.get<AssignIconButtonEventHandlers>()->setCurrentGameStatistics(statistics);
    auto& animation = *panel.get<GameOverScreenAnimation>();
    // The animation gets the character and its container before it is started below.
    animation.bristlowCharacterTransform = bristlowCharacter();
    animation.setMainGameSceneBristlowParentContainer(characterContainer);
    animation.runAppearAnimation();
    character->mood->startGameOverCharacterAnimation();
    return panel;
}

void StagedGame::note(std::string answer)
{
    // The answer is kept even when no screen has been opened.
    answers.push_back(std::move(answer));
    if (screen_)
        screen_->destroy();
}

Node& buildStagedGame(Node& parent)
{
    Node& root = kit::backdrop(parent, "Staged Game").node();
    auto& game = root.add<StagedGame>();
    kit::panel(root, kit::box(0, 0, 720, 84), palette::RED);
    // The bands meet at 84, and this one ends at 84 + 196 = 280, as do the character's box (90 +
    // 190) and the head. Change one and the others need to follow.
    kit::panel(root, kit::box(0, 84, 720, 196), palette::MINT);
    game.characterContainer = root.addChild("Bristlow", kit::box(260, 90, 200, 190));
    game.character = buildBristlowCharacter(*game.characterContainer);
    game.statistics = root.add<CurrentGameStatistics>();
    game.diamonds = buildGameDiamondCounter(root.addChild("Head", kit::box(0, 0, 720, 280))).get<InGameCurrencyLocal>();
    // The counter shares the statistics object that endGame later merges, so there is one record
    // for the game.
    game.diamonds->currentGameStatistics = game.statistics;
    return root;
}

} // namespace bristlow
