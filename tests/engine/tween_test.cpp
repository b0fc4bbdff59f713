/*
 * Starts tweens on scene nodes, advances the simulated time with run and compares positions,
 * scales and the order of the logged actions with values worked out by hand. Tweens join a
 * sequence through append, join or insert, and the sequence then decides when they play, complete
 * or die. Several tests complete or destroy things from inside a tween's own action, where an
 * action could easily run twice or not at all.
 */
#include "engine/core/time.h"
#include "engine/text/label.h"
#include "engine/tween/node_tweens.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tweens : SceneTest {
    Node& node = sceneRoot().addChild("Node");
    std::vector<std::string> log;

    // The action keeps only the pointer and builds the string when it runs, so the text must
    // outlive the tween; string literals do.
    Action note(const char* what)
    {
        return [this, what] { log.emplace_back(what); };
    }
    Tween moveTo(float x, float seconds) { return tweenPosition(node, {x, 0}, seconds); }
    float x() const { return node.position().x; }
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump)
{
    // Neighbouring samples lie a thousandth apart and may differ by 0.05 at most, so a gap between
    // the pieces of a curve would show.
    for (const Ease ease : {Ease::Linear, Ease::OutSine, Ease::OutQuad, Ease::OutCirc, Ease::OutBack, Ease::OutElastic,
                            Ease::OutBounce, Ease::InBounce})
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(applyEase(ease, step / 1000.f), applyEase(ease, (step + 1) / 1000.f), 0.05)
                << static_cast<int>(ease) << " at " << step;
}

TEST_F(Tweens, TheStartValueIsReadAfterTheDelay)
{
    moveTo(100, 1).delay(0.5);
    run(0.25);
    node.setPosition({50, 0});
    // The delay ends after another 0.25 seconds, which leaves half of the move: from 50 halfway to
    // 100 is 75. A start value read at creation would give 50.
    run(0.75);
    EXPECT_NEAR(x(), 75, 0.01);
}

TEST_F(Tweens, TimeScaleZeroStopsScaledTweensWithinTheFrame)
{
    // An empty sequence completes at its first update. It was made before the move, so time stands
    // still before the move takes its first step in that same frame.
    makeSequence(node).onComplete([] { Time::setScale(0); });
    moveTo(100, 1);
    tweenOpacity(node, 0, 0.5).unscaled();
    run(1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(Tweens, StepsAreAppendedJoinedAndInserted)
{
    // The second move waits from 1 to 1.5 and ends at 2.5. The joined fade starts together with
    // that step, at 1, not after its delay. At 2 seconds the move is halfway from 10 to 20.
    makeSequence(node)
        .append(moveTo(10, 1).onComplete(note("first")))
        .append(moveTo(20, 1).delay(0.5))
        .join(tweenOpacity(node, 0, 0.25).onComplete(note("joined")))
        .insertCallback(0.5, note("callback"))
        .onComplete(note("all"));
    run(2);
    EXPECT_NEAR(x(), 15, 0.01);
    EXPECT_THAT(log, ElementsAre("callback", "first", "joined"));
    run(0.6);
    EXPECT_EQ(log.back(), "all");
    EXPECT_EQ(liveTweens(), 0);
}

TEST_F(Tweens, ASequenceTakesInWhatIsPlayingOrFinished)
{
    const Tween finished = tweenOpacity(node, 0, 0.1).onComplete(note("finished"));
    const Tween playing = moveTo(100, 1);
    run(0.5);
    // The finished tween adds no time and does not run its action again, and the playing one
    // brings only the half second it has left. From here on the sequence owns it, so killing the
    // sequence also ends the playing handle.
    const Sequence outer = makeSequence(node).append(finished).append(playing);
    EXPECT_NEAR(outer.duration(), 0.5, 0.001);
    run(0.25);
    EXPECT_NEAR(x(), 75, 0.01);
    outer.kill();
    EXPECT_FALSE(playing);
    EXPECT_THAT(log, ElementsAre("finished"));
}

TEST_F(Tweens, ANestedSequenceCompletesAtItsOwnEnd)
{
    makeSequence(node)
        .append(makeSequence(node).append(moveTo(10, 1)).onComplete(note("inner")))
        .append(tweenScale(node, 2, 1))
        .onComplete(note("outer"));
    run(1.1);
    EXPECT_THAT(log, ElementsAre("inner"));
    run(1);
    EXPECT_THAT(log, ElementsAre("inner", "outer"));
}

TEST_F(Tweens, APausedSequenceWaitsAndANewDefaultCurveHoldsForLaterTweensOnly)
{
    const Sequence held = makeSequence(node).append(moveTo(10, 1)).pause();
    run(1);
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(held.isPlaying());
    held.play();
    setDefaultEase(Ease::OutQuad);
    tweenScale(node, 2, 1);
    run(0.5);
    // The move was made before the default changed and stays linear, so half its time gives 5. The
    // scale follows the new curve: 1 - 0.5 * 0.5 = 0.75 of the way from 1 to 2.
    EXPECT_NEAR(x(), 5, 0.01);
    EXPECT_NEAR(node.scale().x, 1.75, 0.01);
}

TEST_F(Tweens, CompletingRunsEachActionOnceEvenWhenItCompletesTheEnclosingSequence)
{
    for (const bool early : {true, false}) {
        log.clear();
        const Sequence outer = makeSequence(node).onComplete(note("outer"));
        outer.append(makeSequence(node).append(moveTo(100, 1)).onStart(note("start")).onComplete([&] {
            log.emplace_back("inner");
            // This call arrives while the inner sequence is still completing, and in the early
            // round while outer.complete() is already running. The outer action has to run right
            // here, before "back", and not once more when the calls return.
            outer.complete();
            log.emplace_back("back");
        }));
        early ? outer.complete() : run(2);
        // One more frame would bring out an action that was run a second time.
        step();
        EXPECT_THAT(log, ElementsAre("start", "inner", "outer", "back"));
        EXPECT_EQ(x(), 100);
    }
}

TEST_F(Tweens, ABounceOverTheWholeGoesBackButCallsBackOnce)
{
    // The curve bends the time of the whole sequence. It passes 0.9 at about 0.35 seconds, falls
    // back to 0.75 near 0.55 and passes 0.9 again on the next rise, yet the callback may run only
    // the first time.
    makeSequence(node).append(moveTo(100, 1)).insertCallback(0.9, note("passed")).ease(Ease::OutBounce);
    run(0.55);
    EXPECT_NEAR(x(), 75, 0.1);
    run(0.5);
    EXPECT_EQ(x(), 100);
    EXPECT_THAT(log, ElementsAre("passed"));
}

TEST_F(Tweens, LoopsRestartOrSwingBack)
{
    makeSequence(node).append(moveTo(10, 0.5)).append(moveTo(30, 0.5)).appendCallback(note("lap")).loops(FOREVER);
    tweenScale(node, 2, 1).loops(4, LoopType::YOYO);
    // After three laps of one second the sequence has restarted from 0 and is halfway to 10. The
    // scale is a quarter into its fourth lap, which runs back from 2 to 1, hence 1.75.
    run(3.25);
    EXPECT_NEAR(x(), 5, 0.01);
    EXPECT_NEAR(node.scale().x, 1.75, 0.01);
    EXPECT_EQ(log.size(), 3);
    run(1);
    EXPECT_EQ(node.scale().x, 1);
    // The endless sequence would never finish, so it has to be killed for the count to reach zero.
    killTweensOf(node);
    EXPECT_EQ(liveTweens(), 0);
}

TEST_F(Tweens, ASequenceOutlivesADeadTargetAndDiesWithItsOwner)
{
    Node& target = sceneRoot().addChild("Target");
    // The target dies at 0.5, so its tween never reports completion, but the sequence still goes
    // on to the callback at 1. That one destroys the owner, and nothing after it may run, although
    // run(3) outlasts the full 2.1 seconds.
    makeSequence(node)
        .append(tweenScale(target, 2, 1).onComplete(note("dead target")))
        .insertCallback(0.5, [&] { target.destroy(); })
        .appendCallback([this] { node.destroy(); })
        .append(tweenOpacity(sceneRoot(), 0, 1).delay(0.1))
        .onComplete(note("dead owner"));
    run(3);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(sceneRoot().opacity(), 1);
    EXPECT_EQ(liveTweens(), 0);
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessToldAndShakesEndAtRest)
{
    tweenRotation(node, 340, 1);
    run(0.5);
    // Going from 0 to 340 the short way means turning back by 20, so halfway is -10, or 350 if the
    // angle is kept positive; the remainder accepts both.
    EXPECT_NEAR(std::remainder(node.rotation(), 360.f), -10, 0.01);
    completeTweensOf(node);
    tweenRotation(node, 1060, 1, Turn::FULL_TURNS);
    run(0.5);
    // Halfway between 340 and 1060: the completed turn must have left exactly 340 behind, not the
    // equal angle -20.
    EXPECT_NEAR(node.rotation(), 700, 0.1);

    shakePosition(node, 0.5, {20, 20});
    run(0.1);
    EXPECT_NE(node.position(), Vec2{});
    run(0.5);
    EXPECT_EQ(node.position(), Vec2{});
}

TEST_F(Tweens, AnUpdateActionMayCompleteItsOwnTweenOrTheSequenceAroundIt)
{
    for (const bool nested : {false, true}) {
        log.clear();
        node.setPosition({});
        const Tween move = moveTo(100, 1).onComplete(note("move"));
        // With a sequence around it, completing the whole from the move's update must finish the
        // move first and then run the callback behind it, each once.
        const Tween whole = nested ? Tween(makeSequence(node).append(move).appendCallback(note("after"))) : move;
        move.onUpdate([&] {
            if (x() > 50)
                whole.complete();
        });
        run(0.75);
        EXPECT_EQ(x(), 100);
        EXPECT_EQ(log, (nested ? std::vector<std::string>{"move", "after"} : std::vector<std::string>{"move"}));
    }
}

TEST_F(Tweens, TheTypewriterDrawsMoreAndMoreOfTheText)
{
    auto& label = node.add<Label>();
    // Counts the pixels that are not zero.
    const auto ink = [&] { return std::ranges::count_if(label.mesh().texture->pixels, std::identity{}); };
    tweenText(label, "<b>aaaa</b><#C4504C>aaaa", 1);
    run(0.5);
    const auto half = ink();
    // What was typed so far is let go once more is shown, so that the display's copy of it goes too.
    const std::weak_ptr<const Bitmap> halfTyped = label.mesh().texture;
    run(0.6);
    EXPECT_GT(half, 0);
    // The later letters are not bold and add less ink than the first four, so the total need not
    // double.
    EXPECT_GT(ink(), half * 3 / 2);
    EXPECT_TRUE(halfTyped.expired());
}

} // namespace
} // namespace bristlow
