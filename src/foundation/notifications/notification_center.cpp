/*
 * Keeps one list of observers per notification name and walks it synchronously on each post. A
 * list entry is never erased while a post is walking the list: deregistering only empties its
 * lifetime, and the next registration under that name, with no post under way, removes the expired
 * entries.
 */
#include "foundation/notifications/notification_center.h"

#include "engine/core/log.h"

namespace bristlow {

void SynchronousNotificationCenter::registerForNotification(const Trackable& observer, std::string_view name,
                                                            Callback callback)
{
    if (!defaultNotificationCenter || !callback)
        return;
    auto& channel = defaultNotificationCenter->registry_[std::string(name)];
    if (!channel)
        channel = std::make_shared<Channel>();
    // Erasing shifts later entries down, so a post that is walking by index would skip some.
    if (channel->postsUnderWay == 0)
        std::erase_if(channel->observers, [](const Observer& each) { return each.observerObject.expired(); });
    channel->observers.push_back({observer.lifetime(), std::move(callback)});
}

void SynchronousNotificationCenter::registerForNotification(const Trackable& observer, std::string_view name,
                                                            std::function<void()> action)
{
    // An empty action must be stopped here: once wrapped in the lambda it would count as a
    // callable and pass the check in the other overload.
    if (action)
        registerForNotification(observer, name, [action = std::move(action)](const Notification&) { action(); });
}

void SynchronousNotificationCenter::deregisterForNotification(const Trackable& observer, std::string_view name)
{
    // Resets every entry of this observer, so one call undoes repeated registrations. A post under
    // way skips them too.
    if (const auto channel = findChannel(name))
        for (Observer& each : channel->observers)
            if (observer.hasLifetime(each.observerObject))
                each.observerObject.reset();
}

void SynchronousNotificationCenter::dispatchNotification(std::string_view name, Notification::Data data)
{
    // The shared pointer keeps the channel alive even if a callback destroys the centre.
    const auto channel = findChannel(name);
    if (!channel)
        return;
    const Notification notification{std::string(name), std::move(data)};
    // A count, not a flag, since a callback may post the same name again.
    ++channel->postsUnderWay;
    // The size is read on each turn, so an observer added during a post is called by that same
    // post: with two observers, one added by the first is reached at i = 2.
    runGuarded([&] {
        // By position and through a copy, since a callback may add to the list.
        for (std::size_t i = 0; i < channel->observers.size(); ++i)
            if (const Observer observer = channel->observers[i]; !observer.observerObject.expired())
                observer.callbackFunction(notification);
    });
    --channel->postsUnderWay;
}

std::shared_ptr<SynchronousNotificationCenter::Channel>
SynchronousNotificationCenter::findChannel(std::string_view name)
{
    if (!defaultNotificationCenter)
        return nullptr;
    const auto& registry = defaultNotificationCenter->registry_;
    const auto entry = registry.find(name);
    return entry == registry.end() ? nullptr : entry->second;
}

} // namespace bristlow
