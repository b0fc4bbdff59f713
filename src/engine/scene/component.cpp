/*
 * Runs a component while it is created, enabled and on an active node, and calls back only when
 * that changes.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace bristlow {

void Component::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    node_->requestRedraw();
    refreshRunning();
}

void Component::refreshRunning()
{
    const bool running = created_ && enabled_ && node_->isActive();
    if (running_ == running)
        return;
    // Set before the callback, which may itself call setEnabled() and come back here.
    running_ = running;
    if (running && !started_)
        node_->scene_.unstarted_.push_back(this);
    runGuarded([&] { running ? onEnable() : onDisable(); });
}

} // namespace bristlow
