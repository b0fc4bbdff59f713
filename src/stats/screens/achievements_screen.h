// Every achievement in one scrolling list, the open ones first.
#pragma once

#include "engine/scene/component.h"

namespace bristlow {

class AchievementsScreen : public Component {
public:
    Handle<Node> verticalLayoutGroup;

private:
    void onStart() override { createAchievementScreen(); }
    void createAchievementScreen() const;
};

Node& buildAchievementsScreen(Node& parent);

} // namespace bristlow
