// The later of the two older game managers: it plays the worlds one after another, level by level.
#pragma once

#include "foundation/util/destroy_static_instance.h"
#include "generation/levels/world_level_info.h"
#include "legacy/game/base_game_manager.h"

namespace bristlow::legacy {

class GameManager final : public BaseGameManager, public IDestroyStaticInstance {
public:
    static inline Handle<GameManager> currentGameManger;

    GameManager();
    void DestroyStaticInstance() override;

private:
    void onCreate() override;
    void onStart() override;

    std::string levelText() const override;
    bool interruptPlay(bool forceShowGridOnly) override;
    Recipe takeNextGrid() override;
    void onLevelUsedUp(bool forceShowGridOnly, float flashCardAnimationDelayTime) override;
    int secondsFor(const GridCreationInfo& recipe) const override;
    Sequence introduce(const GridCreationInfo& recipe) override;
    void revealGrid() override;
    bool judge(const Swipe& swipe) const override;
    void onGridCleared() override;

    /// After a world's last level comes its first again.
    void levelUp();
    void startNewLevel(bool showLevelUpFlashCard);
    bool isWorldChangeRequired() const;
    void changeWorld(float flashCardAnimationDelayTime);
    void startNewWorld();
    int getTotalGridsInWorldTillDate() const;

    std::optional<WorldLevelInfo> currentLevelInfo_;
};

} // namespace bristlow::legacy
