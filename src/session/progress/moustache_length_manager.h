// The moustache grows with every cleared grid, and reaches its full five metres after as many as the mode asks for.
#pragma once

#include "session/api/moustache_length.h"
#include "session/delegators/delegator.h"

namespace bristlow {

class CurrentGameStatistics;
class MoustacheDrawAnimation;

class DefaultMoustacheLengthManager : public IBaseManager {
public:
    // In centimetres.
    static constexpr int MAX_MOUSTACHE_LENGTH = bristlow::MAX_MOUSTACHE_LENGTH;
    static constexpr int MIN_MOUSTACHE_LENGTH = 0;
    static constexpr float GROWTH_SECONDS = 1.5f;

    // Kept by design: nothing in the game calls it.
    float getCurrentMoustacheLengthInCentiMetre() const { return moustacheLengthInCentiMetre_; }
    float getCurrentMoustacheLengthInMetre() const { return moustacheLengthInCentiMetre_ / 100; }
    /// Every game starts from a stub.
    float getMoustacheLengthInCentiMetreAtGameStart() const { return MIN_MOUSTACHE_LENGTH; }

    /// From 0 to 100. Brings the length, and the statistics' record of it, up to date.
    float getPercentageProgress(CurrentGameStatistics& stats);
    bool isFullMoustacheGrowthComplete(CurrentGameStatistics& stats) { return getPercentageProgress(stats) >= 100; }
    /// Unless forced, growth too small to see is not drawn.
    void updateProgress(CurrentGameStatistics& stats, float animationDuration, bool forceAnimation);

protected:
    virtual int gridsForFullLength() const;

private:
    float moustacheLengthInCentiMetre_ = MIN_MOUSTACHE_LENGTH;
};

template <int MIN_NUM_GRIDS_FOR_100_PERCENT_MOUSTACHE_LENGTH>
class FixedPaceMoustacheLengthManager final : public DefaultMoustacheLengthManager {
    int gridsForFullLength() const override { return MIN_NUM_GRIDS_FOR_100_PERCENT_MOUSTACHE_LENGTH; }
};

using BurstModeMoustacheLengthManager = FixedPaceMoustacheLengthManager<100>;
using InfiniteModeMoustacheLengthManager = FixedPaceMoustacheLengthManager<750>;

class MoustacheLengthDelegatorManager
    : public BaseDelegatorManager<MoustacheLengthDelegatorManager, IMoustacheLengthManager,
                                  &IManagerFactory::getMoustacheLengthManager> {
public:
    Handle<MoustacheDrawAnimation> moustacheDrawAnimation;
};

} // namespace bristlow
