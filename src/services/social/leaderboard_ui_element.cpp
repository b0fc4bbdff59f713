/*
 * Builds a leaderboard row and fills it from a Player. The builder creates the widgets and sorts
 * them into the groups that take the main colour or the text colour of a rank; setPlayer then
 * stores the player and refreshes texts, colours and portrait. The same refresh runs on each
 * notification of changed player data, so a picture that arrives later replaces the icon. The
 * Player is shared, so changes made to it elsewhere show at the next refresh.
 */
#include "services/social/leaderboard_ui_element.h"

#include "engine/text/markup.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/settings/settings.h"
#include "kit/kit.h"
#include "screens/navigation/common_button_handlers.h"
#include "services/dialogs/dialog_manager.h"
#include "services/localized.h"
#include "services/social/facebook_manager.h"

namespace bristlow {

class ProfilePicture : public Graphic {
public:
    void setPicture(const std::shared_ptr<const Bitmap>& picture) { update(picture_, picture); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        // One rectangle over the whole area carries the picture as its texture, together with the
        // graphic's colour.
        mesh.texture = picture_;
        mesh.addRect(rect, color());
    }

    std::shared_ptr<const Bitmap> picture_;
};

void LeaderboardUIElement::onStart()
{
    SynchronousNotificationCenter::registerForNotification(*this, FacebookManager::PLAYER_DATA_UPDATED_NOTIFICATION,
                                                           [this] { setupUIElements(); });
    // Connected once, at the start, so the builder has to assign the button before then. Rows
    // without a button skip this.
    if (challengeButton)
        challengeButton->clicked.connect(*this, [this] { OnChallengeFriendButtonClick(); });
}

void LeaderboardUIElement::setPlayer(std::shared_ptr<Player> player)
{
    player_ = std::move(player);
    setupUIElements();
}

void LeaderboardUIElement::setupUIElements()
{
    // A notification can come before a player is set. Setting a null player leaves the previous
    // contents on screen.
    if (!player_)
        return;
    // The name is plain text from the network; escaping keeps its characters from being read as
    // markup.
    nameTextGUI->setText(LocalizationManager::getTextWrappedInCorrectFont(escapeMarkup(player_->firstName)));
    rankTextGUI->setText(std::to_string(player_->rank));
    scoreTextGUI->setText(kit::withThousands(player_->score()));
    difficultyLevelTextGUI->setText(Settings::getGameModeNameTextString(player_->gameModeForHighScore));

    const Color mainColor = FacebookManager::getLeaderboardUIMainColorBasedOnRank(player_->rank);
    const Color textColor = FacebookManager::getLeaderboardUITextColorBasedOnRank(player_->rank);
    for (const auto& label : {nameTextGUI, scoreTextGUI, difficultyLevelTextGUI})
        label->setColor(textColor);
    for (const auto& graphic : textColorAdditionalGraphics)
        graphic->setColor(textColor);
    for (const auto& graphic : mainColorGraphics)
        graphic->setColor(mainColor);
    borderRect->setColor(mainColor);

    profileImage->setPicture(player_->profilePic);
    // Exactly one of the two is active: the picture if there is one, otherwise the icon.
    profileImage->node().setActive(player_->profilePic != nullptr);
    alternatePicture->setActive(player_->profilePic == nullptr);
}

void LeaderboardUIElement::OnChallengeFriendButtonClick()
{
    if (!player_)
        return;
    // A made-up friend cannot be challenged, so the tap explains inviting instead.
    if (player_->isFakePlayer) {
        showLocalizedMessage("inviteFriends", "inviteFriends.explain");
        return;
    }
    // The challenge carries the local player's own score and level, not those shown in this row.
    const Player& challenger = *FacebookManager::currentFacebookManager->localPlayer;
    CommonButtonHandlers::onFacebookChallengeFriendButtonClick(player_->facebookId, challenger.score(),
                                                               challenger.levelForHighScore);
}

LeaderboardUIElement& buildLeaderboardRow(Node& parent, const Anchors& anchors, bool withChallengeButton)
{
    Panel& strip = kit::panel(parent, anchors, palette::STONE, kit::CARD_RADIUS);
    Node& root = strip.node();
    root.setName("Leaderboard Row");
    auto& row = root.add<LeaderboardUIElement>();
    row.mainColorGraphics = {strip};
    row.rankTextGUI = kit::number(root, {.anchors = {0.02, 0, 0.13, 1}, .size = 48, .bold = true});
    // The refresh colours the other labels by name; the rank label gets its text colour only
    // through this list.
    row.textColorAdditionalGraphics = {row.rankTextGUI};

    Node& portrait = kit::disc(root, {0.14, 0.1, 0.29, 0.9}, palette::PAPER).node().setClip(Clip::GRAPHIC);
    row.alternatePicture = kit::icon(portrait, {0.14, 0.14, 0.86, 0.86}, "person", palette::BLUE).node();
    row.profileImage = portrait.addChild("Picture").add<ProfilePicture>();
    // Off until a player with a picture is set, so a new row shows the icon.
    row.profileImage->node().setActive(false);
    row.borderRect = kit::disc(portrait, {0.02, 0.02, 0.98, 0.98}, palette::STONE);
    row.borderRect->setOutlineWidth(3);

    row.nameTextGUI =
        kit::label(root, {.anchors = {0.32, 0.46, 0.66, 0.86}, .size = 34, .align = Align::LEFT, .bold = true});
    row.difficultyLevelTextGUI =
        kit::label(root, {.anchors = {0.32, 0.2, 0.66, 0.48}, .size = 24, .align = Align::LEFT});
    // In a row 140 units high, the score spans 72.8 to 131.6 with a button, which takes 19.6 to
    // 70; without one, the score starts at 8.4.
    row.scoreTextGUI = kit::number(
        root, {.anchors = {0.68, withChallengeButton ? 0.52f : 0.06f, 0.97, 0.94}, .size = 42, .bold = true});
    if (withChallengeButton) {
        row.challengeButton = kit::textButton(root, {.anchors = {0.68, 0.14, 0.97, 0.5},
                                                     .text = localized("challenge") + "!",
                                                     .color = palette::PAPER,
                                                     .textColor = palette::INK,
                                                     .size = 24,
                                                     .name = "challenge"});
    }
    return row;
}

} // namespace bristlow
