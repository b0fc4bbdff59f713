// No screen may show text that does not fit, a raw tag or a placeholder. A missing key is a logged error.
#include "support/fixtures.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

class EveryScene : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, ShowsWholeTexts)
{
    sceneCatalogue().at(GetParam())(*this);
    for (const float seconds : {2.f, 4.f}) {
        run(seconds);
        EXPECT_THAT(overflowingTexts(), testing::IsEmpty());
        EXPECT_THAT(visibleTexts(),
                    testing::Each(testing::Not(testing::ContainsRegex(R"(\{[0-9a-z]+\}|</?[a-z#][^ ]*>)"))));
    }
}

std::vector<std::string> sceneNames()
{
    std::vector<std::string> names;
    for (const auto& [name, setUp] : sceneCatalogue())
        names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Workbench, EveryScene, testing::ValuesIn(sceneNames()), [](const auto& scene) {
    std::string name = scene.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace bristlow
