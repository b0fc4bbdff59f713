// What every rule in the catalogue owes the player.
#include "rules/rule_test.h"
#include "workbench/rules/grid_report.h"

namespace bristlow {
namespace {

// An ASSERT returns from this function only, so callers have to look at HasFailure themselves
// before they go on.
void expectFair(OperatorCombination& rule, const GridVariant& variant)
{
    ASSERT_EQ(rule.grid().rows(), variant.size);
    ASSERT_EQ(rule.grid().columns(), variant.size);
    ASSERT_THAT(rule.targets().size(), testing::AllOf(testing::Ge(1u), testing::Le(3u)));
    EXPECT_TRUE(rule.isMatchConditionAchieved(rule.answer()));
    // An upward swipe must lose in every column, even in one that would win downwards.
    for (int index = 0; index < variant.size; ++index)
        EXPECT_FALSE(rule.isMatchConditionAchieved({SwipeDirection::DOWN_TO_UP, index}));
    for (const Swipe& swipe : possibleSwipes(rule.grid())) {
        // A swipe with a row number runs along a row, which a COLUMN_ONLY variant forbids; the
        // others run along columns, which ROW_ONLY forbids. Variants of another kind skip this
        // check.
        if (variant.options.kind == (swipe.correctRowNum() ? RuleKind::COLUMN_ONLY : RuleKind::ROW_ONLY)) {
            EXPECT_FALSE(rule.isMatchConditionAchieved(swipe)) << swipe.name();
        }
    }
}

class FairnessTest : public GameTest, public testing::WithParamInterface<const CatalogueEntry*> {
protected:
    const CatalogueEntry& entry = *GetParam();
};

TEST_P(FairnessTest, TheAnswerWinsAndAForbiddenWayNeverDoes)
{
    constexpr int GRIDS_PER_VARIANT = 5;
    for (const GridVariant& variant : variantsOf(entry)) {
        for (int round = 0; round < GRIDS_PER_VARIANT; ++round) {
            const RulePtr rule = sampleGrid(entry, variant).operatorCombination;
            EXPECT_EQ(rule->traits().id, entry.id);
            expectFair(*rule, variant);
            // Stops at the first bad grid and prints it, so that one faulty rule does not flood
            // the log.
            ASSERT_FALSE(HasFailure()) << gridReport(entry.className, *rule);
        }
    }
}

TEST_P(FairnessTest, ShowingAndJudgingChangeNothing)
{
    RuleStage stage(sceneRoot());
    for (const GridVariant& variant : variantsOf(entry)) {
        const RulePtr rule = sampleGrid(entry, variant).operatorCombination;
        // The report is taken before the rule is shown and compared after the swipes are judged,
        // so a change made by either one comes to light.
        const std::string asBuilt = gridReport(entry.className, *rule);
        stage.show(rule);
        step();
        expectFair(*rule, variant);
        EXPECT_EQ(gridReport(entry.className, *rule), asBuilt);
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty());
        ASSERT_FALSE(HasFailure()) << asBuilt;
    }
}

// Holds pointers into the catalogue, which therefore has to outlive the tests and keep its entries
// in place.
std::vector<const CatalogueEntry*> allEntries()
{
    std::vector<const CatalogueEntry*> entries;
    for (const CatalogueEntry& entry : ruleCatalogue())
        entries.push_back(&entry);
    return entries;
}

// GoogleTest needs unique suffixes of letters, digits and underscores, so class names in the
// catalogue must meet that too.
INSTANTIATE_TEST_SUITE_P(Catalogue, FairnessTest, testing::ValuesIn(allEntries()),
                         [](const auto& test) { return test.param->className; });

TEST(CatalogueTest, FindsEveryRuleByNameAndByIdentifier)
{
    for (const CatalogueEntry& entry : ruleCatalogue()) {
        EXPECT_EQ(findRuleByClassName(entry.className), &entry);
        // Entries of a fixed size are left out of the search by identifier and can be found by
        // class name alone.
        EXPECT_EQ(std::ranges::count(findRulesById(entry.id), &entry), entry.fixedSize ? 0 : 1) << entry.className;
    }
    EXPECT_EQ(findRuleByClassName("NoSuchRule"), nullptr);
    EXPECT_EQ(findRuleById("NO_SUCH_ID"), nullptr);
}

} // namespace
} // namespace bristlow
