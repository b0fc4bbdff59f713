// All that the grid says to the player: the verdict on a swipe, marked lines, and the banners between grids.
// The sequences returned have no start or completion action of their own, so callers are free to set them.
#pragma once

#include "grid/model/grid_style_info.h"
#include "grid/view/grid_info.h"
#include "grid/view/markers/grid_row_column_marker_manager.h"
#include "grid/view/messages/grid_messages_animation.h"

namespace bristlow {

class GridRightOrWrongAnimation : public Component {
public:
    /// A hook: the colour theme that the world in progress starts with, if there is one.
    static inline std::function<std::optional<GridStyleInfo>()> worldTheme;

    Handle<GridMessagesAnimation> messageAnimationController;
    /// Active only while a banner is up.
    Handle<Node> messagesContainer;
    Handle<GridRowColumnMarkerManager> markerManager;
    GridMessagesProperties timeUpMessageProperties;
    GridMessagesProperties levelUpMessageProperties;
    GridMessagesProperties tapToStartMessageProperties;
    GridMessagesProperties incorrectFlashMessageProperties;
    GridMessagesProperties correctFlashMessageProperties;
    std::string correctFlashCardAsset;
    std::string incorrectFlashCardAsset;

    // --- The verdict. The row counts if there is one, else the column.
    // `message` is a localization key; without one the flash card shows its symbol. ---

    Sequence runGridRightAnimation(const GridInfo& grid, std::optional<int> row, std::optional<int> column,
                                   SwipeDirection direction, const std::string& message = {});
    Sequence runGridWrongAnimation(const GridInfo& grid, std::optional<int> row, std::optional<int> column,
                                   SwipeDirection direction, const std::string& message = {});
    /// Removes the markers too, once the card has gone.
    Sequence closeCorrectFlashCard(float duration);
    Sequence closeIncorrectFlashCard(float duration);

    // --- Marking. A marked line is undimmed and, unless it is only a hint, loses its swipe button. ---

    Sequence markRow(const GridInfo& grid, int row, SwipeDirection direction, float duration, MarkerType type);
    /// Only a swipe downwards gets a marker.
    Sequence markColumn(const GridInfo& grid, int column, SwipeDirection direction, float duration, MarkerType type);
    /// Whichever of the two the swipe is.
    Sequence markLine(const GridInfo& grid, const Swipe& line, float duration, MarkerType type);
    /// Shows the rule's own answer as right, with its swipe button lit.
    void markAnswer(const GridInfo& grid, float duration);
    Sequence markCorrectRow(const GridInfo& grid, int row, SwipeDirection direction, float duration);
    Sequence markIncorrectRow(const GridInfo& grid, int row, SwipeDirection direction, float duration);
    // Kept by design: nothing in the game calls it.
    Sequence markCorrectColumn(const GridInfo& grid, int column, SwipeDirection direction, float duration);
    // Kept by design: nothing in the game calls it.
    Sequence markIncorrectColumn(const GridInfo& grid, int column, SwipeDirection direction, float duration);
    /// Removes every marker.
    void deactivateAll() const
    {
        if (markerManager)
            markerManager->destroyAllMarkers();
    }

    static void muteAll(const GridInfo& grid);
    static void unmuteAll(const GridInfo& grid);
    /// After a wrong swipe that the player may make good: undims the grid and gives back the swiped line's button.
    static void letSwipeAgain(const GridInfo& grid);
    /// Bounces the blocks one after another.
    Sequence scaleGridBlocks(const std::vector<Handle<GridBlock>>& blocks, float duration);

    // --- Banners. Closing or hiding one that another has replaced returns nothing. ---

    Sequence openTimeUpFlashCardAnimation(float appearDuration);
    Sequence closeTimeUpFlashCardAnimation(float disappearDuration, float waitDuration);
    // Kept by design: nothing in the game calls it.
    Sequence showLevelUpFlashCard(float appearDuration, float waitDuration);
    Sequence showTapToStartButton(float duration);
    Sequence hideTapToStartButton(float duration);

    Sequence showGridMessage(const GridMessagesProperties& properties, const std::string& text, float duration,
                             bool playSound, MessageType type);
    Sequence hideGridMessage(float duration, MessageType type);
    Sequence openFlashCard(const GridMessagesProperties& properties, const std::string& symbol,
                           const std::string& message, float duration, bool playSound, float delay, MessageType type);
    void destroyFlashCardObject();

private:
    Sequence runVerdict(const GridInfo& grid, std::optional<int> row, std::optional<int> column,
                        SwipeDirection direction, const std::string& message, bool isRight);

    Handle<Node> flashCardObject_;
};

} // namespace bristlow
