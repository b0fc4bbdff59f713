// A manager holds the logic of one aspect of a game. Its delegator passes the engine's callbacks on to it.
#pragma once

#include "engine/core/handle.h"

namespace bristlow {

class IBaseManager : public Trackable {
public:
    virtual ~IBaseManager() = default;

    /// The other aspects may not exist yet.
    virtual void ManagerAwake() {}
    virtual void ManagerStart() {}
    virtual void ManagerUpdate() {}
    virtual void ManagerOnDisable() {}
    virtual void ManagerOnEnable() {}
    virtual void ManagerOnDestroy() {}
    virtual void ManagerOnApplicationPause(bool /*pauseStatus*/) {}
};

} // namespace bristlow
