// An achievement as a row of a list, coloured by how far the player has got.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <string>

namespace bristlow {

class Achievement;
class CurrentGameStatistics;
class Graphic;
class Label;

class AchievementDisplayContainer : public Component {
public:
    static constexpr Color GREEN_PROGRESS_COLOR = Color::hex(0xB3DE81);
    static constexpr Color GREEN_BACKGROUND_COLOR = Color::hex(0xA1BE95);
    static constexpr Color RED_BACKGROUND_COLOR = Color::hex(0xCE5A57);
    static constexpr Color YELLOW_PROGRESS_COLOR = Color::hex(0xEAB364);
    static constexpr Color YELLOW_BACKGROUND_COLOR = Color::hex(0xE7D092);
    static constexpr Color ORANGE_PROGRESS_COLOR = Color::hex(0xEE693F);
    static constexpr Color ORANGE_BACKGROUND_COLOR = Color::hex(0xE8A376);

    Handle<Graphic> backgroundGraphic;
    Handle<Node> tickSignContainer;
    Handle<Graphic> progressBarGraphic;
    /// The strip behind the bar: what is still to do.
    Handle<Node> progressRedBackgroundGameObject;
    Handle<Label> achievementCriteriaText;
    /// Only in a row that shows a count.
    Handle<Label> progressCountDisplayTextGUI;

    /// Once, for a new row.
    void assembleContainer(float progressPercentage, const std::string& achievementFormattedText,
                           const std::string& formattedProgressCountDisplayText) const;
};

namespace AchievementUtil {

Node& getAchievementDisplayContainerObject(Node& parentContainer);
Node& getAchievementDisplayContainerWithProgressDisplayObject(Node& parentContainer);
/// Adds a row to the container; none without an achievement. The game may be null.
Node* assembleAchievementDisplayContainer(const Achievement* achievement, Node& parentContainer,
                                          bool shouldDisplayProgressCountText,
                                          const CurrentGameStatistics* currentGameStatistics);

} // namespace AchievementUtil

inline constexpr float ACHIEVEMENT_ROW_HEIGHT = 128;

Node& buildAchievementRow(Node& parent);
Node& buildAchievementRowWithProgress(Node& parent);

} // namespace bristlow
