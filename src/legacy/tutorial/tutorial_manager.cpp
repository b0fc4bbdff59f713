/*
 * Runs the tutorial as a frame with a row of page slots, of which one shows at rest and two during
 * a slide. One table gives the order of the pages, the slots' paths and the templates registered
 * under them. A tap hides the buttons, shows the loading message and turns the page a frame later;
 * the slide's end brings back the buttons that suit the new page. The current index decides all of
 * this, and a lookup outside the row gives null, which is how the first and last pages are told.
 */
#include "legacy/tutorial/tutorial_manager.h"

#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/tween/node_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/storage/player_prefs_x.h"
#include "grid/model/color_blind_prefabs_holder.h"
#include "legacy/tutorial/example_grids.h"
#include "legacy/tutorial/page_layout.h"
#include "legacy/tutorial/result_pages.h"
#include "legacy/tutorial/text_pages.h"
#include "screens/navigation/menu_closer.h"
#include "screens/navigation/screen_change_handler.h"

namespace bristlow::legacy {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;

// The path ties the two halves together: the builder is registered under it, and the page's slot
// loads its content by it.
struct Page {
    const char* path;
    Node& (*build)(Node& parent);
};

// The order here is the order of leafing. A new entry gets both its slot and its template from the
// loops over this table.
constexpr Page PAGES[]{
    {PrefabPaths::TUTORIAL_SCREEN_1_PREFAB_PATH, buildFirstPage},
    {PrefabPaths::TUTORIAL_SCREEN_2_PREFAB_PATH, buildGameConceptPage},
    {PrefabPaths::TUTORIAL_SCREEN_3_PREFAB_PATH, buildResultPage},
    {PrefabPaths::TUTORIAL_SCREEN_4A_PREFAB_PATH, buildMultiColouredResultPage},
    {PrefabPaths::TUTORIAL_SCREEN_4B_PREFAB_PATH, buildExamplesPage},
    {PrefabPaths::TUTORIAL_SCREEN_5_PREFAB_PATH, buildTimerPage},
    {PrefabPaths::TUTORIAL_SCREEN_6_PREFAB_PATH, buildAidPage},
    {PrefabPaths::TUTORIAL_SCREEN_8_PREFAB_PATH, buildBonusPage},
};

void show(const Handle<Node>& node, bool shown)
{
    if (node)
        node->setActive(shown);
}

Node& buildPageTutorial(Node& parent)
{
    // Clipped, because pages wait and leave a full width to the side of the frame while they
    // slide.
    Node& root = kit::backdrop(parent, "PageTutorial").node().setClip(Clip::RECTANGLE);
    auto& manager = root.add<TutorialManager>();
    kit::panel(root, kit::box(0, 0, 720, PAGE_TOP), palette::BLUE);
    kit::panel(root, kit::box(0, PAGE_BOTTOM, 720, CANVAS_SIZE.y - PAGE_BOTTOM), palette::INK);

    for (const Page& page : PAGES) {
        Node& slot = root.addChild("Page");
        // Comes before the creator is added, whose path is set only afterwards: enabled any
        // sooner, it would load with an empty path.
        slot.setActive(false);
        manager.tutorialScreens.emplace_back(slot.add<TutorialScreenCreator>())->screenPrefabPath = page.path;
    }

    Button& previous = kit::textButton(
        root, {.anchors = kit::box(30, 1178, 240, 80), .text = "Previous", .color = palette::BLUE, .name = "previous"});
    Button& next = kit::textButton(root, {.anchors = kit::box(450, 1178, 240, 80), .text = "Next", .name = "next"});
    Button& close =
        kit::iconButton(root, {.anchors = kit::box(614, 14, 84, 84), .icon = "close", .color = palette::INK});
    previous.clicked.connect(manager, [&manager] { manager.onPrevButtonClick(); });
    next.clicked.connect(manager, [&manager] { manager.onNextButtonClick(); });
    closeWith(root, close, TutorialManager::onCloseButtonClick);

    manager.prevButton = previous.node();
    manager.nextButton = next.node();
    manager.closeButton = close.node();
    manager.loadingMessage =
        kit::label(root, {.anchors = kit::box(270, 1178, 180, 80), .text = "Loading...", .color = palette::PAPER})
            .node();
    return root;
}

} // namespace

void TutorialManager::onStart()
{
    using enum GridStyleId;
    const auto style = GridStyles::getGridStyleForId;
    // Done before activatePageWithIndex, which builds the first page at once.
    ColorBlindPrefabsHolder::assignSymbols(std::array{style(BLUE), style(GREEN), style(RED)});
    // Cleared before the first page comes up, since that is when the close button's visibility is
    // decided.
    isTutorialPresentedFirstTime = false;
    activatePageWithIndex(0);
}

void TutorialManager::markTutorialCompleted()
{
    PlayerPrefsX::SetBool(TUTORIAL_COMPLETE_VIEW_ONCE_KEY, true);
}

void TutorialManager::onCloseButtonClick()
{
    AudioManager::playButtonTap();
    // Closing counts as completing the tutorial, on whichever page it happens.
    markTutorialCompleted();
    ScreenChangeHandler::screenChangeHandler->onTutorialCloseButtonClick();
}

TutorialScreenCreator* TutorialManager::page(int index) const
{
    // The signed size keeps the comparison right for -1. With eight pages, 0 to 7 give a page, and
    // -1 and 8 give null.
    return index >= 0 && index < std::ssize(tutorialScreens) ? tutorialScreens[index].get() : nullptr;
}

void TutorialManager::activatePageWithIndex(int pageIndex)
{
    TutorialScreenCreator* chosen = page(pageIndex);
    // Resetting the anchors brings back a page that a slide left off to one side. An index outside
    // the row matches no page, so all are switched off, and the current index stays as it was.
    for (const Handle<TutorialScreenCreator>& other : tutorialScreens)
        other->node().setAnchors({}).setActive(other.get() == chosen);
    if (!chosen)
        return;
    currentPageIndex_ = pageIndex;
    // A page hides its graphics when it is enabled and waits for a slide to end; without a slide
    // they must be switched on here.
    chosen->enableAllGraphics();
    toggleVisibilityOfButtons();
}

void TutorialManager::turnAfterTap(int step)
{
    AudioManager::playButtonTap();
    // Before the wait, so that a second tap cannot start another turn in the meantime.
    turnOffAllButtons();
    show(loadingMessage, true);
    // The message gets a frame to itself, as building a page may take a while.
    nextFrame(*this, [this, step] { turnPage(step); });
}

void TutorialManager::turnPage(int step)
{
    TutorialScreenCreator* arriving = page(currentPageIndex_ + step);
    if (!arriving)
        return;
    // Needed again for showNextPage and showPrevPage, which come here without a tap.
    turnOffAllButtons();
    // Looked up before the index moves. The index then names the arriving page for the whole
    // slide, not just from its end.
    TutorialScreenCreator* leaving = page(currentPageIndex_);
    currentPageIndex_ += step;
    slide(leaving, *arriving, {static_cast<float>(step), 0}).onComplete([this] { toggleVisibilityOfButtons(); });
}

// Moves both pages by one width. For a step of 1 the arriving page goes from 1 to 0 and the
// leaving one from 0 to -1; a step back mirrors this.
Sequence TutorialManager::slide(TutorialScreenCreator* leaving, TutorialScreenCreator& arriving, Vec2 from)
{
    // Placed to the side before it is switched on, which builds its content with the graphics
    // hidden.
    arriving.node().setAnchors(Anchors{}.shifted(from)).setActive(true);

    const Sequence sequence = makeSequence(*this).ease(Ease::OutBounce);
    sequence.insert(0, tweenAnchors(arriving.node(), {}, SLIDE_SECONDS));
    sequence.insertCallback(SLIDE_SECONDS / 2, [] { AudioManager::playSwipeSound(); });
    sequence.insertCallback(SLIDE_SECONDS, [&arriving] { arriving.enableAllGraphics(); });
    if (leaving) {
        sequence.insert(0, tweenAnchors(leaving->node().setAnchors({}), Anchors{}.shifted(-from), SLIDE_SECONDS));
        // Switching the page off also lets its creator hide or destroy the content, so it waits
        // until the page has left.
        sequence.insertCallback(SLIDE_SECONDS, [leaving] { leaving->node().setActive(false); });
    }
    return sequence;
}

void TutorialManager::toggleVisibilityOfButtons() const
{
    // On page 7 of 0 to 7 there is no page 8, so "next" goes and "close" shows even in a first
    // run.
    const bool isLastPage = !page(currentPageIndex_ + 1);
    show(loadingMessage, false);
    show(prevButton, page(currentPageIndex_ - 1) != nullptr);
    show(nextButton, !isLastPage);
    show(closeButton, isLastPage || !isTutorialPresentedFirstTime);
}

// Leaves the loading message alone, as it has to stay up until the slide ends.
void TutorialManager::turnOffAllButtons() const
{
    for (const Handle<Node>& button : {prevButton, nextButton, closeButton})
        show(button, false);
}

void registerPageTutorialTemplates()
{
    registerTemplate(PrefabPaths::TUTORIAL_MAIN_PREFAB_PATH, buildPageTutorial);
    for (const Page& page : PAGES)
        registerTemplate(page.path, page.build);
}

} // namespace bristlow::legacy
