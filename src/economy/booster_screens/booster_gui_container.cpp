/*
 * Builds the row for one booster and keeps it up to date. buildBoosterRow creates the nodes and
 * fills in the type and the handles, which onCreate depends on to look up the booster and connect
 * the button. A click only asks the booster to unlock its next upgrade; the row redraws itself
 * when a notification names its booster type.
 */
#include "economy/booster_screens/booster_gui_container.h"

#include "economy/store/price_button.h"
#include "economy/upgrades/booster_manager.h"
#include "foundation/notifications/notification_center.h"

namespace bristlow {
namespace {

constexpr Vec2 ROW{680, 236};
constexpr float DIVIDER_WIDTH = 4;

/// None for a notice without the key, or with something else under it.
std::optional<BOOSTER_TYPE> boosterNamedIn(const Notification& notification)
{
    const auto entry = notification.data.find(BaseBooster::UPGRADE_CHANGED_BOOSTER_TYPE_KEY);
    if (entry == notification.data.end())
        return std::nullopt;
    // The pointer form of any_cast gives null for a value of another type, where the reference
    // form would throw.
    const auto* type = std::any_cast<BOOSTER_TYPE>(&entry->second);
    return type ? std::optional{*type} : std::nullopt;
}

} // namespace

void BoosterGUIContainer::onCreate()
{
    BaseBooster* booster = BoosterManager::getBoosterForType(boosterType);
    // Without a booster the row stays as it was built, and its button does nothing.
    if (!booster)
        return;
    // Done once here and not in setGUIElementValues, which runs again on each change and would
    // pile up more dividers.
    createSegments(booster->getTotalUpgradesCount());
    setGUIElementValues(*booster);
    // Both lambdas keep the raw pointer, so the booster has to live at least as long as these
    // connections.
    upgradeButton->clicked.connect(*this, [booster] { booster->unlockNextUpgrade(true); });
    SynchronousNotificationCenter::registerForNotification(*this, BaseBooster::UPGRADE_IN_USE_CHANGED_NOTIFICATION,
                                                           [this, booster](const Notification& notification) {
                                                               // The notification is shared by all boosters, so
                                                               // each row filters for its own. An empty optional
                                                               // equals no type, which leaves out notices that name
                                                               // no booster.
                                                               if (boosterNamedIn(notification) == boosterType)
                                                                   setGUIElementValues(*booster);
                                                           });
}

void BoosterGUIContainer::setGUIElementValues(const BaseBooster& booster) const
{
    titleTextGUI->setText(booster.getTitleGUIText());
    upgradeInfoTextGUI->setText(booster.getNextUpgradeInfoGUIText());
    currentValueTextGUI->setText(booster.getCurrentValueGUIText());
    explanationTextGUI->setText(booster.getFormattedExplanationGUIText());
    explanationTextGUI->node().setActive(!explanationTextGUI->text().empty());

    // Null means that there is nothing left to unlock: the button is hidden, and the old price
    // stays in the hidden label.
    const Upgrade* next = booster.getNextUpgradeToBeUnlocked();
    upgradeButton->node().setActive(next != nullptr);
    if (next)
        costTextGUI->setText(std::to_string(next->costInGameCurrency));
    // The anchor is a fraction of the track's width, so 40 percent puts the bar's right edge at
    // 0.4.
    progressBar->node().setAnchorMax({booster.getPercentageCompletedBoost() / 100, 1});
    // Goes out after every refresh, not just after the first one.
    SynchronousNotificationCenter::dispatchNotification(BOOSTER_GUI_CONTAINER_INITIALIZED_NOTIFICATION);
}

void BoosterGUIContainer::createSegments(int count) const
{
    // Dividers go only between segments: a count of 4 puts them at 0.25, 0.5 and 0.75, and a count
    // of 0 or 1 draws none.
    for (int divider = 1; divider < count; ++divider) {
        const float x = static_cast<float>(divider) / static_cast<float>(count);
        // Left and right anchors coincide, so the width comes from the size delta alone and stays
        // the same however wide the track is.
        kit::panel(*progressDividersParent, {x, 0, x, 1}, palette::SAND).node().setSizeDelta({DIVIDER_WIDTH, 0});
    }
}

BoosterGUIContainer& buildBoosterRow(Node& list, BOOSTER_TYPE type)
{
    using kit::box;
    Node& row = kit::row(list, ROW.y).node();
    const auto line = [&row](const Anchors& anchors, float size, Color color = palette::INK) -> Label& {
        return kit::label(row, {.anchors = anchors, .size = size, .color = color, .align = Align::LEFT});
    };

    auto& container = row.add<BoosterGUIContainer>();
    container.boosterType = type;
    container.titleTextGUI =
        kit::label(row, {.anchors = box(24, 14, 632, 46, ROW), .size = 36, .align = Align::LEFT, .bold = true});
    container.explanationTextGUI = line(box(24, 60, 632, 30, ROW), 23, palette::BLUE);
    container.currentValueTextGUI = line(box(24, 96, 444, 50, ROW), 34);
    container.upgradeInfoTextGUI = line(box(24, 144, 444, 50, ROW), 34);

    const PriceButton buy =
        buildPriceButton(row, "buy " + EnumHelper::getEnumNameAsString(type), box(480, 112, 176, 68, ROW));
    container.upgradeButton = buy.button;
    container.costTextGUI = buy.price;

    Node& track = kit::pill(row, box(24, 204, 632, 14, ROW), mix(palette::STONE, palette::INK, 0.08f)).node();
    track.setClip(Clip::GRAPHIC);
    // Starts with no width; setGUIElementValues moves the right anchor to the booster's progress.
    container.progressBar = kit::panel(track, {0, 0, 0, 1}, palette::TEAL);
    container.progressDividersParent = track.addChild("Dividers");
    return container;
}

} // namespace bristlow
