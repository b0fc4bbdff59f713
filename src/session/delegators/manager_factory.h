// The game modes share one scene, and differ only in the managers that their factory hands out.
#pragma once

#include "foundation/settings/game_mode.h"

#include <memory>

namespace bristlow {

class IBonusManager;
class IGameManager;
class IScoreManager;
class IWorldManager;

// Where every mode's manager derives from the default one, that one is the interface.
using IGameTimerManager = class DefaultGameTimerManager;
using IHighScoreManager = class DefaultHighScoreManager;
using IlevelManager = class DefaultLevelManager;
using ICurrentGameStatisticsManager = class DefaultCurrentGameStatisticsManager;
using ILivesManager = class DefaultLivesManager;
using IMoustacheLengthManager = class DefaultMoustacheLengthManager;

template <class Manager>
using MakeManager = std::unique_ptr<Manager> (*)();

struct IManagerFactory {
    MakeManager<IBonusManager> getBonusManager;
    MakeManager<IGameManager> getGameManager;
    MakeManager<IGameTimerManager> getGameTimerManager;
    MakeManager<IHighScoreManager> getHighScoreManager;
    MakeManager<IlevelManager> getLevelManager;
    MakeManager<IScoreManager> getScoreManager;
    MakeManager<ICurrentGameStatisticsManager> getCurrentGameStatisticsManager;
    MakeManager<IWorldManager> getWorldManager;
    MakeManager<ILivesManager> getLivesManager;
    MakeManager<IMoustacheLengthManager> getMoustacheLengthManager;
};

namespace ManagerFactoryImpl {
const IManagerFactory& Instance(GAME_MODE currentGameMode);
} // namespace ManagerFactoryImpl

} // namespace bristlow
