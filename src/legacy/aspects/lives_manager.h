// The older games' lives, as a row of icons. There is always at least one.
#pragma once

#include "engine/scene/templates.h"
#include "foundation/util/destroy_static_instance.h"

namespace bristlow {
class LifeIndicatorIcon;
} // namespace bristlow

namespace bristlow::legacy {

class LivesManager : public Component, public IDestroyStaticInstance {
public:
    static inline Handle<LivesManager> currentLivesManager;

    Template lifeIndicatorIconPrefab;
    Handle<Node> lifeIndicatorIconsParentLayoutGroup;

    int getNumLives() const { return static_cast<int>(allIcons_.size()); }
    /// Negative in a game that was continued after its last life.
    int getNumLivesLeft() const { return getNumLives() - livesUsedUp_; }
    bool isAnyLifeLeft() const { return getNumLivesLeft() > 0; }
    int livesUsedUp() const { return livesUsedUp_; }
    void setLivesUsedUp(int count);
    void markLifeUsedUp() { setLivesUsedUp(livesUsedUp_ + 1); }
    void addLife();
    void addLives(int count);
    void DestroyStaticInstance() override;

private:
    void onCreate() override;
    void onStart() override;
    void markDeadIndicators() const;

    std::vector<Handle<LifeIndicatorIcon>> allIcons_;
    int livesUsedUp_ = 0;
};

} // namespace bristlow::legacy
