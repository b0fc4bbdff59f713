// The choice of difficulty: four buttons of which one is lit, and a help button that explains them.
#pragma once

#include "foundation/settings/game_mode.h"
#include "screens/options/on_off_button.h"

#include <map>

namespace bristlow {

class DifficultyLevelButtonHandlers : public Component {
public:
    std::map<DifficultyLevel, Handle<DifficultyLevelToggleButton>> toggleButtons;

    void assignDifficultyLevel(DifficultyLevel level) const;
    static void showExplanationTextForDifficultySetting();

private:
    void onStart() override;
    void setAppropriateToggleButtonTitle() const;
    void selectAppropriateToggleButton() const;
};

/// A card drawn for about 660 x 150. Its buttons are named "kids", "easy", "medium", "hard" and "difficultyHelp".
DifficultyLevelButtonHandlers& buildDifficultyControl(Node& parent, const Anchors& anchors);

} // namespace bristlow
