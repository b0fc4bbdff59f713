/*
 * Checks what the news ticker says, when it opens and closes, and that its text scrolls round
 * without a visible break. Tests of the wording call the news sources directly after setting up
 * currency, games or ranks. Tests of the ticker itself use openingTicker(), which provides the
 * news and the relaunch it needs before it will run. Where random numbers matter, a test reseeds
 * the generator and compares the next draw, which reveals how many draws the code in between has
 * used.
 */
#include "economy/wallet/in_game_currency_global.h"
#include "engine/core/random.h"
#include "foundation/localization/localization_manager.h"
#include "kit/kit.h"
#include "services/game_services/leaderboard.h"
#include "stats/game/current_game_statistics.h"
#include "stats/news/gibberish_news.h"
#include "stats/news/news_sources.h"
#include "stats/news/news_ticker_manager.h"
#include "stats/statistics_manager.h"
#include "support/fixtures.h"

#include <set>

namespace bristlow {
namespace {

using testing::HasSubstr;
using testing::Optional;

class NewsTicker : public GameTest {
protected:
    static void earn(int diamonds)
    {
        InGameCurrencyGlobal::addToCurrency(diamonds, CURRENCY_EARN_AND_USE_SOURCES::EARN_IN_GAME);
    }
    static NewsTickerManager& addTicker() { return buildNewsTicker(sceneRoot(), kit::box(0, 0, 720, 56)); }

    NewsTickerManager& openingTicker()
    {
        // Both steps are needed before the ticker is added: it does not run on a first launch, nor
        // without something to report.
        earn(40);
        restart();
        NewsTickerManager& ticker = addTicker();
        EXPECT_TRUE(runUntil([&] { return ticker.isTickerRunning(); }, 60));
        return ticker;
    }
    void playGame(int score, int grids)
    {
        auto& game = sceneRoot().addChild("Game").add<CurrentGameStatistics>();
        // The component gets a frame in the scene before its figures are set.
        step();
        game.setTotalScore(score);
        game.setNumGridsCleared(grids);
        StatisticsManager::currentStatisticsManager->mergeAndSaveCurrentGameStatistics(game);
    }
};

TEST_F(NewsTicker, NeverRunsOnTheFirstLaunchOrWithoutNews)
{
    // There is news here but it is the first launch. The second half turns this round: a later
    // launch, with 40 - 39 = 1 diamond, which is not worth reporting.
    earn(40);
    const NewsTickerManager& first = addTicker();
    EXPECT_FALSE(runUntil([&] { return first.isTickerRunning(); }));

    InGameCurrencyGlobal::deductFromCurrency(39, CURRENCY_EARN_AND_USE_SOURCES::USE_CONTINUE_GAME);
    restart();
    const NewsTickerManager& second = addTicker();
    EXPECT_FALSE(runUntil([&] { return second.isTickerRunning(); }));
}

TEST_F(NewsTicker, QuotesTheRecords)
{
    playGame(800, 49);
    EXPECT_EQ(StatsNews::getGridsCompletedText(), std::nullopt);
    playGame(1240, 88);
    earn(2);
    // 49 grids are too few to mention. 49 + 88 = 137 are quoted as the round figure below them,
    // 100+.
    EXPECT_THAT(StatsNews::getGridsCompletedText(), Optional(HasSubstr("solved 100+ grids")));
    EXPECT_EQ(StatsNews::getGamesCompletedText(), std::nullopt);
    EXPECT_EQ(HighScoreNews::getOverAllHighScoreText(), "Your current Best Score is 1240");
    EXPECT_THAT(DiamondCountNews::getDiamondCountText(), Optional(HasSubstr("You have 2 Diamonds")));
}

TEST_F(NewsTicker, PraisesARankButNotOneEarnedWithNothing)
{
    // A reference into the leaderboard itself, so each assignment below changes what the rank news
    // reads.
    auto& best = LeaderboardsManager::getAllLeaderboards().front()->localUserAllTimeHighScore;
    best = PlatformScore{.value = 0, .rank = 1};
    EXPECT_EQ(RankNews::getTopOfLeaderboardText(), std::nullopt);
    // Rank 10 still counts as top 10, and a rank praised there is not praised again as top 100.
    best = PlatformScore{.value = 300, .rank = 10};
    EXPECT_THAT(RankNews::getTop10RankText(), Optional(HasSubstr("for Story Mode")));
    EXPECT_EQ(RankNews::getTop100RankText(), std::nullopt);
}

TEST_F(NewsTicker, LoopsWithoutAJump)
{
    const Node& track = *openingTicker().scrollingTickerText->firstTextContainerRectTransform;
    run(3 + 5 + 1);
    // The items are laid out twice in a row, so the one at the halfway index repeats the first.
    const auto items = track.children();
    const Node& firstCopy = *items.front();
    const Node& secondCopy = *items[items.size() / 2];
    float before = 0;
    // The text moves left, so the loop ends on the frame in which the second copy's position stops
    // falling, which is the jump back. The variable before then holds its place one frame earlier.
    do {
        before = secondCopy.screenRect().min.x;
        step();
    } while (secondCopy.screenRect().min.x < before);

    // The 720 wide strip is crossed in 5 seconds. To hide the jump, the first copy must land where
    // the second would have been after one more frame.
    constexpr float STEP = 720.f / 5 * FRAME_SECONDS;
    EXPECT_NEAR(firstCopy.screenRect().min.x, before - STEP, 0.1);
    EXPECT_EQ(firstCopy.get<Label>()->text(), secondCopy.get<Label>()->text());
}

TEST_F(NewsTicker, ClosingCancelsAnOpeningAndTheNextOneHasFreshFigures)
{
    NewsTickerManager& ticker = openingTicker();
    // Less the one tween that is opening the ticker, which must be gone after closing.
    const int idleTweens = liveTweens() - 1;
    run(1);
    ticker.node().setActive(false);
    // Long enough for an opening that was not cancelled to show itself.
    run(5);
    EXPECT_EQ(liveTweens(), idleTweens);
    EXPECT_FALSE(ticker.newsTickerObject->isActiveSelf());

    earn(2);
    ticker.node().setActive(true);
    // 40 + 2 = 42, so the text was written again and not reused from the first opening.
    EXPECT_TRUE(runUntil([&] { return showsText("You have 42 Diamonds"); }, 90));
}

TEST_F(NewsTicker, AnotherLanguageClosesItSlowly)
{
    NewsTickerManager& ticker = openingTicker();
    run(4);
    // Uses the English texts under another language id, so only the change of language can cause
    // the closing.
    LocalizationManager::setCurrentLanguage({"OTHER", "Other", EnglishLanguage.localizationFilePath});
    EXPECT_FALSE(ticker.isTickerRunning());
    // The ticker stops counting as running at once, but stays visible for about 3 seconds: still
    // there after 2.9, gone after 3.1.
    run(2.9f);
    EXPECT_TRUE(ticker.newsTickerObject->isActiveSelf());
    run(0.2f);
    EXPECT_FALSE(ticker.newsTickerObject->isActiveSelf());
    EXPECT_FALSE(runUntil([&] { return ticker.isTickerRunning(); }, 20));
}

TEST_F(NewsTicker, EveryAttemptWritesTheText)
{
    NewsTickerManager& ticker = openingTicker();
    constexpr std::uint64_t SEED = 7;
    // With equal seeds, the draws returned match when both attempts have used up the same number
    // of random values.
    const auto drawAfter = [](const std::function<void()>& attempt) {
        Random::seed(SEED);
        attempt();
        return Random::range(0, 1 << 30);
    };
    EXPECT_FALSE(ticker.attemptToStartTicker());
    // The ticker is already running and refuses to start, yet it uses as many draws as composing
    // the text does.
    EXPECT_EQ(drawAfter([&] { ticker.attemptToStartTicker(); }), drawAfter([] { NewsTickerManager::getTickerText(); }));
}

TEST_F(NewsTicker, JokesAreDrawnOneByOneWithoutRepeats)
{
    constexpr std::uint64_t SEED = 5;
    const auto nextDraw = [] { return Random::range(0, 1 << 30); };
    Random::seed(SEED);
    // Imitates picking three jokes from a shrinking pool, with ranges of 15, 14 and 13. The fourth
    // draw is then the mark to compare with.
    for (int left = 15; left > 12; --left)
        (void)Random::range(0, left);
    const int afterThreeDraws = nextDraw();

    Random::seed(SEED);
    const std::vector<std::string> three = GibberishNews::getUniqueFakeNews(3);
    EXPECT_EQ(nextDraw(), afterThreeDraws);
    EXPECT_EQ(std::set(three.begin(), three.end()).size(), 3);

    // Asking for more jokes than there are gives each of them, with no repeats to fill up the
    // number.
    const std::vector<std::string> all = GibberishNews::getUniqueFakeNews(20);
    EXPECT_EQ(std::set(all.begin(), all.end()).size(), GibberishNews::getAllFakeNewsList().size());
}

TEST_F(NewsTicker, AJokeFollowsAnItemWithoutADrawOfItsOwn)
{
    constexpr std::uint64_t SEED = 3;
    const auto nextDraw = [] { return Random::range(0, 1 << 30); };
    Random::seed(SEED);
    (void)nextDraw();
    (void)nextDraw();
    const int third = nextDraw();

    // The item's joke chance takes one draw and choosing the joke another; the joke itself takes none.
    std::vector<std::string> jokes{"Joke", "Other joke"};
    std::string text;
    Random::seed(SEED);
    // A chance of 100 makes the joke certain. Either joke may be picked, so the text is checked
    // only up to where the joke begins.
    EXPECT_TRUE(NewsTickerManager::getAdditiveText("News", text, &jokes, 100));
    EXPECT_EQ(nextDraw(), third);
    EXPECT_THAT(text, testing::StartsWith("<b>*</b> <smallcaps>News</smallcaps>\t\t<b>*</b> <smallcaps>"));
    // The joke used is taken out of the caller's list, so it cannot be told twice.
    EXPECT_EQ(jokes.size(), 1);

    std::string none;
    // Without an item there is no joke either, even at a chance of 100, and the text is left as it
    // was.
    EXPECT_FALSE(NewsTickerManager::getAdditiveText(std::nullopt, none, &jokes, 100));
    EXPECT_FALSE(NewsTickerManager::getAdditiveText("", none, &jokes, 100));
    EXPECT_EQ(none, "");
}

} // namespace
} // namespace bristlow
