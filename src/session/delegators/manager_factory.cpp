/*
 * Decides which managers a game gets. Each of three constant tables pairs the manager interfaces
 * with functions that make one mode's managers, and Instance picks the table. A delegator calls
 * the one entry named by its GETTER when it is created, then owns the result. The tables hold no
 * state, so each call makes a fresh manager.
 */
#include "session/delegators/manager_factory.h"

#include "session/bonus/bonus_manager.h"
#include "session/flow/burst_mode_game_manager.h"
#include "session/interludes/high_score_manager.h"
#include "session/interludes/world_manager.h"
#include "session/progress/current_game_statistics_manager.h"
#include "session/progress/level_manager.h"
#include "session/progress/lives_manager.h"
#include "session/progress/moustache_length_manager.h"
#include "session/progress/score_manager.h"
#include "session/timer/game_timer_manager.h"

namespace bristlow {
namespace {

/// The interface follows from the field that it is stored in.
template <class Manager, class Interface>
std::unique_ptr<Interface> make()
{
    // Needs the manager's full type, hence the includes above. It takes no arguments, so a manager
    // fetches what it depends on later, in ManagerAwake or ManagerStart.
    return std::make_unique<Manager>();
}

// Designated initialisers must follow the order of the fields in IManagerFactory. An entry left
// out would be a null function pointer, called as soon as its delegator is created.
constexpr IManagerFactory StoryModeManagerFactory{
    .getBonusManager = make<DefaultBonusManager>,
    .getGameManager = make<DefaultGameManager>,
    .getGameTimerManager = make<DefaultGameTimerManager>,
    .getHighScoreManager = make<DefaultHighScoreManager>,
    .getLevelManager = make<DefaultLevelManager>,
    .getScoreManager = make<DefaultScoreManager>,
    .getCurrentGameStatisticsManager = make<DefaultCurrentGameStatisticsManager>,
    .getWorldManager = make<DefaultWorldManager>,
    .getLivesManager = make<DefaultLivesManager>,
    .getMoustacheLengthManager = make<DefaultMoustacheLengthManager>,
};

constexpr IManagerFactory BurstModeManagerFactory{
    .getBonusManager = make<BurstModeBonusManager>,
    .getGameManager = make<BurstModeGameManager>,
    .getGameTimerManager = make<BurstModeGameTimerManager>,
    .getHighScoreManager = make<BurstModeHighScoreManager>,
    .getLevelManager = make<BurstModeLevelManager>,
    .getScoreManager = make<BurstModeScoreManager>,
    .getCurrentGameStatisticsManager = make<BurstModeCurrentGameStatisticsManager>,
    .getWorldManager = make<BurstModeWorldManager>,
    .getLivesManager = make<BurstModeLivesManager>,
    .getMoustacheLengthManager = make<BurstModeMoustacheLengthManager>,
};

// Differs from the story's table by name in four entries, but InfiniteModeGameManager is an alias
// of DefaultGameManager, so a change to that class changes both modes.
constexpr IManagerFactory InfiniteModeManagerFactory{
    .getBonusManager = make<DefaultBonusManager>,
    .getGameManager = make<InfiniteModeGameManager>,
    .getGameTimerManager = make<DefaultGameTimerManager>,
    .getHighScoreManager = make<InfiniteModeHighScoreManager>,
    .getLevelManager = make<DefaultLevelManager>,
    .getScoreManager = make<DefaultScoreManager>,
    .getCurrentGameStatisticsManager = make<DefaultCurrentGameStatisticsManager>,
    .getWorldManager = make<InfiniteModeWorldManager>,
    .getLivesManager = make<DefaultLivesManager>,
    .getMoustacheLengthManager = make<InfiniteModeMoustacheLengthManager>,
};

} // namespace

const IManagerFactory& ManagerFactoryImpl::Instance(GAME_MODE currentGameMode)
{
    if (currentGameMode == GAME_MODE::BURST_MODE)
        return BurstModeManagerFactory;
    // A mode that is neither burst nor infinity falls through to the story's table.
    return currentGameMode == GAME_MODE::INFINITY_MODE ? InfiniteModeManagerFactory : StoryModeManagerFactory;
}

} // namespace bristlow
