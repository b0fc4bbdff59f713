/*
 * Runs small scenes, random draws and dates through the engine and compares the outcome with exact
 * logs, rectangles and values. Where the order of callbacks matters, a Witness on a node writes a
 * line for each into the fixture's log, and takeLog() hands over the lines so far and empties it,
 * so the next check starts afresh. The rectangle figures rest on a screen of 720 by 1280 with y
 * going up.
 */
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/layout.h"
#include "engine/scene/templates.h"
#include "support/fixtures.h"

#include <climits>

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
    std::vector<std::string>& log;
    Handle<Node> wired;
    Action duringUpdate;
    Action duringDestroy;

    explicit Witness(std::vector<std::string>& lines) : log(lines) {}
    void onCreate() override { log.emplace_back(wired ? "create wired" : "create"); }
    void onEnable() override { log.emplace_back("enable"); }
    void onStart() override { log.emplace_back("start"); }
    void onDisable() override { log.emplace_back("disable"); }
    void onApplicationPause(bool paused) override { log.emplace_back(paused ? "pause" : "resume"); }
    void onUpdate() override
    {
        log.emplace_back("update");
        if (duringUpdate)
            duringUpdate();
    }
    void onDestroy() override
    {
        log.emplace_back("destroy");
        if (duringDestroy)
            duringDestroy();
    }
};

MATCHER_P4(Covers, left, bottom, right, top, "")
{
    const Rect rect = arg.screenRect();
    *result_listener << rect.min.x << ' ' << rect.min.y << ' ' << rect.max.x << ' ' << rect.max.y;
    const auto at = [](auto x, auto y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
    return (rect.min - at(left, bottom)).length() < 0.01 && (rect.max - at(right, top)).length() < 0.01;
}

struct Nodes : SceneTest {
    std::vector<std::string> log;

    // Witnesses still write to log when they are disabled and destroyed, so the scene is torn down
    // here, in the destructor's body, before the members go.
    ~Nodes() override { restartEngine(); }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

TEST_F(Nodes, ComponentsAreCreatedWiredAndStartBeforeTheirFirstUpdate)
{
    Node& node = instantiate(
        [this](Node& parent) -> Node& {
            Node& root = parent.addChild("Root");
            // Inside a template add() does not call onCreate yet. That waits until the template
            // has returned, so wired, set on the next line, is already seen.
            Witness& witness = root.addChild("Child").add<Witness>(log);
            witness.wired = root;
            return root;
        },
        sceneRoot());
    EXPECT_THAT(takeLog(), ElementsAre("create wired", "enable"));
    step();
    EXPECT_THAT(takeLog(), ElementsAre("start", "update"));

    node.setActive(false);
    step();
    node.setActive(true);
    setFocus(false);
    EXPECT_THAT(takeLog(), ElementsAre("disable", "enable", "pause", "update"));
}

TEST_F(Nodes, AComponentMayDestroyItsOwnNodeWhichLastsUntilTheFrameEnds)
{
    const int nodesBefore = liveNodes();
    Node& node = sceneRoot().addChild("Doomed");
    Witness& witness = node.addChild("Child").add<Witness>(log);
    const Handle<Witness> handle = witness;
    witness.duringUpdate = [&] {
        // Searches miss the node at once, yet handles hold and children can be added until the
        // frame ends. Latecomer goes with its parent, which is why the count of live nodes ends as
        // it began.
        node.destroy();
        node.addChild("Latecomer");
        EXPECT_TRUE(handle);
        EXPECT_EQ(sceneRoot().find("Child"), nullptr);
    };
    step(2);
    EXPECT_THAT(log, ElementsAre("create", "enable", "start", "update", "disable", "destroy"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->node(), std::logic_error);
    EXPECT_EQ(liveNodes(), nodesBefore);
}

TEST_F(Nodes, OnDestroyMayRescueAChildAndDoomOthers)
{
    Node& screen = sceneRoot().addChild("Screen");
    const Handle<Node> borrowed = screen.addChild("Borrowed");
    const Handle<Node> other = sceneRoot().addChild("Other");
    std::vector<std::string> ignored;
    borrowed->add<Witness>(log);
    screen.add<Witness>(ignored).duringDestroy = [&] {
        // Moving the child out while its parent is being destroyed keeps it alive. Borrowed logs
        // one update for the two frames and no disable, so it misses a frame's update without
        // being switched off.
        borrowed->setParent(sceneRoot());
        other->destroy();
    };
    screen.destroy();
    step(2);
    EXPECT_FALSE(other);
    EXPECT_THAT(log, ElementsAre("create", "enable", "start", "update"));
}

// Not a Component, so a search for it has to ask for a component's run-time type, which the
// virtual destructor makes possible.
struct Marked {
    virtual ~Marked() = default;
};
struct MarkedWitness : Witness, Marked {
    using Witness::Witness;
};

TEST_F(Nodes, ComponentsAndInterfacesAreFoundDepthFirstAndInactiveOnesOnRequest)
{
    Node& root = sceneRoot().addChild("Root");
    Node& hidden = root.addChild("Hidden");
    Node& shown = root.addChild("Shown");
    const auto* first = &root.add<MarkedWitness>(log);
    const auto* deep = &hidden.addChild("Deep").add<MarkedWitness>(log);
    const auto* beside = &hidden.add<Witness>(log);
    const auto* last = &shown.add<MarkedWitness>(log);
    hidden.setActive(false);

    EXPECT_THAT(root.findComponents<Marked>(), ElementsAre(first, last));
    // A node's own components come before those of its children: beside precedes deep although it
    // was added later.
    EXPECT_THAT(root.findComponents<Witness>(Search::INCLUDE_INACTIVE), ElementsAre(first, beside, deep, last));
    EXPECT_EQ(hidden.findComponent<Marked>(), deep) << "a node searched itself counts as active";
    EXPECT_EQ(shown.findInParents<Marked>(), last);
    EXPECT_EQ(hidden.findInParents<Marked>(), first);
}

TEST_F(Nodes, AThrowingComponentIsLoggedAndTheOthersGoOn)
{
    sceneRoot().addChild("Bad").add<Witness>(log).duringUpdate = [] { throw std::runtime_error("oops"); };
    sceneRoot().addChild("Good").add<Witness>(log);
    step();
    EXPECT_EQ(std::ranges::count(log, "update"), 2);
    EXPECT_THAT(takeErrors(), ElementsAre("oops"));
}

TEST_F(Nodes, RectanglesFollowAnchorsPivotAndScale)
{
    Node& parent = sceneRoot().addChild("Parent", {0, 0, 0.5, 0.25});
    Node& child = parent.addChild("Child", {1, 0, 2, 1});
    // Parent is 360 by 320. Anchors from 1 to 2 across put the child one parent width to the
    // right, at x 360 to 720.
    EXPECT_THAT(child, Covers(360, 0, 720, 320));
    child.setPivot({0, 0}).setRotation(90);
    // A quarter turn to the left about the corner (360, 0) swaps the sides: 320 leftwards gives x
    // 40 to 360, and 360 upwards gives y 0 to 360.
    EXPECT_THAT(child, Covers(40, 0, 360, 360));
    EXPECT_TRUE(child.containsPoint({50, 350}));
    child.setScale(0);
    EXPECT_FALSE(child.containsPoint({360, 0}));

    Node& reversed = parent.addChild("Reversed", {1, 0, 0, 1}).setAspectRatio(1);
    // Swapped left and right anchors make the width -360, which the ratio of 1 cuts to -320.
    // Centred on x 180 this covers 20 to 340, so (30, 30) is inside despite the negative side.
    EXPECT_EQ(reversed.size(), (Vec2{-320, 320}));
    EXPECT_TRUE(reversed.containsPoint({30, 30}));

    Node& scaled = sceneRoot().addChild("Scaled", {0.2, 0.2, 0.9, 0.7}).setScale({2, -0.5});
    // Keeping the place has to undo the new parent's uneven, upside-down scale. Reversed is below
    // Scaled from here on, so the last line would close a loop and throws.
    reversed.setParent(scaled, Keep::PLACE_ON_SCREEN);
    EXPECT_THAT(reversed, Covers(20, 0, 340, 320));
    EXPECT_THROW(scaled.setParent(reversed), std::logic_error);
}

TEST_F(Nodes, LayoutGroupsShareTheirRoomAmongActiveChildren)
{
    Node& column = sceneRoot().addChild("Column");
    column.add<VerticalLayout>(StackOptions{.spacing = 20});
    Node& top = column.addChild("Top").setPreferredSize({100, 240});
    Node& middle = column.addChild("Middle");
    Node& bottom = column.addChild("Bottom");
    EXPECT_THAT(top, Covers(310, 1040, 410, 1280));
    // Top's 240 and two gaps of 20 leave 1000 of 1280, so Middle and Bottom get 500 each. Top
    // keeps its width of 100, centred on 360.
    EXPECT_THAT(bottom, Covers(0, 0, 720, 500));
    middle.setActive(false);
    bottom.moveToBack();
    // With Middle inactive one gap is left: 1280 - 240 - 20 = 1020. Bottom, now first, reaches
    // from the top down to 260, and Top lies below it.
    EXPECT_THAT(bottom, Covers(0, 260, 720, 1280));

    top.add<GridLayout>(GridOptions{.columns = 2});
    top.addChild("1");
    top.addChild("2");
    // Three children in two columns make two rows, so a cell is 50 by 120 and the third starts the
    // lower row.
    EXPECT_THAT(top.addChild("3"), Covers(310, 0, 360, 120));
}

TEST_F(Nodes, RoutinesGoOnWhileInactiveStopWithTimeAndDieWithTheirOwner)
{
    Node& idle = sceneRoot().addChild("Idle");
    Node& doomed = sceneRoot().addChild("Doomed");
    idle.setActive(false);
    afterSeconds(idle, 0.5, [&] { log.emplace_back("scaled"); });
    // Has to run out at time scale 0, and the nested nextFrame() must work on an inactive node as
    // well.
    afterUnscaledSeconds(idle, 0.5, [&] { nextFrame(idle, [&] { log.emplace_back("unscaled"); }); });
    afterSeconds(doomed, 0.5, [&] { log.emplace_back("dead"); });
    afterFrames(idle, 2, [&] { log.emplace_back("cancelled"); }).cancel();
    doomed.destroy();

    Time::setScale(0);
    run(1);
    EXPECT_THAT(takeLog(), ElementsAre("unscaled"));
    Time::setScale(1);
    run(0.45);
    EXPECT_THAT(log, IsEmpty());
    run(0.1);
    EXPECT_THAT(log, ElementsAre("scaled"));
}

TEST(RandomSource, RangesExcludeTheirTopAndRepeatWithTheSeed)
{
    const auto draw = [] {
        Random::seed(7);
        std::vector<int> drawn(200);
        std::ranges::generate(drawn, [] { return Random::range(-1, 2); });
        return drawn;
    };
    const auto drawn = draw();
    EXPECT_EQ(drawn, draw());
    EXPECT_THAT(std::set(drawn.begin(), drawn.end()), ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::range(5, 5), 5);
    // An empty or reversed range yields its first argument. The range below is 2^32 - 1 wide, so
    // working out its width in int would overflow.
    EXPECT_EQ(Random::range(5, 2), 5);
    EXPECT_LT(Random::range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomSource, AGeneratorApartTakesNothingFromTheDrawsAndComesAgainWithTheSeed)
{
    const auto drawTwice = [](bool apart) {
        Random::seed(7);
        std::vector<std::uint64_t> drawn;
        for (int round = 0; round < 2; ++round) {
            // Gives generator, draw, generator, draw, so the plain draws sit at 1 and 3 when
            // generators are asked for.
            if (apart)
                drawn.push_back(Random::newGenerator()());
            drawn.push_back(static_cast<std::uint64_t>(Random::range(0, 1000)));
        }
        return drawn;
    };
    const std::vector<std::uint64_t> withGenerators = drawTwice(true);
    const std::vector<std::uint64_t> without = drawTwice(false);
    EXPECT_EQ(withGenerators, drawTwice(true));
    EXPECT_EQ((std::vector{withGenerators[1], withGenerators[3]}), without);
    EXPECT_NE(withGenerators[0], withGenerators[2]) << "each generator starts from a place of its own";
    Random::seed(8);
    EXPECT_NE(Random::newGenerator()(), withGenerators[0]) << "another seed makes other generators";

    std::vector<int> shuffled{1, 2, 3, 4, 5, 6};
    Random::seed(7);
    Random::shuffleApart(shuffled);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Random::range(0, 1000), without[0]);
}

TEST(Dates, CountTicksFromYearOne)
{
    using namespace std::chrono;
    // A tick is 100 nanoseconds: 719,162 days since the first of year 1, times 864,000,000,000
    // ticks a day.
    EXPECT_EQ(DateTime::of(1970, 1, 1).ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::latest().date(), year(9999) / December / 31);
    // An hour before midnight, the leap day must not tip over into Friday.
    EXPECT_EQ(DateTime::of(2024, 2, 29, hours(23)).weekday(), Thursday);
}

} // namespace
} // namespace bristlow
