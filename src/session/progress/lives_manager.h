// The row of lives. Lives are switched off: the row stays hidden, and none is ever left to use.
#pragma once

#include "engine/scene/templates.h"
#include "session/delegators/delegator.h"

namespace bristlow {

class LifeIndicatorIcon;

class DefaultLivesManager : public IBaseManager {
public:
    void ManagerStart() override;

    void markLifeUsedUp();
    virtual int getNumLivesLeft() const { return 0; }
    bool isAnyLifeLeft() const { return getNumLivesLeft() > 0; }
    void onStartButtonAnimationComplete() const;

    int getNumLives() const { return static_cast<int>(allIcons_.size()); }
    void addLife();
    void addLives(int count);

private:
    std::vector<Handle<LifeIndicatorIcon>> allIcons_;
    int livesUsedUp_ = 0;
};

using BurstModeLivesManager = DefaultLivesManager;

class LivesDelegatorManager
    : public BaseDelegatorManager<LivesDelegatorManager, ILivesManager, &IManagerFactory::getLivesManager> {
public:
    Template lifeIndicatorIconPrefab;
    Handle<Node> lifeIndicatorIconsParentLayoutGroup;
    Handle<Node> livesContainer;
};

} // namespace bristlow
