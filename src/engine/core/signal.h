// A list of listeners, each of which goes away with its owner.
#pragma once

#include "engine/core/handle.h"

#include <functional>
#include <vector>

namespace bristlow {

using Action = std::function<void()>;

template <class... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;

    void connect(const Trackable& owner, Callback callback)
    {
        std::erase_if(listeners_, [](const auto& listener) { return listener->owner.expired(); });
        listeners_.push_back(std::make_shared<Listener>(Listener{owner.lifetime(), std::move(callback)}));
    }

    void disconnect(const Trackable& owner)
    {
        for (const auto& listener : listeners_)
            if (owner.hasLifetime(listener->owner))
                listener->owner.reset();
    }

    /// Calls the listeners in the order they connected. They may connect and disconnect meanwhile.
    void emit(Arguments... arguments) const
    {
        for (const auto& listener : std::vector(listeners_))
            if (!listener->owner.expired())
                listener->callback(arguments...);
    }

private:
    struct Listener {
        Lifetime owner;
        Callback callback;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

/// Wraps a callback so that it does nothing once its owner is gone: for answers that come later.
template <class Function>
auto whileAlive(const Trackable& owner, Function function)
{
    return [lifetime = owner.lifetime(), function = std::move(function)](auto&&... arguments) {
        if (!lifetime.expired())
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace bristlow
