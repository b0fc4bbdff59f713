/*
 * Holds the ticker's fixed greetings and jokes and draws from them at random. The lists are
 * compile-time arrays that callers can view whole, while the drawing functions hand out strings of
 * their own.
 */
#include "stats/news/gibberish_news.h"

#include "engine/core/random.h"

#include <array>

namespace bristlow::GibberishNews {
namespace {

constexpr std::array GREETINGS{
    "Good Day Sir/Ma'am!",
    "Greetings! Hope you are having a wonderful day!",
    "Hello and Welcome back!",
    "A big Hello to the most wonderful player on earth!",
    "Hey! Thanks for joining us again!",
    "Wonderful to see you again!",
};

// Neighbouring literals without a comma between them join into one joke, so the commas alone
// decide where an entry ends.
constexpr std::array FAKE_NEWS{
    "Our sources say today is a good day to write a favourable review for the game.",
    "The weather should remain fine for you to play long sessions of the game.",
    "In other news, no alien attacks have been reported so far. Please carry on playing the game.",
    "Unconfirmed reports suggest that Mr. Bristlow hasn't slept in days. He usually sleeps at night.",
    "Mr. Bristlow has rubbished all claims of his participation in the annual moustache pulling competition.",
    "Today's Horoscope : The stars foretell that the day will go great for the people who write a review for the game!",
    "The good news is that there is no bad news; the bad news is that there is no good news. Huh?",
    "UNESCO has just declared Mr. Bristlow's moustache as the Best Moustache in the World.",
    "The news that Mathematics has been removed from school syllabus has turned out be fake, like most of our other "
    "news.",
    "BREAKING FIRST HERE : As of Jan 1st 00:00 hrs, the previous year is deemed finished. We are now in the New Year "
    "whether we like it or not.",
    "Sports News : No one is playing any sports. Everyone is playing Mr. Bristlow, the brain-teasing game on their "
    "mobile phones.",
    "The Best News Ticker ever, isn't it?",
    "Today's Headlines : Most of our staff is on leave, so we are skipping headlines today.",
    "Today's Science News : Scientists still haven't found any cure for people addicted to playing Mr. Bristlow.",
    "Science News : Playing Mr. Bristlow everyday sharpens the brain cells and improves the memory. Also good for a "
    "glowing skin. Or a tan.",
};

} // namespace

// The span stays valid for the whole run, because the array behind it has static storage.
std::span<const char* const> getAllGreetings()
{
    return GREETINGS;
}

std::span<const char* const> getAllFakeNewsList()
{
    return FAKE_NEWS;
}

// Each call draws anew from the full list, so two calls may return the same greeting.
std::string getUniqueGreeting()
{
    return Random::pick(GREETINGS);
}

// Draws without putting back: every pick is removed from a working copy, which is why no entry
// comes twice. Asking for 20 returns all 15 in random order, and asking for 0 returns none.
std::vector<std::string> getUniqueFakeNews(std::size_t count)
{
    std::vector<std::string> left(FAKE_NEWS.begin(), FAKE_NEWS.end());
    std::vector<std::string> jokes;
    while (jokes.size() < count && !left.empty()) {
        // The drawn offset must stay below the size, since it is dereferenced on the next line.
        // The loop condition has already ruled out an empty list.
        const auto joke = left.begin() + Random::range(0, static_cast<int>(left.size()));
        // The text is moved out before the erase, which invalidates the iterator.
        jokes.push_back(std::move(*joke));
        left.erase(joke);
    }
    return jokes;
}

} // namespace bristlow::GibberishNews
