/*
 * Plays the opening screen's diamond counter once per component and keeps its number current.
 * onCreate hides the counter, fills in the count and listens for wallet changes.
 * runCurrencyCountAnimation then shows it, bounces it in, waits and slides it to the left, and at
 * the end hands it to the moving parts container. The counter thus changes parent twice, keeping
 * its place on screen each time.
 */
#include "economy/displays/currency_count_container_animation.h"

#include "economy/wallet/in_game_currency_global.h"
#include "engine/tween/node_tweens.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/util/util.h"
#include "kit/kit.h"
#include "stats/counters/session_statistics.h"

namespace bristlow {
namespace {

constexpr int FIRST_LAUNCH_SHOWN = 2;
constexpr float BOUNCE_SECONDS = 1;
constexpr float WAIT_SECONDS = 1;
constexpr float SLIDE_SECONDS = 0.7f;
constexpr float LEFT_MARGIN = 25;
constexpr float RIGHT_ANCHOR = 0.2f;
constexpr Vec2 PLATE_PAST_THE_EDGE{-0.5, 0};

} // namespace

// Fills in the count at once, since the notification reports only later changes.
void CurrencyCountContainerAnimation::onCreate()
{
    prepareForGameStartUpAnimation();
    refreshCountText();
    SynchronousNotificationCenter::registerForNotification(
        *this, InGameCurrencyGlobal::IN_GAME_GLOBAL_CURRENCY_COUNT_CHANGED_NOTIFICATION,
        [this] { refreshCountText(); });
}

void CurrencyCountContainerAnimation::refreshCountText() const
{
    if (countTextGUI)
        countTextGUI->setText(std::to_string(InGameCurrencyGlobal::currentCurrencyCount()));
}

void CurrencyCountContainerAnimation::prepareForGameStartUpAnimation() const
{
    if (currencyCountContainer)
        currencyCountContainer->setActive(false);
    // The starting point of the pivot tween in runCurrencyCountAnimation, which ends at {0, 0}.
    aspectRatioFitterTransform->setPivot({0.5, 0});
}

void CurrencyCountContainerAnimation::changeParentToMovingPartsContainer() const
{
    if (currencyCountContainer)
        currencyCountContainer->setParent(*openingScreenMovingPartsContainer, Keep::PLACE_ON_SCREEN);
}

// Returns an empty Sequence when there is nothing to play.
Sequence CurrencyCountContainerAnimation::runCurrencyCountAnimation()
{
    const int launches = SessionStatistics::currentSessionStatistics->totalNumSessionsTillDateIncludingCurrent;
    if (!currencyCountContainer || isAnimationRun_ || InGameCurrencyGlobal::currentCurrencyCount() < 1 ||
        launches < FIRST_LAUNCH_SHOWN)
        return {};
    // Set only after the checks pass, so a call with an empty wallet doesn't use up the one run
    // and a later call can still play it.
    isAnimationRun_ = true;

    Node& counter = *currencyCountContainer;
    counter.setActive(true);
    // Comes before the anchors are read: they are fractions of the parent, so the resting place
    // must be taken under the new one.
    counter.setParent(*openingScreenAdditionsParentGameObject, Keep::PLACE_ON_SCREEN);
    Util::anchorsToCorners(counter);
    const Anchors middle = counter.anchors();
    // The margin is turned into a fraction of the parent's width: 25 in a parent 720 wide gives
    // about 0.035.
    const Anchors atTheEdge{LEFT_MARGIN / counter.parent()->size().x, middle.min.y, RIGHT_ANCHOR, middle.max.y};
    // Lowers the counter by the height of its top edge, which lands on 0, just out of view. With a
    // top at 0.1 and a bottom at 0.05, it starts from -0.05 to 0.
    counter.setAnchors(middle.shifted({0, -middle.max.y}));

    Node& inner = *aspectRatioFitterTransform;
    const Tween pivotToTheLeft = tweenValue(
        inner, [&inner] { return inner.pivot(); }, [&inner](Vec2 pivot) { inner.setPivot(pivot); }, {}, SLIDE_SECONDS);
    // Each join runs alongside the append before it, so counter, pivot and plate move together for
    // 0.7 seconds. The whole takes 1 + 1 + 0.7 = 2.7 seconds, and the change of parent waits until
    // the slide is over, as the anchors belong to the old parent.
    return makeSequence(*this)
        .append(tweenAnchors(counter, middle, BOUNCE_SECONDS).ease(Ease::OutBounce))
        .appendInterval(WAIT_SECONDS)
        .appendCallback([this] { trianglePointerContainer->setActive(false); })
        .append(tweenAnchors(counter, atTheEdge, SLIDE_SECONDS))
        .join(pivotToTheLeft)
        .join(tweenAnchorMin(*plate, PLATE_PAST_THE_EDGE, SLIDE_SECONDS))
        .appendCallback([this] { changeParentToMovingPartsContainer(); });
}

CurrencyCountContainerAnimation& buildDiamondPill(Node& additions, Node& movingParts)
{
    // The counter's own box is narrow; the plate and the number reach beyond it.
    constexpr Vec2 SIZE{119, 64};
    Node& root = additions.addChild("Diamond count");
    Node& counter = root.addChild("Counter", kit::box(286, 28, SIZE.x, SIZE.y));
    Node& inner = counter.addChild("Contents").setAspectRatio(SIZE.x / SIZE.y);
    // Its centre, 62 + 12 = 74, is also the plate's, -22 + 96 = 74. Reaching down to 74 in a box
    // 64 high, the turned square shows as a tip below the plate.
    Node& pointer = kit::panel(inner, kit::box(62, 50, 24, 24, SIZE), palette::INK).node().setRotation(45);
    Node& plate = kit::pill(inner, kit::box(-22, 0, 192, SIZE.y, SIZE), palette::INK).node();
    kit::diamond(inner, kit::box(-2, 10, 44, 44, SIZE));
    Label& count = kit::number(
        inner, {.anchors = kit::box(50, 6, 102, 52, SIZE), .size = 36, .color = palette::WHITE, .bold = true});

    auto& animation = root.add<CurrencyCountContainerAnimation>();
    animation.currencyCountContainer = counter;
    animation.openingScreenAdditionsParentGameObject = additions;
    animation.openingScreenMovingPartsContainer = movingParts;
    animation.trianglePointerContainer = pointer;
    animation.aspectRatioFitterTransform = inner;
    animation.plate = plate;
    animation.countTextGUI = count;
    return animation;
}

} // namespace bristlow
