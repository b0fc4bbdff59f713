#include "engine/storage/preferences.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using Saving = SceneTest;

TEST_F(Saving, AFrameThatWroteIsOneCommitAndEntriesKeepTheirType)
{
    preferences().setInt("coins", 5);
    preferences().setString("name", "Bristlow");
    preferences().setFloat("gone", 1);
    preferences().remove("gone");
    step();
    preferences().setInt("coins", 5);
    step();
    EXPECT_EQ(saveFile().commits, 1);

    restartEngine();
    EXPECT_EQ(preferences().getInt("coins"), 5);
    EXPECT_EQ(preferences().getFloat("coins", 2), 2);
    EXPECT_FALSE(preferences().has("gone"));
    preferences().clear();
    step();
    EXPECT_TRUE(saveFile().entries.empty());
}

TEST_F(Saving, OnAFullDiskThePlayerIsToldOnceAndTheWriteIsTriedAgain)
{
    int notices = 0;
    saveFile().full = true;
    preferences().setInt("coins", 5);
    step();
    preferences().onNotice(*this, [&](const Preferences::Notice&) { ++notices; });
    run(10);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(preferences().hasUnsavedChanges());
    EXPECT_EQ(preferences().getInt("coins"), 5);

    saveFile().full = false;
    run(3);
    EXPECT_EQ(saveFile().entries.at("coins"), SavedValue(5));
}

} // namespace
} // namespace bristlow
