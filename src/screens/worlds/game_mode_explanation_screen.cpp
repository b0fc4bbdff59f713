/*
 * Builds the pop-up with a title, a text and an ok button, and fills it for whoever calls
 * showExplanation(). The screen component sits on the veil, the root of the pop-up, with the card
 * below it. Closing destroys that root, so every showing makes a new pop-up.
 */
#include "screens/worlds/game_mode_explanation_screen.h"

#include "engine/input/main_button.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/resources/prefab_resources_util.h"
#include "kit/kit.h"
#include "screens/navigation/screen_change_handler.h"

namespace bristlow {

void GameModeExplanationScreen::onExplanationScreenClose() const
{
    AudioManager::playButtonTap();
    node().destroy();
}

Node& buildGameModeExplanationScreen(Node& parent)
{
    constexpr Vec2 CARD{620, 700};
    Node& root = kit::veil(parent, "Explanation").node();
    Node& card = kit::card(root, kit::box(50, 290, CARD.x, CARD.y)).node();
    auto& screen = root.add<GameModeExplanationScreen>();
    screen.titleGUI = kit::headline(card, {.anchors = kit::box(40, 40, 540, 70, CARD), .size = 50});
    screen.explanationTextGUI = kit::paragraph(card, {.anchors = kit::box(44, 120, 532, 430, CARD), .size = 32});
    screen.explanationTextGUI->setLineSpacing(1.3f);
    Button& ok = kit::textButton(card, {.anchors = kit::box(170, 574, 280, 88, CARD), .key = "ok"});
    ok.node().add<MainButton>();
    ok.clicked.connect(screen, [&screen] { screen.onExplanationScreenClose(); });
    return root;
}

void showExplanation(const std::string& title, const std::string& explanation)
{
    // The screen change handler must exist by now, as its canvas becomes the parent.
    const Node& popup = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(
        PrefabPaths::GAME_MODE_EXPLANATION_SCREEN_PREFAB, *ScreenChangeHandler::screenChangeHandler->parentCanvas);
    // Looked up on the root itself, which is where the builder adds the component.
    const auto& screen = *popup.get<GameModeExplanationScreen>();
    screen.titleGUI->setText(title);
    screen.explanationTextGUI->setText(explanation);
}

} // namespace bristlow
