// Named events between parts of the game that must not know each other. Listeners are called at once, in the order
// they registered, and go away with their owner. Without a live centre, every operation does nothing.
#pragma once

#include "engine/scene/component.h"

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bristlow {

struct Notification {
    using Data = std::map<std::string, std::any, std::less<>>;

    std::string notificationType;
    /// Empty when there is no payload. The keys are constants of the poster.
    Data data;

    /// Throws when the key is missing or holds another type.
    template <class T>
    T get(std::string_view key) const
    {
        return std::any_cast<T>(data.at(std::string(key)));
    }
};

struct Observer {
    Lifetime observerObject;
    std::function<void(const Notification&)> callbackFunction;
};

class SynchronousNotificationCenter : public Component {
public:
    using Callback = std::function<void(const Notification&)>;

    static inline Handle<SynchronousNotificationCenter> defaultNotificationCenter;

    /// Registering twice means being called twice.
    static void registerForNotification(const Trackable& observer, std::string_view name, Callback callback);
    /// For a listener that has no use for the payload.
    static void registerForNotification(const Trackable& observer, std::string_view name, std::function<void()> action);
    static void deregisterForNotification(const Trackable& observer, std::string_view name);
    /// A listener that throws ends this post; the error is logged and does not reach the poster.
    static void dispatchNotification(std::string_view name, Notification::Data data = {});

private:
    struct Channel {
        std::vector<Observer> observers;
        /// Posts that are walking the list, which must not shrink under them.
        int postsUnderWay = 0;
    };

    void onCreate() override { defaultNotificationCenter = this; }
    static std::shared_ptr<Channel> findChannel(std::string_view name);

    std::map<std::string, std::shared_ptr<Channel>, std::less<>> registry_;
};

} // namespace bristlow
