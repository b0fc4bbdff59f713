#include "session/tutorial/tutorial_help_text_gui_manager.h"

#include "economy/aids/power_up_names.h"
#include "economy/aids/power_ups.h"
#include "foundation/audio/audio_manager.h"
#include "kit/kit.h"
#include "services/localized.h"
#include "session/help/help_text_gui.h"
#include "session/scene/game_stage.h"
#include "stats/statistics_manager.h"

#include <fmt/core.h>

namespace bristlow {
namespace {

using kit::box;
using Topic = TutorialHelpTextGUIManager::Topic;

constexpr float BOB = 5;
constexpr float BOB_SECONDS = 0.5f;
constexpr float POINTER_SIZE = 50;

/// Places are measured from the top left of the screen.
struct TopicLook {
    std::string name;
    /// Takes the tap: the piece together with its pointer.
    Anchors target;
    Vec2 pointerCenter;
    Anchors body;
    std::string title;
    std::string text;
};

Node& addPointer(Node& parent, Vec2 center)
{
    const Vec2 corner = center - Vec2{POINTER_SIZE, POINTER_SIZE} / 2;
    Node& rim = kit::disc(parent, box(corner.x, corner.y, POINTER_SIZE, POINTER_SIZE), palette::INK).node();
    kit::icon(kit::disc(rim, {}, palette::GOLD).node().setMargin(3), {0.14, 0.14, 0.86, 0.86}, "question_mark",
              palette::INK);
    return rim;
}

Node& addBody(Node& parent, const TopicLook& look)
{
    Node& card = kit::card(parent, look.body, palette::INK).node();
    const std::string text = fmt::format("<size=120%><b><#F2C14EFF>{}</color></b></size>\n{}", look.title, look.text);
    Label& label = kit::paragraph(card, {.text = text, .size = 28, .color = palette::WHITE});
    label.setLineSpacing(1.1f);
    label.node().setMargin(22);
    return card;
}

void addTopic(TutorialHelpTextGUIManager& manager, const TopicLook& look, Topic topic)
{
    Node& root = manager.node().addChild("Topic");
    topic.helpText = root.add<HelpTextGUI>();
    topic.helpText->helpTextPointerTransform = addPointer(root, look.pointerCenter);
    topic.helpText->helpTextContainerRectTransform = addBody(root, look);
    kit::button(root, "help." + look.name, look.target).clicked.connect(manager, [&manager, topic] {
        AudioManager::playButtonTap();
        manager.showMainBodyOfHelpText(topic);
    });
    manager.topics.push_back(topic);
}

std::string aidText(POWERUP_TYPE type)
{
    const int gift = StatisticsManager::getInitialPowerUpCountGivenToUserOneTimeAtStart(type);
    return fmt::format("{}\n<size=88%><b><#F07672FF>{}:</color></b> {}\n<b><#F07672FF>{}:</color></b> {}</size>",
                       getPowerUpDescriptionText(type), localized("tutorial.helptextgui.count"),
                       localized("tutorial.helptextgui.line1", {std::to_string(gift)}),
                       localized("tutorial.helptextgui.limit"), localized("tutorial.helptextgui.line2"));
}

void addAidTopic(TutorialHelpTextGUIManager& manager, BasePowerUp& aid, float left, float width)
{
    const POWERUP_TYPE type = aid.getPowerUpType();
    // The tutorial's aids have no units, but should look as they do in a first game.
    aid.countDisplayGUI->setText(std::to_string(BasePowerUp::DEFAULT_START_MAX_COUNT));
    addTopic(manager,
             {.name = std::string(nameOf(type)),
              .target = box(left, StageBand::AIDS - 30, width, CANVAS_SIZE.y - StageBand::AIDS + 30),
              .pointerCenter = {left + 32, StageBand::AIDS},
              .body = box(40, 856, 640, 240),
              .title = getPowerUpName(type),
              .text = aidText(type)},
             {.powerUp = aid});
}

} // namespace

void TutorialHelpTextGUIManager::runPointerTipAnimationForAllHelpTexGUIs() const
{
    node().setActive(true);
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
    hideMainBodiesOfAllHelpTextGUIs();
    topic.helpText->helpTextContainerRectTransform->setActive(true);
    if (topic.powerUp)
        topic.powerUp->showInUseIndicator();
}

void TutorialHelpTextGUIManager::hideMainBodiesOfAllHelpTextGUIs() const
{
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
    addTopic(manager,
             {"lives",
              box(500, 0, 88, 140),
              {548, 104},
              BELOW_THE_TOP_BAR,
              localized("tutorial.livesHelp.line1"),
              localized("tutorial.livesHelp.line2")},
             {.hangs = true});
    addTopic(manager,
             {"diamonds",
              box(588, 0, 132, 140),
              {640, 104},
              BELOW_THE_TOP_BAR,
              localized("diamonds"),
              localized("tutorial.diamondsHelp.line1")},
             {.hangs = true});
    addTopic(manager,
             {"timer",
              box(0, StageBand::TIMER, 720, 100),
              {84, 578},
              box(40, 620, 640, 176),
              localized("tutorial.timer"),
              localized("tutorial.timerHelp")},
             {});
    float left = (CANVAS_SIZE.x - 4 * AID_WIDTH) / 2;
    for (BasePowerUp* aid :
         std::initializer_list<BasePowerUp*>{&stage.timeFreeze, &stage.timeAdd, &stage.twoHints, &stage.twoChances}) {
        addAidTopic(manager, *aid, left, AID_WIDTH);
        left += AID_WIDTH;
    }
    manager.node().setActive(false);
    return manager;
}

} // namespace bristlow
