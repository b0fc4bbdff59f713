/*
 * Launches the root scene and follows the opening through its timed entrance, its menus and the
 * settings changed there. Times are read from Time::elapsed(), which the tests move on by steps
 * and runs, so they rely on the scene being built anew by launch(). A relaunch builds the scenes
 * again but keeps what was stored, which is how the tests tell a saved choice from one held in
 * memory.
 */
#include "app/start_up.h"
#include "character/bristlow_character.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "foundation/settings/settings.h"
#include "foundation/storage/player_prefs_x.h"
#include "kit/kit.h"
#include "screens/opening/looping_decoration.h"
#include "screens/opening/start_up_animation_event_handler.h"
#include "screens/opening/start_up_canvas_animation.h"
#include "screens/opening/v1_4_release_update_info.h"
#include "screens/options/difficulty_level_button_handlers.h"
#include "stats/game/current_game_statistics.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using testing::IsEmpty;

class Opening : public GameTest {
protected:
    Opening() { launch(); }

    void launch()
    {
        instantiate(buildRootScene, sceneRoot());
        step();
    }
    void relaunch()
    {
        restart();
        launch();
    }
    void open(std::string_view button)
    {
        // The icons come in one after another, so a tap straight after a launch would find no
        // button.
        ASSERT_TRUE(runUntil([&] { return reachable(button); }));
        tap(button);
        run(0.6f);
    }
    void goBack()
    {
        pressBack();
        run(0.6f);
    }
    static BristlowCharacter& bristlow() { return *sceneRoot().findComponent<BristlowCharacter>(); }
    static int runningLoops()
    {
        // Counts hidden decorations too. Otherwise those under a menu would be left out, and a
        // count of 0 would not show that they had stopped.
        const auto decorations = sceneRoot().findComponents<LoopingDecoration>(Search::INCLUDE_INACTIVE);
        return static_cast<int>(std::ranges::count_if(decorations, &LoopingDecoration::isLooping));
    }
};

TEST_F(Opening, TheSequencePlaysInItsOrder)
{
    const auto& frame = *sceneRoot().find("Frame")->get<StartUpCanvasAnimation>();
    // The blue strips wait in sight, shortened.
    const std::array strips{frame.gameNameBorderTopBlueStrip.get(), frame.gameNameBorderBottomBlueStrip.get()};
    for (const Graphic* graphic : sceneRoot().find("Frame")->findComponents<Graphic>()) {
        if (std::ranges::find(strips, &graphic->node()) == strips.end()) {
            // Nothing but the two strips may be in sight after the first step, apart from what one
            // frame brings in: a canvas width per second times one frame, with a unit to spare.
            EXPECT_LE(graphic->node().screenRect().intersection({{}, CANVAS_SIZE}).width(),
                      CANVAS_SIZE.x * FRAME_SECONDS + 1);
        }
    }
    EXPECT_THAT(visibleTexts(), IsEmpty());

    // Seconds from the launch, in rising order. Each cue is waited for in turn, so one that comes
    // long after its time fails.
    const std::vector<std::pair<double, std::function<bool()>>> cues{
        {0.5, [&] { return audio().timesPlayed("swipe") > 0; }},
        {1.0, [&] { return bristlow().node().scale().y > 0; }},
        {1.85, [&] { return bristlow().hatContainer->isActive(); }},
        {2.85, [&] { return showsText("MR."); }},
        {2.85, [&] { return audio().timesPlayed("music") > 0; }},
        {3.18, [&] { return bristlow().eyePiece->isActive(); }},
        {3.21, [&] { return reachable("options"); }},
        {4.46, [&] { return reachable("play"); }},
        {11.85, [&] { return bristlow().mood->isRunningAnimations(); }},
    };
    for (const auto& [time, hasCome] : cues) {
        ASSERT_TRUE(runUntil(hasCome)) << time;
        // The middle is moved by 0.1 so that a cue may be up to 0.2 late but not early: 4.46
        // accepts 4.46 to 4.66.
        EXPECT_NEAR(Time::elapsed(), time + 0.1, 0.1);
    }
    EXPECT_EQ(runningLoops(), 3);
    EXPECT_THAT(overflowingTexts(), IsEmpty());
}

TEST_F(Opening, TheBlueStripsGrowFromTheirInnerEndsAndTheTagLineIsTypedWithTheName)
{
    const auto& frame = *sceneRoot().find("Frame")->get<StartUpCanvasAnimation>();
    // The anchors are shares of the parent's width. The top strip starts with its right end at 0.8
    // and grows to 1, the bottom one with its left end at 0.2 and grows to 0.
    EXPECT_NEAR(frame.gameNameBorderTopBlueStrip->anchors().max.x, 0.8f, 0.01);
    EXPECT_NEAR(frame.gameNameBorderBottomBlueStrip->anchors().min.x, 0.2f, 0.01);
    run(1);
    EXPECT_FLOAT_EQ(frame.gameNameBorderTopBlueStrip->anchors().max.x, 1);
    EXPECT_FLOAT_EQ(frame.gameNameBorderBottomBlueStrip->anchors().min.x, 0);

    // The icons wait for the end of the second line, tag line and all.
    const Label& name = *sceneRoot().findComponent<StartUpAnimationEventHandler>()->bottomTextUI;
    // Stops at the first frame with any text, so the tag line has to be there from the beginning
    // of the typing.
    ASSERT_TRUE(runUntil([&] { return !name.plainText().empty(); }));
    EXPECT_TRUE(name.plainText().ends_with("\n# 100 ROUNDS"));
    // The plain text is in capitals and free of tags, while text() keeps the markup and the case
    // as written.
    EXPECT_THAT(name.text(), testing::HasSubstr("<size=30.0%><#CE6562FF><i># 100 Rounds"));
    const double typingStarts = Time::elapsed();
    ASSERT_TRUE(runUntil([&] { return reachable("options"); }));
    EXPECT_NEAR(Time::elapsed() - typingStarts, 0.3, 0.05);
}

TEST_F(Opening, AMenuOpenedPartWayThroughLeavesEverythingRunning)
{
    // Closes the menu at once, and then after 12 seconds, which is longer than the whole sequence
    // with its last cue at 11.85.
    for (const float secondsInTheMenu : {0.f, 12.f}) {
        relaunch();
        open("options");
        run(secondsInTheMenu);
        EXPECT_EQ(runningLoops(), 0);
        goBack();
        run(9);
        EXPECT_EQ(runningLoops(), 3);
        EXPECT_TRUE(bristlow().mood->isRunningAnimations());
        EXPECT_TRUE(reachable("play"));
    }
}

TEST_F(Opening, ADecorationCanSkipItsEntranceAndBePaused)
{
    restart();
    // Set before any frame has run, so the entrance never begins.
    instantiate(buildRootScene, sceneRoot()).findComponent<StartUpAnimationEventHandler>()->isStartUpAnimationRequired =
        false;
    run(6);
    // Six seconds in, the name would have been on show since 2.85 had the sequence played.
    EXPECT_THAT(visibleTexts(), IsEmpty());
    for (LoopingDecoration* decoration : sceneRoot().findComponents<LoopingDecoration>()) {
        // Puts the decoration in its place without an entrance. The first call after it pauses the
        // loop and the second, past the check, sets it going again.
        decoration->prepareForHomeScreenReload();
        decoration->pauseOrResumeAnimation();
        EXPECT_FALSE(decoration->isLooping());
        decoration->pauseOrResumeAnimation();
    }
    EXPECT_EQ(runningLoops(), 3);
}

TEST_F(Opening, TheBackKeyClosesOneScreenAtATime)
{
    open("options");
    open("aboutInfo");
    EXPECT_TRUE(showsText("Version"));
    EXPECT_THAT(overflowingTexts(), IsEmpty());
    goBack();
    EXPECT_TRUE(reachable("aboutInfo"));
    EXPECT_THAT(overflowingTexts(), IsEmpty());
    goBack();
    EXPECT_TRUE(reachable("options"));
}

TEST_F(Opening, EverySwitchActsAtOnceAndSurvivesARestart)
{
    const std::map<std::string, bool (*)()> switches{{"backgroundMusic", Settings::allowBackgroundMusic},
                                                     {"soundEffects", Settings::allowSoundEffects},
                                                     {"colorBlindMode", Settings::isColorBlindMode},
                                                     {"conserveBattery", Settings::doConserveBattery}};
    std::map<std::string, bool> chosen;
    open("options");
    for (const auto& [name, setting] : switches) {
        // The opposite of the present value, whatever the default is, so each tap has to change
        // something.
        chosen[name] = !setting();
        tap(name);
        EXPECT_EQ(setting(), chosen[name]) << name;
    }
    // Both the setting and the switch drawn for it are read again, since either could come back
    // wrong by itself.
    relaunch();
    open("options");
    for (const auto& [name, setting] : switches) {
        EXPECT_EQ(setting(), chosen[name]) << name;
        EXPECT_EQ(reachable(name)->findComponent<Toggle>()->isOn(), chosen[name]) << name;
    }

    const int taps = audio().timesPlayed("button_tap");
    tap("soundEffects");
    tap("soundEffects");
    // One of the two taps turns the sounds off and the other turns them on, and the pair makes a
    // single sound.
    EXPECT_EQ(audio().timesPlayed("button_tap"), taps + 1);
}

TEST_F(Opening, TheDifficultyChangesOnlyAtATap)
{
    // Set before the control is built, to show that building it and selecting its first toggle
    // leaves the setting alone.
    Settings::setCurrentDifficultyLevel(DifficultyLevel::MEDIUM);
    auto& toggles = buildDifficultyControl(sceneRoot(), kit::box(30, 30, 660, 150)).toggleButtons;
    step();
    EXPECT_EQ(Settings::currentDifficultyLevel(), DifficultyLevel::MEDIUM);
    EXPECT_TRUE(toggles[DifficultyLevel::MEDIUM]->isSelected());

    tap("kids");
    EXPECT_EQ(Settings::currentDifficultyLevel(), DifficultyLevel::KID_EASY);
    EXPECT_FALSE(toggles[DifficultyLevel::MEDIUM]->isSelected());
    tap("difficultyHelp");
    EXPECT_TRUE(showsText("Story Mode"));
}

TEST_F(Opening, WhatIsNewIsToldOnceAndOnlyToSomeoneWhoPlayedBefore)
{
    constexpr const char* THANKS = "Thank you for playing";
    EXPECT_FALSE(showsText(THANKS));
    auto& game = sceneRoot().addChild("Game").add<CurrentGameStatistics>();
    step();
    // Makes this a player with a finished game on record. That is not enough for the notice, as
    // the next launch shows.
    StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
    step();
    relaunch();
    EXPECT_FALSE(showsText(THANKS));

    // Marks the notice as not yet shown. With a game on record the next launch shows it, and the
    // one after that does not.
    PlayerPrefsX::SetBool(V1_4ReleaseUpdateInfo::V_1_5_RELEASE_UPDATE_SCREEN_SHOWN_SAVE_KEY, false);
    relaunch();
    EXPECT_TRUE(showsText("Rule Variations"));
    EXPECT_FALSE(showsText("secret formula"));
    tap("ok");
    EXPECT_FALSE(showsText(THANKS));
    relaunch();
    EXPECT_FALSE(showsText(THANKS));
}

} // namespace
} // namespace bristlow
