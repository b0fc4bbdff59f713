/*
 * Builds the options screen from two tables, one of switches and one of entries, with a language
 * row between them. The tables hold pointers to members, so building a row also wires it up: its
 * label goes into the localizer, and its switch into the settings handlers. Those two components
 * therefore have to exist before the first row. The file also holds the rule that fits an entry's
 * button to the width of its text.
 */
#include "screens/options/toolbox_screen.h"

#include "engine/scene/templates.h"
#include "foundation/localization/language_selector.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/screen_localizers.h"
#include "foundation/resources/prefab_paths.h"
#include "kit/kit.h"
#include "screens/navigation/back_key_button.h"
#include "screens/navigation/common_button_handlers.h"
#include "screens/navigation/menu_closer.h"
#include "screens/options/about_screen.h"
#include "screens/options/settings_button_handlers.h"
#include "services/dialogs/dialog_manager.h"

#include <array>

namespace bristlow {
namespace {

using Handlers = ToolboxScreenButtonHandlers;
using Localizer = ToolboxScreenLocalizer;
using Switches = SettingsButtonHandlers;

// The size a settings row is drawn for; places inside the row are measured against it.
constexpr Vec2 ROW{660, 96};
constexpr float TEXT_SIZE = 32;

// What switches and entries have in common. The label member names a slot in the localizer, to be
// filled once a localizer exists.
struct Caption {
    const char* name;
    const char* icon;
    Handle<Label> Localizer::*label;
};

// The button is the slot that receives the finished switch, and toggle is the method a tap calls.
// Both must belong to the same setting, or a tap would flip another row's switch.
struct Switch {
    Caption caption;
    Handle<OnOffButton> Switches::*button;
    void (Switches::*toggle)() const;
};

// Here open is a plain function pointer, so it takes static or free functions, which need no
// object.
struct Entry {
    Caption caption;
    Color color;
    void (*open)();
};

constexpr std::array SWITCHES{
    Switch{{"backgroundMusic", "music_note", &Localizer::musicTextGUI},
           &Switches::allowBGMusicButton,
           &Switches::toggleBGMusic},
    Switch{{"soundEffects", "volume_up", &Localizer::soundEffectsTextGUI},
           &Switches::allowSFXButton,
           &Switches::toggleSFX},
    Switch{{"colorBlindMode", "visibility", &Localizer::colorBlindTextGUI},
           &Switches::colorblindModeButton,
           &Switches::toggleColorBlindMode},
    Switch{{"conserveBattery", "battery_charging_full", &Localizer::conserveBatteryTextGUI},
           &Switches::conserveBatteryButton,
           &Switches::toggleConserveBattery},
};

// The entries come in pairs of one colour, matching the grid's two columns. An entry inserted
// between them would shift the pairs that follow.
constexpr std::array ENTRIES{
    Entry{{"tutorial", "school", &Localizer::tutorialTextGUI}, palette::RED, Handlers::onTutorialButtonClick},
    Entry{{"achievements", "emoji_events", &Localizer::achievementsTextGUI},
          palette::RED,
          Handlers::onAchievementsButtonClick},
    Entry{{"statistics", "bar_chart", &Localizer::statisticsTextGUI}, palette::TEAL, Handlers::onStatisticsButtonClick},
    Entry{{"performance", "show_chart", &Localizer::performanceTextGUI},
          palette::TEAL,
          Handlers::onTrackRecordGraphScreenButtonClick},
    Entry{{"shopStore", "storefront", &Localizer::shopTextGUI}, palette::BLUE, Handlers::onStoreButtonClick},
    Entry{{"leaderboards", "military_tech", &Localizer::leaderboardsTextGUI},
          palette::BLUE,
          Handlers::onLeaderboardButtonClick},
    Entry{{"rateApp", "star", &Localizer::rateTextGUI}, palette::INK, Handlers::onRateAppButtonClick},
    Entry{{"aboutInfo", "info", &Localizer::aboutTextGUI}, palette::INK, Handlers::onAboutButtonClick},
};

void dressRow(Node& row, const Caption& caption, Localizer& localizer)
{
    row.add<Panel>(palette::SAND, kit::ROW_RADIUS);
    kit::icon(row, kit::box(24, 24, 48, 48, ROW), caption.icon, palette::BLUE);
    // The label gets no text here; the localizer receives its handle through the slot that the
    // caption names.
    localizer.*caption.label =
        kit::label(row, {.anchors = kit::box(94, 0, 310, ROW.y, ROW), .size = TEXT_SIZE, .align = Align::LEFT});
}

/// The whole row takes the tap.
void addSwitch(Node& rows, const Switch& entry, Switches& switches, Localizer& localizer)
{
    Button& button = kit::button(rows, entry.caption.name);
    button.clicked.connect(switches, [&switches, toggle = entry.toggle] { (switches.*toggle)(); });
    Node& row = *button.face;
    dressRow(row, entry.caption, localizer);

    // Both words occupy the same place, 420 to 512 across the row, because OnOffButton shows one
    // and hides the other. Each also joins a localizer list, so every switch adds one label to the
    // "on" list and one to the "off" list.
    const auto addWord = [&](Color color, std::vector<Handle<Label>>& labels) -> Node& {
        const kit::Text word{
            .anchors = kit::box(420, 0, 92, ROW.y, ROW), .size = 26, .color = color, .align = Align::RIGHT};
        return labels.emplace_back(kit::label(row, word))->node();
    };
    auto& state = row.add<OnOffButton>();
    state.onState = addWord(palette::TEAL, localizer.onButtonsTextGUI);
    state.offState = addWord(palette::BLUE, localizer.offButtonsTextGUI);
    state.slidingSwitch = kit::toggle(row, kit::box(528, 18, 108, 60, ROW));
    // The row's button is what calls the settings handler. A slider that took touches itself could
    // keep the tap from reaching it.
    state.slidingSwitch->node().setTouchable(false);
    switches.*entry.button = state;
}

void addLanguage(Node& rows, Localizer& localizer)
{
    Node& row = rows.addChild("Language");
    // Only the icon and the label slot of this caption are used; the node already has its name.
    dressRow(row, {"language", "language", &Localizer::languageTextGUI}, localizer);
    DropDown& choice = kit::dropDown(row, kit::box(412, 14, 224, 64, ROW));
    row.add<LanguageSelector>().languageDropDown = choice;
    // The back key closes the open list, not the screen beneath it.
    choice.opened.connect(choice, [](Node& list) { list.add<BackKeyButton>(); });
}

void addEntry(Node& cells, const Entry& entry, Localizer& localizer)
{
    constexpr float DISC = 84;
    constexpr float GAP = 16;
    Button& button = kit::button(cells.addChild("Cell"), entry.caption.name);
    button.clicked.connect(button, entry.open);

    // The anchors give the disc the button's full height but no width. The offsets below add the
    // 84 units.
    Panel& disc = kit::disc(*button.face, {0, 0, 0, 1}, entry.color);
    disc.setShadow(4);
    kit::icon(disc.node().setOffsets({}, {DISC, 0}), {0.21, 0.21, 0.79, 0.79}, entry.caption.icon);
    Label& label = kit::label(*button.face, {.align = Align::LEFT});
    localizer.*entry.caption.label = label;

    auto& sizer = button.node().add<ToolboxButtonSizer>();
    // The text starts at 84 + 16 = 100 units, clear of the disc. The sizer needs the button, the
    // label's node and the text to work out how much of the width is not text.
    sizer.labelContainerRect = label.node().setOffsets({DISC + GAP, 0}, {});
    sizer.labelText = label;
    sizer.buttonRect = button.node();
}

} // namespace

void ToolboxScreen::setupLocalizedText()
{
    // Sets the state both ways, so an entry hidden under another language comes back when this
    // runs under English.
    aboutEntryObject->setActive(LocalizationManager::isCurrentLanguageEnglish());
}

// Adds the part of the button that is not text to the text's width, and makes the result the right
// anchor, rounded up to a hundredth. With a button of 300, a label area of 200 and a text of 250,
// 350 are needed: 350 / 300 becomes 1.17. A text of 100 gives 0.67, so the button can shrink too.
// The ratio is taken from the current width, which should therefore be the parent's full width.
// While the text has no width, it changes nothing and returns false.
bool ToolboxButtonSizer::resizeButtonAnchors() const
{
    const float textWidth = labelText->textSize().x;
    if (textWidth <= 0)
        return false;
    const float width = buttonRect->size().x;
    const float needed = textWidth + width - labelContainerRect->size().x;
    buttonRect->setAnchorMax({std::ceil(needed / width * 100) / 100, buttonRect->anchors().max.y});
    return true;
}

Node& buildToolboxScreen(Node& parent)
{
    constexpr Vec2 BODY = kit::ScreenFrame::BODY_SIZE;
    const kit::ScreenFrame frame = kit::screenFrame(parent, {.titleKey = "optionsTitle"});
    closeWith(frame, Handlers::onToolboxScreenCloseButtonClick);
    // Both are added before the rows, which store their handles in them.
    auto& localizer = frame.root.add<Localizer>();
    auto& switches = frame.root.add<Switches>();

    // The height of 536 holds the four switches and the language row: 5 x 96 plus 4 gaps of 14.
    // Another row needs 110 more, and everything below has to move down.
    Node& rows = frame.body.addChild("Settings", kit::box(30, 30, ROW.x, 536, BODY));
    rows.add<VerticalLayout>(StackOptions{.spacing = 14});
    for (const Switch& entry : SWITCHES)
        addSwitch(rows, entry, switches, localizer);
    addLanguage(rows, localizer);

    kit::pill(frame.body, kit::box(30, 606, ROW.x, 4, BODY), palette::STONE);
    // Eight entries in two columns make four rows; 472 less 3 gaps of 20 leaves 103 for each.
    Node& cells = frame.body.addChild("Entries", kit::box(44, 640, 646, 472, BODY));
    cells.add<GridLayout>(GridOptions{.columns = 2, .spacing = {0, 20}});
    for (const Entry& entry : ENTRIES)
        addEntry(cells, entry, localizer);
    // Without a page to rate on, the entry could only apologise.
    const auto& dialogs = DialogManager::currentDialogManager;
    // The button bears the name, and its parent is the cell that the grid arranges, so the whole
    // cell is switched off. Without a dialog manager the entry is hidden as well.
    cells.find("rateApp")->parent()->setActive(dialogs && dialogs->hasStorePage());
    // Unlike the line above, this takes the button itself, so hiding it leaves its cell active.
    frame.root.add<ToolboxScreen>().aboutEntryObject = cells.find("aboutInfo");
    return frame.root;
}

// Has to run before either path is asked for, since it ties the paths to their builders.
void registerOptionsTemplates()
{
    registerTemplate(PrefabPaths::TOOLBOX_SCREEN_PREFAB_PATH, buildToolboxScreen);
    registerTemplate(PrefabPaths::ABOUT_SCREEN_PREFAB_PATH, buildAboutScreen);
}

} // namespace bristlow
