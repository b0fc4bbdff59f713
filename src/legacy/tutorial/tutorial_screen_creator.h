// One page of the older tutorial: it builds its content when it first comes up, and keeps it out of sight while the
// page slides in.
#pragma once

#include "engine/scene/node.h"

namespace bristlow::legacy {

class TutorialScreenCreator : public Component {
public:
    /// With no more memory than this, a page that leaves gives up its content.
    static constexpr int LOW_MEMORY_MEGABYTES = 600;

    std::string screenPrefabPath;

    bool isPrefabInstantiated() const { return static_cast<bool>(currentChildScreen_); }
    /// Whether the graphics are switched off.
    bool isDisabled() const { return isDisabled_; }
    void disableAllGraphics();
    /// Only those that `disableAllGraphics` switched off.
    void enableAllGraphics();

private:
    void onEnable() override;
    void onDisable() override;
    void createScreen();
    void enableScreen() const;
    void disableScreen() const;
    void destroyChildContent();

    Handle<Node> currentChildScreen_;
    /// The graphics that were on when they were switched off.
    std::vector<Handle<Node>> originalActive_;
    bool isDisabled_ = false;
};

} // namespace bristlow::legacy
