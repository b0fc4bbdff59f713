/*
 * Drives the controllers of the face one by one and together, and reads the outcome from the
 * anchors, scales and rotations of the named parts. An animation is returned as a Sequence, which
 * a test can step through, kill, or bring to its end at once with complete(). Duration 0 followed
 * by complete() is the way to put the face into a known state without letting time pass.
 * Expressions, glances, blinks and the twirl work on the same parts, so many cases cut one short
 * and check what the next one starts from.
 */
#include "character_test.h"

#include <map>

namespace bristlow {
namespace {

using testing::ElementsAre;
using Face = FaceAnimationTypes;
using Mouth = MouthExpressionType;
using FaceTest = CharacterTest;

TEST_F(FaceTest, KeepsHisProportionsAndStandsOnTheBottomOfAnyContainer)
{
    // One container is wide and flat, the other narrow and tall, so once the height and once the
    // width limits his size. Each time his bottom centre must meet that of the container.
    for (const Anchors& anchors : {Anchors{0, 0.5, 1, 0.6}, Anchors{0.1, 0.2, 0.3, 1}}) {
        Node& home = sceneRoot().addChild("Home", anchors);
        character.node().setParent(home);
        const Rect figure = part("Figure").screenRect();
        EXPECT_NEAR(figure.width() / figure.height(), BristlowCharacter::ASPECT_RATIO, 0.001);
        EXPECT_THAT(figure.at({0.5, 0}), isNear(home.screenRect().at({0.5, 0}), 0.01f));
    }
}

TEST_F(FaceTest, HasNoMouthBeforeTheFirstSwapEvenWhenMoodsChange)
{
    // A current container is set although no mouth is visible. Killing the sequences must not take
    // it for an unfinished swap and bring that mouth up.
    ASSERT_TRUE(face.mouthAnimationController->currentShowingContainer);
    EXPECT_THAT(mouthsOnShow(), testing::IsEmpty());
    face.killAllSequences(false);
    EXPECT_THAT(mouthsOnShow(), testing::IsEmpty());

    face.mouthAnimationController->showMouthOfExpressionType(Mouth::WOW, 0.3f);
    run(0.5f);
    EXPECT_THAT(mouthsOnShow(), ElementsAre(Mouth::WOW));
}

TEST_F(FaceTest, OverlappingSwapsNeverShowTwoMouths)
{
    auto& mouths = *face.mouthAnimationController;
    // A swap asked to take 0.3 seconds lasts 0.4 in all. The second swap is started at once, while
    // the first is still running.
    EXPECT_NEAR(mouths.showMouthOfExpressionType(Mouth::WOW, 0.3f).duration(), 0.4, 0.001);
    mouths.showMouthOfExpressionType(Mouth::LAUGH, 0.45f);
    for (int frame = 0; frame < 60; ++frame, step())
        ASSERT_LE(mouthsOnShow().size(), 1u);
    EXPECT_THAT(mouthsOnShow(), ElementsAre(Mouth::LAUGH));
    // The mouth that wins must also have grown to its full size, not only be active.
    EXPECT_THAT(part("laugh").scale(), isNear({1, 1}));
}

TEST_F(FaceTest, AnExpressionCutShortBetweenTwoMouthsLeavesHimTheNewOne)
{
    face.animateWithProperties({.animationDuration = 0.3f, .mouthExpressionType = Mouth::LAUGH});
    // Halfway through the swap the old mouth is gone and the new one has not appeared. Stopping
    // here without finishing the swap would leave him with no mouth at all.
    run(0.15f);
    ASSERT_THAT(mouthsOnShow(), testing::IsEmpty());

    // A new mood ends the running expression. No frame passes before the checks, so the new mouth
    // has to be there at full size immediately.
    mood.runMainGameCharacterAnimationsForTimerNearingWorry();
    EXPECT_THAT(mouthsOnShow(), ElementsAre(Mouth::LAUGH));
    EXPECT_THAT(part("laugh").scale(), isNear({1, 1}));
}

TEST_F(FaceTest, EveryGlanceTakesItsTimeAndKeepsTheEyeballsInside)
{
    container.setAnchors({0, 0, 0.2, 0.1});
    const Node& eyeball = face.eyeballMovementController->rightEyeBall->node();
    for (const auto movement : EnumHelper::getAllEnumValues<FaceMovementTypes>()) {
        SCOPED_TRACE(EnumHelper::getEnumNameAsString(movement));
        const Sequence glance = face.look(movement, 0.9f);
        // All glances are asked for 0.9 seconds: NONE takes no time, SHAKE_HEAD_NO takes 1.2, and
        // the others take what was asked.
        const float expected = movement == FaceMovementTypes::NONE            ? 0
                               : movement == FaceMovementTypes::SHAKE_HEAD_NO ? 1.2f
                                                                              : 0.9f;
        EXPECT_NEAR(glance.duration(), expected, 0.02);
        for (; glance.isActive(); step()) {
            const Rect ball{eyeball.anchors().min, eyeball.anchors().max};
            // Distance from the centre plus the ball's radius, in fractions of the eye. An eye has
            // radius 0.5, so 0.49 keeps the whole ball inside with a thin margin.
            ASSERT_LE((ball.center() - PARENT_CENTER).length() + ball.width() / 2, 0.4901f);
        }
    }
}

TEST_F(FaceTest, AGlanceAfterAResetSetsOutFromRest)
{
    const Node& eyeball = face.eyeballMovementController->leftEyeBall->node();
    const Vec2 rest = eyeball.anchors().min;
    face.look(FaceMovementTypes::LOOK_LEFT, 1);
    run(1.1f);
    EXPECT_LT(eyeball.anchors().min.x, rest.x - 0.2f);

    // Completing a reset of length 0 puts the eyes back at once. Two frames into a glance of one
    // second they have hardly moved, so a start from the old place, more than 0.2 to the left,
    // would show.
    face.resetToDefault(0).complete();
    face.look(FaceMovementTypes::LOOK_RIGHT, 1);
    step(2);
    EXPECT_THAT(eyeball.anchors().min, isNear(rest));
}

TEST_F(FaceTest, EyesAndEyebrowsStayInTheirRanges)
{
    // A target of 0.9 is too high and is stopped with the top edge at 1. On the right, -1 stops
    // with the bottom edge at 0, and 0.2 stops with the left edge at 0.4.
    face.individualEyeMovementController->moveLeftEyeContainer({0.5, 0.9}, 0).complete();
    face.individualEyeMovementController->moveRightEyeContainer({0.2, -1}, 0).complete();
    EXPECT_THAT(part("LeftEyeContainer").anchors().max, isNear({0.6, 1}));
    EXPECT_THAT(part("RightEyeContainer").anchors().min, isNear({0.4, 0}));

    face.eyebrowAnimationController->moveLeftEyebrowYAxis(1.3f, 0).complete();
    face.eyebrowAnimationController->moveRightEyebrowYAxis(0, 0).complete();
    EXPECT_FLOAT_EQ(part("LeftEyebrow").anchors().max.y, 1);
    EXPECT_FLOAT_EQ(part("RightEyebrow").anchors().min.y, 0);
}

TEST_F(FaceTest, OneSideCanBeResetWithoutTheOther)
{
    // Each key is the part's name without its side, so "Left" or "Right" in front of it gives the
    // node to look at.
    const std::vector<std::pair<std::string, std::function<Sequence()>>> resets{
        {"Handle",
         [&] { return face.moustacheHandlesRotationAnimationController->resetToDefaultLeftMoustacheHandle(0); }},
        {"Eyebrow", [&] { return face.eyebrowAnimationController->resetToDefaultLeftEyebrow(0); }},
        {"EyeContainer", [&] { return face.individualEyeMovementController->resetToDefaultLeftEyeContainer(0); }},
        {"Eye", [&] { return face.eyeScalingAnimationController->resetToDefaultLeftEye(0); }}};
    const auto poseOf = [&](const std::string& name) {
        const Node& node = part(name);
        // The rotation is wrapped in a Vec2 so that the three values fit one array and one
        // matcher.
        return std::array{node.anchors().min, node.scale(), Vec2{node.rotation(), 0}};
    };
    for (const auto& [name, reset] : resets) {
        SCOPED_TRACE(name);
        face.resetToDefault(0).complete();
        const auto leftRest = poseOf("Left" + name);
        const auto rightRest = poseOf("Right" + name);
        // Together these expressions shift all the pairs listed above. A pair left at rest would
        // fail the last check, which needs the right side still out of place.
        for (const Sequence& move : {face.showHugeGrin(0), face.showWorriedFace(30, 0), face.squintCenter(0)})
            move.complete();

        reset().complete();
        EXPECT_THAT(poseOf("Left" + name), ElementsAre(isNear(leftRest[0]), isNear(leftRest[1]), isNear(leftRest[2])));
        EXPECT_NE(poseOf("Right" + name), rightRest);
    }
    // One second of scaling and half a second of waiting, three times over, make 4.5.
    EXPECT_NEAR(face.eyeScalingAnimationController->scaleBothEyes({2, 2}, 1, 0.5f, 3).duration(), 4.5, 0.001);
}

TEST_F(FaceTest, EveryExpressionEndsWithItsMouthAndCanBeUndone)
{
    // These expressions bring their own mouth, which wins over the LAUGH requested below:
    // WINK_LEFT ends with SMIRK_LEFT. A type missing from this map must end with LAUGH.
    const std::map<Face, Mouth> ownMouths{{Face::HUGE_GRIN, Mouth::BIG_GRIN},
                                          {Face::WINK_LEFT, Mouth::SMIRK_LEFT},
                                          {Face::WINK_RIGHT, Mouth::SMIRK_RIGHT},
                                          {Face::CYNIC_RAISED_EYEBROW_LEFT, Mouth::NORMAL_GRIN},
                                          {Face::CYNIC_RAISED_EYEBROW_RIGHT, Mouth::NORMAL_GRIN},
                                          {Face::WORRIED, Mouth::WOW},
                                          {Face::ANGRY, Mouth::ANGRY},
                                          {Face::SMIRK_LEFT_RIGHT, Mouth::SMIRK_RIGHT},
                                          {Face::SMIRK_RIGHT_LEFT, Mouth::SMIRK_LEFT},
                                          {Face::SMIRK_INVERTED_LEFT_RIGHT, Mouth::SMIRK_RIGHT_INVERTED},
                                          {Face::SMIRK_INVERTED_RIGHT_LEFT, Mouth::SMIRK_LEFT_INVERTED}};
    face.resetToDefault(0, Mouth::NORMAL_GRIN).complete();
    // Recorded after the same reset that ends each round, so the comparison is between like and
    // like.
    const std::vector<Rect> rest = pose();

    for (const Face type : EnumHelper::getAllEnumValues<Face>()) {
        SCOPED_TRACE(EnumHelper::getEnumNameAsString(type));
        const Sequence expression = face.animateWithProperties({.faceAnimation = type,
                                                                .mouthExpressionType = Mouth::LAUGH,
                                                                .faceMovementType = FaceMovementTypes::LOOK_LEFT_UP,
                                                                .faceMovementAnimationDuration = 1,
                                                                .leftEyebrowRotationAngle = 20,
                                                                .moustacheTwirlAngle = 4});
        // Waits for the expression itself and not for a fixed time, as the types differ in length;
        // 6.5 seconds is the limit for the slowest.
        ASSERT_TRUE(runUntil([&] { return !expression.isActive(); }, 6.5f));
        EXPECT_THAT(mouthsOnShow(), ElementsAre(ownMouths.contains(type) ? ownMouths.at(type) : Mouth::LAUGH));

        // Stops whatever outlives the expression, such as the twirl, before the reset; otherwise
        // it would go on turning the parts that are compared.
        face.killAllSequences(false);
        face.resetToDefault(0, Mouth::NORMAL_GRIN).complete();
        const std::vector<Rect> now = pose();
        for (std::size_t index = 0; index < rest.size(); ++index)
            ASSERT_THAT(now.at(index).min, isNear(rest[index].min, 0.01f));
    }
}

TEST_F(FaceTest, TheEndlessTwirlWaitsForTheGlanceAndMirrors)
{
    face.animateWithProperties({.faceMovementType = FaceMovementTypes::LOOK_UP,
                                .faceMovementAnimationDuration = 2.5f,
                                .moustacheTwirlAngle = 5});
    for (const float wait : {3.f, 2.f}) {
        // The glance ends at 2.5 seconds. The looks at 3 and 5 seconds both find the handles at
        // the full angle, so the twirl started after the glance and still goes on.
        run(wait);
        // The remainder folds angles into -180 to 180, so a handle stored as 355 degrees reads as
        // -5, the mirror of 5.
        EXPECT_NEAR(std::remainder(part("RightHandle").rotation(), 360), 5, 0.4);
        EXPECT_NEAR(std::remainder(part("LeftHandle").rotation(), 360), -5, 0.4);
    }
}

// In both halves the eye is lower than at rest when a blink begins, so its height alone does not
// tell what to return to. An eye narrowed on purpose goes back to 0.5, while one left half shut by
// a killed blink opens to 1.
TEST_F(FaceTest, ABlinkKeepsANarrowedEyeNarrowButOpensOneThatACutBlinkLeftShut)
{
    auto& eyes = *face.eyeScalingAnimationController;
    const Node& left = part("LeftEye");
    // Ends the animations already running, so that only the blinks started here change the scale.
    face.killAllSequences(false);
    eyes.scaleBothEyes({1.3f, 0.5f}, 0).complete();
    eyes.blinkBothEyes(1, {});
    run(1.65f);
    // Below the 0.5 the eye was given, which proves that the blink was really under way.
    EXPECT_LT(left.scale().y, 0.4f);
    run(0.5f);
    EXPECT_THAT(left.scale(), isNear({1.3f, 0.5f}));

    eyes.resetToDefaultBothEyes(0).complete();
    const Sequence cut = eyes.blinkBothEyes(FOREVER, {});
    // Cut while the lid is down; the assertion after the kill makes sure that the cut did not miss
    // the blink.
    run(1.6f);
    cut.kill();
    ASSERT_LT(left.scale().y, 0.9f);
    eyes.blinkBothEyes(1, {});
    run(2.2f);
    EXPECT_THAT(left.scale(), isNear({1, 1}));
}

} // namespace
} // namespace bristlow
