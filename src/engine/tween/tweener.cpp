#include "engine/tween/tweener.h"

#include "engine/core/time.h"

#include <algorithm>

namespace bristlow {

std::shared_ptr<Playback> Tweener::add(std::shared_ptr<Playback> playback)
{
    return playbacks_.emplace_back(std::move(playback));
}

std::vector<std::shared_ptr<Playback>> Tweener::ownedBy(const Trackable& owner) const
{
    std::vector<std::shared_ptr<Playback>> owned;
    std::ranges::copy_if(playbacks_, std::back_inserter(owned),
                         [&](const auto& each) { return each->isOwnedBy(owner); });
    return owned;
}

int Tweener::liveTweens() const
{
    return static_cast<int>(std::ranges::count_if(playbacks_, &Playback::isAlive));
}

void Tweener::step()
{
    for (std::size_t index = 0, count = playbacks_.size(); index < count; ++index) {
        Playback& playback = *playbacks_[index];
        // The time scale is read anew each time: an action may just have paused the game.
        if (!playback.parent && !playback.paused && (playback.unscaled || Time::scale() > 0))
            playback.seek(playback.elapsed() + (playback.unscaled ? Time::unscaledDelta() : Time::delta()));
    }
}

void Tweener::sweep()
{
    // Released only after the list is whole again: what an action captured may kill tweens as it goes.
    std::vector<std::shared_ptr<Playback>> ended;
    for (auto& playback : playbacks_) {
        if (!playback->isAlive()) {
            playback->kill();
            ended.push_back(std::move(playback));
        }
    }
    if (!ended.empty())
        std::erase(playbacks_, nullptr);
}

} // namespace bristlow
