#include "workbench/play/bots.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/util/util.h"
#include "session/api/running_game.h"
#include "stats/game/current_game_statistics.h"
#include "workbench/play/monkey_bot.h"

#include <array>
#include <map>

namespace bristlow {
namespace {

/// Goes from screen to screen as a player would, and leaves the grids to its subclass.
class PlayerBot : public Bot {
public:
    void act(GameTable& table) final
    {
        if (table.isGridWaiting()) {
            lastGridTime_ = Time::unscaledElapsed();
            if (IRunningGame::current->getCurrentGameStatistics().numGridsCleared() < GRIDS_IN_AN_ENDLESS_GAME)
                playGrid(table);
            else if (table.tapIfReachable("pause"))
                table.tapIfReachable("quit");
        } else if (Time::frameCount() % FRAMES_BETWEEN_GLANCES == 0) {
            moveOn(table);
        }
        if (Time::unscaledElapsed() - lastGridTime_ > PATIENCE_SECONDS)
            throw std::runtime_error("The game is stuck");
    }

protected:
    virtual void playGrid(GameTable& table) = 0;
    virtual void answerOffer(GameTable& table) { table.tapIfReachable("noThanks"); }

private:
    static constexpr int FRAMES_BETWEEN_GLANCES = 10;
    static constexpr double PATIENCE_SECONDS = 120;
    /// A good bot would never lose a burst or an infinity game, so it quits once their pace has stopped rising.
    static constexpr int GRIDS_IN_AN_ENDLESS_GAME = 250;

    void moveOn(GameTable& table)
    {
        if (table.simulation().reachable("noThanks")) {
            answerOffer(table);
            return;
        }
        // A dialog's buttons come first.
        for (const char* button : {"remind", "no", "ok", "continue", "resume", "start", "restart"})
            if (table.tapIfReachable(button))
                return;
    }

    double lastGridTime_ = Time::unscaledElapsed();
};

class PerfectBot final : public PlayerBot {
    void playGrid(GameTable& table) override { table.swipe(table.rightAnswer()); }
};

/// Takes its time, makes mistakes, uses the aids and the swipe buttons, pauses, and pays to continue.
class SloppyBot final : public PlayerBot {
    static constexpr std::array AIDS{"TIME_FREEZE", "TIME_ADD", "TWO_HINT", "TWO_SWIPE"};

    void playGrid(GameTable& table) override
    {
        if (!oneIn(180))
            return;
        if (oneIn(25))
            table.tapIfReachable("pause");
        else if (oneIn(10))
            table.tapIfReachable(Random::pick(AIDS));
        else
            answer(table, oneIn(12) ? table.wrongAnswer().value_or(table.rightAnswer()) : table.rightAnswer());
    }

    static void answer(GameTable& table, const Swipe& line)
    {
        if (!oneIn(3) || !table.tapButtonOf(line))
            table.swipe(line);
    }

    void answerOffer(GameTable& table) override { table.tapIfReachable(oneIn(2) ? "payDiamonds" : "noThanks"); }
};

/// Starts each game, and lets the clock run out.
class IdleBot final : public PlayerBot {
    void playGrid(GameTable& /*table*/) override {}
};

template <class Kind>
std::unique_ptr<Bot> make()
{
    return std::make_unique<Kind>();
}

const std::map<std::string, std::unique_ptr<Bot> (*)()> BOTS{
    {"perfect", make<PerfectBot>},
    {"sloppy", make<SloppyBot>},
    {"monkey", make<MonkeyBot>},
    {"none", make<IdleBot>},
};

} // namespace

bool oneIn(int chances)
{
    return Random::range(0, chances) == 0;
}

std::vector<std::string> botNames()
{
    return Util::convertDictionaryKeysToArray(BOTS);
}

std::unique_ptr<Bot> makeBot(const std::string& name)
{
    return BOTS.at(name)();
}

} // namespace bristlow
