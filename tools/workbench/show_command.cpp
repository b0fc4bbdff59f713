/*
 * Prints what a scene shows as JSON, one object a line, for scripts to read. showScene sets the
 * scene up, lets it run, presses the keys, saves the picture if one is wanted and then prints the
 * final report, so both picture and report show the state after the last key. While the scene
 * runs, a TextFollower can print further reports.
 */
#include "workbench/show_command.h"

#include "engine/engine.h"
#include "engine/input/key.h"
#include "foundation/settings/settings.h"
#include "workbench/scene_catalogue.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <utility>

namespace bristlow {
namespace {

constexpr float DEFAULT_SECONDS = 2;
constexpr float SECONDS_A_KEY = 0.5;

const std::map<std::string, Key, std::less<>>& keyNames()
{
    static const std::map<std::string, Key, std::less<>> names{
        {"tab", Key::NEXT},       {"shift+tab", Key::PREVIOUS}, {"up", Key::UP},         {"down", Key::DOWN},
        {"left", Key::LEFT},      {"right", Key::RIGHT},        {"enter", Key::CONFIRM}, {"escape", Key::BACK},
        {"pageup", Key::PAGE_UP}, {"pagedown", Key::PAGE_DOWN}, {"home", Key::FIRST},    {"end", Key::LAST}};
    return names;
}

void pressKeys(Simulation& simulation, const std::vector<std::string>& keys)
{
    for (const std::string& name : keys) {
        const auto key = keyNames().find(name);
        // Names are looked up as their turn comes, so the keys before an unknown one have already
        // been pressed when this throws.
        if (key == keyNames().end())
            throw std::invalid_argument("There is no key named " + name);
        simulation.press(key->second);
        simulation.run(SECONDS_A_KEY);
    }
}

SceneSetUp sceneNamed(const std::string& name, const RuleSceneOptions& grid)
{
    // The catalogue goes first: a rule with the same name as one of its scenes can't be reached
    // here.
    if (const auto scene = sceneCatalogue().find(name); scene != sceneCatalogue().end())
        return scene->second;
    if (const auto rule = ruleScene(name, grid))
        return *rule;
    throw std::invalid_argument("There is no scene named " + name);
}

std::string reportOn(const Simulation& simulation, bool withFocus = false)
{
    nlohmann::json report{{"labels", simulation.visibleTexts()}, {"overflowing", simulation.overflowingTexts()}};
    if (withFocus) {
        // An empty name stands for no focus at all.
        report["focus"] = focus().focused() ? focus().focused()->name() : "";
        std::vector<std::string> reachable;
        for (const Node* node : Focus::reachable())
            reachable.push_back(node->name());
        report["reachable"] = reachable;
    }
    return report.dump();
}

/// Lets a script that drives the window wait for what it expects.
class TextFollower : public Component {
public:
    explicit TextFollower(const Simulation& simulation) : simulation_(simulation) {}

private:
    void onUpdate() override
    {
        // Stores the new report while comparing it with the old one. The first update prints,
        // since lastReport_ starts empty and a report never is.
        if (const std::string report = reportOn(simulation_); report != std::exchange(lastReport_, report)) {
            fmt::print("{}\n", report);
            // Output to a pipe is held in a buffer, and a script waiting for this line would not
            // see it without the flush.
            std::fflush(stdout);
        }
    }

    const Simulation& simulation_;
    std::string lastReport_;
};

} // namespace

void listScenes()
{
    for (const auto& [name, setUp] : sceneCatalogue())
        fmt::print("{}\n", nlohmann::json{{"name", name}}.dump());
}

void showScene(Simulation& simulation, const ShowOptions& options, bool inWindow)
{
    // Comes before the set-up, so that whatever reads the mode while the scene is built finds it
    // on.
    if (options.colorBlind)
        Settings::setIsColorBlindMode(true);
    sceneNamed(options.name, options.grid)(simulation);
    if (options.follow)
        sceneRoot().add<TextFollower>(simulation);
    simulation.step();
    // With no time given, a window holds here until it is closed, and the keys, picture and final
    // report follow after that. Without a window the default is 2 s, or 120 frames on top of the
    // one just stepped.
    if (inWindow && !options.seconds)
        simulation.engine().runUntilQuit();
    else
        simulation.run(options.seconds.value_or(DEFAULT_SECONDS));
    pressKeys(simulation, options.keys);

    if (options.png)
        simulation.saveScreenshot(*options.png, options.scale);
    fmt::print("{}\n", reportOn(simulation, !options.keys.empty()));
}

} // namespace bristlow
