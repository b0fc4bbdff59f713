// The older games' moustache: each world adds its own stretch, and a game starts with those of the worlds before.
#pragma once

#include "engine/scene/component.h"
#include "foundation/util/destroy_static_instance.h"

#include <string>

namespace bristlow {
class CurrentGameStatistics;
class MoustacheDrawAnimation;
} // namespace bristlow

namespace bristlow::legacy {

class MoustacheLength : public Component, public IDestroyStaticInstance {
public:
    /// In centimetres.
    static constexpr float MIN_MOUSTACHE_LENGTH = 0;
    static constexpr float GROWTH_SECONDS = 1.5f;
    static inline Handle<MoustacheLength> currentMoustacheLengthTracker;

    Handle<MoustacheDrawAnimation> moustacheDrawAnimation;
    /// Unless forced, nothing is drawn until the moustache is clearly longer than this.
    float lastProgressPercentageDrawn = 0;

    float moustacheLengthInCentiMetre = 0;
    float moustacheLengthInCentiMetreAtGameStart = 0;

    float moustacheLengthInMetre() const { return moustacheLengthInCentiMetre / 100; }

    // The stretches are made for ten regular worlds: with any other number both throw std::runtime_error.
    static float getMoustacheLengthInCmForWorld(const std::string& worldId);
    static float getMoustacheLengthInCmAtStartOfWorld(const std::string& worldId);

    /// From 0 to 100. Brings the length, and the statistics' record of its growth, up to date.
    float getPercentageProgress(CurrentGameStatistics& stats);
    bool isFullMoustacheGrowthComplete(CurrentGameStatistics& stats) { return getPercentageProgress(stats) >= 100; }
    void updateProgress(CurrentGameStatistics& stats, float animationDuration, bool forceAnimation);
    void runMoustacheAnimation(float percentage, float animationDuration, bool forceAnimation) const;
    /// From the stub to the full length.
    void runVideoPreviewAnimation(float duration) const;
    void DestroyStaticInstance() override;

private:
    void onCreate() override;
};

} // namespace bristlow::legacy
