/*
 * Builds the three kinds of swipe button and turns a tap on one into a notification that carries a
 * direction and a line number. Each template ties the button's click to one of the swipe methods,
 * which read the row or column only when the tap comes, so the line may be set after the template
 * is instantiated. The active state governs both whether the button shows and how opaque its
 * graphics are.
 */
#include "grid/view/controls/grid_swipe_button.h"

#include "engine/scene/templates.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/resources/prefab_paths.h"
#include "foundation/util/no_number.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

/// Keeps the disc off the blocks of a grid that fills its area.
constexpr float DISC_MARGIN = 3.5f;

// A line that was never set goes out as NO_NUMBER, so the key is present in every tap
// notification.
void postTap(SwipeDirection direction, std::optional<int> line)
{
    SynchronousNotificationCenter::dispatchNotification(
        GridSwipeButton::GRID_BUTTON_TAP_NOTIFICATION,
        {{GridSwipeButton::GRID_BUTTON_TAP_SWIPE_DIRECTION_KEY, direction},
         {GridSwipeButton::GRID_BUTTON_TAP_ROW_COLUMN_NUM_KEY, line.value_or(NO_NUMBER)}});
}

/// The whole slot beside the line takes the tap, not only the disc.
Template swipeButtonTemplate(const char* icon, void (GridSwipeButton::*onTap)() const)
{
    // The closure copies the icon's pointer, not its text, so the string must live as long as the
    // template. The literals passed at registration do.
    return [=](Node& parent) -> Node& {
        Node& root = parent.addChild("SwipeButton");
        Button& button = kit::button(root, "swipe");
        // The arrows choose a line already.
        button.focusable = false;
        Panel& disc = kit::disc(*button.face, {}, palette::STONE);
        disc.node().setMargin(DISC_MARGIN);
        Label& arrow = kit::icon(disc.node(), {0.12f, 0.12f, 0.88f, 0.88f}, icon, palette::INK);

        auto& swipeButton = root.add<GridSwipeButton>();
        swipeButton.swipeButton = button;
        swipeButton.buttonGraphics = {disc, arrow};
        button.clicked.connect(swipeButton, [&swipeButton, onTap] { (swipeButton.*onTap)(); });
        return root;
    };
}

} // namespace

// Repeating the current state does nothing, so it does not undo a mute or a hide made by the
// methods that leave isActive_ alone.
void GridSwipeButton::setIsActive(bool active)
{
    if (active != isActive_)
        applyState(active);
}

void GridSwipeButton::applyState(bool active)
{
    isActive_ = active;
    showSwipeButton(active);
    changeGraphicsAlpha(active ? 1 : MUTED_ALPHA);
}

// Switches the tappable node rather than this component's own node, and leaves isActive_ as it
// was.
void GridSwipeButton::showSwipeButton(bool shown)
{
    if (swipeButton)
        swipeButton->node().setActive(shown);
}

void GridSwipeButton::changeGraphicsAlpha(float alpha)
{
    for (const Handle<Graphic>& graphic : buttonGraphics)
        graphic->setAlpha(alpha);
}

void GridSwipeButton::leftToRightSwipe() const
{
    postTap(SwipeDirection::LEFT_TO_RIGHT, row);
}

void GridSwipeButton::rightToLeftSwipe() const
{
    postTap(SwipeDirection::RIGHT_TO_LEFT, row);
}

void GridSwipeButton::topToBottomSwipe() const
{
    postTap(SwipeDirection::UP_TO_DOWN, column);
}

void registerSwipeButtonTemplates()
{
    // Templates are named after the side they stand on, while the chevron and the method follow
    // the swipe: the left button points and swipes right.
    registerTemplate(PrefabPaths::LEFT_SWIPE_BUTTON_PREFAB_PATH,
                     swipeButtonTemplate("chevron_right", &GridSwipeButton::leftToRightSwipe));
    registerTemplate(PrefabPaths::RIGHT_SWIPE_BUTTON_PREFAB_PATH,
                     swipeButtonTemplate("chevron_left", &GridSwipeButton::rightToLeftSwipe));
    registerTemplate(PrefabPaths::TOP_SWIPE_BUTTON_PREFAB_PATH,
                     swipeButtonTemplate("expand_more", &GridSwipeButton::topToBottomSwipe));
}

} // namespace bristlow
