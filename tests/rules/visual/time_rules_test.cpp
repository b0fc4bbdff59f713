// The clock, time and calendar rules are held against what a player sees on the dials and reads in the blocks.
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "foundation/util/util.h"
#include "grid/block/grid_block.h"
#include "grid/contents/clock_time_display_ui.h"
#include "grid/contents/shape_contents.h"
#include "rules/rule_test.h"
#include "rules/visual/time/clock_operators.h"
#include "rules/visual/time/random_times.h"

#include <map>
#include <set>

namespace bristlow {
namespace {

using testing::HasSubstr;

// The position in the list is the rank that the order tests compare, so the names must stay in
// calendar order. The six entries match the day numbers 1 to 6 drawn in the replay below.
const std::vector<std::string> DAY_NAMES{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::vector<std::string> MONTH_NAMES{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const ClockTimeInfo& clockOf(const GridBlockInfo& block)
{
    // Only the first clock of a block is read, and a block without one throws here.
    return block.contentAs<ClocksContent>()->gridBlockContentCreationInfo.at(0);
}

/// Such as "07:05": times compare as their texts do.
std::string digitsOf(const GridBlockInfo& block)
{
    return plainTextOf(clockOf(block).getTextForTime());
}

int placeAmong(const std::vector<std::string>& names, const GridBlockInfo& block)
{
    const auto word = plainTextOf(block.contentAs<NumericIntGridBlockContentInfo>()->getTextBasedOnNumericContent());
    const auto name = std::ranges::find(names, word);
    // An unknown word fails the test but does not stop it: the function then returns the size of
    // the list, one past the last valid place.
    EXPECT_NE(name, names.end()) << word;
    return static_cast<int>(name - names.begin());
}

int dayOrMonthIn(const GridBlockInfo& block)
{
    return block.contentAs<NumericIntGridBlockContentInfo>()->gridContentNumber;
}

int edgesIn(const GridBlockInfo& block)
{
    // Takes the first shape of the first nest and dereferences its edge count unchecked, so it
    // fits only blocks whose first shape has one.
    return *block.contentAs<CircularShapeGridBlockContentInfo>()
                ->gridBlockContentCreationInfo.front()
                .concentricCirclesShapeInfo.front()
                .numEdges();
}

using Values = std::vector<int>;

/// A 3 x 3 grid of one colour, as its rule builds it: what each block shows, in reading order, and the answer.
std::pair<Values, std::string> built(std::string_view className, int seed,
                                     const std::function<int(const GridBlockInfo&)>& valueOf)
{
    // The rule draws from the same shared random stream as the tests. A test that seeds it again
    // with this number can repeat the draws by hand and must then arrive at the same grid and
    // answer, provided that it makes the same calls in the same order.
    Random::seed(seed);
    const RulePtr rule = sampleGrid(*findRuleByClassName(className), {3, {}}).operatorCombination;
    Values values;
    for (const GridBlockInfo& block : rule->grid())
        values.push_back(valueOf(block));
    return {values, rule->answer().name()};
}

// Must equal the size that built() asks for, since the replays walk their grids and draw their
// lines with it.
constexpr int SIDE = 3;

/// The colour the theme offers, then the way to swipe among all three.
SwipeDirection drawColourAndWay()
{
    // This can only give 0 and the result is dropped. The call stays because the replay has to
    // make each draw that the rule makes.
    Random::range(0, 1);
    return static_cast<SwipeDirection>(Random::range(0, 3));
}

/// So many different values of a pool, in the order drawn.
Values drawDifferent(int count, Values pool)
{
    Values drawn;
    while (std::ssize(drawn) < count) {
        // Draws a place in what is left of the pool, not a value, so no repeat has to be thrown
        // away. From 1 to 6, drawing place 2 twice gives 3 and then 4, as 3 has gone by then. The
        // count must not exceed the size of the pool.
        const auto at = pool.begin() + Random::range(0, static_cast<int>(pool.size()));
        drawn.push_back(*at);
        pool.erase(at);
    }
    return drawn;
}

Values between(int first, int last)
{
    // Both ends are included: between(1, 6) holds six values.
    Values values(last - first + 1);
    std::iota(values.begin(), values.end(), first);
    return values;
}

/// The time, day and month orders: the way, the one colour, the look, the line's place and its values, lowest first
/// unless a coin showing 1 turns them round. Every other block then takes the value at a drawn place of the line.
std::pair<Values, std::string> replayOrderedLine(const std::function<int()>& drawLook,
                                                 const std::function<Values()>& drawValues)
{
    const SwipeDirection way = drawColourAndWay();
    Random::range(0, 1);
    // The look is drawn once, before the line, and added to each value of the grid, so all blocks
    // share it.
    const int look = drawLook();
    const Swipe line{way, Random::range(0, SIDE)};
    Values values = drawValues();
    std::ranges::sort(values);
    // Sorted values 2, 4, 5 become 5, 4, 2 on a coin of 1, so the first place of the line then
    // shows 5.
    if (Random::range(0, 2) == 1)
        std::ranges::reverse(values);
    Values grid;
    for (int row = 0; row < SIDE; ++row)
        for (int column = 0; column < SIDE; ++column) {
            // A block on the line takes its planted value without a draw; only the branch for
            // other blocks touches the random stream. Drawing for each block would shift all that
            // follows the first planted one.
            const std::optional<int> place = line.placeOf(row, column);
            grid.push_back(values.at(place ? *place : Random::range(0, SIDE)) + look);
        }
    return {grid, line.name()};
}

class TimeRulesTest : public RuleTest {
protected:
    /// Alone on the screen, once its hands or digits have reached their time.
    GridBlock& show(const GridBlockInfo& block)
    {
        // Clears the block shown before, so a reference returned by an earlier call must not be
        // used after this one.
        stage_.destroyChildren();
        GridBlock& shown = addGridBlock(stage_, block);
        shown.onAppearOnStage();
        run(0.6f);
        return shown;
    }

    /// The degrees that the minute hand is seen to turn clockwise from one frame to the next.
    float paceOf(const GridBlockInfo& block)
    {
        const Node& hand = *show(block).node().findComponent<ClockTimeDisplayUI>()->minuteHandRectTransform;
        // The axis is copied before the frame advances, as the hand itself has moved by the time
        // the second one is read.
        const Vec2 from = hand.toCanvas().yAxis;
        step();
        const Vec2 to = hand.toCanvas().yAxis;
        // The cross product over the dot product gives the signed angle between the two axes: from
        // (0, 1) to (1, 0) it is atan2(1, 0), or 90 degrees clockwise. The result stays within
        // half a turn, so a hand that turned further in one frame would read as going the other
        // way.
        return std::atan2(from.y * to.x - from.x * to.y, from.x * to.x + from.y * to.y) * 180 /
               std::numbers::pi_v<float>;
    }

    static RulePtr gridOf(std::string_view className, int size = 3)
    {
        // No seed is set here, so the grid depends on where the random stream stands; a caller
        // that wants a repeatable grid seeds first.
        return sampleGrid(*findRuleByClassName(className), {size, {}}).operatorCombination;
    }

    static void expectOrder(std::string_view className, const std::function<int(const GridBlockInfo&)>& rankOf)
    {
        expectVerdicts(className, [&](const Blocks& line, const OperatorCombination& rule) {
            const int target = numberOf(rule.targets().at(0));
            EXPECT_THAT(target, testing::AnyOf(codeOf(NUMBERS_ORDER::ASCENDING), codeOf(NUMBERS_ORDER::DESCENDING)));
            const int sign = target == codeOf(NUMBERS_ORDER::ASCENDING) ? 1 : -1;
            // Equal ranks give 0 and break the order as well, so a line with a repeated value is
            // expected to lose in both directions.
            const auto breaksOrder = [&](const auto& a, const auto& b) { return sign * (rankOf(b) - rankOf(a)) <= 0; };
            return std::ranges::adjacent_find(line, breaksOrder) == line.end();
        });
    }

private:
    // The base fixture is built before this member, so the scene root already exists when the
    // stage is added to it.
    Node& stage_ = sceneRoot().addChild("Stage", {0, 0, 0.3, 0.17});
};

TEST_F(TimeRulesTest, ClocksCountAsTheirHandsAreSeenToTurn)
{
    struct Case {
        const char* className;
        const char* words;
        std::set<int> countedWays;
    };
    // Remembers the direction seen for each list of animations. Showing a block runs the scene for
    // a while, so each list is put on the stage once, and the result serves all four rules below.
    std::map<std::vector<CLOCK_ANIMATIONS>, int> seenWays;
    const auto wayOf = [&](const GridBlockInfo& block) {
        // The entry is inserted with 0 first and filled in only when it is new, so one lookup both
        // finds and reserves it.
        const auto [seen, isNew] = seenWays.try_emplace(clockOf(block).clockAnimations);
        if (isNew) {
            const float pace = paceOf(block);
            // Turns the pace into 1, -1 or 0: a pace of -3 gives 0 - 1, which is anticlockwise.
            // Anything within one degree a frame counts as stopped, which absorbs small rounding
            // in the angle.
            seen->second = (pace > 1) - (pace < -1);
        }
        return seen->second;
    };
    for (const Case& each : {
             Case{"MovingClocksCountMatchOperatorCombination", "which are Running", {-1, 1}},
             Case{"ClockwiseMovingClocksCountMatchOperatorCombination", "in Clockwise Direction", {1}},
             Case{"AntiClockwiseMovingClocksCountMatchOperatorCombination", "in Anticlockwise Direction", {-1}},
             Case{"StoppedClocksCountMatchOperatorCombination", "which are Stopped", {0}},
         }) {
        // Checks the sentence on one sample grid; the count itself is checked on the grids that
        // the next call goes through.
        EXPECT_THAT(wordingOf(*gridOf(each.className)), HasSubstr(each.words));
        expectCountPerBlock(each.className, [&](const auto& block) { return each.countedWays.contains(wayOf(block)); });
    }
}

TEST_F(TimeRulesTest, OnlyLinesThroughTheVisiblyFastestOrSlowestClockWin)
{
    for (const std::string word : {"Fastest", "Slowest", "Fastest", "Slowest"}) {
        const RulePtr rule = gridOf(word + "MovingClockMatchOperatorCombination");
        EXPECT_THAT(wordingOf(*rule), testing::EndsWith("Running the " + word));
        // The largest key comes first. Equal keys are kept, so a tie for the lead shows up as a
        // ratio of 1 below instead of vanishing.
        std::multimap<float, GridBlockInfo, std::greater<>> standings;
        for (const GridBlockInfo& block : rule->grid())
            standings.emplace(word == "Fastest" ? paceOf(block) : 1 / paceOf(block), block);

        const auto& [lead, winner] = *standings.begin();
        // The odd clock must stand clear of the runner-up. For the slowest rule the replay further
        // down has a period of 3 against at most 1.5, a ratio of 2 at the least, so 1.99 leaves a
        // little room for rounding in the measured angles.
        EXPECT_GT(lead / std::next(standings.begin())->first, 1.99f);
        // Each possible swipe is tried, so the rule must accept all lines through the winner and
        // refuse all that miss it.
        for (const Swipe& swipe : possibleSwipes(rule->grid()))
            EXPECT_EQ(rule->accepts(swipe), swipe.placeOf(winner.rowNum, winner.columnNum).has_value()) << word;
    }
}

TEST_F(TimeRulesTest, TimesCountAsTheyRead)
{
    // Takes a block's time and the time that ends the sentence, if one does.
    using Reading = bool (*)(std::string, std::string);
    // The text comparison works because both parts have two digits. "23:59" sorts before "24",
    // while "24:05" sorts after it as the longer text, and minutes of "60" are not below "60".
    static constexpr Reading IS_VALID = [](auto time, auto) { return time < "24" && time.substr(3) < "60"; };
    // The first part completes the class name, the second must occur in the wording, and the third
    // decides whether a block counts. A time of exactly "12:00" would count neither as before nor
    // as after midday.
    const std::tuple<std::string, const char*, Reading> cases[]{
        {"AM", "Before Midday", [](auto time, auto) { return time < "12:00"; }},
        {"PM", "After Midday", [](auto time, auto) { return time > "12:00"; }},
        {"Valid", "are Valid", IS_VALID},
        {"Invalid", "are Invalid", [](auto time, auto) { return !IS_VALID(time, {}); }},
        {"LessThan", "Less than", [](auto time, auto named) { return time < named; }},
        {"GreaterThan", "Greater than", [](auto time, auto named) { return time > named; }},
        {"EqualTo", "Equal to", [](auto time, auto named) { return time == named; }},
    };
    for (const auto& each : cases) {
        const std::string className = "Time" + std::get<0>(each) + "CountMatchOperatorCombination";
        EXPECT_THAT(wordingOf(*gridOf(className)), HasSubstr(std::get<1>(each)));
        expectCountPerColor(className, [&](const Blocks& group, const OperatorCombination& rule) {
            const std::string wording = wordingOf(rule);
            // Cuts out the last word of the sentence, which is the compared time where the rule
            // names one, such as "07:30". For the other rules it is an ordinary word that their
            // readings ignore.
            const std::string named = wording.substr(wording.rfind(' ') + 1);
            const auto counts = [&](const GridBlockInfo& block) {
                return std::get<Reading>(each)(digitsOf(block), named);
            };
            return static_cast<int>(std::ranges::count_if(group, counts));
        });
    }
}

TEST_F(TimeRulesTest, EveryTimeShowsAsStoredEvenAnImpossibleOne)
{
    for (const char* className : {"TimeInvalidCountMatchOperatorCombination", "TimePMCountMatchOperatorCombination"}) {
        const RulePtr rule = gridOf(className);
        for (const GridBlockInfo& block : rule->grid()) {
            show(block);
            // Pads the stored numbers without carrying over, so 25 hours and 65 minutes must show
            // as "25:65" and not as a corrected time. The match also demands that this is the only
            // text visible.
            const std::string stored = fmt::format("{:02}:{:02}", clockOf(block).hour, clockOf(block).minutes);
            EXPECT_THAT(visibleTexts(), testing::ElementsAre(stored));
        }
    }
}

TEST_F(TimeRulesTest, NoTimeIsTooCloseToCall)
{
    // Stops at the first failure, so that one bad draw does not fill the log with thousands of
    // others.
    for (int draw = 0; draw < 2000 && !HasFailure(); ++draw) {
        // Rules out the hours 0 and 12, where a player could argue whether it is morning or
        // evening.
        EXPECT_NE(drawMorningOrEveningTime().hour % 12, 0);
        EXPECT_NE(drawValidOrInvalidTime().minutes, 60);
        const int compared = drawTimeToCompare();
        const int before = drawTimeInRelation(NUMBER_STATUS::LESS_THAN, compared);
        const int after = drawTimeInRelation(NUMBER_STATUS::GREATER_THAN, compared);
        // A compared time of 300 minutes allows at most 270 before it and at least 330 after it.
        // The later time may reach 12:00 itself but not pass it.
        EXPECT_TRUE(0 <= before && before <= compared - 30) << before << " before " << compared;
        EXPECT_TRUE(compared + 30 <= after && after <= 12 * 60) << after << " after " << compared;
    }
}

TEST_F(TimeRulesTest, OrdersAreChronological)
{
    // A dial cannot tell morning from evening.
    expectOrder("AscDescTimeMatchOperatorCombination",
                [](const auto& block) { return clockOf(block).totalMinutes() % (12 * 60); });
    // Days and months are ranked by the word shown in the block and not by the stored number, so a
    // wrong name fails here too.
    expectOrder("AscDescDaysMatchOperatorCombination", [](const auto& block) { return placeAmong(DAY_NAMES, block); });
    expectOrder("AscDescMonthsMatchOperatorCombination",
                [](const auto& block) { return placeAmong(MONTH_NAMES, block); });
}

TEST_F(TimeRulesTest, TheMonthNamedByItsOrdinalStandsOnceInTheGrid)
{
    // Lines up with the month names by position: "Mar" stands at 2 there and "Third" at 2 here. A
    // word that is no month yields 12 and makes the lookup throw.
    constexpr std::array ORDINALS{"First",   "Second", "Third", "Fourth", "Fifth",    "Sixth",
                                  "Seventh", "Eighth", "Ninth", "Tenth",  "Eleventh", "Twelfth"};
    expectVerdicts("SpecificMonthMatchOperatorCombination", [&](const Blocks& line, const OperatorCombination& rule) {
        const std::string wording = wordingOf(rule);
        // Builds the whole sentence that would ask for this block's month and compares it with the
        // rule's own, so the wording is tested along with the month.
        const auto isNamed = [&](const GridBlockInfo& block) {
            return wording == fmt::format("Contains the Block with the {} Month of the Year",
                                          ORDINALS.at(placeAmong(MONTH_NAMES, block)));
        };
        // Exactly one block may hold the month, although the other months can repeat. With a
        // second one, lines apart from the planted one would win.
        EXPECT_EQ(std::ranges::count_if(rule.grid(), isNamed), 1);
        return std::ranges::any_of(line, isNamed);
    });
}

TEST_F(TimeRulesTest, AnOrderedLineIsPlantedAsItRunsAndTheOtherBlocksRepeatItsValues)
{
    const auto times = [] {
        // The hour is 4 to 8 and the steps reach at most 8 quarters either way, so the times stay
        // between 240 - 120 = 120 and 480 + 120 = 600 minutes.
        const int hour = Random::range(4, 9);
        Values steps = between(0, 8);
        Values minutes;
        for (int time = 0; time < SIDE; ++time) {
            const int step = drawDifferent(1, steps).front();
            // The helper works on a copy of the pool, so the step has to be removed here.
            // Different steps keep the three times apart even when their signs differ. The sign is
            // still drawn for step 0, where it changes nothing.
            std::erase(steps, step);
            minutes.push_back(Util::getProbabilityBoolValue(50) ? hour * 60 - 15 * step : hour * 60 + 15 * step);
        }
        return minutes;
    };
    // A time is written as twice its minutes, and one more when it is shown as text, as the first of the two looks is.
    const auto textOrDial = [] { return Random::range(0, 2) == 0 ? 1 : 0; };
    // Makes no draw at all, since the day and month rules have no look to choose and an extra call
    // would shift their replay.
    const auto none = [] { return 0; };
    const std::tuple<const char*, std::function<int()>, std::function<Values()>,
                     std::function<int(const GridBlockInfo&)>>
        cases[]{
            {"AscDescDaysMatchOperatorCombination", none, [] { return drawDifferent(SIDE, between(1, 6)); },
             dayOrMonthIn},
            {"AscDescMonthsMatchOperatorCombination", none, [] { return drawDifferent(SIDE, between(1, 12)); },
             dayOrMonthIn},
            {"AscDescTimeMatchOperatorCombination", textOrDial,
             [&] {
                 // Doubling keeps the order of the times and frees the lowest bit for the look:
                 // 300 minutes gives 600 on a dial and 601 as text. One number per block thus
                 // checks both.
                 Values doubled = times();
                 std::ranges::transform(doubled, doubled.begin(), [](int minutes) { return 2 * minutes; });
                 return doubled;
             },
             [](const GridBlockInfo& block) {
                 return 2 * clockOf(block).totalMinutes() + (clockOf(block).showAsText ? 1 : 0);
             }},
        };
    for (const auto& [className, drawLook, drawValues, valueOf] : cases) {
        for (int seed = 1; seed <= 20; ++seed) {
            const auto grid = built(className, seed, valueOf);
            // The rule has used up part of the stream, so it is wound back to the same seed before
            // the replay starts. The built grid must be complete by then.
            Random::seed(seed);
            EXPECT_EQ(grid, replayOrderedLine(drawLook, drawValues)) << className << " " << seed;
        }
    }
}

TEST_F(TimeRulesTest, AnEdgeLadderIsDrawnForEveryBlockAndThePlantedOnesTakeTheirStep)
{
    for (int seed = 1; seed <= 10; ++seed) {
        const auto grid = built("NumEdgesAscDescOrderMatchOperatorCombination", seed, edgesIn);
        Random::seed(seed);
        const SwipeDirection way = drawColourAndWay();
        Random::range(0, 1);
        const Swipe line{way, Random::range(0, SIDE)};
        // Gives 3, 4 or 5, so the ladder of three steps ends at 7 edges at the most.
        const int fewest = Random::range(3, 9 - SIDE);
        const bool ascending = Util::getProbabilityBoolValue(50);
        Values expected;
        for (int row = 0; row < SIDE; ++row)
            for (int column = 0; column < SIDE; ++column) {
                // Drawn before asking whether the block is on the line, so a planted block uses up
                // a draw as well and then ignores it. This differs from the ordered lines above;
                // moving the draw into the branch would shift the blocks after it.
                const int drawn = Random::range(fewest, fewest + SIDE);
                const std::optional<int> place = line.placeOf(row, column);
                // With a fewest of 4, a descending line shows 4 + 2 = 6 at place 0 and 4 at place
                // 2, while an ascending one runs 4, 5, 6.
                expected.push_back(!place ? drawn : fewest + (ascending ? *place : SIDE - 1 - *place));
            }
        EXPECT_EQ(grid, std::pair(expected, line.name())) << seed;
    }
}

TEST_F(TimeRulesTest, TheAskedMonthIsDrawnAfterTheWayAndColourAndTheLineBeforeItsPlace)
{
    for (int seed = 1; seed <= 20; ++seed) {
        const auto grid = built("SpecificMonthMatchOperatorCombination", seed, dayOrMonthIn);
        Random::seed(seed);
        const SwipeDirection way = drawColourAndWay();
        Random::range(0, 1);
        Values others = between(1, 12);
        const int asked = others.at(Random::range(0, 12));
        // Removing the asked month leaves eleven, which is why the later draws stop at 11. It also
        // ensures that no other block can show that month.
        std::erase(others, asked);
        const Swipe line{way, Random::range(0, SIDE)};
        Values onLine;
        // The whole line is filled with other months first, repeats allowed, before any coin
        // decides where the asked one goes.
        for (int place = 0; place < SIDE; ++place)
            onLine.push_back(others.at(Random::range(0, 11)));
        // The coin is tossed on the last place too, though that place takes the month whatever it shows.
        for (int place = 0; place < SIDE; ++place)
            if (Util::getProbabilityBoolValue(50) || place == SIDE - 1) {
                // The first coin that comes up plants the month, and leaving the loop keeps it
                // single and ends the tosses. Places 0, 1 and 2 are thus taken with chances of a
                // half, a quarter and a quarter.
                onLine[place] = asked;
                break;
            }
        Values expected;
        for (int row = 0; row < SIDE; ++row)
            for (int column = 0; column < SIDE; ++column) {
                const std::optional<int> place = line.placeOf(row, column);
                expected.push_back(place ? onLine[*place] : others.at(Random::range(0, 11)));
            }
        EXPECT_EQ(grid, std::pair(expected, line.name())) << seed;
    }
}

TEST_F(TimeRulesTest, TheOddClockIsPlacedBeforeTheGridAndTheWayComesLast)
{
    // The numbers are the shortest and longest period of the ordinary clocks and the period of the
    // odd one. A shorter period means a faster clock, so 0.5 lies below the range for the fastest
    // and 3 above it for the slowest.
    const std::tuple<const char*, float, float, float> cases[]{
        {"FastestMovingClockMatchOperatorCombination", 1.5f, 3.f, 0.5f},
        {"SlowestMovingClockMatchOperatorCombination", 0.5f, 1.5f, 3.f},
    };
    for (const auto& [className, least, most, odd] : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            const auto grid = built(className, seed, [](const GridBlockInfo& block) {
                // Periods are compared as whole thousandths, so they fit the list of integers that
                // the other replays use.
                return static_cast<int>(std::lround(clockOf(block).clockAnimationDuration * 1000));
            });
            Random::seed(seed);
            Random::range(0, 1);
            const int oddRow = Random::range(0, SIDE);
            const int oddColumn = Random::range(0, SIDE);
            Random::range(0, 1);
            Values expected;
            for (int row = 0; row < SIDE; ++row)
                for (int column = 0; column < SIDE; ++column) {
                    Random::range(0, 1);
                    // The odd clock draws a period too, though its own replaces it; skipping that
                    // draw would change the clocks after it.
                    const float drawn = Random::rangeFloat(least, most);
                    const float period = row == oddRow && column == oddColumn ? odd : drawn;
                    expected.push_back(static_cast<int>(std::lround(period * 1000)));
                }
            const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
            // No row or column is drawn here, because the line has to pass through the odd clock.
            // For a clock in row 2 and column 0 it is row 2 when the way runs along a row, and
            // column 0 otherwise.
            const Swipe line{way, isAlongRow(way) ? oddRow : oddColumn};
            EXPECT_EQ(grid, std::pair(expected, line.name())) << className << " " << seed;
        }
    }
}

/// A clock or time of a counted grid: its way of turning, its time, a thousandth of its pace, and whether it is text.
using Clock = std::tuple<int, int, int, long, bool>;

Clock clockAsShown(const GridBlockInfo& block)
{
    const ClockTimeInfo& clock = clockOf(block);
    // An empty list of animations gives -1, which keeps times shown as text apart from a dial
    // whose animation is NONE.
    const int way = clock.clockAnimations.empty() ? -1 : codeOf(clock.clockAnimations.front());
    return {way, clock.hour, clock.minutes, std::lround(clock.clockAnimationDuration * 1000), clock.showAsText};
}

/// Minutes past the hour from 0 to 58, then rounded down to five.
int drawRoundedMinutes(int from, int to)
{
    // The upper bound is left out, so a bound of 601 still lets 600 through. The integer division
    // drops the remainder: 58 / 5 * 5 is 55.
    return Random::range(from, to) / 5 * 5;
}

Clock textTime(int hour, int minutes)
{
    // A text does not turn, but its block still carries a duration of 1, hence the 1000.
    return {-1, hour, minutes, 1000, true};
}

TEST_F(TimeRulesTest, CountedClocksAndTimesDrawEachBlockAfterItsColourAndTheLineLast)
{
    using enum NUMBER_STATUS;
    const auto movingOrStopped = [](int) {
        using enum CLOCK_ANIMATIONS;
        // NONE is listed twice, so standing still is as likely as moving, with two entries of
        // four.
        const CLOCK_ANIMATIONS way =
            std::array{ROTATING_INFINITE_CLOCKWISE, ROTATING_INFINITE_ANTI_CLOCKWISE, NONE, NONE}[Random::range(0, 4)];
        // Drawn before the way is looked at, so a stopped clock uses up this draw too, although
        // its pace is recorded as 0.
        const float pace = Random::rangeFloat(0.5f, 2.f);
        if (way != NONE)
            return Clock{codeOf(way), 0, 0, std::lround(pace * 1000), false};
        // The minutes need a line of their own: braces evaluate from left to right and would draw
        // the hour first.
        const int minutes = drawRoundedMinutes(0, 59);
        return Clock{codeOf(NONE), Random::range(1, 12), minutes, 0, false};
    };
    const auto morningOrEvening = [](int) {
        const int minutes = drawRoundedMinutes(0, 59);
        // Gives 1 to 11 or 13 to 23, so neither midnight nor midday turns up.
        const int hour = Util::getProbabilityBoolValue(50) ? Random::range(1, 12) : Random::range(13, 24);
        return textTime(hour, minutes);
    };
    const auto validOrNot = [](int) {
        if (Util::getProbabilityBoolValue(50)) {
            const int minutes = drawRoundedMinutes(0, 59);
            return textTime(Random::range(0, 24), minutes);
        }
        const bool realHour = Util::getProbabilityBoolValue(50);
        const bool realMinutes = Util::getProbabilityBoolValue(50);
        // An unreal hour is 24 or 25. Both coins above are tossed in either case, even though the
        // second matters only when the hour is unreal.
        const int hour = realHour ? Random::range(0, 24) : Random::range(24, 26);
        // A real hour always gets minutes from 61 to 70, and real minutes come only with an unreal
        // hour, so the time is invalid either way. The unreal minutes are not rounded to five.
        return textTime(hour, realMinutes && !realHour ? drawRoundedMinutes(0, 59) : Random::range(61, 71));
    };
    // Greater is offered first, then less, then equal; the compared time is drawn when the first block needs it.
    const auto compared = [](NUMBER_STATUS counted) {
        return [=](int blocks) {
            // For 9 blocks the bounds are 3 and 5, so 3 or 4 blocks count; for 4 blocks they are 1
            // and 2, so exactly one does.
            const int share = Random::range(blocks * 40 / 100, blocks * 60 / 100);
            // Only the rule for equal times makes this draw; the other two must not touch the
            // stream here.
            const int greater = counted == EQUAL_TO ? Random::range(0, blocks / 4) : 0;
            // The three counts add up to the number of blocks. For equal times with 9 blocks, a
            // share of 4 and 1 greater leave 9 - 4 - 1 = 4 for less.
            std::vector<std::pair<NUMBER_STATUS, int>> owed{
                {GREATER_THAN, counted == GREATER_THAN ? share
                               : counted == LESS_THAN  ? blocks - share
                                                       : greater},
                {LESS_THAN, counted == LESS_THAN ? share : blocks - share - greater},
                {EQUAL_TO, counted == EQUAL_TO ? share : 0}};
            // The closure owns the counts and the compared time and changes them from block to
            // block, so it serves one grid only and a new one is needed for the next.
            return [owed, time = std::optional<int>()](int) mutable {
                std::erase_if(owed, [](const auto& kind) { return kind.second <= 0; });
                auto& [relation, count] = owed.at(Random::range(0, static_cast<int>(owed.size())));
                --count;
                if (!time)
                    time = drawRoundedMinutes(120, 601);
                // The gap is at least 30 minutes on both sides. With a time of 600, less gives 480
                // to 570 and greater 630 to 720; with 120, less starts at 0, so no time turns
                // negative.
                const int minutes = relation == LESS_THAN ? drawRoundedMinutes(*time - 120, *time - 29)
                                    : relation == GREATER_THAN
                                        ? drawRoundedMinutes(*time + 30, std::max(719, *time + 120) + 1)
                                        : *time;
                return textTime(minutes / 60, minutes % 60);
            };
        };
    };
    // Wraps a drawing that needs no count of blocks in the same two steps as the compared times,
    // so one table can hold both kinds.
    const auto plain = [](auto drawClock) { return [=](int) { return std::function<Clock(int)>(drawClock); }; };
    const std::pair<const char*, std::function<std::function<Clock(int)>(int blocks)>> cases[]{
        {"MovingClocksCountMatchOperatorCombination", plain(movingOrStopped)},
        {"StoppedClocksCountMatchOperatorCombination", plain(movingOrStopped)},
        {"TimeAMCountMatchOperatorCombination", plain(morningOrEvening)},
        {"TimeInvalidCountMatchOperatorCombination", plain(validOrNot)},
        {"TimeLessThanCountMatchOperatorCombination", compared(LESS_THAN)},
        {"TimeGreaterThanCountMatchOperatorCombination", compared(GREATER_THAN)},
        {"TimeEqualToCountMatchOperatorCombination", compared(EQUAL_TO)},
    };
    for (const auto& [className, drawGrid] : cases) {
        const int largest = findRuleByClassName(className)->build({})->traits().maxSize;
        for (int side = 2; side <= largest; ++side) {
            for (int seed = 1; seed <= 10; ++seed) {
                Random::seed(seed);
                const RulePtr rule = gridOf(className, side);
                std::vector<Clock> built;
                std::ranges::transform(rule->grid(), std::back_inserter(built), clockAsShown);

                Random::seed(seed);
                Random::range(0, 1);
                // Made before the first block, because the compared times draw their shares at
                // this point, after the grid's colour.
                std::function<Clock(int)> drawClock = drawGrid(side * side);
                std::vector<Clock> expected;
                for (int block = 0; block < side * side; ++block) {
                    // Stands for the colour of the block, which is drawn just ahead of its clock
                    // or time.
                    Random::range(0, 1);
                    expected.push_back(drawClock(block));
                }
                const auto way = static_cast<SwipeDirection>(Random::range(0, 3));
                const Swipe line{way, Random::range(0, side)};
                EXPECT_EQ(std::pair(built, rule->answer().name()), std::pair(expected, line.name()))
                    << className << " " << side << " " << seed;
            }
        }
    }
}

} // namespace
} // namespace bristlow
