// The root of everything a block can show. The kinds are in grid/contents/.
#pragma once

#include "grid/model/grid_style.h"

#include <memory>

namespace bristlow {

class Node;

class BaseGridBlockContentInfo {
public:
    BaseGridBlockContentInfo() = default;
    BaseGridBlockContentInfo(const BaseGridBlockContentInfo&) = delete;
    BaseGridBlockContentInfo& operator=(const BaseGridBlockContentInfo&) = delete;
    virtual ~BaseGridBlockContentInfo() = default;

    /// Not symmetric: only numbers narrow it, so any other kind equals everything.
    virtual bool Equals(const BaseGridBlockContentInfo& /*other*/) const { return true; }

    /// Draws the content under the container. Its animations wait until the block is on stage.
    virtual void addGridBlockContentUIElements(Node& parentContentContainer, const GridStyle& gridStyle) = 0;
    virtual void onGridBlockAppearOnStage() {}
    virtual void onGridBlockDestroyed() {}
};

/// Copies of a block share its content.
using ContentPtr = std::shared_ptr<BaseGridBlockContentInfo>;

} // namespace bristlow
