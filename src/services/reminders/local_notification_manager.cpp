/*
 * Replaces the reminders of earlier runs with a new set at each start. It first cancels what is
 * pending, then after a short delay schedules two series of random teasers, one dense and one
 * sparse, so that a player who stays away keeps hearing from the game. The order matters, since
 * cancelling covers the same ids that the new set uses.
 */
#include "services/reminders/local_notification_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/settings/application_constants.h"
#include "stats/statistics_manager.h"

namespace bristlow {
namespace {

using namespace std::chrono;

// The size of the id block that is cleared at the start. It must not be smaller than the number of
// reminders scheduled, which is 30 + 12 = 42.
constexpr int ID_COUNT = 100;
constexpr int GAMES_BEFORE_ASKING_PERMISSION = 3;
constexpr float SCHEDULING_DELAY_SECONDS = 2;
constexpr int EARLIEST_HOUR = 9;
constexpr int LATEST_HOUR = 18;

constexpr const char* TEASERS[] = {
    "Mr. Bristlow is waiting for his moustache to be grown. Play now!",
    "Challenge the grey cells of your brain. Play now!",
    "How high will you score today? Play now!",
    "You have to be ODD to be number ONE! Play Now!",
    "You know what seems ODD? Numbers that aren't divisible by two! Play Now!",
    "Rule of Math: If it seems easy, you're probably doing it wrong! Play Now!",
    "Keep Calm and Do the Math. Play Now!",
    "Mr. Bristlow used to be indecisive. Now he's not sure. How about you?",
    "Mr. Bristlow's Life Tip : To be sure of hitting the target, shoot first and call whatever you hit the target.",
    "Mr. Bristlow is in shape. Round is a shape isn’t it? What about you?",
    "Time doesn't exist. Clocks exists. Mr. Bristlow has lots of them in Tick-Tock world!",
    "Hard work never killed anyone, but why take the chance? Relax and Play the game!",
    "Life is a game, let’s make a high score! Play Now!",
    "Some mistakes are too much fun to only make once or twice or thrice. Keep playing!",
    "If winning isn’t everything why do they keep score? Keep playing to win!",
    "Mr. Bristlow's Life Tip : If at first you don't succeed, destroy all evidence that you tried. Do Play Now!",
    "On a scale of 1 to 10, you are an 11! Now go get a high score!",
    "Mr. Bristlow's two secrets of success: (1) Don’t reveal everything. Play Now!",
    "Failure is not falling down, it is not getting up again. Start a new game now!",
    "Remember that guy who gave up? Neither does no one else. Start a new game now!",
    "People say nothing is impossible but Mr. Bristlow does nothing every day! Start a new game for him!",
    "Mr. Bristlow's Life Tip : Always give your 100 percent… unless you’re donating blood. Play now!",
    "You should be busy making history. Go get a high score now!",
    "In 'Success' all depends on the second letter. Start a new game now!",
    "When nothing goes right, go left! Or maybe swipe left! Or maybe swipe down! Just play the game!",
};

} // namespace

void BristlowLocalNotificationManager::onStart()
{
    // Leaves the service null, which turns the other methods into no-ops.
    if (ApplicationConstants::isKestrovaChinaAndroidStore())
        return;
    localNotificationService_ = std::make_unique<AndroidLocalNotification>();
    // With this service a badge count of 0 also cancels all notifications, so it must not run
    // after the scheduling.
    clearApplicationIconBadgeNumber();
    // The count must exceed the limit: 3 games do not lead to the request, 4 do.
    if (StatisticsManager::currentStatisticsManager->getOverAllStatistics().totalGamesPlayed() >
        GAMES_BEFORE_ASKING_PERMISSION)
        promptForLocalNotificationRegistration();

    localNotificationService_->cancelAllNotifications();
    // Goes through the block id by id as well, from notificationIdStart to notificationIdStart +
    // 99.
    for (int id = notificationIdStart; id < notificationIdStart + ID_COUNT; ++id)
        localNotificationService_->cancelNotificationById(id);
    // Bound to this component, and started after the cancelling so that the new reminders are not
    // removed again.
    afterSeconds(*this, SCHEDULING_DELAY_SECONDS, [this] { setupFutureNotifications(); });
}

void BristlowLocalNotificationManager::promptForLocalNotificationRegistration()
{
    if (localNotificationService_)
        localNotificationService_->requestLocalNotificationPermissions();
}

void BristlowLocalNotificationManager::clearApplicationIconBadgeNumber()
{
    if (localNotificationService_)
        localNotificationService_->setApplicationIconBadgeCount(0);
}

void BristlowLocalNotificationManager::setupFutureNotifications()
{
    if (!localNotificationService_)
        return;
    // Shared by both series through the capture by reference, so their ids do not overlap: offsets
    // 0 to 29 go to the first and 30 to 41 to the second.
    int id = notificationIdStart;
    // The index starts at 0, so the first reminder comes exactly at first. Each text is picked on
    // its own, and the same one may come twice.
    const auto scheduleSeries = [&](seconds first, int count, days interval) {
        for (int index = 0; index < count; ++index)
            localNotificationService_->scheduleNotification({.timeFromNow = first + index * interval,
                                                             .notificationMessageBody = Random::pick(TEASERS),
                                                             .notificationId = id++});
    };

    const DateTime now = WallClock::now();
    // Counts from midnight and not from now, so the reminder falls in the daytime whenever the
    // game was started. The hour is drawn once, and both series inherit it.
    const DateTime tomorrow = now.startOfDay() + days(1) + hours(Random::range(EARLIEST_HOUR, LATEST_HOUR + 1));
    // The service takes a delay and not a date. At 22:00 with hour 9 drawn, it is 11 hours.
    const auto first = duration_cast<seconds>(tomorrow - now);
    // The last of these comes 29 * 3 = 87 days after the first.
    scheduleSeries(first, 30, days(3));
    // Begins a few days after the other series and reaches 11 * 30 = 330 days beyond its own first
    // reminder.
    scheduleSeries(first + days(Random::range(1, 4)), 12, days(30));
}

} // namespace bristlow
