/*
 * Checks which rule, kind and colours each grid of a level gets, in the story, in the worlds with
 * a schedule and in the mixed worlds. Most tests start a game, plan a level and look at the
 * recipes; a rule counts as known once a result for it has been saved, which changes later plans.
 * Some tests compare shares over many plans. Others seed Random, repeat the expected draws by
 * hand, seed it again and run the code, so they fix the order and number of draws too. Adding,
 * removing or moving a draw in a chooser breaks these.
 */
#include "engine/core/random.h"
#include "foundation/developer/test_op_combo.h"
#include "foundation/localization/localization_manager.h"
#include "generation/choosers/mixed_choosers.h"
#include "generation/choosers/rule_factory.h"
#include "generation/choosers/rule_schedules.h"
#include "generation/choosers/schedule_choosers.h"
#include "generation/choosers/story_chooser.h"
#include "generation/choosers/story_rounds.h"
#include "generation/planning_test.h"
#include "generation/worlds/world_catalogue.h"
#include "rules/core/generators/odd_even_number_generator.h"
#include "rules/visual/circles/circle_rule_ids.h"

#include <map>
#include <set>

namespace bristlow {
namespace {

using testing::Each;
using testing::ElementsAre;
using enum GAME_MODE;

class ChoosersTest : public PlanningTest {
protected:
    static bool isArithmetic(const GridCreationInfo& recipe)
    {
        return recipe.operatorCombination->showsOperatorSymbols();
    }

    /// The world whose schedule holds the grid's rule. Arithmetic is the basic world's.
    static std::string homeOf(const GridCreationInfo& recipe)
    {
        // The search stops at the first match. That is enough because no rule is in two schedules,
        // which EveryScheduledRuleBuildsInAllThreeKindsUnderItsOwnKey checks.
        for (const WorldDefinition& world : worldCatalogue())
            if (std::ranges::count(ruleScheduleOf(world.id), idOf(recipe), &ScheduleEntry::operatorCombinationId) > 0)
                return world.id;
        return BASIC_WORLD_ID;
    }

    static void expectHomeColours(const GridCreationInfo& recipe)
    {
        // The colours expected are those of the rule's own world, not of the world being played,
        // so a borrowed grid has to bring its colours along.
        const GridStyleInfo theme = findWorldDefinition(homeOf(recipe))->theme();
        EXPECT_EQ(recipe.gridStyleInfo->oneColorStyles, theme.oneColorStyles) << idOf(recipe);
        EXPECT_EQ(recipe.gridStyleInfo->threeColorStyles, theme.threeColorStyles) << idOf(recipe);
    }

    static std::string_view ruleAt(const std::string& worldId, int position)
    {
        return ruleScheduleOf(worldId).at(position).operatorCombinationId;
    }

    // A single saved failure is enough to make a rule known; it does not have to be solved.
    static void discover(std::string_view id) { saveOperatorResultCount(getOperatorResultFailureKey(id), 1); }

    static void expectTheWholeStory()
    {
        startGame(STORY_MODE, MARATHON_WORLD_ID);
        // This iterator moves on by one for every planned grid, across the borders between levels.
        // Reaching the end exactly with the last level shows that the plans and the list of rounds
        // have the same length.
        auto round = roundDetails100().begin();
        std::map<std::string, int> namedRounds;
        std::set<RuleKind> laterKinds;
        for (int level = 1; level <= MARATHON_WORLD_NUM_LEVELS; ++level) {
            for (const auto& recipe : plan(level)) {
                const RuleKind kind = recipe->operatorCombination->getOperatorCombinationType();
                EXPECT_EQ(homeOf(*recipe), round->worldId);
                expectHomeColours(*recipe);
                // A round without a rule id stands for arithmetic. Only rounds that name a rule
                // are counted by world, so each of the ten worlds must contribute at least one
                // rule of its own.
                if (round->operatorCombinationId.empty()) {
                    EXPECT_TRUE(isArithmetic(*recipe));
                } else {
                    EXPECT_EQ(idOf(*recipe), round->operatorCombinationId);
                    ++namedRounds[round->worldId];
                }
                // The first two levels always let the player swipe rows or columns. From the third
                // level on the kind varies, and all three have to turn up.
                if (level > 2)
                    laterKinds.insert(kind);
                else
                    EXPECT_EQ(kind, RuleKind::ROW_OR_COLUMN);
                ++round;
            }
        }
        EXPECT_EQ(round, roundDetails100().end());
        EXPECT_EQ(namedRounds.size(), 10u) << "the story visits every world";
        EXPECT_EQ(laterKinds.size(), 3u);
    }
};

TEST_F(ChoosersTest, TheStoryIsItsHundredRoundsInTheirWorldsColoursInAnyLanguage)
{
    expectTheWholeStory();
    // The second run has no localization manager at all, so neither the rounds nor their colours
    // may depend on one.
    LocalizationManager::currentLocalizationManager = nullptr;
    expectTheWholeStory();
}

TEST_F(ChoosersTest, EachWorldsFactoryTheStoryAsksDrawsAWayToSwipeAndTheLastDrawCounts)
{
    // Round 11 is a circles rule, which the seventh factory knows; round 15 is arithmetic, and draws no way at all.
    // Before the rule, a 3 x 3 grid draws its rows, its columns and its two colour counts.
    constexpr int DRAWS_BEFORE_THE_RULE = 4;
    const std::array kinds{RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY, RuleKind::ROW_OR_COLUMN};
    // Ten grids already played make grid 1 the eleventh round and grid 5 the fifteenth. The level
    // is 3 because the first two levels do not vary the kind, and the bounds allow no size but 3 x
    // 3.
    const auto planRound = [](int gridNumber) {
        Marathon_WorldGridCreationCombinationsDecider chooser(MARATHON_WORLD_ID);
        return chooser.getGridCreationInfo({.currentLevelNum = 3,
                                            .gridNumberInLevel = gridNumber,
                                            .totalGridCountInWorldTillDate = 10,
                                            .gridSizeBounds = {3, 3, 3, 3}});
    };
    std::set<RuleKind> drawnKinds;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Random::seed(seed);
        std::vector<int> draws;
        // Four draws come before the rule and seven factories draw one each, so the eleventh value
        // decides the kind. The bounds used for the first four do not matter, since only the place
        // in the sequence counts.
        for (int draw = 0; draw < DRAWS_BEFORE_THE_RULE + 7; ++draw)
            draws.push_back(Random::range(0, 3));
        Random::seed(seed);
        const RuleKind kind = planRound(1)->operatorCombination->getOperatorCombinationType();
        EXPECT_EQ(kind, kinds.at(draws.back()));
        drawnKinds.insert(kind);

        Random::seed(seed);
        for (int draw = 0; draw < DRAWS_BEFORE_THE_RULE; ++draw)
            Random::range(0, 2);
        // This is the value that comes right after the four early draws. Getting it again after
        // planning shows that arithmetic used no further draw; the wide range makes a chance match
        // very unlikely.
        const int next = Random::range(0, 1 << 30);
        Random::seed(seed);
        EXPECT_TRUE(isArithmetic(*planRound(5)));
        EXPECT_EQ(Random::range(0, 1 << 30), next);
    }
    EXPECT_EQ(drawnKinds.size(), 3u);
}

TEST_F(ChoosersTest, PastTheLastRoundTheStoryLendsAny)
{
    startGame(BURST_MODE, MARATHON_WORLD_ID);
    std::set<std::string> pastTheEnd;
    for (int attempt = 0; attempt < 20; ++attempt) {
        // With 98 grids already played, the three recipes looked at are the round at index 98, the
        // last round at index 99, and one beyond the list.
        const Recipes recipes = plan(20, 98);
        EXPECT_EQ(idOf(*recipes[0]), roundDetails100()[98].operatorCombinationId);
        EXPECT_TRUE(isArithmetic(*recipes[1]));
        pastTheEnd.emplace(idOf(*recipes[2]));
    }
    // A fixed substitute past the end would give one id, so several different ones are required
    // over the 20 plans.
    EXPECT_GT(pastTheEnd.size(), 5u);
}

TEST_F(ChoosersTest, EveryScheduledRuleBuildsInAllThreeKindsUnderItsOwnKey)
{
    std::set<std::string_view> seen;
    for (const WorldDefinition& world : worldCatalogue()) {
        for (const ScheduleEntry& entry : ruleScheduleOf(world.id)) {
            const std::string_view id = entry.operatorCombinationId;
            EXPECT_TRUE(seen.insert(id).second) << id << " is in two schedules";
            for (const RuleKind kind : {RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY, RuleKind::ROW_OR_COLUMN}) {
                const RulePtr rule = instantiateOperatorCombinationUsingId(id, {kind});
                ASSERT_NE(rule, nullptr) << id;
                // Progress is saved under the rule's key and looked up by the schedule's id. If
                // the two differed, a rule that was played would still count as new.
                EXPECT_EQ(rule->getOperatorCombinationUsedOnceSaveKey(), id);
                EXPECT_EQ(rule->getOperatorCombinationType(), kind) << id;
            }
        }
    }
    // An unknown id gives a null pointer and no exception, so callers have to check the result.
    EXPECT_EQ(instantiateOperatorCombinationUsingId("NO_SUCH_ID", {}), nullptr);
}

TEST_F(ChoosersTest, ARuleWithVariantsOrABoxGroupDrawsOneBeforeAskingWhetherItIsKnown)
{
    const std::pair<std::string_view, int> drawsByRule[]{
        {SMALL_SIZE_CIRCLE_TYPE_INFO_MATCH_COUNT_MATCH_OPERATOR_COMBINATION_ID, 1},
        {ruleAt(NUMBERS_LETTERS_BOX_WORLD_ID, 0), 1},
        {FILLED_CIRCLE_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID, 0},
    };
    for (const auto& [id, draws] : drawsByRule) {
        // None of these rules has been played here, yet the first two must still use up one draw.
        // The random sequence is therefore the same for a new player and an experienced one.
        Random::seed(5);
        for (int draw = 0; draw < draws; ++draw)
            Random::range(0, 2);
        const int next = Random::range(0, 1 << 30);
        Random::seed(5);
        ASSERT_TRUE(instantiateOperatorCombinationUsingId(id, {}));
        EXPECT_EQ(Random::range(0, 1 << 30), next) << id;
    }
}

TEST_F(ChoosersTest, VariantsAppearOnlyOnceTheirRuleHasBeenPlayed)
{
    const std::string_view id = OUTER_INNER_CIRCLE_INFO_TYPE_COUNT_MATCH_OPERATOR_COMBINATION_ID;
    const auto theme = std::make_shared<GridStyleInfo>(findWorldDefinition(CIRCLES_WORLD_ID)->theme());
    const auto wordingOf = [&](const RulePtr& rule) {
        // The blocks are generated before the text is asked for. The first line of the text is
        // left out of the comparison, and a text without a line break would make substr throw.
        rule->generateGridBlockInfoObjects(2, 2, nullptr, theme);
        const std::string text = rule->getRuleText();
        return text.substr(text.find('\n'));
    };
    const auto wordingsMet = [&] {
        std::set<std::string> wordings;
        for (int attempt = 0; attempt < 40; ++attempt)
            wordings.insert(wordingOf(instantiateOperatorCombinationUsingId(id, {})));
        return wordings;
    };
    // Before the rule has been played, all 40 attempts give the wording of the rule built
    // directly. One saved result then opens up all four wordings.
    EXPECT_THAT(wordingsMet(), ElementsAre(wordingOf(findRuleById(id)->build({}))));
    discover(id);
    EXPECT_EQ(wordingsMet().size(), 4u);
}

TEST_F(ChoosersTest, RulesAreIntroducedInScheduleOrderOnceAndForAll)
{
    for (const WorldDefinition& world : worldCatalogue()) {
        const RuleSchedule& schedule = ruleScheduleOf(world.id);
        // Some worlds may have no schedule, and back() below must not be called on an empty one.
        if (schedule.empty())
            continue;
        startGame(INFINITY_MODE, world.id);
        for (int level = 1; level <= schedule.back().levelOnWhichToDiscover; ++level) {
            const Recipes recipes = plan(level);
            auto next = recipes.begin();
            for (const ScheduleEntry& entry : schedule) {
                // Rules due at this level or earlier and still unknown are expected at the front
                // of the plan, in schedule order. Rules judged in an earlier level are passed
                // over.
                if (entry.levelOnWhichToDiscover > level || entry.isOperatorCombinationDiscovered())
                    continue;
                ASSERT_NE(next, recipes.end());
                EXPECT_EQ(idOf(**next), entry.operatorCombinationId) << "level " << level;
                EXPECT_EQ((*next++)->operatorCombination->getOperatorCombinationType(), RuleKind::ROW_OR_COLUMN);
            }
            // Judging has to come after the comparison, since it makes these rules known and the
            // loop above would then skip them.
            judge(recipes);
        }
    }

    // After the restart only saved results can tell that the rules are known, so discovery has to
    // outlast the session and hold in other modes.
    restart();
    for (const WorldDefinition& world : worldCatalogue())
        for (const ScheduleEntry& entry : ruleScheduleOf(world.id))
            EXPECT_TRUE(entry.isOperatorCombinationDiscovered()) << entry.operatorCombinationId;
    startGame(BURST_MODE, BASIC_WORLD_ID);
    EXPECT_TRUE(isArithmetic(*plan(6).front())) << "nothing is introduced again";
}

TEST_F(ChoosersTest, TheBasicWorldIsArithmeticBetweenItsNewAndItsFourthGrids)
{
    startGame(BURST_MODE, BASIC_WORLD_ID);
    const std::string_view sums = idOf(*plan(1).front());
    const std::string_view first = ruleAt(BASIC_WORLD_ID, 0);
    const std::string_view second = ruleAt(BASIC_WORLD_ID, 1);
    EXPECT_THAT(idsOf(plan(2)), Each(sums));
    // The first grid introduces the rule that is due. The last grid is still a sum because no rule
    // is known yet; after discover() it brings the known rule back.
    EXPECT_THAT(idsOf(plan(3)), ElementsAre(first, sums, sums, sums, sums));
    discover(first);
    EXPECT_THAT(idsOf(plan(4)), ElementsAre(second, sums, sums, sums, first));
    // The 0 says that no grid has been played in this game, which keeps even the known rule out of
    // the last place.
    EXPECT_THAT(idsOf(plan(3, 0)), Each(sums)) << "nothing is drawn in a game's first level";
    EXPECT_EQ(idOf(*plan(5).front()), second) << "still due, since it was never played";
}

TEST_F(ChoosersTest, PlusAndMinusChangeSidesOnlyInLateLevels)
{
    const auto swapsIn1000 = [](int level) {
        int swaps = 0;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const RulePtr rule = getStandardOperatorCombination(level, 1, 1, 15);
            swaps += dynamic_cast<IUISymbolOperator&>(*rule->leftOperator).getOperatorUISymbol() == "-";
        }
        return swaps;
    };
    EXPECT_EQ(swapsIn1000(14), 0);
    // One plan in five swaps the signs from level 15 on, so about 200 of 1000 are expected; at
    // level 14 there are none.
    EXPECT_NEAR(swapsIn1000(15), 200, 50);
}

TEST_F(ChoosersTest, AThemedWorldDrawsFromKnownRulesAndFavoursTheUnpicked)
{
    // The first three are introduced, and then weigh 20 each against 40 for the other ten.
    int repeats = 0;
    for (int game = 0; game < 1000; ++game) {
        startGame(BURST_MODE, NUMBERS_I_WORLD_ID);
        const Ids ids = idsOf(plan(1));
        // The three introduced rules differ, so a game adds 0 or 1. The weights sum to 3 * 20 + 10
        // * 40 = 460, and 60 of those repeat an introduced rule: about 130 games in 1000.
        repeats += static_cast<int>(std::count(ids.begin(), ids.begin() + 3, ids[3]));
    }
    EXPECT_NEAR(repeats, 1000 * 60 / 460, 40);

    // With these four rules known, the first level keeps to positions 0 to 2. The one at position
    // 12 must not appear, although it is known as well.
    for (const int position : {0, 1, 2, 12})
        discover(ruleAt(NUMBERS_I_WORLD_ID, position));
    std::set<std::string_view> drawn;
    for (int attempt = 0; attempt < 20; ++attempt)
        for (const std::string_view id : idsOf(plan(1)))
            drawn.insert(id);
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(ruleAt(NUMBERS_I_WORLD_ID, 0), ruleAt(NUMBERS_I_WORLD_ID, 1),
                                                     ruleAt(NUMBERS_I_WORLD_ID, 2)));
}

TEST_F(ChoosersTest, OnlyTheGridsOwnGeneratorIsFittedToItsRule)
{
    startGame(BURST_MODE, BASIC_WORLD_ID);
    int oddEvenLevels = 0;
    for (int level = 4; level < 15; ++level) {
        const Recipes recipes = plan(level, 0);
        EXPECT_EQ(recipes[0]->numberGenerator->maxNumber(), 100) << "odd or even";
        EXPECT_LE(recipes[4]->numberGenerator->maxNumber(), 15) << "arithmetic";
        // The second grid may happen to get an odd and even generator, but it must keep the mixed
        // setting and not be fitted to a rule. The cast gives null for other generators, hence the
        // count that proves the check ran.
        if (const auto* matching = dynamic_cast<OddEvenNumberGenerator*>(recipes[1]->numberGenerator.get())) {
            ++oddEvenLevels;
            EXPECT_EQ(matching->oddEvenNumberTypePreffered, NUMBER_TYPE::MIXED_ODD_EVEN);
        }
    }
    EXPECT_GT(oddEvenLevels, 0);
}

TEST_F(ChoosersTest, TheOverrideForcesOneRuleOnEveryGrid)
{
    auto& overrides = sceneRoot().add<TestOpCombo>();
    // The position counts from 0 within the schedule of the world being played, so the same number
    // forces a different rule in each world.
    overrides.opcomboIdNum = 2;
    overrides.maxStylesToUseInRuleResult = 2;
    overrides.isColumnOnly = true;
    for (const std::string& worldId : {BASIC_WORLD_ID, NUMBERS_II_WORLD_ID}) {
        startGame(BURST_MODE, worldId);
        for (const auto& recipe : plan(1)) {
            const OperatorCombination& rule = *recipe->operatorCombination;
            EXPECT_EQ(idOf(*recipe), ruleAt(worldId, 2));
            EXPECT_EQ(rule.getOperatorCombinationType(), RuleKind::COLUMN_ONLY);
            // The limit of 2 applies to the styles that decide the result; the grid itself still
            // shows 3.
            EXPECT_EQ(rule.numGridStylesToUseInGrid, 3);
            EXPECT_EQ(rule.numGridStylesToUseForResultMatching, 2);
        }
    }

    overrides.opcomboIdNum = 4;
    startGame(BURST_MODE, BASIC_WORLD_ID);
    EXPECT_TRUE(isArithmetic(*plan(1).front())) << "a position outside the schedule is ignored";
}

/// Asks for one grid's rule at a time, as a level plan does.
class OneGridAtATime : public ThemedWorldGridCreationCombinationsDecider {
public:
    OneGridAtATime() : ThemedWorldGridCreationCombinationsDecider(NUMBERS_I_WORLD_ID, numbersISchedule()) {}

    // The chooser remembers which rules it has introduced, so grids 1 to 3 have to be requested
    // from the same object before grid 4 draws from the whole schedule.
    RulePtr ruleFor(int gridNumber)
    {
        return getOperatorCombination({.currentLevelNum = 1, .gridNumberInLevel = gridNumber}, {.gridSize = {3, 3}});
    }
};

TEST_F(ChoosersTest, ADrawnRuleIsDrawnBeforeTheWayItIsSwiped)
{
    // A new player's first level introduces three rules; the fourth grid draws from all thirteen, the three just
    // introduced with 20 tickets each and the others with 40.
    const RuleSchedule schedule = numbersISchedule();
    const std::array kinds{RuleKind::ROW_ONLY, RuleKind::COLUMN_ONLY, RuleKind::ROW_OR_COLUMN};
    std::set<std::string_view> drawnRules;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        OneGridAtATime chooser;
        for (int grid = 1; grid <= 3; ++grid)
            EXPECT_EQ(chooser.ruleFor(grid)->getOperatorCombinationType(), RuleKind::ROW_OR_COLUMN);
        // Seeding comes after the three introductions, so whatever they draw has no effect on the
        // values compared below.
        Random::seed(seed);
        const int ticket = Random::range(1, 461);
        const RuleKind kind = kinds.at(Random::range(0, 3));
        // Tickets 1 to 60 cover the three introduced rules, 20 each; the rest cover ten rules, 40
        // each. Ticket 60 gives 59 / 20 = 2, ticket 61 gives index 3, ticket 101 gives 4 and
        // ticket 460 gives 3 + 399 / 40 = 12.
        const int index = ticket <= 60 ? (ticket - 1) / 20 : 3 + (ticket - 61) / 40;

        Random::seed(seed);
        const RulePtr rule = chooser.ruleFor(4);
        EXPECT_EQ(rule->getOperatorCombinationUsedOnceSaveKey(), schedule.at(index).operatorCombinationId) << ticket;
        EXPECT_EQ(rule->getOperatorCombinationType(), kind) << ticket;
        drawnRules.insert(schedule.at(index).operatorCombinationId);
    }
    EXPECT_GT(drawnRules.size(), 5u);
}

TEST_F(ChoosersTest, TheLastOfFiveArithmeticDrawsSwapsPlusAndMinus)
{
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random::seed(seed);
        // The swap is decided by the first draw after seeding, and only the highest of its five
        // values swaps. This is where the one in five above comes from.
        const bool isSwapped = Random::range(0, 5) == 4;
        Random::seed(seed);
        const RulePtr rule = getStandardOperatorCombination(15, 1, 1, 15);
        EXPECT_EQ(dynamic_cast<IUISymbolOperator&>(*rule->leftOperator).getOperatorUISymbol() == "-", isSwapped);
    }
}

TEST_F(ChoosersTest, BorrowedGridsComeFromEarlierWorldsInTheirOwnColours)
{
    const auto worldsPlayed = [](GAME_MODE mode, const std::string& worldId) {
        startGame(mode, worldId);
        std::set<std::string> homes;
        for (int level = 1; level <= 40; ++level) {
            // Passing 0 plans every level as the first of a game, so only the mode, the world and
            // the level number vary.
            for (const auto& recipe : plan(level, 0)) {
                homes.insert(homeOf(*recipe));
                expectHomeColours(*recipe);
            }
        }
        return homes;
    };
    EXPECT_THAT(worldsPlayed(BURST_MODE, NUMBERS_I_WORLD_ID), ElementsAre(NUMBERS_I_WORLD_ID));
    // The homes are kept in a set, so the expected ids stand in the order of their texts and not
    // in the order of the worlds.
    EXPECT_THAT(worldsPlayed(STORY_MODE, NUMBERS_I_WORLD_ID),
                ElementsAre(BASIC_WORLD_ID, CIRCLES_WORLD_ID, NUMBERS_I_WORLD_ID));
    EXPECT_THAT(worldsPlayed(BURST_MODE, NUMBERS_ONLY_MIXED_WORLD_ID),
                ElementsAre(BASIC_WORLD_ID, NUMBERS_II_WORLD_ID, NUMBERS_I_WORLD_ID));
    EXPECT_EQ(worldsPlayed(INFINITY_MODE, ENDLESS_MIXED_WORLD_ID).size(), 10u);
}

TEST_F(ChoosersTest, ALaterEarlierWorldLendsMoreOften)
{
    // Before numbers II: the story, basic, circles, numbers I, shapes and alphabet I, weighing 1 to 6. The story's
    // third round and a basic grid in a game's first level are both arithmetic in the basic colours.
    constexpr int PLANS = 2100;
    startGame(STORY_MODE, NUMBERS_II_WORLD_ID);
    std::map<std::string, int> lenders;
    for (int attempt = 0; attempt < PLANS; ++attempt)
        ++lenders[homeOf(*plan(1, 0)[2])];
    const std::map<std::string, int> expected{{BASIC_WORLD_ID, 1 + 2},
                                              {CIRCLES_WORLD_ID, 3},
                                              {NUMBERS_I_WORLD_ID, 4},
                                              {SHAPES_WORLD_ID, 5},
                                              {ALPHABET_I_WORLD_ID, 6}};
    ASSERT_EQ(lenders.size(), expected.size());
    // The weights sum to 21, so each unit stands for 100 of the 2100 plans: 300 for basic, whose
    // share includes the story's, and 600 for alphabet I.
    for (const auto& [worldId, weight] : expected)
        EXPECT_NEAR(lenders[worldId], PLANS * weight / 21, 80) << worldId;
}

TEST_F(ChoosersTest, TheNumbersOnlyWorldAddsOneOrTwoNumbersGridsFromItsSecondLevel)
{
    const auto homes = [](int level) {
        std::vector<std::string> worldIds;
        for (const auto& recipe : plan(level))
            worldIds.push_back(homeOf(*recipe));
        return worldIds;
    };
    std::set<std::ptrdiff_t> numbersGrids;
    for (int game = 0; game < 20; ++game) {
        startGame(INFINITY_MODE, NUMBERS_ONLY_MIXED_WORLD_ID);
        EXPECT_THAT(homes(1), Each(BASIC_WORLD_ID));
        const auto second = homes(2);
        EXPECT_THAT(second, Each(testing::Ne(NUMBERS_II_WORLD_ID)));
        // Planning the same level again within a game must give the same worlds in the same
        // places, so the choice is made once and kept.
        EXPECT_EQ(homes(2), second);
        numbersGrids.insert(std::ranges::count(second, NUMBERS_I_WORLD_ID));
    }
    // Twenty new games have to show both one and two numbers grids in the second level, and never
    // none or three.
    EXPECT_THAT(numbersGrids, ElementsAre(1, 2));
}

TEST_F(ChoosersTest, TheNumbersOnlyWorldDrawsEachNumbersGridsPlaceAndThenItsWorld)
{
    // From the ninth level, a draw from 0 to 99 above 75 makes a numbers grid one of numbers II.
    std::set<std::string> lenders;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Random::seed(seed);
        std::vector<std::string> expected(5, BASIC_WORLD_ID);
        std::vector<int> free{0, 1, 2, 3, 4};
        // The upper bound is not included, so there are one or two numbers grids. For each, the
        // place is drawn first and the world second; swapping the two would use the values
        // differently.
        for (int grids = Random::range(1, 3); grids > 0; --grids) {
            const auto place = free.begin() + Random::range(0, static_cast<int>(free.size()));
            expected.at(*place) = Random::range(0, 100) > 75 ? NUMBERS_II_WORLD_ID : NUMBERS_I_WORLD_ID;
            lenders.insert(expected.at(*place));
            // A used place is taken out, so the second grid draws among four. If place 1 is gone,
            // a draw of 1 then means place 2.
            free.erase(place);
        }
        Random::seed(seed);
        EXPECT_EQ(NumbersOnlyMixed_WorldGridCreationCombinationsDecider::configureWorldIdsForGridsInLevel(9), expected);
    }
    EXPECT_EQ(lenders.size(), 2u);
}

TEST_F(ChoosersTest, TheNumbersOnlyWorldsShareOfNumbersIIStopsGrowingAtANearQuarter)
{
    startGame(INFINITY_MODE, NUMBERS_ONLY_MIXED_WORLD_ID);
    std::map<std::string, int> numbersGrids;
    for (int level = 9; level < 9 + 400; ++level)
        for (const auto& recipe : plan(level))
            ++numbersGrids[homeOf(*recipe)];
    const int numbers = numbersGrids[NUMBERS_I_WORLD_ID] + numbersGrids[NUMBERS_II_WORLD_ID];
    // Each of the 400 levels adds one or two numbers grids, so more than 400 shows that two do
    // occur and gives the share below enough cases.
    ASSERT_GT(numbers, 400);
    // Draws from 76 to 99 are 24 of 100 values. With 600 numbers grids, about 144 would come from
    // numbers II, and the share stays there however high the level climbs.
    EXPECT_NEAR(numbersGrids[NUMBERS_II_WORLD_ID], numbers * 24 / 100, 45);
}

} // namespace
} // namespace bristlow
