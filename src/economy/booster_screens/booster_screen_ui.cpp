/*
 * Builds the page of one category and gives it its look. buildCategoryScreen records each row it
 * makes in the page's BoosterScreenUI, whose two lists then drive the recolouring and the matching
 * of text sizes. Colour and title are set afterwards through setColorAndTitle.
 */
#include "economy/booster_screens/booster_screen_ui.h"

#include "economy/booster_screens/booster_gui_container.h"
#include "foundation/util/util.h"
#include "kit/kit.h"

namespace bristlow {
namespace {

constexpr float HEADING_HEIGHT = 68;

} // namespace

void BoosterScreenUI::setColorAndTitle(Color mainGUIColor, const std::string& titleText) const
{
    for (const auto& graphic : mainGuiColorGraphics)
        graphic->setColor(mainGUIColor);
    titletextGUI->setText(titleText);
}

void BoosterScreenUI::syncTextFontSizes() const
{
    using Row = BoosterGUIContainer;
    // A single row has no other to match.
    if (boosters.size() < 2)
        return;
    for (const auto text :
         {&Row::titleTextGUI, &Row::explanationTextGUI, &Row::upgradeInfoTextGUI, &Row::currentValueTextGUI}) {
        // One list per kind of label, so that titles are matched with titles and not with
        // explanations.
        std::vector<Handle<Label>> labels;
        for (const auto& row : boosters)
            labels.push_back((*row).*text);
        Util::syncRichTextFontSizes(labels);
    }
}

Node& buildCategoryScreen(Node& parent, const BoosterCategory& category)
{
    Node& page = parent.addChild("Category");
    auto& screen = page.add<BoosterScreenUI>();
    Label& title =
        kit::headline(page, {.anchors = {0.04, 1, 0.7, 1}, .key = category.titleKey, .size = 44, .align = Align::LEFT});
    title.node().setOffsets({0, -HEADING_HEIGHT}, {0, -12});
    screen.titletextGUI = title;
    screen.mainGuiColorGraphics.emplace_back(title);

    const ScrollView& list = kit::list(page, {});
    // 8 - 68 = -60: the list starts 60 below the page's top, 8 into the heading's strip.
    list.node().setOffsets({}, {0, 8 - HEADING_HEIGHT});
    for (const BOOSTER_TYPE type : category.boosters) {
        BoosterGUIContainer& row = buildBoosterRow(*list.content, type);
        screen.boosters.emplace_back(row);
        screen.mainGuiColorGraphics.push_back(row.progressBar);
    }
    return page;
}

} // namespace bristlow
