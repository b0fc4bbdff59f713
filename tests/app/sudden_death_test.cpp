// The game is killed as it plays and shops on a real save file. BRISTLOW_KILLS=200 makes a thorough run of it.
#include "app/start_up.h"
#include "economy/booster_screens/booster_categories.h"
#include "economy/upgrades/booster_effects.h"
#include "economy/upgrades/booster_manager.h"
#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "generation/worlds/worlds_manager.h"
#include "platform/sqlite_save_file.h"
#include "screens/navigation/screen_change_handler.h"
#include "session/api/running_game.h"
#include "stats/history/proficiency_tracker.h"
#include "stats/history/score_tracker.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"
#include "workbench/play/game_table.h"

#include <unistd.h>

#include <csignal>
#include <ctime>

namespace bristlow {
namespace {

using enum CURRENCY_EARN_AND_USE_SOURCES;

// Kills made when BRISTLOW_KILLS is not set. Numbers 0 to 5 taken modulo the three MOMENTS give
// each moment two kills, and all six share the first save.
constexpr int USUAL_KILLS = 6;
/// After that a fresh save takes over, so that there is always something left to buy.
constexpr int KILLS_PER_SAVE = 10;
// Its presence in the environment is what turns the test into the victim, so it is set only on the
// command line of the child.
constexpr const char* VICTIM_FOLDER = "BRISTLOW_VICTIM_FOLDER";
constexpr const char* VICTIM_SEED = "BRISTLOW_VICTIM_SEED";

// What the victim is doing in the current frame. It decides which checks apply and which frames
// count towards its death; BROWSING is everything outside during().
enum class Activity { BROWSING, PAYING, PLAYING, ENDING };

// When to die: after a random number of frames, at most withinFrames, counted only while the
// activity is going on.
struct Moment {
    Activity activity;
    int withinFrames;
};
// Picked by seed modulo size, so kill 4 falls into PLAYING. Paying and ending last only a few
// frames a round, hence the small limits; 600 would take them many rounds to reach.
constexpr std::array MOMENTS{Moment{Activity::PAYING, 24}, Moment{Activity::PLAYING, 600},
                             Moment{Activity::ENDING, 24}};

const OverallStatistics& lifetime()
{
    return StatisticsManager::currentStatisticsManager->getOverAllStatistics();
}

// Not a plain query: it switches the shared WorldsManager to burst mode. The victim therefore
// calls it only while shopping, never in the middle of a game.
std::vector<World*> burstWorlds()
{
    WorldsManager& manager = *WorldsManager::currentWorldsManager;
    manager.resetWorldsManager(GAME_MODE::BURST_MODE);
    std::vector<World*> worlds;
    for (const std::string& id : WorldsManager::getAllWorldIdsIncludingLastEndlessWorld())
        worlds.push_back(manager.getWorldForId(id));
    return worlds;
}

// Balances the wallet's record of spending against the goods owned. If two aids with a base cost
// of 500 were bought, the total for aids must be 1000: less means goods without payment, more
// means payment without goods.
void expectGoodsForEveryPayment()
{
    int aids = 0;
    const ShopStatistics& shop = StatisticsManager::currentStatisticsManager->getShopStatistics();
    // Past purchases are valued at the present base cost, so this sum holds only as long as
    // nothing the victim buys changes that cost.
    for (const POWERUP_TYPE aid : ALL_POWERUP_TYPES)
        aids += shop.powerUpsBoughtWithInGameCurrency[aid] * BoosterEffects::getAidBaseCost(aid);
    EXPECT_EQ(InGameCurrencyGlobal::totalFor(USE_POWERUP_BOUGHT_IN_STORE), aids);

    int boosters = 0;
    for (const BaseBooster& booster : BoosterManager::currentBoosterManager->allAvailableBoosters())
        for (const Upgrade& step : booster.availableUpgrades())
            boosters += booster.isUpgradeUnlocked(step) ? step.costInGameCurrency : 0;
    EXPECT_EQ(InGameCurrencyGlobal::totalFor(USE_UNLOCK_UPGRADES), boosters);

    int worlds = 0;
    // Only worlds opened with diamonds count, since a world unlocked in another way has no payment
    // to match.
    for (const World* world : burstWorlds())
        worlds += World::isWorldUnlockedThroughDiamonds(world->getWorldId()) ? world->getWorldUnlockCost() : 0;
    EXPECT_EQ(InGameCurrencyGlobal::totalFor(USE_UNLOCK_WORLDS), worlds);

    int earned = 0;
    // Sources are chosen by the prefix of their enum name, so a new EARN_ member is included
    // without a change here, while one named otherwise would break the balance below.
    for (const auto& source : EnumHelper::MEMBERS<CURRENCY_EARN_AND_USE_SOURCES>)
        earned += source.name.starts_with("EARN_") ? InGameCurrencyGlobal::totalFor(source.value) : 0;
    EXPECT_EQ(InGameCurrencyGlobal::currentCurrencyCount(), earned - aids - boosters - worlds);
}

// A finished game is recorded in the score history, the proficiencies, the lifetime totals and the
// wallet. A kill between those writes would leave one of them a game ahead of the others.
void expectWholeGames()
{
    const auto history = ScoreTracker::getAllSavedScores();
    EXPECT_EQ(std::ssize(history), lifetime().totalGamesPlayed());
    EXPECT_EQ(ProficiencyTracker::getAllSavedProficiencies().size(), history.size());
    // Summed in 64 bits, as many large scores could overflow an int.
    std::int64_t score = 0;
    for (const ScoreGraphDataPoint& game : history)
        score += game.score;
    EXPECT_EQ(score, lifetime().totalScore());
    EXPECT_EQ(InGameCurrencyGlobal::totalFor(EARN_IN_GAME), lifetime().totalInGameCurrencyCollected());
}

/// The kernel sends the signal, so it can fall anywhere, in the middle of a commit too.
void dieSoon()
{
    // The exponent is drawn evenly from 0 to 10, which spreads the delay from 10 microseconds to
    // 10.24 milliseconds with half of the draws below 320 microseconds. Short delays, which fall
    // close to the writes of the frame, are thus as likely as long ones.
    constexpr float SHORTEST_NANOSECONDS = 10'000;
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{
        .it_value = {.tv_nsec = std::lround(SHORTEST_NANOSECONDS * std::exp2(Random::rangeFloat(0, 10)))}};
    // Flag 0 makes the delay relative, and the interval left at zero makes the timer fire once.
    // SIGKILL cannot be caught, so no destructor or flush runs. If the timer cannot be set, abort
    // ends the victim with another signal, which the parent notices.
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        std::abort();
}

/// Shops and plays by turns. It counts the frames to its own death, so that a machine's speed does not matter.
class Victim : Simulation {
public:
    using Simulation::Simulation;

    [[noreturn]] void liveUntil(const Moment& moment)
    {
        // Drops only in frames of the wanted activity, because the && stops before it otherwise.
        // With 2 drawn, the third such frame sets the timer; after that the count is negative and
        // never sets it again. The handler holds it by reference, which works because this
        // function does not return.
        int framesLeft = Random::range(0, moment.withinFrames);
        frameDone.connect(*this, [&](double) {
            checkWhatWasSaved();
            if (activity_ == moment.activity && framesLeft-- == 0)
                dieSoon();
        });
        startGame();
        step();
        for (;;) {
            // Each round brings new currency, so that shopping does not depend on what the lost
            // games earned.
            InGameCurrencyGlobal::addToCurrency(20'000, EARN_IAP);
            shop();
            playAndLose();
        }
    }

private:
    /// A few kills would seldom hit a gap of one frame between two writes.
    void checkWhatWasSaved()
    {
        // Runs at the end of each frame, so a state that is wrong for a single frame is caught
        // even if no kill lands there.
        if (activity_ == Activity::PAYING)
            expectGoodsForEveryPayment();
        if (activity_ == Activity::ENDING)
            expectWholeGames();
        // A failed expectation would be lost when SIGKILL comes. Aborting changes the signal the
        // victim dies of, and that fails the parent's check.
        if (testing::Test::HasFailure() || !errors.empty())
            std::abort();
    }

    void shop()
    {
        ScreenChangeHandler::screenChangeHandler->onStoreTradeAidsButtonClick();
        run(1);
        buyOneOf(ALL_POWERUP_TYPES);
        table_.goHome();

        // Neither of these changes the price of an aid.
        using enum BOOSTER_MAIN_SCREENS_TYPE;
        const BoosterCategory& category = boosterCategory(Random::pick(std::array{BOOST_SCORE, BOOST_DIAMONDS}));
        ScreenChangeHandler::screenChangeHandler->onBoostersMainScreenButtonClick();
        run(1);
        tap(category.titleKey);
        run(1.5f);
        buyOneOf(category.boosters);
        table_.goHome();

        // The steps belong inside the stretch: frames must end while PAYING is set, or neither the
        // check nor the countdown would see this purchase. The world picked may be unlocked
        // already, and the books must balance then too.
        during(Activity::PAYING, [this] {
            Random::pick(burstWorlds())->unlockWorldUsingDiamonds(false);
            step(2);
        });
    }

    // Picks one of the goods at random and passes over it if its button cannot be reached, so a
    // round may buy nothing here.
    template <class Goods>
    void buyOneOf(const Goods& goods)
    {
        during(Activity::PAYING, [&] {
            table_.tapIfReachable("buy " + EnumHelper::getEnumNameAsString(Random::pick(goods)));
            step(2);
        });
    }

    void playAndLose()
    {
        table_.openGame(Random::pick(std::array{GAME_MODE::STORY_MODE, GAME_MODE::INFINITY_MODE}));
        table_.start();
        during(Activity::PLAYING, [this] {
            // Clears up to eight grids, then answers wrongly. Where no wrong line exists it keeps
            // giving right ones until the clock ends the game. Between grids it turns down offers
            // before it tries "continue", or the game might never be lost.
            for (int rightAnswers = Random::range(0, 8); !IRunningGame::isInState(GAME_STATE::GAME_OVER); step()) {
                if (table_.isGridWaiting())
                    table_.swipe(rightAnswers-- > 0 ? table_.rightAnswer()
                                                    : table_.wrongAnswer().value_or(table_.rightAnswer()));
                else if (!table_.tapIfReachable("noThanks"))
                    table_.tapIfReachable("continue");
            }
        });
        // Starts only once the game is over, so from the first of these frames on the finished
        // game must be recorded everywhere.
        during(Activity::ENDING, [this] { run(0.5f); });
        table_.goHome();
    }

    // Marks the frames that pass inside the stretch. It returns to BROWSING and not to the
    // previous activity, so stretches must not be nested.
    void during(Activity activity, const Action& stretch)
    {
        activity_ = activity;
        stretch();
        activity_ = Activity::BROWSING;
    }

    GameTable table_{*this};
    Activity activity_ = Activity::BROWSING;
};

/// Runs this test in a program of its own: a bare fork would lack the threads that Pango has started.
void playUntilKilled(const std::filesystem::path& folder, int seed)
{
    // The exec replaces the shell, so the status from std::system is the victim's own. The path
    // names the parent's process id because /proc/self would mean the shell.
    const std::string command =
        fmt::format("{}='{}' {}={} exec /proc/{}/exe --gtest_brief=1 '--gtest_filter=SuddenDeath.*'", VICTIM_FOLDER,
                    folder.string(), VICTIM_SEED, seed, getpid());
    EXPECT_TRUE(testing::KilledBySignal(SIGKILL)(std::system(command.c_str()))) << "The victim died of something else";
}

// Plays both parts. The parent starts this same test as a child with the victim's variables set,
// waits for its death and then examines the save it left. Later kills go on with the same save, so
// harm that builds up slowly shows too.
TEST(SuddenDeath, LeavesASaveWithWholePurchasesAndWholeGames)
{
    // In the child the test ends here, as liveUntil never returns.
    if (const char* folder = std::getenv(VICTIM_FOLDER)) {
        const std::uint64_t seed = std::stoull(std::getenv(VICTIM_SEED));
        Victim({.seed = seed, .dataFolder = folder}).liveUntil(MOMENTS[seed % MOMENTS.size()]);
    }

    const char* wanted = std::getenv("BRISTLOW_KILLS");
    const int kills = wanted ? std::stoi(wanted) : USUAL_KILLS;
    const TemporaryFolder saves;
    int mostGames = 0;
    int mostSpent = 0;
    for (int number = 0; number < kills && !HasFailure(); ++number) {
        SCOPED_TRACE(fmt::format("kill {}", number));
        // Integer division groups the kills: numbers 0 to 9 use folder 0, and number 13 uses
        // folder 1.
        const auto folder = saves.path() / std::to_string(number / KILLS_PER_SAVE);
        playUntilKilled(folder, number);

        // Read before the next launch opens the folder and can write to it. An empty save must
        // fail here, because all the sums below would agree at zero.
        const SaveFile::Contents contents = SqliteSaveFile(folder).load();
        ASSERT_FALSE(contents.damagedFileMovedTo);
        ASSERT_FALSE(contents.entries.empty());
        // Declared inside the loop so that it is gone before the next victim opens the same
        // folder.
        const Simulation nextLaunch({.dataFolder = folder});
        startManagers();
        expectGoodsForEveryPayment();
        expectWholeGames();
        EXPECT_THAT(nextLaunch.errors, testing::IsEmpty());
        // Kept as maxima over all kills, since a fresh save starts again from nothing.
        mostGames = std::max(mostGames, lifetime().totalGamesPlayed());
        mostSpent = std::max(mostSpent, InGameCurrencyGlobal::currencyCountUsedUpByPlayer());
    }
    // Guards against an empty success: if no game was finished and nothing was bought, every
    // balance above would hold as zero equals zero.
    EXPECT_GT(mostGames, 0);
    EXPECT_GT(mostSpent, 0);
}

} // namespace
} // namespace bristlow
