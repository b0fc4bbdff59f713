// The panel at the end of a game: its results beside the best of its mode.
// Its root also carries the GameOverScreenAnimation and the AssignIconButtonEventHandlers.
#pragma once

#include "engine/scene/node.h"

namespace bristlow {

class CurrentGameStatistics;
class InGameCurrencyLocal;
class Label;

class GameOverScreen : public Component {
public:
    Handle<Label> currentScoreGUI;
    Handle<Label> bestScoreGUI;
    Handle<Label> currentGridsGUI;
    Handle<Label> bestGridsGUI;
    Handle<Label> currentInGameCurrencyCountGUI;
    Handle<Label> bestInGameCurrencyCountGUI;
    /// Names the game mode.
    Handle<Label> difficultyLevelTextGUI;
    Handle<Label> moustacheLengthTextGUI;
    Handle<Label> bonusWorldIndicatorTextGUI;

    // The texts are filled once both are known. The game has already been merged into the stored statistics.
    void setCurrentGameStatistics(const Handle<CurrentGameStatistics>& statistics);
    void setGameCurrencyManager(const Handle<InGameCurrencyLocal>& diamonds);

    void setAllTextGUIValues() const;
    /// Counts this game towards the hint.
    void setBonusWorldIndicatorTextIfNeeded() const;

private:
    Handle<CurrentGameStatistics> currentGameStatistics_;
    Handle<InGameCurrencyLocal> gameCurrencyManager_;
};

Node& buildGameOverScreen(Node& parent);

} // namespace bristlow
