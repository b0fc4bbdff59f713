/*
 * Builds the difficulty card and keeps its buttons in step with the stored setting. A tap writes
 * the setting, and the buttons are then repainted from it, so the setting and not the buttons
 * decides which one is lit. Both painting and titling go through toggleButtons, which must be
 * filled before onStart() runs; addChoice() does that while the card is built.
 */
#include "screens/options/difficulty_level_button_handlers.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/settings/settings.h"
#include "kit/kit.h"
#include "screens/worlds/game_mode_button.h"
#include "screens/worlds/game_mode_explanation_screen.h"
#include "services/localized.h"

#include <array>

namespace bristlow {
namespace {

struct Choice {
    DifficultyLevel level;
    const char* name;
};

// The names identify the nodes and can differ from the enumerators: DEFAULT goes by "easy". The
// words the player reads are set in onStart(). The order here is the order in which the buttons
// join the row.
constexpr std::array CHOICES{
    Choice{DifficultyLevel::KID_EASY, "kids"},
    Choice{DifficultyLevel::DEFAULT, "easy"},
    Choice{DifficultyLevel::MEDIUM, "medium"},
    Choice{DifficultyLevel::HARD, "hard"},
};

void addChoice(Node& row, const Choice& choice, DifficultyLevelButtonHandlers& handlers)
{
    Button& button = kit::textButton(row, {.size = 28, .name = choice.name});
    // The level is copied into the handler. The handlers object is held by reference, and sits on
    // the card that contains the button.
    button.clicked.connect(handlers, [&handlers, level = choice.level] { handlers.assignDifficultyLevel(level); });
    auto& toggle = button.node().add<DifficultyLevelToggleButton>();
    toggle.buttonText = button.face->findComponent<Label>(Search::INCLUDE_INACTIVE);
    toggle.backgroundGraphic = button.face->get<Panel>();
    toggle.selectedTextColor = palette::WHITE;
    toggle.deselectedTextColor = palette::INK;
    toggle.selectedBackgroundColor = palette::RED;
    toggle.deselectedBackgroundColor = palette::SAND;
    // The map keeps one button per level. A level listed twice in CHOICES would replace the first
    // handle, and that button would get neither title nor highlight.
    handlers.toggleButtons[choice.level] = toggle;
}

} // namespace

void DifficultyLevelButtonHandlers::onStart()
{
    setAppropriateToggleButtonTitle();
    selectAppropriateToggleButton();
}

void DifficultyLevelButtonHandlers::setAppropriateToggleButtonTitle() const
{
    for (const auto& [level, toggle] : toggleButtons)
        toggle->buttonText->setText(Settings::getDifficultyLevelNameForUseinGUITextString(level));
}

void DifficultyLevelButtonHandlers::assignDifficultyLevel(DifficultyLevel level) const
{
    AudioManager::playButtonTap();
    // Must precede the repaint, which reads the level back from Settings.
    Settings::setCurrentDifficultyLevel(level);
    selectAppropriateToggleButton();
}

void DifficultyLevelButtonHandlers::selectAppropriateToggleButton() const
{
    // Sets all the buttons, not just the two that change, so the old choice goes dark without
    // being remembered. With MEDIUM stored, the comparison holds for that button alone.
    for (const auto& [level, toggle] : toggleButtons)
        toggle->setIsSelected(level == Settings::currentDifficultyLevel());
}

void DifficultyLevelButtonHandlers::showExplanationTextForDifficultySetting()
{
    AudioManager::playButtonTap();
    const std::string modes = localized("difficulty.explanation.line1", {gameModeTitle(GAME_MODE::STORY_MODE),
                                                                         gameModeTitle(GAME_MODE::INFINITY_MODE)});
    showExplanation(localized("difficulty"), "<line-height=80%>" + modes + "\n\n" +
                                                 localized("difficulty.explanation.line2") + "\n\n" +
                                                 localized("difficulty.explanation.line3"));
}

DifficultyLevelButtonHandlers& buildDifficultyControl(Node& parent, const Anchors& anchors)
{
    constexpr Vec2 SIZE{660, 150};
    Node& card = kit::card(parent, anchors).node();
    auto& handlers = card.add<DifficultyLevelButtonHandlers>();
    kit::label(card, {.anchors = kit::box(28, 10, 500, 50, SIZE), .key = "difficulty", .align = Align::LEFT});
    Button& help = kit::iconButton(
        card, {.anchors = kit::box(580, 8, 70, 50, SIZE), .icon = "question_mark", .name = "difficultyHelp"});
    help.clicked.connect(handlers, DifficultyLevelButtonHandlers::showExplanationTextForDifficultySetting);

    Node& row = card.addChild("Levels", kit::box(20, 68, 620, 66, SIZE));
    row.add<HorizontalLayout>(StackOptions{.spacing = 12});
    for (const Choice& choice : CHOICES)
        addChoice(row, choice, handlers);
    return handlers;
}

} // namespace bristlow
