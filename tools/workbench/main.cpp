// The workbench: the developers' way into the game. Every command prints JSON lines, and fails on a logged error.
#include "app/start_up.h"
#include "workbench/play/play_command.h"
#include "workbench/rules/rule_commands.h"
#include "workbench/show_command.h"
#include "workbench/temporary_folder.h"

#include <CLI/CLI.hpp>

namespace bristlow {
namespace {

// CLI11 keeps a reference to each field bound here and writes to it while parsing, so the options
// must outlive the parse; run holds them beside the app. The app owns the returned command.
CLI::App* addShow(CLI::App& app, ShowOptions& options)
{
    CLI::App* show = app.add_subcommand("show", "Run a scene, and print the texts on show");
    show->add_option("name", options.name, "A scene, or a rule's class name")->required();
    show->add_option("--seconds", options.seconds, "How long to run it")->check(CLI::Range(0.0, 86400.0));
    show->add_option("--png", options.png, "Save the last frame to this file");
    // The delimiter splits one argument, so tab,tab,enter arrives as three keys.
    show->add_option("--keys", options.keys, "Keys pressed afterwards, such as tab,tab,enter")->delimiter(',');
    show->add_option("--scale", options.scale, "Pixels per canvas unit in that file")->check(CLI::Range(0.1, 5.0));
    show->add_flag("--colorblind", options.colorBlind, "Turn colour-blind mode on first");
    show->add_flag("--follow", options.follow, "Print the texts whenever they change");
    show->add_option("--size", options.grid.size, "For a rule: this many rows and columns, or as many as it allows")
        ->check(CLI::Range(2, 9));
    show->add_option("--colors", options.grid.colors, "For a rule: this many colours and targets")
        ->check(CLI::Range(1, 3));
    return show;
}

CLI::App* addGrids(CLI::App& app, GridsOptions& options)
{
    CLI::App* grids = app.add_subcommand("grids", "Lay out and judge a rule's grids, and print each");
    grids->add_option("--rule", options.rule, "A rule's class name, or all");
    grids->add_option("--count", options.count, "How many grids of each rule")->check(CLI::PositiveNumber);
    grids->add_option("--size", options.size, "Only grids with this many rows and columns");
    return grids;
}

CLI::App* addPlay(CLI::App& app, PlayOptions& options)
{
    const std::map<std::string, GAME_MODE> modes{
        {"story", GAME_MODE::STORY_MODE}, {"burst", GAME_MODE::BURST_MODE}, {"infinity", GAME_MODE::INFINITY_MODE}};
    const std::map<std::string, DifficultyLevel> levels{{"kid_easy", DifficultyLevel::KID_EASY},
                                                        {"default", DifficultyLevel::DEFAULT},
                                                        {"medium", DifficultyLevel::MEDIUM},
                                                        {"hard", DifficultyLevel::HARD}};
    CLI::App* play = app.add_subcommand("play", "Let a bot play through the pointer, and print how it went");
    // The transformer turns a word into its enum value before it is stored: Story, in any case,
    // becomes STORY_MODE, and a word outside the table is a parse error.
    play->add_option("--mode", options.mode)->transform(CLI::CheckedTransformer(modes, CLI::ignore_case));
    play->add_option("--world", options.worldId, "Such as BASIC_WORLD_ID");
    play->add_option("--difficulty", options.difficulty)->transform(CLI::CheckedTransformer(levels, CLI::ignore_case));
    // Taken from the same table that makeBot looks names up in, so a bot added there is accepted
    // here without a change, and a name that passes is one makeBot knows.
    play->add_option("--bot", options.bot)->check(CLI::IsMember(botNames()));
    play->add_option("--games", options.games, "Stop after this many games")->check(CLI::PositiveNumber);
    play->add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    return play;
}

int run(int argc, char** argv)
{
    CLI::App app("Bristlow's workbench", "bristlow-workbench");
    // Exactly one command must be given. Commands inherit the fallthrough when they are added, so
    // it is set before them; it lets the shared options stand after the command too, as in "scenes
    // --seed 3".
    app.require_subcommand(1)->fallthrough();
    SimulationOptions options;
    app.add_option("--seed", options.seed, "The same seed gives the same run");
    app.add_option("--data-dir", options.dataFolder, "Keep the save file here, not in a temporary folder");
    app.add_flag("--window", options.window, "Run in a real window, on real time");

    ShowOptions showOptions;
    GridsOptions gridsOptions;
    PlayOptions playOptions;
    const CLI::App* scenes = app.add_subcommand("scenes", "List the scenes");
    const CLI::App* show = addShow(app, showOptions);
    const CLI::App* grids = addGrids(app, gridsOptions);
    const CLI::App* play = addPlay(app, playOptions);
    // Returns from run on a bad argument or a request for help, so neither the folder nor the
    // simulation is created then.
    CLI11_PARSE(app, argc, argv);

    // Declared before the simulation and so destroyed after it: the folder is still there while
    // the simulation shuts down.
    const TemporaryFolder temporary;
    // A folder given by the user wins over the temporary one.
    options.dataFolder = options.dataFolder.value_or(temporary.path());
    Simulation simulation(options);
    startManagers();
    // A command converts to true if it was on the command line, and as just one is required, one
    // of these four blocks runs.
    if (*scenes)
        listScenes();
    if (*show)
        showScene(simulation, showOptions, options.window);
    if (*grids)
        printGrids(simulation, gridsOptions);
    if (*play)
        printPlayReport(playGames(simulation, playOptions));
    // A command that ran to its end still gives exit code 1 if an error was logged and left in the
    // list.
    return simulation.errors.empty() ? 0 : 1;
}

} // namespace
} // namespace bristlow

int main(int argc, char** argv)
{
    // Whatever a command throws, such as a bot's report that the game is stuck, ends here as a log
    // entry and exit code 1. Catching it also makes sure that the stack unwinds, so the simulation
    // and the temporary folder are destroyed in order.
    try {
        return bristlow::run(argc, argv);
    } catch (const std::exception& error) {
        bristlow::writeLog(bristlow::LogLevel::ERROR, error.what());
        return 1;
    }
}
