/*
 * Starts the localization manager with chosen languages and a small French table written to a
 * temporary folder, then checks which language it picks, what it logs and how texts reach the
 * screen. Choosing in the drop-down changes the language, which posts a notification and refills
 * the localized labels. The tests without the fixture cover placeholders, the English table, Hindi
 * glyph order and rich text tags, and need no running manager.
 */
#include "engine/core/assets.h"
#include "engine/widgets/drop_down.h"
#include "foundation/localization/language_selector.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/screen_localizers.h"
#include "foundation/notifications/notification_center.h"
#include "foundation/text/text_util.h"
#include "support/fixtures.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace bristlow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Localization : public SceneTest {
protected:
    Localization()
    {
        // The table knows two keys only. Its path is handed over without the .json ending, just as
        // for the English one.
        std::ofstream(folder.path() / "fr.json")
            << R"({"com.tovarel.mrbristlow2.optionsTitle": "Réglages", "com.tovarel.mrbristlow2.on": "Oui"})";
        french.localizationFilePath = frenchTable;
    }

    // Begins a new run on the same device, so the language saved by the run before is still there.
    // The notification center and the manager are added afresh each time.
    void start(const std::vector<Language>& languages = {EnglishLanguage})
    {
        step();
        restartEngine();
        sceneRoot().add<SynchronousNotificationCenter>();
        sceneRoot().add<LocalizationManager>(languages);
    }

    static std::string text(std::string_view key)
    {
        return LocalizationManager::getLocalizedTextForCurrentLanguage(key);
    }

    TemporaryFolder folder;
    // Built from the folder's path, so it must be declared after the folder.
    std::string frenchTable = (folder.path() / "fr").string();
    Language french = FrenchLanguage;
};

TEST_F(Localization, StartsInTheSavedLanguageThenTheDevicesThenEnglish)
{
    device().language = "fr";
    start({EnglishLanguage, french});
    EXPECT_EQ(text("on"), "Oui");

    // The first run saved French, and that now outranks the device's English.
    device().language = "en";
    start({EnglishLanguage, french});
    EXPECT_FALSE(LocalizationManager::isCurrentLanguageEnglish());
    EXPECT_EQ(LocalizationManager::getLocalizedText(EnglishLanguage, "on"), "On");

    // French is saved but no longer offered, so English takes over and is saved in its place.
    start();
    EXPECT_TRUE(LocalizationManager::isCurrentLanguageEnglish());
    EXPECT_EQ(LocalizationManager::retrieveLastUsedLanguage(), "ENG_US_UK_LANG_ID");
}

TEST_F(Localization, ReportsAMissingKeyOrTableOnce)
{
    // No manager exists yet: the answer is empty, and nothing is logged, as the first check of the
    // errors shows.
    EXPECT_EQ(text("on"), "");

    start();
    EXPECT_EQ(text("no.such.key") + text("no.such.key"), "");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no.such.key")));

    // Valid JSON, but not an object with keys. French was not offered at the start, so this is the
    // first reading of its table. The bad table is reported once, and the keys looked up in it are
    // not reported on top.
    std::ofstream(folder.path() / "fr.json") << "[1, 2]";
    EXPECT_EQ(LocalizationManager::getLocalizedText(french, "on"), "");
    LocalizationManager::setCurrentLanguage(french);
    EXPECT_EQ(text("on") + text("off"), "");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("fr.json")));
}

TEST_F(Localization, TakesAMemberThatIsNoTextAsItsJson)
{
    std::ofstream(folder.path() / "fr.json")
        << R"({"com.tovarel.mrbristlow2.on": "Oui", "com.tovarel.mrbristlow2.count": 3, "com.tovarel.mrbristlow2.flag": true})";
    device().language = "fr";
    start({french});
    EXPECT_EQ(text("on") + "|" + text("count") + "|" + text("flag"), "Oui|3|true");
}

TEST_F(Localization, RefillsAScreenWhenThePlayerPicksALanguage)
{
    french.defaultFont = fonts::NUMBERS;
    start({EnglishLanguage, french});
    int changes = 0;
    SynchronousNotificationCenter::registerForNotification(*this, LocalizationManager::LANGUAGE_CHANGED_NOTIFICATION,
                                                           [&] { ++changes; });
    Node& screen = sceneRoot().addChild("Screen");
    auto& title = screen.addChild("Title").add<Label>("", TextStyle{.font = fonts::HEADLINE});
    auto& on = screen.addChild("On").add<Label>();
    auto& localizer = screen.add<ToolboxScreenLocalizer>();
    localizer.titleTextGUI = title;
    // An empty entry in the list must not keep the label after it from being filled.
    localizer.onButtonsTextGUI = {nullptr, on};
    auto& dropDown = screen.add<DropDown>();
    dropDown.caption = screen.addChild("Caption").add<Label>();
    screen.add<LanguageSelector>().languageDropDown = dropDown;
    step();
    EXPECT_EQ(title.text(), "Options");
    EXPECT_THAT(dropDown.options(), ElementsAre("English", HasSubstr("Français")));

    // English is already current and there is no third option, so neither choice changes anything
    // or posts a notification.
    dropDown.changed.emit(0);
    dropDown.changed.emit(2);
    EXPECT_EQ(changes, 0);
    dropDown.changed.emit(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(dropDown.selected(), 1);
    // The texts come wrapped in a tag for the default font of the new language, and the title is
    // made bold as well.
    EXPECT_EQ(title.text(), R"(<b><font="Lato-Regular SDF">Réglages</font></b>)");
    EXPECT_EQ(on.text(), R"(<font="Lato-Regular SDF">Oui</font>)");
}

TEST(Placeholders, AreFilledInOrder)
{
    // There is no third value, so {2} stays as it is.
    EXPECT_EQ(LocalizationManager::replacePlaceholderText("{1} {0} {0} {2}", {"a", "b"}), "b a a {2}");
    // The values go in one index after another over the whole text. The {1} brought in by the
    // first value is therefore filled by the second, while the {0} brought in with it is not
    // filled again.
    EXPECT_EQ(LocalizationManager::replacePlaceholderText("{0}", {"{0}{1}", "b"}), "{0}b");
}

TEST(EnglishTexts, KeepTheirKeysInAlphabeticalOrder)
{
    const auto file = readAsset(std::string(EnglishLanguage.localizationFilePath) + ".json");
    ASSERT_TRUE(file);
    // The ordered variant keeps the keys as the file has them; the plain json type would sort them
    // and the test could not fail.
    const auto texts = nlohmann::ordered_json::parse(*file);
    std::vector<std::string> keys;
    for (const auto& member : texts.items())
        keys.push_back(member.key());
    ASSERT_FALSE(keys.empty());
    const auto unsorted = std::ranges::is_sorted_until(keys);
    // The message is built only on failure. Then the iterator points at a key, and never at the
    // first one, so both it and its predecessor can be read.
    EXPECT_EQ(unsorted, keys.end()) << *std::prev(unsorted) << " comes before " << *unsorted;
}

TEST(Hindi, PutsTheVowelSignBeforeItsConsonant)
{
    // The sign changes places with the letter before it, and both spaces stay.
    EXPECT_EQ(changeHindiGlyph("\u0915\u0939\u093F  \u0915\u093F"), "\u0915\u093F\u0939  \u093F\u0915");
    // A sign that begins its word has no letter to pass and must not change places with the space.
    EXPECT_EQ(changeHindiGlyph("\u093F\u0939 \u093F\u0915"), "\u093F\u0939 \u093F\u0915");
}

TEST(RichText, PadsNumbersAndNestsTags)
{
    using namespace TextUtil;
    // The width counts digits only; the minus sign comes on top.
    EXPECT_EQ(getNumericTextWithCorrectFontTag(-7, 3), R"(<font="Lato-Regular SDF">-007</font>)");
    EXPECT_EQ(getTimeStringWithCorrectFontTag(7, 5), R"(<font="repet___ SDF">07:05</font>)");
    EXPECT_EQ(getTextWithColor(getPercentageSizeText(getTextWithCharacterSpacing("x", 0.5f), 80), "#FF0000FF"),
              "<#FF0000FF><size=80%><cspace=0.50em>x</cspace></size></color>");
}

TEST_F(Localization, SpellsDurationsWithoutTheirEmptyUnits)
{
    start();
    // A unit of zero is left out, even between two others: 3605 seconds have no minutes. Zero
    // seconds still show as seconds, so the text is never empty.
    for (const auto& [seconds, shown] :
         {std::pair{0, "00 sec"}, {61, "01 min : 01 sec"}, {3605, "01 hr : 05 sec"}, {3725, "01 hr : 02 min : 05 sec"}})
        EXPECT_THAT(plainTextOf(TextUtil::getTimeString(seconds)), testing::StrCaseEq(shown));
}

} // namespace
} // namespace bristlow
