// No screen may show text that does not fit, a raw tag or a placeholder, with or without colour-blind symbols.
// A missing key is a logged error.
#include "foundation/settings/settings.h"
#include "support/fixtures.h"
#include "workbench/scene_catalogue.h"

namespace bristlow {
namespace {

using SceneAndMode = std::tuple<std::string, bool>;

class EveryScene : public GameTest, public testing::WithParamInterface<SceneAndMode> {};

TEST_P(EveryScene, ShowsWholeTexts)
{
    const auto& [scene, colorBlind] = GetParam();
    Settings::setIsColorBlindMode(colorBlind);
    sceneCatalogue().at(scene)(*this);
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

std::string testName(const testing::TestParamInfo<SceneAndMode>& info)
{
    std::string name = std::get<0>(info.param);
    std::ranges::replace(name, '-', '_');
    return std::get<1>(info.param) ? name + "_in_colour_blind_mode" : name;
}

INSTANTIATE_TEST_SUITE_P(Workbench, EveryScene, testing::Combine(testing::ValuesIn(sceneNames()), testing::Bool()),
                         testName);

} // namespace
} // namespace bristlow
