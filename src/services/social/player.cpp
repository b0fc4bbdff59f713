/*
 * Keeps a player's score and picture, and decides who ranks above whom. Setting a score starts
 * loading the picture, whose arrival sends the notification that refreshes the rows.
 */
#include "services/social/player.h"

#include "engine/ports/services/service_ports.h"
#include "engine/ports/services/social_network.h"
#include "services/social/facebook_manager.h"

#include <algorithm>
#include <cctype>

namespace bristlow {

void Player::setScore(int score)
{
    score_ = score;
    // Zero is a real score; only negative ones skip the picture.
    if (score >= 0)
        fetchProfileImage(false);
}

void Player::fetchProfileImage(bool forceFetch)
{
    if ((profilePic && !forceFetch) || isFakePlayer || facebookId.empty())
        return;
    services().social->loadUserPicture(facebookId, whileAlive(*this, [this](std::shared_ptr<const Bitmap> picture) {
                                           if (!picture)
                                               return;
                                           // Stored before the notification, because the rows read
                                           // it when they refresh.
                                           profilePic = std::move(picture);
                                           FacebookManager::dispatchPlayerDataUpdatedNotification();
                                       }));
}

bool Player::ranksAbove(const Player& other) const
{
    if (score_ != other.score_)
        return score_ > other.score_;
    if (isFakePlayer != other.isFakePlayer)
        return other.isFakePlayer;
    const auto folded = [](unsigned char letter) { return std::tolower(letter); };
    // At equal scores "anna" ranks above "Bob". For equal names neither ranks above the other, as
    // sorting requires.
    return std::ranges::lexicographical_compare(firstName, other.firstName, {}, folded, folded);
}

} // namespace bristlow
