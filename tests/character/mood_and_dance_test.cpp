/*
 * Runs his moods and dances over long stretches and compares whole poses, since both are made of
 * many overlapping animations. Moods are started through mood, and dances through character.dance.
 * What matters most is the end of each: after a stop, a pause or his destruction nothing may go on
 * moving, which pose() shows from outside and liveTweens() from within.
 */
#include "character_test.h"

#include <set>

namespace bristlow {
namespace {

using testing::ElementsAre;
using Mouth = MouthExpressionType;

class MoodTest : public CharacterTest {
protected:
    // True as soon as one part differs from the pose at the call. When he stands still the whole
    // time is run, so a false result covers all of it.
    bool movesWithin(float seconds)
    {
        const std::vector<Rect> before = pose();
        return runUntil([&] { return pose() != before; }, seconds);
    }
};
using DanceTest = MoodTest;

TEST_F(MoodTest, EveryMoodKeepsGoingAndTheAnxiousOnesNeverSmile)
{
    const std::set smiles{Mouth::NORMAL_GRIN, Mouth::BIG_GRIN, Mouth::SMIRK_LEFT,
                          Mouth::SMIRK_RIGHT, Mouth::LAUGH,    Mouth::BIG_LAUGH};
    for (const auto preset : {moods::startScreen, moods::timerStart, moods::timerNearingWorry, moods::timerNearingEnd,
                              moods::gameOver, moods::continueGameOptions, moods::purchaseReminder}) {
        mood.stopAnimations();
        // A known mouth to begin with. It is taken out of the set later, as it would be there even
        // if the mood never changed his mouth.
        face.resetToDefault(0, Mouth::WOW).complete();
        mood.runCharacterAnimationWithProperties(preset());
        std::set<Mouth> seen;
        for (int frame = 0; frame < 3600; ++frame, step())
            for (const Mouth mouth : mouthsOnShow())
                seen.insert(mouth);

        seen.erase(Mouth::WOW);
        EXPECT_GE(seen.size(), 2u);
        const bool anxious = preset == moods::timerNearingWorry || preset == moods::timerNearingEnd;
        for (const Mouth mouth : seen)
            EXPECT_NE(smiles.contains(mouth), anxious) << EnumHelper::getEnumNameAsString(mouth);
    }
}

TEST_F(MoodTest, PausesResumesAndFreezesWithTheGame)
{
    // With no mood paused there is nothing to resume, so the call must not start one.
    mood.attemptToResume();
    EXPECT_FALSE(mood.isRunningAnimations());

    mood.runMainGameCharacterAnimationsForTimerStart();
    run(0.5f);
    mood.pauseAnimations();
    // Pausing twice must not need two resumes: the single one below gets him moving again.
    mood.pauseAnimations();
    EXPECT_FALSE(movesWithin(8));
    mood.attemptToResume();
    EXPECT_TRUE(movesWithin(3));

    // The scale is global, so it has to be set back to 1 before the checks that follow.
    Time::setScale(0);
    EXPECT_FALSE(movesWithin(8));
    Time::setScale(1);

    // Hiding the container stops him, and showing it again starts him without a call to resume.
    container.setActive(false);
    EXPECT_FALSE(mood.isRunningAnimations());
    container.setActive(true);
    EXPECT_TRUE(movesWithin(3));
}

TEST_F(MoodTest, AMoodGivenBeforeHeHasStartedWaitsForHim)
{
    // No frame has passed since he was built, so he has not started; the request must be kept
    // until he does.
    auto& early = *buildBristlowCharacter(sceneRoot()).mood;
    early.runStartScreenCharacterAnimations();
    EXPECT_FALSE(early.isRunningAnimations());
    EXPECT_TRUE(runUntil([&] { return early.isRunningAnimations(); }, 0.2f));
}

TEST_F(MoodTest, TwoMoodsInOneFrameLeaveNoSecondHatLoopBehind)
{
    // Both moods begin before a frame passes. If the first left a loop behind, stopping would end
    // only the second, and the count would not be zero.
    mood.runMainGameCharacterAnimationsForTimerStart();
    mood.runMainGameCharacterAnimationsForTimerNearingEnd();
    step(3);
    mood.stopAnimations();
    EXPECT_EQ(liveTweens(), 0);
}

TEST_F(MoodTest, GameOverBeginsWithASadFace)
{
    mood.startGameOverCharacterAnimation();
    // The sad face is held first: at 0.55 seconds the mood has not begun, at 0.7 it has.
    run(0.55f);
    EXPECT_THAT(mouthsOnShow(), ElementsAre(Mouth::NORMAL_SAD));
    EXPECT_FALSE(mood.isRunningAnimations());
    run(0.15f);
    EXPECT_TRUE(mood.isRunningAnimations());
}

TEST_F(DanceTest, StoppingAtAnyMomentPutsHimBackForGood)
{
    const auto places = [&] {
        return std::vector{part("Figure").screenRect(), part("Egghead").screenRect(), part("Body").screenRect()};
    };
    const std::vector<Rect> rest = places();
    bool slid = false;
    for (int round = 0; round < 25; ++round) {
        character.dance->startDancing();
        // The cuts fall from 0.7 to 3.82 seconds in steps of 0.13, so they hit different points of
        // the dance.
        run(0.7f + 0.13f * round);
        // Remembers whether a cut ever found him away from his place; if none did, the comparison
        // with rest would prove nothing.
        slid |= places().front() != rest.front();
        character.dance->stopDancing();
        ASSERT_EQ(places(), rest);
        ASSERT_EQ(mouthsOnShow().size(), 1u);
    }
    EXPECT_TRUE(slid);
    EXPECT_FALSE(movesWithin(6));
}

TEST_F(DanceTest, DestroyingHimInMidDanceLeavesNothingRunning)
{
    mood.runStartScreenCharacterAnimations();
    character.moustache->startAnimation(20);
    character.dance->startDancing();
    run(10);
    EXPECT_TRUE(character.dance->isDancing());
    container.destroy();
    // A few frames let the destruction take effect. The longer run afterwards catches a delayed
    // call that would start a new tween on parts already gone.
    step(2);
    EXPECT_EQ(liveTweens(), 0);
    run(5);
    EXPECT_EQ(liveTweens(), 0);
}

} // namespace
} // namespace bristlow
