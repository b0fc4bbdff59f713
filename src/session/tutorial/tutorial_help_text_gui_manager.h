// The question marks that bob beside the timer, the life, the diamonds and the aids. A tap on one explains its piece,
// and the back key closes that explanation before it would leave the tutorial.
#pragma once

#include "engine/scene/node.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class BasePowerUp;
class HelpTextGUI;
struct GameStage;

class TutorialHelpTextGUIManager : public Component, public IAndroidBackButtonHandler {
public:
    struct Topic {
        Handle<HelpTextGUI> helpText;
        /// Whether it stands below its piece, and so bobs downwards first.
        bool hangs = false;
        /// For an aid: it is ringed while its text is open.
        Handle<BasePowerUp> powerUp;
    };
    std::vector<Topic> topics;

    /// Shows the pointers alone, and lets them be tapped.
    void runPointerTipAnimationForAllHelpTexGUIs() const;
    void hideAllHelpTextGUIs() const;
    void showMainBodyOfHelpText(const Topic& topic) const;
    void hideMainBodiesOfAllHelpTextGUIs() const;

    void handleAndroidBackButtonPress() override { hideMainBodiesOfAllHelpTextGUIs(); }
    /// Closing the text ends it.
    bool removeHandlerAfterBackButtonHandled() const override { return false; }
};

/// Its buttons are named "help.timer", "help.lives", "help.diamonds", and "help.TIME_FREEZE" and so on.
TutorialHelpTextGUIManager& buildTutorialHelpTexts(const GameStage& stage);

} // namespace bristlow
