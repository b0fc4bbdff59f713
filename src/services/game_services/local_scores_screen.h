// The best story results on this computer. Like a platform's own leaderboard, it lies over whatever is on screen.
#pragma once

#include "engine/ports/services/score_service.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class LocalScoresScreen : public Component, public IAndroidBackButtonHandler {
public:
    /// Does nothing while it is open already. An empty id shows the first leaderboard.
    static void open(const std::string& leaderboardId);

    Handle<Button> closeButton;
    /// In the order of the leaderboards.
    std::vector<Handle<Button>> boardTabs;
    /// In the order of TimeScope.
    std::vector<Handle<Button>> periodTabs;
    Handle<ScrollView> list;
    Handle<Node> emptyNotice;

    void handleAndroidBackButtonPress() override { close(); }
    bool removeHandlerAfterBackButtonHandled() const override { return true; }

private:
    void onStart() override;
    void wireTabs(const std::vector<Handle<Button>>& tabs, std::size_t& choice);
    void load();
    void show(const ScorePage& page);
    void close();

    static inline Handle<LocalScoresScreen> current_;

    std::size_t board_ = 0;
    std::size_t period_ = static_cast<std::size_t>(TimeScope::ALL_TIME);
    /// Tells the answer to the latest load from an older one.
    int loads_ = 0;
};

} // namespace bristlow
