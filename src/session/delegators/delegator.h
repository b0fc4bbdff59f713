// The game scene has one delegator for each aspect of a game. It holds that aspect's scene references, and owns the
// manager that the game mode chooses for it:  ScoreDelegatorManager::manager().gridCleared();
#pragma once

#include "engine/scene/node.h"
#include "foundation/settings/settings.h"
#include "foundation/util/destroy_static_instance.h"
#include "session/delegators/base_manager.h"
#include "session/delegators/manager_factory.h"

namespace bristlow {

template <class Self, class Manager, MakeManager<Manager> IManagerFactory::*GETTER>
class BaseDelegatorManager : public Component, public IDestroyStaticInstance {
public:
    /// The newest, until it is torn down.
    static inline Handle<Self> currentDelegatorManager;

    /// The running game's. Throws std::logic_error outside a game.
    static Manager& manager() { return *currentDelegatorManager->getDelegate(); }
    /// Null once torn down.
    Manager* getDelegate() const { return currentDelegate_; }

    void DestroyStaticInstance() override
    {
        forward(&IBaseManager::ManagerOnDestroy);
        currentDelegate_ = nullptr;
        if (currentDelegatorManager.get() == this)
            currentDelegatorManager = nullptr;
    }

protected:
    virtual std::unique_ptr<Manager> makeManager() const
    {
        return (ManagerFactoryImpl::Instance(Settings::currentGameMode).*GETTER)();
    }

    void onCreate() override
    {
        if (currentDelegatorManager)
            currentDelegatorManager->DestroyStaticInstance();
        currentDelegatorManager = static_cast<Self*>(this);
        manager_ = makeManager();
        currentDelegate_ = manager_.get();
        forward(&IBaseManager::ManagerAwake);
    }
    void onStart() override { forward(&IBaseManager::ManagerStart); }
    void onUpdate() override { forward(&IBaseManager::ManagerUpdate); }
    void onEnable() override { forward(&IBaseManager::ManagerOnEnable); }
    void onDisable() override { forward(&IBaseManager::ManagerOnDisable); }
    void onDestroy() override { DestroyStaticInstance(); }
    void onApplicationPause(bool paused) override { forward(&IBaseManager::ManagerOnApplicationPause, paused); }

private:
    template <class... Arguments>
    void forward(void (IBaseManager::*step)(Arguments...), Arguments... arguments)
    {
        if (currentDelegate_)
            (currentDelegate_->*step)(arguments...);
    }

    /// Outlives the tear-down, which one of its own operations may have set off.
    std::unique_ptr<Manager> manager_;
    Manager* currentDelegate_ = nullptr;
};

} // namespace bristlow
