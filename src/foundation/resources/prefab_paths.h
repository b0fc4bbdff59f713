// The path that each template is registered and looked up under.
#pragma once

namespace bristlow {

// Each constant is a complete path. PrefabResourcesUtil compares paths character by character in
// its cache, so case, spaces and folders all count. That class also inherits this struct, so a
// constant can be written as PrefabResourcesUtil::CLOCK_PREFAB too. Static constexpr members are
// implicitly inline and need no definition in a .cpp file. They are plain `const char*`, so `==`
// between two of them compares pointers; compare the text through std::string_view instead.
struct PrefabPaths {
    // The page tutorial
    static constexpr const char* TUTORIAL_MAIN_PREFAB_PATH = "Prefabs/Tutorial/Tutorial";
    static constexpr const char* TUTORIAL_SCREEN_1_PREFAB_PATH = "Prefabs/Tutorial/Screen 1 Prefab Wrapper";
    static constexpr const char* TUTORIAL_SCREEN_2_PREFAB_PATH = "Prefabs/Tutorial/Screen 2 Prefab Wrapper";
    static constexpr const char* TUTORIAL_SCREEN_3_PREFAB_PATH = "Prefabs/Tutorial/Screen 3 Prefab Wrapper";
    // Page 4 comes in two halves, so pages 1 to 8 take nine constants. A path built from a page
    // counter would ask for "Screen 4 Prefab Wrapper", which is not in this list.
    static constexpr const char* TUTORIAL_SCREEN_4A_PREFAB_PATH = "Prefabs/Tutorial/Screen 4A Prefab Wrapper";
    static constexpr const char* TUTORIAL_SCREEN_4B_PREFAB_PATH = "Prefabs/Tutorial/Screen 4B Prefab Wrapper";
    static constexpr const char* TUTORIAL_SCREEN_5_PREFAB_PATH = "Prefabs/Tutorial/Screen 5 Prefab Wrapper";
    static constexpr const char* TUTORIAL_SCREEN_6_PREFAB_PATH = "Prefabs/Tutorial/Screen 6 Prefab Wrapper";
    static constexpr const char* TUTORIAL_SCREEN_7_PREFAB_PATH = "Prefabs/Tutorial/Screen 7 Prefab Wrapper";
    static constexpr const char* TUTORIAL_SCREEN_8_PREFAB_PATH = "Prefabs/Tutorial/Screen 8 Prefab Wrapper";

    // Screens
    static constexpr const char* MAIN_GAME_SCREEN_PREFAB_PATH = "Prefabs/Screens/Main Game Scene/Main Game Scene";
    // Folder and template share a name, so it appears twice in the path. Toolbox Screen, just
    // below, sits directly in Prefabs/Screens.
    static constexpr const char* GAME_OVER_SCREEN_PREFAB_PATH = "Prefabs/Screens/Game Over Screen/Game Over Screen";
    static constexpr const char* TOOLBOX_SCREEN_PREFAB_PATH = "Prefabs/Screens/Toolbox Screen";
    static constexpr const char* STATISTICS_SCREEN_PREFAB_PATH = "Prefabs/Screens/Statistics Screen";
    static constexpr const char* ABOUT_SCREEN_PREFAB_PATH = "Prefabs/Screens/About Screen";
    static constexpr const char* HIGH_SCORE_SCREEN_PREFAB_PATH = "Prefabs/Screens/High Score Screen";
    static constexpr const char* ACHIEVEMENTS_SCREEN_PREFAB_PATH = "Prefabs/Screens/Achievements Screen";
    static constexpr const char* OBJECTIVES_SCREEN_PREFAB_PATH = "Prefabs/Screens/Objectives Screen";
    static constexpr const char* COMPLETED_OBJECTIVES_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Completed Objectives Screen";
    // The path orders the words differently from the constant: "Moustache Full Length", not "Full
    // Length Moustache". Paths cannot be derived from the constants' names.
    static constexpr const char* FULL_LENGTH_MOUSTACHE_MILESTONE_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Moustache Full Length Milestone Screen";
    // The path shortens the name to "Congrats".
    static constexpr const char* MARATHON_COMPLETION_CONGRATULATORY_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Marathon Completion Congrats Screen";
    static constexpr const char* CONTINUE_GAME_OPTION_SCREEN_PREFAB_PATH = "Prefabs/Screens/Continue Game Screen";
    static constexpr const char* TRACK_RECORD_GRAPH_SCREEN_PREFAB_PATH = "Prefabs/Screens/Track Record Graph Screen";
    static constexpr const char* STORE_MENU_SCREEN_PREFAB_PATH = "Prefabs/Screens/Store Menu Screen";
    static constexpr const char* STORE_TRADE_AIDS_SCREEN_PREFAB_PATH = "Prefabs/Screens/Store Trade Aids Screen";
    static constexpr const char* STORE_BUY_DIAMOND_PACKS_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Store Buy Diamond Packs Screen";
    static constexpr const char* IAP_WORKING_SCREEN_PREFAB_PATH = "Prefabs/Screens/IAP Working Screen";
    static constexpr const char* FACEBOOK_LEADERBOARD_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Facebook Leaderboard Screen";
    // The path is much shorter than the name: just "Diamonds Reminder Screen".
    static constexpr const char* DIAMONDS_CURRENCY_IAP_REMINDER_NOTIFICTION_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Diamonds Reminder Screen";
    static constexpr const char* FREE_GIFT_SMALL_TOKEN_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Free Gift Small Token Screen";
    static constexpr const char* REWARDED_VIDEO_AD_VIEW_GIFT_OFFER_SCREEN_PREFAB_PATH =
        "Prefabs/Screens/Rewarded Video Ad View Gift Offer Screen";
    // From here to the end of the screens the names end in _PREFAB without _PATH. The values are
    // still full paths, used in the same way.
    static constexpr const char* WORLD_SELECTION_SCREEN_PREFAB = "Prefabs/Screens/World Selection Screen";
    static constexpr const char* GAME_MODE_EXPLANATION_SCREEN_PREFAB = "Prefabs/Screens/Game Mode Explanation Screen";
    static constexpr const char* START_GAME_SCREEN_PREFAB = "Prefabs/Screens/Start Game Screen";
    static constexpr const char* WORLD_CHANGE_OVER_SCREEN_PREFAB =
        "Prefabs/Screens/World Change Over Screen/World Change Over Screen";
    // Not the same template as TUTORIAL_MAIN_PREFAB_PATH, which is "Prefabs/Tutorial/Tutorial" and
    // belongs to the page tutorial.
    static constexpr const char* TUTORIAL_SCREEN_PREFAB = "Prefabs/Screens/Tutorial Scene/Tutorial Scene";
    // The tutorial has its own rule displays in a folder below Tutorial Scene. The RULE_DISPLAY_
    // constants further down point to Prefabs/Rule Display instead, so the two text-only displays
    // are different templates.
    static constexpr const char* TUTORIAL_RULE_DISPLAY_TEXT_ONLY_PREFAB =
        "Prefabs/Screens/Tutorial Scene/Rule Displays/Dialogue Container Text Only";
    static constexpr const char* TUTORIAL_RULE_DISPLAY_SINGLE_RESULT_PREFAB =
        "Prefabs/Screens/Tutorial Scene/Rule Displays/Dialogue Container Single Result";
    static constexpr const char* TUTORIAL_RULE_DISPLAY_DOUBLE_RESULT_PREFAB =
        "Prefabs/Screens/Tutorial Scene/Rule Displays/Dialogue Container Double Result";
    // This one and the next are named after what they offer, the next phase or the end of the
    // tutorial, whereas the two above are named after the number of results.
    static constexpr const char* TUTORIAL_RULE_DISPLAY_NEXT_PHASE_BUTTON_PREFAB =
        "Prefabs/Screens/Tutorial Scene/Rule Displays/Dialogue Container Next Phase Button";
    static constexpr const char* TUTORIAL_RULE_DISPLAY_END_TUTORIAL_PREFAB =
        "Prefabs/Screens/Tutorial Scene/Rule Displays/Dialogue Container End Tutorial";

    // The grid
    static constexpr const char* LEFT_SWIPE_BUTTON_PREFAB_PATH =
        "Prefabs/Grid/Swipe Buttons/Left GridSwipeButtonContainer";
    static constexpr const char* RIGHT_SWIPE_BUTTON_PREFAB_PATH =
        "Prefabs/Grid/Swipe Buttons/Right GridSwipeButtonContainer";
    static constexpr const char* TOP_SWIPE_BUTTON_PREFAB_PATH =
        "Prefabs/Grid/Swipe Buttons/Down GridSwipeButtonContainer";
    // The folder is "GridBlock" in one word, while the template's own name writes "Grid Block" in
    // two.
    static constexpr const char* GRID_BLOCK_PREFAB_PATH = "Prefabs/Grid/GridBlock/Grid Block Container UI";
    static constexpr const char* TEXT_CONTENT_GRID_BLOCK_CONTENT_INFO_PREFAB_PATH =
        "Prefabs/Grid/GridBlock/Text Content";
    // Sits directly in Prefabs/Grid, not in the GridBlock folder with the block and its text
    // content.
    static constexpr const char* GRID_BLOCK_ROW_MARKER_PREFAB = "Prefabs/Grid/Grid Block Row Marker";

    // Celebrations and achievements
    static constexpr const char* CONFETTI_BLOCK_PREFAB_PATH = "Prefabs/Confetti/Confetti Block";
    // A display with its own folder. The screen for the full-length milestone is a separate
    // template under Prefabs/Screens.
    static constexpr const char* MOUSTACHE_LENGTH_MILESTONE_DISPLAY_PREFAB_PATH =
        "Prefabs/Moustache Milestone/Moustache Length Milestone Container";
    static constexpr const char* ACHIEVEMENT_DISPLAY_CONTAINER_PREFAB_PATH =
        "Prefabs/Achievements/Achievement Display Container";
    // This path begins with the whole of the previous one. The cache matches complete paths, so
    // clearing "Achievement Display Container" leaves "Achievement Display Container Progress
    // Display" cached.
    static constexpr const char* ACHIEVEMENT_DISPLAY_CONTAINER_PROGRESS_DISPLAY_PREFAB_PATH =
        "Prefabs/Achievements/Achievement Display Container Progress Display";

    // Colour-blind symbols
    static constexpr const char* COLOR_BLIND_MODE_SQUARE_SYMBOL_PREFAB_PATH =
        "Prefabs/Colorblind Mode Symbols/Square Symbol";
    // All five symbols share the folder "Colorblind Mode Symbols", where "Colorblind" is one word
    // although the constants write COLOR_BLIND.
    static constexpr const char* COLOR_BLIND_MODE_CIRCLE_SYMBOL_PREFAB_PATH =
        "Prefabs/Colorblind Mode Symbols/Circle Symbol";
    static constexpr const char* COLOR_BLIND_MODE_RECTANGLE_SYMBOL_PREFAB_PATH =
        "Prefabs/Colorblind Mode Symbols/Rectangle Symbol";
    static constexpr const char* COLOR_BLIND_MODE_TRIANGLE_SYMBOL_PREFAB_PATH =
        "Prefabs/Colorblind Mode Symbols/Triangle Symbol";
    static constexpr const char* COLOR_BLIND_MODE_DASHED_LINES_SYMBOL_PREFAB_PATH =
        "Prefabs/Colorblind Mode Symbols/Dashed Lines Symbol";

    // Rule displays
    static constexpr const char* RULE_DISPLAY_GENERIC_TYPE_IV_PREFAB_PATH =
        "Prefabs/Rule Display/Generic/Type IV  - Generic Rule Single Style Container II";
    // Types IV, V and VI stand for one, two and three styles. Their paths have two spaces before
    // the dash, and both must stay for the text to match.
    static constexpr const char* RULE_DISPLAY_GENERIC_TYPE_V_PREFAB_PATH =
        "Prefabs/Rule Display/Generic/Type V  - Generic Rule Two Style Container II";
    static constexpr const char* RULE_DISPLAY_GENERIC_TYPE_VI_PREFAB_PATH =
        "Prefabs/Rule Display/Generic/Type VI  - Generic Rule Three Style Container II";
    static constexpr const char* RULE_DISPLAY_RESULT_MATCH_TYPE_I_PREFAB_PATH =
        "Prefabs/Rule Display/Result Match/Type 1 - SIngle Number Container II";
    static constexpr const char* RULE_DISPLAY_RESULT_MATCH_TYPE_II_PREFAB_PATH =
        "Prefabs/Rule Display/Result Match/Type II  - Double Number Container II";
    static constexpr const char* RULE_DISPLAY_RESULT_MATCH_TYPE_III_PREFAB_PATH =
        "Prefabs/Rule Display/Result Match/Type III  - Triple Number Container II";
    // The constants count SINGLE, DOUBLE, TRIPLE, but the paths say "Single Style", "Two Style"
    // and "Three Style". The pattern displays below follow the same scheme.
    static constexpr const char* RULE_DISPLAY_LONG_TEXT_SINGLE_PREFAB_PATH =
        "Prefabs/Rule Display/Long Text/Long Text Rule Single Style Container";
    static constexpr const char* RULE_DISPLAY_LONG_TEXT_DOUBLE_PREFAB_PATH =
        "Prefabs/Rule Display/Long Text/Long Text Rule Two Style Container";
    static constexpr const char* RULE_DISPLAY_LONG_TEXT_TRIPLE_PREFAB_PATH =
        "Prefabs/Rule Display/Long Text/Long Text Rule Three Style Container";
    // The folder is "Pattern", while the template names say "Pattern Match Rule".
    static constexpr const char* RULE_DISPLAY_PATTERN_SINGLE_PREFAB_PATH =
        "Prefabs/Rule Display/Pattern/Pattern Match Rule Single Style Container";
    static constexpr const char* RULE_DISPLAY_PATTERN_DOUBLE_PREFAB_PATH =
        "Prefabs/Rule Display/Pattern/Pattern Match Rule Two Style Container";
    static constexpr const char* RULE_DISPLAY_PATTERN_TRIPLE_PREFAB_PATH =
        "Prefabs/Rule Display/Pattern/Pattern Match Rule Three Style Container";
    // Text-only rules have a single-style container and no two- or three-style variants in this
    // list.
    static constexpr const char* RULE_DISPLAY_TEXT_ONLY_PREFAB_PATH =
        "Prefabs/Rule Display/Text Only/Text Only Rule Single Style Container";

    // Boosters
    static constexpr const char* BOOSTER_MAIN_SCREEN_PREFAB_PATH = "Prefabs/Boost/Booster Main Screen";
    // The boosters, including their main screen, live in Prefabs/Boost and not in Prefabs/Screens.
    static constexpr const char* BOOSTER_SCREEN_SCORE_BOOST_PREFAB_PATH = "Prefabs/Boost/Score Boost";
    static constexpr const char* BOOSTER_SCREEN_LIVES_BOOST_PREFAB_PATH = "Prefabs/Boost/Lives Boost";
    static constexpr const char* BOOSTER_SCREEN_DIAMONDS_BOOST_PREFAB_PATH = "Prefabs/Boost/Diamonds Boost";
    static constexpr const char* BOOSTER_SCREEN_CONTINUE_BOOST_PREFAB_PATH = "Prefabs/Boost/Continue Boost";
    static constexpr const char* BOOSTER_SCREEN_TIME_BOOST_PREFAB_PATH = "Prefabs/Boost/Time Boost";
    // The aids have four boosts of their own, for limit, free, powers and cost, beside the general
    // ones above.
    static constexpr const char* BOOSTER_SCREEN_AIDS_LIMIT_BOOST_PREFAB_PATH = "Prefabs/Boost/Aids Limit Boost";
    static constexpr const char* BOOSTER_SCREEN_AIDS_FREE_BOOST_PREFAB_PATH = "Prefabs/Boost/Aids Free Boost";
    static constexpr const char* BOOSTER_SCREEN_AIDS_POWERS_BOOST_PREFAB_PATH = "Prefabs/Boost/Aids Powers Boost";
    static constexpr const char* BOOSTER_SCREEN_AIDS_COST_BOOST_PREFAB_PATH = "Prefabs/Boost/Aids Cost Boost";
    // The main screen for the aids boosts, separate from "Booster Main Screen", which opens this
    // group.
    static constexpr const char* BOOSTER_SCREEN_AIDS_BOOST_MAIN_SCREEN_PREFAB_PATH =
        "Prefabs/Boost/Aids Boost Main Screen";

    // The clock
    static constexpr const char* CLOCK_PREFAB = "Prefabs/Clock/Clock";

    // World icons
    static constexpr const char* BASIC_WORLD_ICON_PREFAB = "Prefabs/World Icons/Basic World Icon";
    static constexpr const char* NUMBERS_I_WORLD_ICON_PREFAB = "Prefabs/World Icons/Numbers I World Icon";
    static constexpr const char* NUMBERS_II_WORLD_ICON_PREFAB = "Prefabs/World Icons/Numbers II World Icon";
    static constexpr const char* ALPHABET_I_WORLD_ICON_PREFAB = "Prefabs/World Icons/Alphabet I World Icon";
    static constexpr const char* ALPHABET_II_WORLD_ICON_PREFAB = "Prefabs/World Icons/Alphabet II World Icon";
    static constexpr const char* CIRCLES_WORLD_ICON_PREFAB = "Prefabs/World Icons/Circles World Icon";
    static constexpr const char* SHAPES_WORLD_ICON_PREFAB = "Prefabs/World Icons/Shapes World Icon";
    static constexpr const char* TIME_WORLD_ICON_PREFAB = "Prefabs/World Icons/Time World Icon";
    // "NumLetBox" is one word in the path, though the constant splits it in three.
    static constexpr const char* NUM_LET_BOX_WORLD_ICON_PREFAB = "Prefabs/World Icons/NumLetBox World Icon";
    static constexpr const char* MOVING_WORLD_ICON_PREFAB = "Prefabs/World Icons/Moving World Icon";
    // The path leaves out MIXED, here and in the next constant: "Endless World Icon" and "Numbers
    // Only World Icon".
    static constexpr const char* ENDLESS_MIXED_WORLD_ICON_PREFAB = "Prefabs/World Icons/Endless World Icon";
    static constexpr const char* NUMBERS_ONLY_MIXED_WORLD_ICON_PREFAB = "Prefabs/World Icons/Numbers Only World Icon";
    static constexpr const char* MARATHON_WORLD_ICON_PREFAB = "Prefabs/World Icons/Marathon World Icon";
};

} // namespace bristlow
