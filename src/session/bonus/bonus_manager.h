// The marker on the timer bar where a bonus would be offered. No mode offers one, so it is kept hidden and empty.
#pragma once

#include "engine/widgets/button.h"
#include "session/delegators/delegator.h"

namespace bristlow {

class AudioSource;
class BaseBonus;
class Label;

/// On its own, the manager of a mode without bonuses.
class IBonusManager : public IBaseManager {
public:
    void ManagerStart() override;
    virtual void attemptToAttachBonus(Vec2 /*gridSize*/) {}
    virtual void gridCleared(bool /*isSolvedSuccessfully*/) {}
    /// True if it now shows. The grid then waits for BONUS_HELP_TEXT_DISMISSED_NOTIFICATION.
    virtual bool attemptToShowBonusHelpText() { return false; }
    virtual void removeCurrentBonus() {}
};

using BurstModeBonusManager = IBonusManager;

class DefaultBonusManager : public IBonusManager {
public:
    static constexpr auto BONUS_HELP_TEXT_DISMISSED_NOTIFICATION = "BONUS_HELP_TEXT_DISMISSED_NOTIFICATION";

    void ManagerStart() override;
    void removeCurrentBonus() override;
};

class BonusDelegatorManager
    : public BaseDelegatorManager<BonusDelegatorManager, IBonusManager, &IManagerFactory::getBonusManager> {
public:
    std::vector<Handle<BaseBonus>> currentAvailableBonusList;
    Handle<Node> bonusUIContainer;
    Handle<Node> timerHandleArea;
    Handle<Node> bonusUIAssetParent;
    Handle<Label> bonusFactorTextGUI;
    Handle<AudioSource> audioSource;
    Handle<Node> bonusHelpTextGUI;
    Handle<Button> bonusHelptextOKButton;
};

} // namespace bristlow
