// The two panels around a game: the objectives to aim for, and the ones that the game has completed.
#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace bristlow {

class Achievement;
class ConfettiCelebration;
class CurrentGameStatistics;

class ObjectivesScreen : public Component {
public:
    Handle<Node> verticalGroupLayoutContainer;

    /// There is room for four.
    void addAchievements(const std::vector<Achievement*>& achievements) const;
    void onCloseButtonClick() const;
};

/// Borrows Mr. Bristlow from the running game.
class CompletedObjectivesScreen : public Component {
public:
    Handle<Node> verticalGroupLayoutContainer;
    Handle<ConfettiCelebration> confettiCelebration;
    Handle<Node> bristlowCharacterParentContainer;

    void addAchievements(const std::vector<Achievement*>& achievements,
                         const CurrentGameStatistics& currentGameStatistics) const;
    /// The game destroys the screen.
    void onCloseButtonClick() const;

private:
    void onStart() override;
};

Node& buildObjectivesScreen(Node& parent);
Node& buildCompletedObjectivesScreen(Node& parent);

} // namespace bristlow
