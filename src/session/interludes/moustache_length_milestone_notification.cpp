/*
 * Announces each new quarter metre of moustache with a sliding sign and a confetti shower. The
 * length comes through lengthInMetres and is turned into a milestone index, which is compared with
 * the last one marked. By default that length is the figure stored by the moustache length
 * manager, so the manager must have taken in the latest cleared grid before a milestone can show
 * up here. A reached milestone is marked first, then the moustache is redrawn and the sign built
 * and animated.
 */
#include "session/interludes/moustache_length_milestone_notification.h"

#include "character/effects/confetti_celebration.h"
#include "character/moustache/moustache_length_text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/resources/prefab_resources_util.h"
#include "kit/kit.h"
#include "rules/sentences/display/rule_display_animation.h"
#include "session/progress/moustache_length_manager.h"

namespace bristlow {
namespace {

constexpr float METRES_APART = 0.25f;
// With a full length of 5 m this is 4.75 m, and from there on no milestone is reported.
constexpr float LAST_MILESTONE = IMoustacheLengthManager::MAX_MOUSTACHE_LENGTH / 100.f - METRES_APART;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float CONFETTI_SECONDS = 2.5f;

} // namespace

MoustacheLengthMilestoneNotification::MoustacheLengthMilestoneNotification()
    : lengthInMetres([] { return MoustacheLengthDelegatorManager::manager().getCurrentMoustacheLengthInMetre(); }),
      redrawMoustache([](CurrentGameStatistics& stats) {
          MoustacheLengthDelegatorManager::manager().updateProgress(stats, IMoustacheLengthManager::GROWTH_SECONDS,
                                                                    true);
      })
{
}

// The cast drops the started quarter: 0.6 m / 0.25 gives 2, so the index is 1. Below 0.25 m the
// result is 0 - 1 = -1, the same value as past the end, and -1 can never exceed
// lastMilestoneIndex_.
int MoustacheLengthMilestoneNotification::getCurrentMilestoneIndex() const
{
    const float length = lengthInMetres();
    return length < LAST_MILESTONE ? static_cast<int>(length / METRES_APART) - 1 : -1;
}

Sequence
MoustacheLengthMilestoneNotification::runMoustacheLengthMilestoneReachedAnimationIfNeeded(CurrentGameStatistics& stats)
{
    if (!isNewMilestoneReached())
        return {};
    // Marking makes a second call at the same length return an empty sequence. If the length jumps
    // over several milestones, only the highest is announced.
    markMilestoneReached();
    redrawMoustache(stats);
    AudioManager::playHappySuccessShortSound();
    // The index counts from 0, hence the + 1: index 1 announces 2 * 0.25 = 0.5 m.
    Node& display = getMoustacheLengthMilestoneDisplayObject((lastMilestoneIndex_ + 1) * METRES_APART);
    return makeSequence(*this)
        .append(ruleDisplayAnimationController->runAnimation(display, SLIDE_SECONDS, false, false))
        .insertCallback(0, [this] { confettiCelebrationController->startConfettiShower(); })
        .insertCallback(CONFETTI_SECONDS, [this] { confettiCelebrationController->stopConfettiShower(); });
}

Node& MoustacheLengthMilestoneNotification::getMoustacheLengthMilestoneDisplayObject(float lengthInMts)
{
    Node& display = PrefabResourcesUtil::instantiatePrefabInstance(
        PrefabResourcesUtil::loadPrefabInstance(PrefabPaths::MOUSTACHE_LENGTH_MILESTONE_DISPLAY_PREFAB_PATH, true),
        backstage());
    // The label is looked for among inactive nodes too. A display without one is returned as it
    // is.
    if (auto* label = display.findComponent<Label>(Search::INCLUDE_INACTIVE))
        label->setText(moustacheGrownText(lengthInMts * 100));
    return display;
}

Node& buildMoustacheLengthMilestoneDisplay(Node& parent)
{
    Node& root = parent.addChild("Milestone");
    Panel& plate = kit::pill(root, {0.06f, 0.26f, 0.94f, 0.74f}, palette::GOLD);
    plate.setShadow(kit::SHADOW_DEPTH);
    kit::label(plate.node(), {.anchors = {0.06f, 0.1f, 0.94f, 0.9f}, .size = 44, .bold = true});
    return root;
}

} // namespace bristlow
