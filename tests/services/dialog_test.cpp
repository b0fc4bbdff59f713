/*
 * Checks the queue of dialog boxes: one is shown at a time, and each answer runs the action given
 * with that box. Actions made by note() append to a shared list, so its order shows which answers
 * ran and when. The later tests cover keys, stacking over screens and the notices about the save
 * file, which use the same dialogs. Call settle() before reading the screen, as boxes take time to
 * come and go.
 */
#include "engine/core/time.h"
#include "engine/input/key.h"
#include "engine/storage/preferences.h"
#include "kit/kit.h"
#include "screens/navigation/android_back_button.h"
#include "services/dialogs/cross_platform_dialog.h"
#include "services/dialogs/save_file_notices.h"
#include "services/services_fixture.h"

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public ServicesTest {
protected:
    // The text is copied into the action, because the box may run it long after the caller's
    // string has gone.
    Action note(const std::string& what)
    {
        return [this, what] { happened.push_back(what); };
    }
    static DialogManager& dialogs() { return *DialogManager::currentDialogManager; }

    std::vector<std::string> happened;
};

TEST_F(Dialogs, TheyWaitTheirTurnAndEachKeepsItsOwnActions)
{
    // Game time stands still here, so the boxes have to open and close without it.
    Time::setScale(0);
    dialogs().showDialogBox("One", "First?", note("first yes"), note("first no"));
    dialogs().showDialogBox("Two", "Second?", note("second yes"), note("second no"));
    dialogs().showMessageBox("Three", "Third.");
    settle();
    // Asked for already, but held back until the first box is answered.
    EXPECT_FALSE(showsText("Second?"));
    answer("yes");
    answer("no");
    answer("ok");
    EXPECT_THAT(happened, ElementsAre("first yes", "second no"));
    EXPECT_FALSE(showsDialog());
}

TEST_F(Dialogs, ClearingTheActionsSilencesOnlyTheBoxesAlreadyAskedFor)
{
    dialogs().showMessageBox("One", "Shown.", note("shown"));
    dialogs().showMessageBox("Two", "Waiting.", note("waiting"));
    // The cast to a reference throws if another kind of dialog is in use. Clearing hits both the
    // box on show and the one waiting, while the third, asked for afterwards, keeps its action.
    dynamic_cast<CrossPlatformDialog&>(*dialogs().delegateDialog).clearAllCallbacks();
    dialogs().showMessageBox("Three", "Later.", note("later"));
    pressBack();
    answer("ok");
    answer("ok");
    EXPECT_THAT(happened, ElementsAre("later"));
}

TEST_F(Dialogs, EscapeGivesTheAnswerThatSaysSoAndEnterTheOnePutForward)
{
    // Tells whether the buttons on show name the Enter and Escape keys, in that order.
    const auto labels = [this] { return std::pair(showsText("(Enter)"), showsText("(Esc)")); };
    dialogs().showDialogBox("Question", "Well?", note("yes"), note("no"));
    dialogs().showRateUsMessage("Rate", "Well?", note("rate"), note("decline"), note("remind"));
    dialogs().showMessageBox("Message", "So.", note("ok"));
    dialogs().showDialogBox("Question", "Again?", note("yes"), note("no"));
    dialogs().showMessageBox("Message", "So.", note("ok"));
    // One entry for each box above. Escape picks no on a question and remind on the rating box,
    // Enter picks yes, and a message with a single button takes either key and shows no key names.
    const struct {
        Key key;
        std::pair<bool, bool> labelled;
    } presses[]{{Key::BACK, {true, true}},
                {Key::BACK, {true, true}},
                {Key::BACK, {false, false}},
                {Key::CONFIRM, {true, true}},
                {Key::CONFIRM, {false, false}}};
    for (const auto& [key, labelled] : presses) {
        settle();
        EXPECT_EQ(labels(), labelled) << happened.size();
        press(key);
    }
    settle();
    EXPECT_THAT(happened, ElementsAre("no", "remind", "ok", "yes", "ok"));
    EXPECT_FALSE(showsDialog());
}

TEST_F(Dialogs, ABoxStaysAboveAScreenThatOpensAfterIt)
{
    dialogs().showMessageBox("Message", "So.");
    Node& screen = kit::backdrop(sceneRoot(), "Screen").node();
    kit::button(screen, "beneath");
    // The screen registers for the back key after the box was opened, yet the key must still go to
    // the box on top.
    AndroidBackButton::registerGameObjectForBackButtonHandling(screen);
    settle();
    EXPECT_FALSE(reachable("beneath"));
    pressBack();
    EXPECT_TRUE(reachable("beneath"));
}

TEST_F(Dialogs, AFullDiskIsReportedButNotOverARunningGame)
{
    bool playing = true;
    // The hook is static and the new one refers to a local variable, so the old hook is kept and
    // put back before the test ends.
    const auto hook = std::exchange(SaveFileNotices::isGameInProgress, [&] { return playing; });
    saveFile().full = true;
    preferences().setInt("anything", 1);
    settle();
    // The failed write is remembered while the game runs and reported once it is over.
    EXPECT_FALSE(showsDialog());

    playing = false;
    settle();
    EXPECT_TRUE(showsText("cannot be saved"));
    EXPECT_THAT(overflowingTexts(), IsEmpty());
    SaveFileNotices::isGameInProgress = hook;
    takeErrors();
}

TEST_F(Dialogs, ADamagedSaveFileIsReportedWithItsNewPlaceAsRepairedOrAsAFreshStart)
{
    // Acts as a file that was found damaged and moved aside, returning whatever entries could
    // still be read.
    struct DamagedFile : MemorySaveFile {
        Contents load() override { return {entries, "/home/player/.local/share/bristlow/prefs.db.damaged-2026-03-04"}; }
    };
    // No entries left means a fresh start; a single surviving entry is enough to count as
    // repaired.
    for (const auto& [readable, told] :
         {std::pair{SavedEntries{}, "A FRESH START"}, std::pair{SavedEntries{{"coins", 5}}, "PROGRESS REPAIRED"}}) {
        auto file = std::make_shared<DamagedFile>();
        file->entries = readable;
        ports().saveFile = file;
        // The save file is read at launch, so the new one takes effect only after starting again.
        relaunch();
        EXPECT_TRUE(showsText(told));
        EXPECT_TRUE(showsText("prefs.db.damaged-2026-03-04"));
        EXPECT_THAT(overflowingTexts(), IsEmpty());
    }
}

} // namespace
} // namespace bristlow
