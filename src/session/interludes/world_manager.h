// Moving on to the next world in mid-game. No mode asks for it: a story ends with the marathon.
#pragma once

#include "session/delegators/delegator.h"

namespace bristlow {

/// On its own, the manager of a mode that has no change-over screen.
class IWorldManager : public IBaseManager {
public:
    virtual bool isWorldChangeRequired() const { return false; }
    virtual void startNewWorld() {}
    virtual void onWorldChangeOverScreenClose();
};

using BurstModeWorldManager = IWorldManager;
using InfiniteModeWorldManager = IWorldManager;

class DefaultWorldManager : public IWorldManager {
public:
    /// Shows the change-over screen for the world that is now in progress.
    void startNewWorld() override;
    void onWorldChangeOverScreenClose() override;

private:
    Handle<Node> currentWorldChangeOverScreen_;
};

class WorldDelegatorManager
    : public BaseDelegatorManager<WorldDelegatorManager, IWorldManager, &IManagerFactory::getWorldManager> {
public:
    Handle<Node> worldChangeOverScreenParentContainer;
};

} // namespace bristlow
