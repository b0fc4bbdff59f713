/*
 * Builds the tutorial's help texts and opens one of them at a time. A topic is a pointer, a button
 * over the piece it explains, and a body of text; building adds each one to the manager's list and
 * leaves the manager hidden. runPointerTipAnimationForAllHelpTexGUIs then brings out the pointers,
 * a tap closes all bodies before it opens its own, and hideAllHelpTextGUIs puts everything away.
 */
#include "session/tutorial/tutorial_help_text_gui_manager.h"

#include "economy/aids/power_ups.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"
#include "session/scene/game_stage.h"
#include "session/tutorial/tutorial_texts.h"

namespace bristlow {
namespace {

using kit::box;
using Topic = TutorialHelpTextGUIManager::Topic;

constexpr float BOB = 5;
constexpr float BOB_SECONDS = 0.5f;
constexpr float POINTER_SIZE = 50;

/// Places are measured from the top left of the screen.
struct TopicLook {
    // Becomes part of the button's name, as in "help.lives".
    std::string name;
    /// Takes the tap: the piece together with its pointer.
    Anchors target;
    Vec2 pointerCenter;
    Anchors body;
};

Node& addPointer(Node& parent, Vec2 center)
{
    // box wants the top left corner, so a centre of {548, 104} becomes {523, 79}.
    const Vec2 corner = center - Vec2{POINTER_SIZE, POINTER_SIZE} / 2;
    Node& rim = kit::disc(parent, box(corner.x, corner.y, POINTER_SIZE, POINTER_SIZE), palette::INK).node();
    // The gold disc is 3 smaller on every side, which leaves the dark one showing as a rim. The
    // outer disc is returned, so whatever moves it moves the whole pointer.
    kit::icon(kit::disc(rim, {}, palette::GOLD).node().setMargin(3), {0.14, 0.14, 0.86, 0.86}, "question_mark",
              palette::INK);
    return rim;
}

/// Returns the text's body, still empty.
Node& addTopic(TutorialHelpTextGUIManager& manager, const TopicLook& look, const Topic& topic)
{
    Node& root = topic.helpText->node();
    Node& pointer = addPointer(root, look.pointerCenter);
    topic.helpText->helpTextPointerTransform = pointer;
    Node& body = kit::card(root, look.body, palette::INK).node();
    topic.helpText->helpTextContainerRectTransform = body;
    Button& button = kit::button(root, "help." + look.name, look.target);
    button.focusShape = pointer;
    // The topic is copied into the callback, since the caller's own is a temporary that is gone by
    // the time of a tap.
    button.clicked.connect(manager, [&manager, topic] {
        AudioManager::playButtonTap();
        manager.showMainBodyOfHelpText(topic);
    });
    manager.topics.push_back(topic);
    return body;
}

Label& addLines(Node& body, const Anchors& anchors, float size)
{
    Label& label = kit::paragraph(body, {.anchors = anchors, .size = size, .color = palette::WHITE});
    label.setLineSpacing(1.1f);
    return label;
}

Label& addPieceTopic(TutorialHelpTextGUIManager& manager, const TopicLook& look, bool hangs)
{
    auto& help = manager.node().addChild("Topic").add<HelpTextGUI>();
    return addLines(addTopic(manager, look, {.helpText = help, .hangs = hangs}), {0.035, 0.12, 0.965, 0.88}, 28);
}

void addAidTopic(TutorialHelpTextGUIManager& manager, BasePowerUp& aid, float left, float width)
{
    constexpr Vec2 BODY{640, 272};
    auto& help = manager.node().addChild("Topic").add<TutorialHelpTextGUI>();
    help.powerUpType = aid.getPowerUpType();
    // The target starts 30 above the aids' band and its height adds those 30 again, so it ends at
    // the bottom of the screen. The pointer reaches 25 - 14 = 11 above the band and so lies within
    // it.
    Node& body = addTopic(manager,
                          {.name = std::string(nameOf(help.powerUpType)),
                           .target = box(left, StageBand::AIDS - 30, width, CANVAS_SIZE.y - StageBand::AIDS + 30),
                           .pointerCenter = {left + 46, StageBand::AIDS + 14},
                           .body = box(40, 840, BODY.x, BODY.y)},
                          {.helpText = help, .powerUp = aid});
    help.titleTextGUI =
        kit::label(body, {.anchors = box(22, 22, 596, 48, BODY), .size = 34, .color = palette::GOLD, .bold = true});
    help.descriptionTextGUI = addLines(body, box(22, 72, 596, 48, BODY), 28);
    help.otherInfoTextGUI = addLines(body, box(22, 132, 596, 116, BODY), 25);
    // The tutorial's aids have no units, but should look as they do in a first game.
    aid.countDisplayGUI->setText(std::to_string(BasePowerUp::DEFAULT_START_MAX_COUNT));
}

} // namespace

void TutorialHelpTextGUIManager::runPointerTipAnimationForAllHelpTexGUIs() const
{
    // The topics are children of this node, so none can show before it is active.
    node().setActive(true);
    // Pointers that hang move by 5 and the others by -5, so the two kinds set off in opposite
    // directions.
    for (const Topic& topic : topics)
        topic.helpText->runHelpTextMovementDownUpDownSequence(topic.hangs ? BOB : -BOB, BOB_SECONDS);
    hideMainBodiesOfAllHelpTextGUIs();
}

void TutorialHelpTextGUIManager::hideAllHelpTextGUIs() const
{
    for (const Topic& topic : topics)
        topic.helpText->hideHelpText();
    hideMainBodiesOfAllHelpTextGUIs();
    node().setActive(false);
}

void TutorialHelpTextGUIManager::showMainBodyOfHelpText(const Topic& topic) const
{
    // Leaves at most one body open, and clears the indicator of the aid explained before.
    hideMainBodiesOfAllHelpTextGUIs();
    topic.helpText->helpTextContainerRectTransform->setActive(true);
    // Must follow the call above, which removes this same node from back key handling. The node is
    // registered only while a body is open.
    AndroidBackButton::registerGameObjectForBackButtonHandling(node());
    // The topics for lives, diamonds and the timer have no aid to mark.
    if (topic.powerUp)
        topic.powerUp->showInUseIndicator();
}

// Also runs when nothing is open, and goes through every topic instead of keeping track of the
// open one.
void TutorialHelpTextGUIManager::hideMainBodiesOfAllHelpTextGUIs() const
{
    AndroidBackButton::deregisterGameObjectForBackButtonHandling(node());
    for (const Topic& topic : topics) {
        topic.helpText->helpTextContainerRectTransform->setActive(false);
        if (topic.powerUp)
            topic.powerUp->hideInUseIndicator();
    }
}

TutorialHelpTextGUIManager& buildTutorialHelpTexts(const GameStage& stage)
{
    constexpr float AID_WIDTH = 172;
    constexpr Anchors BELOW_THE_TOP_BAR = box(40, 146, 640, 176);
    auto& manager = stage.container.addChild("Help texts").add<TutorialHelpTextGUIManager>();
    // Gets the labels of the three piece topics, which are built without any words. The aids'
    // labels go to their own help texts instead.
    auto& texts = stage.root.add<TutorialLocalizer>();
    texts.livesHelpTextGUI =
        addPieceTopic(manager, {"lives", box(500, 0, 88, 140), {548, 104}, BELOW_THE_TOP_BAR}, true);
    texts.diamondsHelpTextGUI =
        addPieceTopic(manager, {"diamonds", box(588, 0, 132, 140), {640, 104}, BELOW_THE_TOP_BAR}, true);
    texts.timerHelpTextGUI =
        addPieceTopic(manager, {"timer", box(0, StageBand::TIMER, 720, 100), {84, 578}, box(40, 620, 640, 176)}, false);
    // Centres four equal columns. On a canvas 720 wide they start at 16, 188, 360 and 532.
    float left = (CANVAS_SIZE.x - 4 * AID_WIDTH) / 2;
    // The order of this list is the order from left to right, and must match where the aids stand
    // on the stage.
    for (BasePowerUp* aid :
         std::initializer_list<BasePowerUp*>{&stage.timeFreeze, &stage.timeAdd, &stage.twoHints, &stage.twoChances}) {
        addAidTopic(manager, *aid, left, AID_WIDTH);
        left += AID_WIDTH;
    }
    // Stays hidden until the manager is told to run the pointers, which the tutorial does once its
    // timer has appeared.
    manager.node().setActive(false);
    return manager;
}

} // namespace bristlow
