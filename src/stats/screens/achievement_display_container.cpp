/*
 * Builds the rows that show achievements and fills them in. Two builders share one layout and
 * differ in the width of the bar and in the count label beside it. For a given achievement, the
 * assembling function works out progress and count text first, because they decide which of two
 * prefabs is loaded; the row's component then sets colours, bar length, tick and texts. That
 * component relies on the handles set while the row was built.
 */
#include "stats/screens/achievement_display_container.h"

#include "foundation/resources/prefab_resources_util.h"
#include "kit/kit.h"
#include "stats/achievements/achievement.h"

#include <algorithm>

namespace bristlow {
namespace {

using Row = AchievementDisplayContainer;

constexpr Vec2 ROW_SIZE{680, ACHIEVEMENT_ROW_HEIGHT};
constexpr float TEXT_LEFT = 124;
// The text ends at 124 + 532 = 656, which leaves 24 free at the right edge of the row.
constexpr float TEXT_WIDTH = 532;
constexpr float COUNT_WIDTH = 160;
constexpr float COUNT_GAP = 12;
constexpr Color STRIP_COLOR = mix(palette::SAND, Row::RED_BACKGROUND_COLOR, 0.2f);

struct Stage {
    Color background;
    Color bar;
};

// Upper bounds belong to the lower stage: 33 is still yellow and 66 still orange. One step of
// three, about 33.3, is therefore orange, and two of three, about 66.7, green. At 0 or below there
// is no bar to colour, hence the clear one.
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

// Leaves the count label unset; assembleContainer takes that as the sign of a row without a count.
Row& buildRow(Node& parent, float barWidth)
{
    Node& root = kit::row(parent, ROW_SIZE.y).node();
    auto& row = root.add<Row>();
    row.achievementCriteriaText = kit::paragraph(
        root, {.anchors = kit::box(TEXT_LEFT, 10, TEXT_WIDTH, 72, ROW_SIZE), .size = 30, .align = Align::LEFT});

    // Strip and bar share this parent, so the bar's anchor is a fraction of the track and the same
    // percentage works for either bar width.
    Node& track = root.addChild("Track", kit::box(TEXT_LEFT, 90, barWidth, 16, ROW_SIZE));
    row.progressRedBackgroundGameObject = kit::pill(track, {}, STRIP_COLOR).node();
    row.progressBarGraphic = kit::pill(track, {}, palette::WHITE);

    const Anchors badge = kit::box(20, 22, 84, 84, ROW_SIZE);
    row.backgroundGraphic = kit::disc(root, badge, Row::RED_BACKGROUND_COLOR);
    kit::icon(row.backgroundGraphic->node(), {0.2, 0.2, 0.8, 0.8}, "emoji_events", palette::INK);
    // The tick's disc takes the same box as the badge, so it stands in the badge's place once it
    // is switched on.
    row.tickSignContainer = kit::disc(root, badge, palette::TEAL).node();
    kit::icon(*row.tickSignContainer, {0.16, 0.16, 0.84, 0.84}, "check");
    // Must start hidden, because assembleContainer switches the tick on but never off.
    row.tickSignContainer->setActive(false);
    return row;
}

} // namespace

// The strip is only ever switched off and the tick only on, so a second call with less progress
// would leave a finished look behind. This is why each row is filled once.
void AchievementDisplayContainer::assembleContainer(float progressPercentage,
                                                    const std::string& achievementFormattedText,
                                                    const std::string& formattedProgressCountDisplayText) const
{
    const Stage stage = stageOf(progressPercentage);
    backgroundGraphic->setColor(stage.background);
    progressBarGraphic->setColor(stage.bar);

    Node& bar = progressBarGraphic->node();
    Node& strip = *progressRedBackgroundGameObject;
    bar.setActive(progressPercentage > 0);
    // Nothing done yet: the red strip stands to its full height, whatever the template gave it.
    if (progressPercentage <= 0)
        strip.setAnchorMax({strip.anchors().max.x, 1});
    if (progressPercentage >= Achievement::COMPLETE) {
        strip.setActive(false);
        tickSignContainer->setActive(true);
    }
    // Half of COMPLETE gives 0.5, so the bar ends midway along the track. The clamp keeps progress
    // beyond COMPLETE from running past the end; the vertical anchor is left as it was.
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
    // The game is handed on as it came, null included, so the achievement itself has to cope with
    // having none.
    const float progress = achievement->getProgressPercentage(currentGameStatistics);
    const IProgressDisplayAchievement* counted = achievement->progressDisplay();
    const std::string count = counted ? counted->getFormattedProgressDisplayString() : "";
    // A count needs the caller's wish, unfinished progress and a text to show. Otherwise the plain
    // row is used, whose bar has the full width.
    const bool showsCount = shouldDisplayProgressCountText && progress < Achievement::COMPLETE && !count.empty();

    Node& row = showsCount ? getAchievementDisplayContainerWithProgressDisplayObject(parentContainer)
                           : getAchievementDisplayContainerObject(parentContainer);
    // Both prefabs must carry the row component on their root. The count is passed in either case,
    // and a row without the label ignores it.
    row.get<Row>()->assembleContainer(progress, achievement->getAchievementText(), count);
    return &row;
}

Node& buildAchievementRow(Node& parent)
{
    return buildRow(parent, TEXT_WIDTH).node();
}

Node& buildAchievementRowWithProgress(Node& parent)
{
    // The bar gets 532 - 160 - 12 = 360 and ends at 484; the count runs from 496 to 656, in line
    // with the right edge of the text above.
    Row& row = buildRow(parent, TEXT_WIDTH - COUNT_WIDTH - COUNT_GAP);
    row.progressCountDisplayTextGUI = kit::number(
        row.node(), {.anchors = kit::box(TEXT_LEFT + TEXT_WIDTH - COUNT_WIDTH, 80, COUNT_WIDTH, 36, ROW_SIZE),
                     .size = 28,
                     .color = palette::BLUE,
                     .align = Align::RIGHT,
                     .bold = true});
    return row.node();
}

} // namespace bristlow
