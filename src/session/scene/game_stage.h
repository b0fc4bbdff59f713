// What every scene that plays grids is made of: the top bar, Mr. Bristlow before his curtains, the rule display, the
// timer, the grid and the aids, with their colour theme and their entry animation. It runs no game by itself.
#pragma once

#include "grid/view/grid_area.h"
#include "session/timer/timer_bar.h"

namespace bristlow {

class BristlowCharacter;
class CurrentGameStatistics;
class InGameCurrencyLocal;
class MainGameColorThemeController;
class MainGameSceneAnimation;
class RuleDisplayAnimation;
class TimeAddPowerUp;
class TimeFreezePowerUp;
class TouchInput;
class TwoChancesPowerUp;
class TwoHintsPowerUp;

/// The stage's bands, in canvas units from the top.
namespace StageBand {
inline constexpr float CURTAINS = 84;
inline constexpr float RULE = 285;
inline constexpr float TIMER = 505;
inline constexpr float GRID = 570;
inline constexpr float AIDS = 1140;
} // namespace StageBand

struct GameStage {
    /// Pass this to `kit::box` for children of either half of the top bar.
    static constexpr Vec2 HUD_SIZE{360, StageBand::CURTAINS};

    Node& root;
    /// Holds all the pieces. A later child of `root` lies over them, and over the screens that are added here.
    Node& container;
    /// Empty. Add what is written on it to the theme's `firstStyleSecondaryColorGraphics`.
    Node& leftHUD;
    /// Empty but for the diamonds. Its texts go into `secondStyleSecondaryColorGraphics`.
    Node& rightHUD;
    InGameCurrencyLocal& diamonds;
    Node& characterContainer;
    BristlowCharacter& character;
    RuleDisplayAnimation& ruleDisplay;
    TimerBar timerBar;
    GridArea grid;
    Node& aidBar;
    TimeFreezePowerUp& timeFreeze;
    TimeAddPowerUp& timeAdd;
    TwoHintsPowerUp& twoHints;
    TwoChancesPowerUp& twoChances;
    TouchInput& touchInput;
    MainGameColorThemeController& theme;
    /// Without its four optional pieces.
    MainGameSceneAnimation& entry;
    /// On `root`, where the stage is asked to keep them.
    Handle<CurrentGameStatistics> statistics;
};

enum class KeepStatistics { NO, YES };

/// Call it inside a template. Without statistics the aids have no units.
GameStage buildGameStage(Node& parent, std::string name, KeepStatistics keepStatistics);

} // namespace bristlow
