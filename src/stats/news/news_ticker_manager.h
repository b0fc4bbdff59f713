// The strip of news at the foot of the opening screen. It keeps trying to open until it has something to say.
#pragma once

#include "stats/news/scrolling_text.h"

#include <optional>
#include <string>
#include <vector>

namespace bristlow {

class NewsTickerManager : public Component {
public:
    /// The strip: it slides into its parent from above, and is inactive while closed.
    Handle<Node> newsTickerObject;
    Handle<ScrollingText> scrollingTickerText;

    bool attemptToStartTicker();
    bool isTickerRunning() const { return isTickerRunning_; }

    /// Only in English, from the second launch on, and then four times in five.
    static bool shouldNewsTickerRun();
    /// A greeting, then a random choice of news with jokes in between. Nothing when there is no news.
    static std::optional<std::string> getTickerText();
    /// Appends the news as an item of the line and, by chance, a joke from `jokes` after it. False for no news.
    static bool getAdditiveText(const std::optional<std::string>& news, std::string& text,
                                std::vector<std::string>* jokes, int jokeChance);

private:
    void onStart() override;
    void onUpdate() override;
    void onEnable() override;
    void onDisable() override;

    void onLanguageChanged();

    void runNewsTickerOpenAnimation(const std::string& tickerText, float duration);
    void runNewsTickerCloseAnimation(float duration);
    void onNewsTickerCloseAnimationComplete() const;
    /// Takes the place of a slide that is under way, whose `then` never runs.
    void slideTo(const Anchors& place, float duration, Action then);

    Tween slide_;
    bool isTickerRunning_ = false;
    bool tickerNeedsRestartOnEnable_ = false;
    /// Since the last attempt.
    float currentTime_ = 0;
};

NewsTickerManager& buildNewsTicker(Node& parent, const Anchors& anchors);

} // namespace bristlow
