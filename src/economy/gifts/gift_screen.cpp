/*
 * Builds both gift screens from one layout and runs a gift from its entrance to its exit. The
 * builder fills the handles that the component reads when it starts. A tap on accept only passes
 * the request to the reward manager; the pack is granted when the acceptance notification comes
 * back, which may be later than the tap. Accepting and declining then meet in one closing
 * animation, which marks the screen as answered and ends by telling the owner that it has closed.
 */
#include "economy/gifts/gift_screen.h"

#include "character/effects/confetti_celebration.h"
#include "economy/aids/aid_emblem.h"
#include "economy/aids/power_up_names.h"
#include "economy/gifts/reward_manager.h"
#include "engine/input/main_button.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/util/util.h"
#include "grid/model/grid_style.h"
#include "kit/kit.h"
#include "screens/navigation/screen_slides.h"

namespace bristlow {
namespace {

using kit::box;

constexpr float SLIDE_SECONDS = 1;
constexpr float TURN_GREEN_SECONDS = 1;
// Twice the time of the turn to green, so the finished colour stays for a second before the card
// leaves.
constexpr float CLAIMED_SECONDS = 2;
constexpr float BUTTONS_RETURN_SECONDS = 1;
/// The card has room for no more.
constexpr int MAX_REWARD_CELLS = 4;
constexpr Vec2 CELL{200, 270};
constexpr Anchors CELL_PICTURE = box(20, 10, 160, 150, CELL);

/// The caller adds the picture.
struct RewardDisplay {
    // Both refer to nodes owned by the scene, so use them at once and don't store them: the next
    // setRewardContents destroys the cells.
    Node& root;
    Label& rewardContentDescriptionTextGUI;
};

RewardDisplay addRewardDisplay(Node& parent, int count, const std::string& description)
{
    Node& cell = parent.addChild("Reward").setPreferredSize(CELL);
    kit::number(cell, {.anchors = box(0, 164, CELL.x, 64, CELL),
                       .text = std::to_string(count),
                       .size = 52,
                       .color = palette::RED,
                       .bold = true});
    return {cell, kit::label(cell, {.anchors = box(4, 228, 192, 40, CELL), .text = description, .size = 28})};
}

// Everything in which the two screens differ. Layout and behaviour are shared.
struct GiftWording {
    Color color;
    const char* headingKey;
    const char* messageKey;
    const char* acceptKey;
    const char* acceptIcon;
};

Node& buildGiftScreen(Node& parent, const GiftWording& wording)
{
    Node& root = kit::veil(parent, "Gift screen").node();
    auto& screen = root.add<GiftScreen>();
    screen.confettiCelebration = buildConfetti(root);

    Node& content = root.addChild("Content");
    screen.contentRectTransform = content;

    // A ribbon across the head of the card.
    Panel& band = kit::panel(root.addChild("Heading", box(0, 270, 720, 130)), {}, wording.color);
    kit::headline(band.node(),
                  {.anchors = {0.05, 0.1, 0.95, 0.9}, .key = wording.headingKey, .size = 62, .color = palette::WHITE});
    // The band slides inside its "Heading" parent, which holds the ribbon's place on the card.
    // Sliding the parent instead would overwrite the anchors that give it that place.
    screen.textHeadingRectTransform = band.node();
    screen.colorChangeGraphics = {band};

    kit::card(content, box(40, 230, 640, 800));
    kit::paragraph(content, {.anchors = box(110, 440, 500, 96), .key = wording.messageKey, .size = 32});
    screen.rewardsContainer = content.addChild("Rewards", box(64, 560, 592, CELL.y));
    screen.rewardsContainer->add<HorizontalLayout>();
    screen.acceptButton = kit::textButton(content, {.anchors = box(160, 890, 400, 92),
                                                    .key = wording.acceptKey,
                                                    .icon = wording.acceptIcon,
                                                    .color = wording.color,
                                                    .size = 36,
                                                    .name = "accept"});
    screen.acceptButton->node().add<MainButton>();
    screen.closeButton = kit::iconButton(
        content,
        {.anchors = box(596, 122, 84, 84), .icon = "close", .color = palette::PAPER, .iconColor = palette::INK});

    // Takes the same box as the accept button, so the two must not be active together.
    // acceptedAnimation swaps them.
    Label& claimed = kit::headline(
        content, {.anchors = box(160, 890, 400, 92), .key = "gift.claimed", .size = 56, .color = wording.color});
    claimed.node().setActive(false);
    screen.claimedNotificationContainerGameObject = claimed.node();
    screen.colorChangeGraphics.emplace_back(claimed);
    return root;
}

} // namespace

void GiftScreen::onStart()
{
    acceptButton->clicked.connect(*this, [this] { onAcceptOfferButtonClick(); });
    closeButton->clicked.connect(*this, [this] { onCloseButtonClick(); });
    confettiCelebration->startConfettiShower();
    startUpAnimation();
    // The way back from a tap: the manager passes it to the gift, and the gift posts this once it
    // is earned.
    SynchronousNotificationCenter::registerForNotification(
        *this, FreeGift::GIFT_REWARD_OFFER_ACCEPTED_BY_USER_NOTIFICATION, [this] { acceptOffer(); });
    // Applies only if no pack was set before the start. The lookup gives null when that gift is
    // not due; the row then stays empty and accepting grants nothing.
    if (!rewardContents_)
        setRewardContents(RewardManager::currentRewardManager->getRewardContentsForPackId(
            REWARD_CONTENT_PACK_ID::FREE_GIFT_1_TWO_HINTS_TIME_POWERUP));
}

void GiftScreen::startUpAnimation()
{
    // The node is put off stage at once and only then tweened, so it is not seen at rest before it
    // enters.
    const auto bounceIn = [](Node& node, const Anchors& from) {
        return tweenAnchors(node.setAnchors(from), ScreenPlace::ON_STAGE, SLIDE_SECONDS).ease(Ease::OutBounce);
    };
    // Kept in a field so that closeAnimation can finish it early. Both parts are joined, so the
    // entrance takes one second, not two.
    entrance_ = makeSequence(*this)
                    .join(bounceIn(*textHeadingRectTransform, ScreenPlace::LEFT))
                    .join(bounceIn(*contentRectTransform, ScreenPlace::ABOVE));
}

void GiftScreen::setRewardContents(const RewardContents* contents)
{
    // Only the pointer is kept, so the pack must live as long as this screen uses it.
    rewardContents_ = contents;
    rewardsContainer->destroyChildren();
    if (contents)
        setupScreenUIBasedOnRewardContents();
}

// Needs a pack that is not null, which setRewardContents checks. Diamonds get one cell with their
// count, power-ups one cell for each kind. More than four kinds match neither branch and get no
// cells.
void GiftScreen::setupScreenUIBasedOnRewardContents() const
{
    if (rewardContents_->rewardContentType == REWARD_CONTENT_TYPE::DIAMONDS_ONLY) {
        kit::diamond(addRewardDisplay(*rewardsContainer, rewardContents_->diamondsCurrencyCount, "DIAMONDS").root,
                     CELL_PICTURE);
    } else if (rewardContents_->rewardContentType == REWARD_CONTENT_TYPE::POWERUPS_ONLY &&
               rewardContents_->numDifferentPowerUpsToBeGivenInReward() <= MAX_REWARD_CELLS) {
        std::vector<Handle<Label>> descriptions;
        for (const auto& [aid, count] : rewardContents_->powerupCounts) {
            const RewardDisplay cell = addRewardDisplay(*rewardsContainer, count, getPowerUpName(aid));
            buildAidEmblem(cell.root, CELL_PICTURE, aid);
            descriptions.emplace_back(cell.rewardContentDescriptionTextGUI);
        }
        // Compares the whole row, so it has to wait until the last cell is built.
        Util::syncRichTextFontSizes(descriptions);
    }
}

void GiftScreen::setButtonsInteractable(bool interactable) const
{
    acceptButton->setInteractable(interactable);
    closeButton->setInteractable(interactable);
}

void GiftScreen::onAcceptOfferButtonClick()
{
    // Stops a second tap, or a refusal, while the request is under way.
    setButtonsInteractable(false);
    AudioManager::playButtonTap();
    // Nothing is heard of a video that fails or is abandoned. One that plays has covered the buttons by then.
    buttonsReturn_ = afterUnscaledSeconds(*this, BUTTONS_RETURN_SECONDS, [this] { setButtonsInteractable(true); });
    if (rewardContents_)
        RewardManager::currentRewardManager->onAcceptOfferButtonClick(*rewardContents_);
}

void GiftScreen::acceptOffer()
{
    // closeAnimation sets the flag, so a repeated notification, or one that arrives while a
    // declined screen slides away, grants nothing.
    if (isAnswered_ || !rewardContents_)
        return;
    // Granted before the animation, so the reward does not depend on the closing sequence being
    // played to its end.
    RewardManager::currentRewardManager->markGiftWasAccepted(*rewardContents_);
    acceptedAnimation();
}

void GiftScreen::acceptedAnimation()
{
    claimedNotificationContainerGameObject->setActive(true);
    acceptButton->node().setActive(false);
    const Color green = GridStyles::getGridStyleForId(GridStyleId::GREEN).backgroundColor;
    for (const auto& graphic : colorChangeGraphics)
        tweenColor(*graphic, green, TURN_GREEN_SECONDS);
    // The closing notification follows after about three seconds: two of waiting and one of
    // sliding.
    closeAnimation(CLAIMED_SECONDS);
}

void GiftScreen::onCloseButtonClick()
{
    AudioManager::playButtonTap();
    declineOffer();
    closeAnimation(0);
}

void GiftScreen::declineOffer() const
{
    if (rewardContents_)
        RewardManager::currentRewardManager->markGiftWasDeclined(*rewardContents_);
}

void GiftScreen::closeAnimation(float startDelay)
{
    isAnswered_ = true;
    // A tap on accept may have left this routine waiting. It would switch the buttons on again in
    // the middle of the exit.
    buttonsReturn_.cancel();
    setButtonsInteractable(false);
    // Jumps to the end of the entrance, which would otherwise move the content's anchors against
    // the exit.
    entrance_.complete();
    makeSequence(*this)
        .appendInterval(startDelay)
        .append(tweenAnchors(*contentRectTransform, ScreenPlace::BELOW, SLIDE_SECONDS).ease(Ease::OutBounce))
        .onComplete([this] {
            confettiCelebration->stopConfettiShowerImmediate();
            // Comes last because the owner may remove the screen in answer to it.
            SynchronousNotificationCenter::dispatchNotification(GIFT_REWARD_OFFER_SCREEN_CLOSE_NOTIFICATION);
        });
}

Node& buildFreeGiftScreen(Node& parent)
{
    return buildGiftScreen(parent,
                           {palette::RED, "gift.free.heading", "gift.free.message", "gift.free.accept", "redeem"});
}

Node& buildVideoGiftScreen(Node& parent)
{
    return buildGiftScreen(
        parent, {palette::BLUE, "gift.video.heading", "gift.video.message", "gift.video.accept", "ondemand_video"});
}

} // namespace bristlow
