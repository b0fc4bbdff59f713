/*
 * Builds the tutorial's dialogues and turns a click on their button into a notification. Each
 * builder adds the component through addDialogue and then fills in the handles of the parts it
 * has; the component's methods check those handles, so one class serves dialogues with and without
 * a button. A button starts dead, comes alive through enableButton, and dies again on its click.
 */
#include "session/tutorial/tutorial_rule_display.h"

#include "engine/input/main_button.h"
#include "engine/scene/templates.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/resources/prefab_paths.h"
#include "kit/kit.h"
#include "rules/sentences/display/rule_panel_templates.h"
#include "rules/sentences/display/rule_panels.h"
#include "session/tutorial/tutorial_game_manager.h"

namespace bristlow {
namespace {

// A share of the button's face, not pixels: the arrow swings from 0.15–0.73 to 0.27–0.85 of the
// width, which leaves 0.15 free at either end.
constexpr Vec2 ARROW_TRAVEL{0.12, 0};

constexpr Anchors box(float left, float top, float width, float height)
{
    return kit::box(left, top, width, height, RULE_DISPLAY_SIZE);
}

// Returns the component in its own type, so that the builders can go on to set its button and
// arrow.
template <class Dialogue = TutorialRuleDisplay>
Dialogue& addDialogue(Node& parent, const Anchors& textPlace)
{
    Node& panel = parent.addChild("Dialogue");
    auto& dialogue = panel.add<Dialogue>();
    dialogue.ruleTextGUI = kit::paragraph(panel, {.anchors = textPlace, .size = 32});
    dialogue.ruleTextGUI->setLineSpacing(1.1f);
    return dialogue;
}

Node& buildTextOnly(Node& parent)
{
    return addDialogue(parent, box(40, 12, 640, 196)).node();
}

// The number of targets is a template argument because the templates are registered as plain
// functions that take just the parent.
template <int TARGETS>
Node& buildWithTargets(Node& parent)
{
    Node& panel = addDialogue(parent, box(16, 10, 688, 104)).node();
    addTargetRow(panel, TARGETS);
    return panel;
}

Node& buildWithNextButton(Node& parent)
{
    auto& dialogue = addDialogue(parent, box(24, 12, 556, 196));
    Button& next = kit::button(dialogue.node(), "next", box(594, 56, 108, 108));
    kit::disc(*next.face, {}, palette::RED).setShadow(kit::SHADOW_DEPTH);
    dialogue.nextImageTransform = kit::icon(*next.face, {0.15, 0.21, 0.73, 0.79}, "arrow_forward").node();
    dialogue.ruleDisplayButton = next;
    return dialogue.node();
}

Node& buildWithEndButton(Node& parent)
{
    // The derived type differs only in the notification it sends. It gets no arrow, so
    // runNextButtonAnimation does nothing here.
    auto& dialogue = addDialogue<EndTutorialRuleDisplay>(parent, box(16, 10, 688, 104));
    dialogue.ruleDisplayButton = kit::textButton(
        dialogue.node(), {.anchors = box(220, 122, 280, 80), .key = "tutorial.finish", .name = "finish"});
    return dialogue.node();
}

} // namespace

void TutorialRuleDisplay::onCreate()
{
    // The builder has to set the button before this runs, or the click is never connected.
    if (!ruleDisplayButton)
        return;
    ruleDisplayButton->node().add<MainButton>();
    ruleDisplayButton->setInteractable(false);
    ruleDisplayButton->clicked.connect(*this, [this] { onRuleDisplayButtonClick(); });
}

void TutorialRuleDisplay::enableButton() const
{
    if (ruleDisplayButton)
        ruleDisplayButton->setInteractable(true);
}

void TutorialRuleDisplay::onRuleDisplayButtonClick() const
{
    // Turned off before the dispatch, so the button is already dead while the listeners move the
    // tutorial on. The handle needs no test, as only a dialogue with a button connects this
    // method.
    ruleDisplayButton->setInteractable(false);
    AudioManager::playButtonTap();
    SynchronousNotificationCenter::dispatchNotification(notification());
}

void TutorialRuleDisplay::runNextButtonAnimation(float duration) const
{
    if (nextImageTransform)
        tweenAnchors(*nextImageTransform, nextImageTransform->anchors().shifted(ARROW_TRAVEL), duration)
            .ease(Ease::Linear)
            .loops(FOREVER, LoopType::YOYO);
}

const char* TutorialRuleDisplay::notification() const
{
    return TutorialGameManager::MOVE_TO_NEXT_PHASE_NOTIFICATION;
}

const char* EndTutorialRuleDisplay::notification() const
{
    return TutorialGameManager::END_TUTORIAL_NOTIFICATION;
}

void registerTutorialDialogueTemplates()
{
    registerTemplate(PrefabPaths::TUTORIAL_RULE_DISPLAY_TEXT_ONLY_PREFAB, buildTextOnly);
    registerTemplate(PrefabPaths::TUTORIAL_RULE_DISPLAY_SINGLE_RESULT_PREFAB, buildWithTargets<1>);
    registerTemplate(PrefabPaths::TUTORIAL_RULE_DISPLAY_DOUBLE_RESULT_PREFAB, buildWithTargets<2>);
    registerTemplate(PrefabPaths::TUTORIAL_RULE_DISPLAY_NEXT_PHASE_BUTTON_PREFAB, buildWithNextButton);
    registerTemplate(PrefabPaths::TUTORIAL_RULE_DISPLAY_END_TUTORIAL_PREFAB, buildWithEndButton);
}

} // namespace bristlow
