// What the tutorial says: the forms of its dialogues and hints, and its help texts.
#pragma once

#include "economy/api/powerup_type.h"
#include "foundation/localization/base_screen_localizer.h"
#include "session/help/help_text_gui.h"

namespace bristlow {

class Label;

/// How a dialogue sets "<key>.line1" above "<key>.line2", with a narrow blank line between.
enum class DialogueForm {
    /// The first line is kept whole.
    A,
    /// Both lines are set close.
    B,
    /// Only the second line is set close.
    C,
};

std::string dialogueText(DialogueForm form, const std::string& key);
/// One text whose lines are set close, at this share of their height.
std::string closeLines(int percent, const std::string& text);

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

/// The help texts of the other pieces.
class TutorialLocalizer : public BaseScreenLocalizer {
public:
    Handle<Label> timerHelpTextGUI;
    Handle<Label> livesHelpTextGUI;
    Handle<Label> diamondsHelpTextGUI;

private:
    void setupLocalizedText() override;
};

} // namespace bristlow
