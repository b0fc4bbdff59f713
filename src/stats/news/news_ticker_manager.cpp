/*
 * Writes the news line and slides a strip with it into a clipped window, where it scrolls until
 * something closes it. Attempts to open come from a timer, from refreshed high scores and from the
 * screen's return, and all go through attemptToStartTicker. The flag isTickerRunning_ changes as a
 * slide begins, not as it ends, so the callers see the intended state at once. A change away from
 * English or the screen's leaving closes the strip.
 */
#include "stats/news/news_ticker_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/node_tweens.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/text/text_util.h"
#include "kit/kit.h"
#include "services/game_services/game_services_manager.h"
#include "stats/counters/session_statistics.h"
#include "stats/news/gibberish_news.h"
#include "stats/news/news_sources.h"

#include <array>
#include <utility>

namespace bristlow {
namespace {

constexpr float SECONDS_BETWEEN_ATTEMPTS = 5;
constexpr float SLIDE_SECONDS = 3;
constexpr float QUICK_CLOSE_SECONDS = 0.1f;
constexpr float SECONDS_PER_WINDOW_WIDTH = 5;
constexpr Anchors OPEN{0, 0, 1, 1};
// The same size as OPEN but shifted by one full height, which puts the strip just outside the
// window that clips it.
constexpr Anchors CLOSED{0, 1, 1, 2};

constexpr int RUN_CHANCE = 80;
constexpr int JOKE_CHANCE = 50;
constexpr std::size_t MOST_JOKES = 3;
constexpr const char* START_SYMBOL = "<b>*</b> ";
constexpr const char* DIVIDER_TEXT = "\t\t";

struct Source {
    int chance;
    NewsItem (*news)();
};

// The order here is the order of the items in the text. A chance decides only whether a source is
// asked; it may still have nothing to say.
constexpr std::array SOURCES{
    Source{70, HighScoreNews::getOverAllHighScoreText},
    Source{100, RankNews::getTopOfLeaderboardText},
    Source{80, RankNews::getTop10RankText},
    Source{70, RankNews::getTop100RankText},
    Source{80, RulesDiscoveredNews::getRulesDiscoveredText},
    Source{70, StatsNews::getGridsCompletedText},
    Source{70, StatsNews::getGamesCompletedText},
    Source{80, DiamondCountNews::getDiamondCountText},
};

bool getProbabilityBooleanValue(int probability)
{
    // A chance of 80 passes for draws from 0 to 79.
    return Random::range(0, 100) < probability;
}

/// Takes one out.
NewsItem selectPossibleString(std::vector<std::string>& possibilities)
{
    if (possibilities.empty())
        return std::nullopt;
    // This has to be a copy: std::erase moves the list's elements about while comparing with it,
    // and it is returned afterwards.
    const std::string chosen = Random::pick(possibilities);
    std::erase(possibilities, chosen);
    return chosen;
}

} // namespace

bool NewsTickerManager::getAdditiveText(const NewsItem& news, std::string& text, std::vector<std::string>* jokes,
                                        int jokeChance)
{
    // Leaves before any joke is considered, so jokes only ever follow real news.
    if (!news || news->empty())
        return false;
    text += START_SYMBOL + TextUtil::getSmallCapsText(*news) + DIVIDER_TEXT;
    // A joke comes with no pool of its own, so it neither draws a chance nor brings a second joke.
    if (jokes && getProbabilityBooleanValue(jokeChance))
        getAdditiveText(selectPossibleString(*jokes), text, nullptr, 0);
    return true;
}

bool NewsTickerManager::shouldNewsTickerRun()
{
    // The chance is drawn last, and only for an English game past its first session.
    return LocalizationManager::isCurrentLanguageEnglish() &&
           SessionStatistics::currentSessionStatistics->totalNumSessionsTillDateIncludingCurrent > 1 &&
           getProbabilityBooleanValue(RUN_CHANCE);
}

std::optional<std::string> NewsTickerManager::getTickerText()
{
    // All sources share this one pool and each use takes a joke out, so a line carries at most
    // three and none twice.
    std::vector<std::string> jokes = GibberishNews::getUniqueFakeNews(MOST_JOKES);
    std::string items;
    for (const Source& source : SOURCES)
        if (getProbabilityBooleanValue(source.chance))
            getAdditiveText(source.news(), items, &jokes, JOKE_CHANCE);
    // A greeting alone is not worth showing, so without a single item there is no text.
    if (items.empty())
        return std::nullopt;
    const std::string welcome =
        GibberishNews::getUniqueGreeting() + "\tYou are viewing the most authentic news ticker in the world.";
    return TextUtil::getSmallCapsText(welcome) + "\t\t\t" + items;
}

// The text is written on every attempt, also one that cannot open the strip.
bool NewsTickerManager::attemptToStartTicker()
{
    const auto text = getTickerText();
    if (!text || isTickerRunning_ || !shouldNewsTickerRun() || !isRunning())
        return false;
    runNewsTickerOpenAnimation(*text, SLIDE_SECONDS);
    return true;
}

void NewsTickerManager::onStart()
{
    SynchronousNotificationCenter::registerForNotification(
        *this, GameServicesManager::LOCAL_USER_AND_OVERALL_HIGH_SCORES_REFRESH_COMPLETE_NOTIFICATION,
        [this] { attemptToStartTicker(); });
    SynchronousNotificationCenter::registerForNotification(*this, LocalizationManager::LANGUAGE_CHANGED_NOTIFICATION,
                                                           [this] { onLanguageChanged(); });
}

void NewsTickerManager::onLanguageChanged()
{
    // Only leaving English needs action here. After a switch to English the next attempt opens the
    // strip by itself.
    if (isTickerRunning_ && !LocalizationManager::isCurrentLanguageEnglish())
        runNewsTickerCloseAnimation(SLIDE_SECONDS);
}

void NewsTickerManager::onUpdate()
{
    // Adds up frame times until they exceed five seconds, and the update after that makes the
    // attempt. The count goes on while the strip is open, but those attempts are turned down.
    if (currentTime_ <= SECONDS_BETWEEN_ATTEMPTS) {
        currentTime_ += Time::delta();
        return;
    }
    currentTime_ = 0;
    attemptToStartTicker();
}

void NewsTickerManager::onEnable()
{
    // The flag is cleared as it is read, so one closing leads to one immediate attempt. If that
    // fails, for instance by the chance draw, the timer takes over.
    if (std::exchange(tickerNeedsRestartOnEnable_, false))
        attemptToStartTicker();
}

// The figures may change while the screen is away, so the news is written afresh on its return.
void NewsTickerManager::onDisable()
{
    if (!isTickerRunning_)
        return;
    tickerNeedsRestartOnEnable_ = true;
    // The wait starts over, so after the return the timer does not fire right behind the attempt
    // made in onEnable.
    currentTime_ = 0;
    runNewsTickerCloseAnimation(QUICK_CLOSE_SECONDS);
}

void NewsTickerManager::runNewsTickerOpenAnimation(const std::string& tickerText, float duration)
{
    // Set before the slide, so an attempt made while the strip is still moving in is refused.
    isTickerRunning_ = true;
    scrollingTickerText->stopScrollingTextAnimation();
    // The strip is put outside the window before it is switched on, and so slides in from there
    // even if an earlier close was cut short.
    newsTickerObject->setAnchors(CLOSED).setActive(true);
    // The text is captured by value, because the caller's string is gone by the time the slide
    // ends.
    slideTo(OPEN, duration, [this, tickerText] {
        scrollingTickerText->startScrollingTextAnimationWithText(tickerText, SECONDS_PER_WINDOW_WIDTH);
    });
}

void NewsTickerManager::runNewsTickerCloseAnimation(float duration)
{
    isTickerRunning_ = false;
    slideTo(CLOSED, duration, [this] { onNewsTickerCloseAnimationComplete(); });
}

void NewsTickerManager::onNewsTickerCloseAnimationComplete() const
{
    scrollingTickerText->stopScrollingTextAnimation();
    newsTickerObject->setActive(false);
}

void NewsTickerManager::slideTo(const Anchors& place, float duration, Action then)
{
    // The previous slide has to stop first, or an opening and a closing tween would pull the same
    // strip in two directions.
    slide_.kill();
    slide_ = tweenAnchors(*newsTickerObject, place, duration).onComplete(std::move(then));
}

// The window stays in place and clips, while the strip inside it moves and is switched on and off.
// The manager is therefore attached to the window and not to the strip.
NewsTickerManager& buildNewsTicker(Node& parent, const Anchors& anchors)
{
    Node& window = parent.addChild("News Ticker", anchors).setClip(Clip::RECTANGLE);
    Node& strip = kit::panel(window, CLOSED, palette::INK).node();
    strip.setActive(false);

    auto& text = strip.add<ScrollingText>();
    text.parentContainerTransform = window;
    // Both horizontal anchors are 1, which ties the text to the strip's right edge.
    text.firstTextContainerRectTransform = strip.addChild("News", {1, 0, 1, 1});
    text.style = {.font = fonts::WORDS_MEDIUM, .size = 28, .align = Align::LEFT, .wrap = false};
    text.color = palette::PAPER;

    auto& ticker = window.add<NewsTickerManager>();
    ticker.newsTickerObject = strip;
    ticker.scrollingTickerText = text;
    return ticker;
}

} // namespace bristlow
