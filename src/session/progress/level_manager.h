// The running game's level with its plan of grids, and the round counter in the top bar.
#pragma once

#include "generation/levels/world_level_info.h"
#include "session/delegators/delegator.h"

namespace bristlow {

class Label;

class DefaultLevelManager : public IBaseManager {
public:
    void ManagerStart() override { setLevelText(); }

    /// Null before the first level.
    WorldLevelInfo* currentLevelInfo() { return currentLevelInfo_ ? &*currentLevelInfo_ : nullptr; }
    void setCurrentLevelInfo(std::optional<WorldLevelInfo> info) { currentLevelInfo_ = std::move(info); }
    /// Plans the next level. After a world's last one comes its first again.
    void levelUp();
    /// Nothing is celebrated before a world's first grid.
    virtual bool forceShowGridOnlyOnLevelUp() const;
    int getLevelNum() const { return levelNum_; }
    /// The counter and the statistics follow.
    void setLevelNum(int levelNum);

protected:
    virtual std::string counterText() const;

private:
    void setCorrectLevelNum();
    void applyDeveloperOverrides();
    void setLevelText() const;

    int levelNum_ = MIN_LEVEL_NUM_AT_WORLD_START - 1;
    std::optional<WorldLevelInfo> currentLevelInfo_;
};

class BurstModeLevelManager final : public DefaultLevelManager {
    bool forceShowGridOnlyOnLevelUp() const override { return false; }
    std::string counterText() const override { return {}; }
};

class LevelDelegatorManager
    : public BaseDelegatorManager<LevelDelegatorManager, IlevelManager, &IManagerFactory::getLevelManager> {
public:
    // Both optional.
    Handle<Label> levelTextGUI;
    /// The counter with its caption; hidden in a mode that counts no rounds.
    Handle<Node> levelContainer;
};

} // namespace bristlow
