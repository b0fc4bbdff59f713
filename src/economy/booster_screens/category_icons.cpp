/*
 * Builds the category tiles and keeps their colours, fading and progress up to date. addTile makes
 * what both kinds share, and each build function then adds its picture and texts and lists them
 * for colouring. Colours are applied when the tile starts and again whenever its selection
 * changes. A main screen tile also refreshes its progress on each notice that a booster's upgrade
 * has changed.
 */
#include "economy/booster_screens/category_icons.h"

#include "economy/upgrades/base_booster.h"
#include "foundation/notifications/notification_center.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr float DISABLED_ALPHA = 0.1f;
constexpr float TILE_RADIUS = 22;

template <class Icon>
Icon& addTile(Node& parent, const BoosterCategory& category, Color color)
{
    Button& button = kit::button(parent, category.titleKey);
    auto& icon = button.node().add<Icon>();
    icon.screenType = category.type;
    icon.mainGUIColor = color;
    icon.iconButton = button;
    icon.mainGuiColorGraphics.emplace_back(kit::panel(*button.face, {}, color, TILE_RADIUS));
    return icon;
}

} // namespace

// The alpha is kept as well as applied, so that a tile selected before it starts is still faded
// after onStart has painted it.
void AidBoostMainScreenIconGUI::showSelected(bool selected)
{
    alpha_ = selected ? DISABLED_ALPHA : 1;
    setAlphaOnGraphics(alpha_);
}

void AidBoostMainScreenIconGUI::onStart()
{
    // White comes first, because the title is in this list too and setAlphaOnGraphics then fades
    // whatever colour it has.
    for (const auto& graphic : complimentaryColorGraphics)
        graphic->setColor(palette::WHITE);
    setAlphaOnGraphics(alpha_);
}

// Fades the main colour graphics and the title. The other complimentary graphics, such as the
// picture, keep their full strength.
void AidBoostMainScreenIconGUI::setAlphaOnGraphics(float alpha) const
{
    for (const auto& graphic : mainGuiColorGraphics)
        graphic->setColor(mainGUIColor.withAlpha(alpha));
    if (titleTextGUI)
        titleTextGUI->setColor(titleTextGUI->color().withAlpha(alpha));
}

// Needs screenType and the handles of bar, percentage and notice. buildCategoryIcon fills these in
// after adding the component, so this must not run before the tile is complete.
void BoostMainScreenIconGUI::onCreate()
{
    setProgressPercentage();
    SynchronousNotificationCenter::registerForNotification(*this, BaseBooster::UPGRADE_IN_USE_CHANGED_NOTIFICATION,
                                                           [this] { setProgressPercentage(); });
}

void BoostMainScreenIconGUI::setProgressPercentage() const
{
    // No value means that nothing is on sale: the notice then replaces bar and percentage. That
    // differs from 0, which shows an empty bar.
    const std::optional<float> percentage = boosterCategory(screenType).getPercentageCompleted();
    notAvailableNotice->setActive(!percentage);
    progressBar->node().setActive(percentage.has_value());
    progressPercentageTextGUI->node().setActive(percentage.has_value());
    progressBar->show(percentage.value_or(0) / 100);
    // The cast cuts off the fraction: 99.6 reads "99%", so "100%" is not shown early. The bar
    // still gets 0.996.
    progressPercentageTextGUI->setText(std::to_string(static_cast<int>(percentage.value_or(0))) + "%");
}

AidBoostMainScreenIconGUI& buildAidCategoryIcon(Node& parent, BOOSTER_MAIN_SCREENS_TYPE type, Color color)
{
    const BoosterCategory& category = boosterCategory(type);
    auto& icon = addTile<AidBoostMainScreenIconGUI>(parent, category, color);
    Node& face = *icon.iconButton->face;
    icon.titleTextGUI =
        kit::label(face, {.anchors = {0.06, 0.08, 0.94, 0.36}, .key = category.titleKey, .size = 27, .bold = true});
    icon.complimentaryColorGraphics = {icon.titleTextGUI, kit::icon(face, {0.1, 0.39, 0.9, 0.88}, category.icon)};
    return icon;
}

BoostMainScreenIconGUI& buildCategoryIcon(Node& parent, BOOSTER_MAIN_SCREENS_TYPE type, Color color)
{
    using kit::box;
    // The space in which the caption's boxes are measured. Its width is that of a tile on the main
    // screen: (680 - 12) / 2 = 334.
    constexpr Vec2 CAPTION{334, BoostMainScreenIconGUI::CAPTION_HEIGHT};
    const BoosterCategory& category = boosterCategory(type);
    auto& icon = addTile<BoostMainScreenIconGUI>(parent, category, color);
    Node& face = *icon.iconButton->face;

    // The picture's lower edge stays 80 above the tile's. In a folded tile, itself 80 high, no
    // height is left for it, and just the caption remains.
    icon.layoutGroupTopHalf = face.addChild("Picture").setOffsets({0, CAPTION.y}, {});
    Label& picture = kit::icon(*icon.layoutGroupTopHalf, {0.2, 0.16, 0.8, 0.82}, category.icon);

    Node& caption = face.addChild("Caption", {0, 0, 1, 0}).setOffsets({}, {0, CAPTION.y});
    icon.titleTextGUI = kit::label(caption, {.anchors = box(22, 6, 200, 42, CAPTION),
                                             .key = category.titleKey,
                                             .size = 31,
                                             .align = Align::LEFT,
                                             .bold = true});
    icon.progressPercentageTextGUI = kit::number(
        caption, {.anchors = box(222, 6, 90, 42, CAPTION), .size = 28, .align = Align::RIGHT, .bold = true});
    icon.progressBar =
        kit::progressBar(caption, box(22, 52, 290, 12, CAPTION), palette::GOLD, palette::INK.withAlpha(0.3f));
    // Shares its place with the bar, from 43 to 71 against 52 to 64. That works because
    // setProgressPercentage shows only one of them at a time.
    Label& notice = kit::label(
        caption,
        {.anchors = box(22, 43, 290, 28, CAPTION), .key = "boost.notAvailable", .size = 21, .align = Align::LEFT});
    icon.notAvailableNotice = notice.node();
    icon.complimentaryColorGraphics = {picture, icon.titleTextGUI, icon.progressPercentageTextGUI, notice};
    return icon;
}

} // namespace bristlow
