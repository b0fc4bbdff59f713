#include "stats/screens/achievement_display_container.h"

#include "foundation/resources/prefab_resources_util.h"
#include "kit/kit.h"
#include "stats/achievements/achievement.h"

#include <algorithm>

namespace bristlow {
namespace {

using Row = AchievementDisplayContainer;

constexpr Vec2 ROW_SIZE{680, ACHIEVEMENT_ROW_HEIGHT};
constexpr float BAR_INSET = 12;
constexpr Anchors BAR{0, 0, 1, 0.15};
/// Thinner than the bar, as red and orange are hard to tell apart.
constexpr Anchors STRIP{0, 0.055, 1, 0.095};

struct Stage {
    Color background;
    Color bar;
};

Stage stageOf(float percentage)
{
    constexpr float ONE_THIRD = 33;
    constexpr float TWO_THIRDS = 66;
    if (percentage <= 0)
        return {Row::RED_BACKGROUND_COLOR, CLEAR_COLOR};
    if (percentage <= ONE_THIRD)
        return {Row::YELLOW_BACKGROUND_COLOR, Row::YELLOW_PROGRESS_COLOR};
    if (percentage <= TWO_THIRDS)
        return {Row::ORANGE_BACKGROUND_COLOR, Row::ORANGE_PROGRESS_COLOR};
    return {Row::GREEN_BACKGROUND_COLOR, Row::GREEN_PROGRESS_COLOR};
}

Row& buildRow(Node& parent, float textWidth)
{
    Panel& background = kit::row(parent, ROW_SIZE.y);
    Node& root = background.node();
    auto& row = root.add<Row>();
    row.backgroundGraphic = background;

    Node& track = root.addChild("Track").setMargin(BAR_INSET);
    row.progressRedBackgroundGameObject = kit::panel(track, STRIP, Row::RED_BACKGROUND_COLOR, BAR_INSET).node();
    row.progressBarGraphic = kit::pill(track, BAR, palette::WHITE);

    // The words get a plate of their own: no one ink reads well on all four colours.
    Node& plate = kit::panel(root, kit::box(92, 10, 576, 84, ROW_SIZE), palette::PAPER, BAR_INSET).node();
    row.achievementCriteriaText =
        kit::paragraph(plate, {.anchors = {0.03, 0.04, 0.03f + textWidth, 0.96}, .size = 29, .align = Align::LEFT});

    const Anchors badge = kit::box(14, 20, 64, 64, ROW_SIZE);
    kit::icon(root, badge, "emoji_events", palette::PAPER).node().setMargin(4);
    row.tickSignContainer = kit::disc(root, badge, palette::TEAL).node();
    kit::icon(*row.tickSignContainer, {0.16, 0.16, 0.84, 0.84}, "check");
    row.tickSignContainer->setActive(false);
    return row;
}

} // namespace

void AchievementDisplayContainer::assembleContainer(float progressPercentage,
                                                    const std::string& achievementFormattedText,
                                                    const std::string& formattedProgressCountDisplayText) const
{
    const Stage stage = stageOf(progressPercentage);
    backgroundGraphic->setColor(stage.background);
    progressBarGraphic->setColor(stage.bar);

    Node& bar = progressBarGraphic->node();
    Node& strip = *progressRedBackgroundGameObject;
    if (progressPercentage <= 0) {
        bar.setActive(false);
        strip.setAnchorMax({strip.anchors().max.x, 1});
    }
    if (progressPercentage >= Achievement::COMPLETE) {
        strip.setActive(false);
        tickSignContainer->setActive(true);
    }
    bar.setAnchorMax({std::clamp(progressPercentage / Achievement::COMPLETE, 0.f, 1.f), bar.anchors().max.y});

    achievementCriteriaText->setText(achievementFormattedText);
    if (progressCountDisplayTextGUI)
        progressCountDisplayTextGUI->setText(formattedProgressCountDisplayText);
}

Node& AchievementUtil::getAchievementDisplayContainerObject(Node& parentContainer)
{
    return PrefabResourcesUtil::loadAndInstantiatePrefabInstance(PrefabPaths::ACHIEVEMENT_DISPLAY_CONTAINER_PREFAB_PATH,
                                                                 parentContainer);
}

Node& AchievementUtil::getAchievementDisplayContainerWithProgressDisplayObject(Node& parentContainer)
{
    return PrefabResourcesUtil::loadAndInstantiatePrefabInstance(
        PrefabPaths::ACHIEVEMENT_DISPLAY_CONTAINER_PROGRESS_DISPLAY_PREFAB_PATH, parentContainer);
}

Node* AchievementUtil::assembleAchievementDisplayContainer(const Achievement* achievement, Node& parentContainer,
                                                           bool shouldDisplayProgressCountText,
                                                           const CurrentGameStatistics* currentGameStatistics)
{
    if (!achievement)
        return nullptr;
    const float progress = achievement->getProgressPercentage(currentGameStatistics);
    const IProgressDisplayAchievement* counted = achievement->progressDisplay();
    const std::string count = counted ? counted->getFormattedProgressDisplayString() : "";
    const bool showsCount = shouldDisplayProgressCountText && progress < Achievement::COMPLETE && !count.empty();

    Node& row = showsCount ? getAchievementDisplayContainerWithProgressDisplayObject(parentContainer)
                           : getAchievementDisplayContainerObject(parentContainer);
    row.get<Row>()->assembleContainer(progress, achievement->getAchievementText(), count);
    return &row;
}

Node& buildAchievementRow(Node& parent)
{
    return buildRow(parent, 0.94).node();
}

Node& buildAchievementRowWithProgress(Node& parent)
{
    Row& row = buildRow(parent, 0.62);
    row.progressCountDisplayTextGUI = kit::number(
        *row.achievementCriteriaText->node().parent(),
        {.anchors = {0.66, 0, 0.97, 1}, .size = 28, .color = palette::BLUE, .align = Align::RIGHT, .bold = true});
    return row.node();
}

} // namespace bristlow
