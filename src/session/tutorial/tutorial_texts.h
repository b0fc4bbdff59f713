// What the tutorial's help texts say.
#pragma once

#include "economy/api/powerup_type.h"
#include "foundation/localization/base_screen_localizer.h"
#include "session/help/help_text_gui.h"

namespace bristlow {

class Label;

/// The help text of one aid.
class TutorialHelpTextGUI : public HelpTextGUI {
public:
    POWERUP_TYPE powerUpType{};
    Handle<Label> titleTextGUI;
    Handle<Label> descriptionTextGUI;
    /// How many the player is given, and how many a game allows.
    Handle<Label> otherInfoTextGUI;

private:
    void onStart() override;
};

/// The help texts of the other pieces, each a title over a sentence.
class TutorialLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> timerHelpTextGUI;
    Handle<Label> livesHelpTextGUI;
    Handle<Label> diamondsHelpTextGUI;

private:
    void setupLocalizedText() override;
};

} // namespace bristlow
