// The keyboard's focus: reading order, Enter as a click, a box that takes it and gives it back, and the arrows.
#include "engine/input/focus.h"
#include "engine/input/key.h"
#include "engine/input/main_button.h"
#include "engine/tween/node_tweens.h"
#include "kit/kit.h"
#include "support/fixtures.h"

#include <set>

namespace bristlow {
namespace {

using kit::box;

// The pop-up test looks at half of this, with the card still on its way, and again one and a half
// times this after the press, when the card has arrived.
constexpr float SLIDE_SECONDS = 0.4f;

struct Focusing : SceneTest {
    std::vector<std::string> clicks;

    // One name serves as caption, node name and entry in `clicks`, so where the focus rests and
    // what was pressed are compared in the same words. The lambda keeps its own copy of the name,
    // because the parameter is gone by the time a click comes.
    Button& button(Node& parent, std::string name, const Anchors& anchors)
    {
        Button& made = kit::textButton(parent, {.anchors = anchors, .text = name, .name = name});
        made.clicked.connect(*this, [this, name] { clicks.push_back(name); });
        return made;
    }
    // Empty when nothing has the focus, so a test can compare that case like any other name.
    std::string focused() const { return focus().focused() ? focus().focused()->name() : ""; }
    /// The names that the focus stops at, one press each.
    std::vector<std::string> walk(Key key, int presses)
    {
        std::vector<std::string> names;
        for (int each = 0; each < presses; ++each) {
            press(key);
            // Read after the press, so the place where the walk began is not in the result: from
            // "top", two presses of PREVIOUS give "bottom" and "right".
            names.push_back(focused());
        }
        return names;
    }
    static std::vector<std::string> names(const std::vector<Node*>& nodes)
    {
        std::vector<std::string> all;
        for (const Node* node : nodes)
            all.push_back(node->name());
        return all;
    }
    // Looked up again on each call. Null means that no ring has been made yet, while a ring that
    // was shown and then hidden is still found, but inactive; the tests tell the two apart.
    Node* ring() const { return sceneRoot().find("Focus ring"); }
};

using testing::ElementsAre;
using testing::IsEmpty;

/// A list of plain rows, numbered from the top: what the keys must scroll, since nothing in it takes the focus.
ScrollView& plainList(Node& parent, const Anchors& anchors, int rows)
{
    ScrollView& list = kit::list(parent, anchors);
    // The row count decides whether the list can scroll: twenty rows of 100 overflow a view of
    // 500, while a single one fits in a view of 200.
    for (int each = 0; each < rows; ++each)
        kit::row(*list.content, 100).node().setName("row " + std::to_string(each));
    return list;
}

/// The rows wholly in view.
std::set<std::string> shownRows(const ScrollView& list)
{
    std::set<std::string> shown;
    const Rect view = list.node().screenRect();
    // Both opposite corners must be in view, so a row cut by the edge does not count. A test that
    // merges these sets over many presses thus finds any row that was never wholly shown.
    for (const Node* row : list.content->children())
        if (view.contains(row->screenRect().min) && view.contains(row->screenRect().max))
            shown.insert(row->name());
    return shown;
}

// "left" and "right" span 600 to 680 and "middle" 580 to 660, so they overlap by 60 and read as
// one line, sorted by their left edges at 50, 280 and 500. Sorting by top edge alone would put
// "middle" before "left".
TEST_F(Focusing, TabWalksInReadingOrderFromTheMainButtonAndSkipsWhatCannotBePressed)
{
    // Added out of order, and the row's middle one a little higher: the lines come from the rectangles.
    button(sceneRoot(), "right", box(500, 600, 150, 80));
    button(sceneRoot(), "left", box(50, 600, 150, 80));
    button(sceneRoot(), "middle", box(280, 580, 150, 80)).node().add<MainButton>();
    button(sceneRoot(), "top", box(280, 100, 150, 80));
    button(sceneRoot(), "bottom", box(280, 1000, 150, 80));
    // Three separate reasons to be passed over: a button that is not interactable, one whose node
    // is inactive, and one that opts out by `focusable`.
    button(sceneRoot(), "dimmed", box(280, 800, 150, 80)).setInteractable(false);
    button(sceneRoot(), "hidden", box(280, 900, 150, 80)).node().setActive(false);
    button(sceneRoot(), "own keys", box(50, 900, 150, 80)).focusable = false;
    step();
    EXPECT_EQ(ring(), nullptr) << "nothing until a key";

    EXPECT_THAT(names(Focus::reachable()), ElementsAre("top", "left", "middle", "right", "bottom"));
    // The first press lands on the main button although "top" comes earlier in reading order.
    // After "bottom" the walk wraps round to "top", and PREVIOUS wraps the other way.
    EXPECT_THAT(walk(Key::NEXT, 4), ElementsAre("middle", "right", "bottom", "top"));
    EXPECT_THAT(walk(Key::PREVIOUS, 2), ElementsAre("bottom", "right"));
    ASSERT_NE(ring(), nullptr);
    EXPECT_TRUE(ring()->isActive());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Focusing, EnterPressesTheFocusAsAClickWouldAndTheMainButtonWithoutOne)
{
    button(sceneRoot(), "main", box(100, 100, 200, 80)).node().add<MainButton>();
    button(sceneRoot(), "other", box(400, 100, 200, 80));
    Toggle& toggle = kit::toggle(sceneRoot(), box(100, 600, 120, 60));
    step();
    // The first press lands on "main" and the second moves on to "other", so Enter now has a focus
    // that differs from the main button.
    walk(Key::NEXT, 2);
    pressConfirm();
    press(Key::CONFIRM);
    EXPECT_THAT(clicks, ElementsAre("other", "other")) << "the main button is left alone";

    press(Key::DOWN);
    EXPECT_EQ(focused(), "Switch");
    pressConfirm();
    EXPECT_TRUE(toggle.isOn());

    // A moving pointer takes the focus away and hides the ring. With no focus left, the next Enter
    // falls to the main button, which adds the third click.
    send(WindowEvent::POINTER_MOVED);
    step();
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(ring()->isActive());
    pressConfirm();
    EXPECT_THAT(clicks, ElementsAre("other", "other", "main"));
}

TEST_F(Focusing, ABoxTakesTheFocusAndGivesItBackWhenItCloses)
{
    button(sceneRoot(), "play", box(100, 900, 200, 80)).node().add<MainButton>();
    Button& opener = button(sceneRoot(), "options", box(400, 900, 200, 80));
    // Declared in the test's body because both handlers refer to it: the opener's fills it in, and
    // the one on "yes" uses it after the opener's call has returned.
    Handle<Node> popUp;
    opener.clicked.connect(*this, [&] {
        popUp = kit::veil(sceneRoot(), "Pop-up").node();
        // Coming up from below the canvas, as boxes do.
        Node& card = popUp->addChild("Card", {0, -1, 1, 0});
        // The card starts one whole height below its parent, at -1 to 0, and ends up filling it,
        // at 0 to 1. Its buttons travel with it, so they are out of place until the slide is over.
        tweenAnchors(card, {0, 0, 1, 1}, SLIDE_SECONDS);
        button(card, "no", box(100, 500, 200, 80));
        // This handler is added to the one from `button`, so a click on "yes" is recorded as well
        // as closing the box.
        button(card, "yes", box(400, 500, 200, 80)).clicked.connect(*this, [&] { popUp->destroy(); });
    });
    step();
    walk(Key::NEXT, 2);
    pressConfirm();
    // While the card is still sliding the focus rests on nothing: neither on the button that
    // opened the box nor on one that has not arrived.
    run(SLIDE_SECONDS / 2);
    EXPECT_EQ(focused(), "");
    run(SLIDE_SECONDS);
    EXPECT_EQ(focused(), "no") << "the box's first, with no main button of its own";
    EXPECT_THAT(names(Focus::reachable()), ElementsAre("no", "yes")) << "nothing beneath the box";
    EXPECT_THAT(walk(Key::NEXT, 2), ElementsAre("yes", "no"));
    // The walk has come round to "no", so one step right reaches "yes", whose click destroys the
    // box.
    press(Key::RIGHT);
    pressConfirm();
    run(SLIDE_SECONDS);
    // The focus goes back to the button that had it before the box opened, not to the main button
    // "play".
    EXPECT_EQ(focused(), "options");
    EXPECT_THAT(clicks, ElementsAre("options", "yes"));
}

TEST_F(Focusing, TheArrowsStepAlongListsAndRowsAndMoveASlider)
{
    // Six rows of 150 make 900 in a view of 400, so the later buttons can be reached only if the
    // list scrolls along with the focus.
    ScrollView& list = kit::list(sceneRoot(), box(0, 200, 720, 400), 0);
    for (const char* name : {"one", "two", "three", "four", "five", "six"})
        button(kit::row(*list.content, 150).node(), name, {});
    Slider& slider = kit::slider(sceneRoot(), box(100, 700, 520, 80));
    slider.setRange(0, 10);
    button(sceneRoot(), "left", box(100, 1000, 200, 80));
    button(sceneRoot(), "right", box(450, 1000, 200, 80));
    step();

    EXPECT_THAT(walk(Key::DOWN, 7), ElementsAre("one", "two", "three", "four", "five", "six", "Slider"));
    EXPECT_GT(list.offset(), 0) << "the list scrolls to what has the focus";
    // On a slider the sideways arrows change the value and leave the focus where it is. Two
    // presses right give 2 and one left gives 1, so a press is worth 1 in a range of 0 to 10.
    EXPECT_THAT(walk(Key::RIGHT, 2), ElementsAre("Slider", "Slider"));
    EXPECT_FLOAT_EQ(slider.value(), 2);
    press(Key::LEFT);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    // Unlike NEXT, the arrows do not wrap: a second press with nothing further that way stays put.
    EXPECT_THAT(walk(Key::DOWN, 2), ElementsAre("left", "left"));
    EXPECT_THAT(walk(Key::RIGHT, 2), ElementsAre("right", "right"));
    // Up from the slider enters the list at its last row, the nearest one, not at its first.
    EXPECT_THAT(walk(Key::UP, 2), ElementsAre("Slider", "six"));
}

TEST_F(Focusing, AListOfPlainRowsIsAStopThatItsKeysScrollRowByRow)
{
    button(sceneRoot(), "top", box(100, 50, 200, 80));
    ScrollView& list = plainList(sceneRoot(), box(0, 200, 720, 500), 20);
    // One row of 100 leaves this list nothing to scroll, and with no control in it either, the
    // focus has no reason to stop there.
    plainList(sceneRoot(), box(0, 750, 720, 200), 1).node().setName("short");
    button(sceneRoot(), "bottom", box(100, 1100, 200, 80));
    step();
    EXPECT_THAT(names(Focus::reachable()), ElementsAre("top", "List", "bottom"))
        << "a list that does not scroll is not";

    press(Key::NEXT);
    press(Key::DOWN);
    ASSERT_EQ(focused(), "List");
    std::set<std::string> seen = shownRows(list);
    int downs = 0;
    // Each press either scrolls the list or, at its end, leaves it. The limit of 100 turns a focus
    // that never leaves into a failed check instead of an endless loop.
    for (; focused() == "List" && downs < 100; ++downs) {
        press(Key::DOWN);
        seen.merge(shownRows(list));
    }
    EXPECT_EQ(focused(), "bottom") << "past the last row";
    EXPECT_EQ(seen.size(), 20U) << "no row skipped";
    EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
    EXPECT_GT(downs, 3);
    press(Key::UP);
    EXPECT_EQ(focused(), "List");
    EXPECT_FLOAT_EQ(list.offset(), list.maxOffset()) << "Up comes back into the list before it scrolls it";
    // The way back takes as many presses as the way down: the same scrolls, then one that leaves
    // the list. That makes `downs` limit enough.
    for (int ups = 0; ups < downs && focused() == "List"; ++ups)
        press(Key::UP);
    EXPECT_EQ(focused(), "top");
    EXPECT_FLOAT_EQ(list.offset(), 0);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Focusing, PageKeysHomeAndEndScrollAListAndTakeTheFocusToIt)
{
    button(sceneRoot(), "top", box(100, 50, 200, 80)).node().add<MainButton>();
    ScrollView& list = plainList(sceneRoot(), box(0, 200, 720, 500), 30);
    step();

    std::set<std::string> seen = shownRows(list);
    // Nothing has the focus yet, and the page key goes to the list although there is a main
    // button, which is where NEXT would have begun.
    press(Key::PAGE_DOWN);
    EXPECT_EQ(focused(), "List") << "with no ring, the list in front";
    EXPECT_TRUE(focus().isShown());
    for (int pages = 0; pages < 30 && list.offset() < list.maxOffset(); ++pages) {
        // Gathered before each page turn, so the rows of the last page are still to be added after
        // the loop.
        seen.merge(shownRows(list));
        press(Key::PAGE_DOWN);
    }
    seen.merge(shownRows(list));
    EXPECT_EQ(seen.size(), 30U) << "no row skipped";
    EXPECT_EQ(focused(), "List") << "the last page keeps the focus";

    press(Key::FIRST);
    EXPECT_TRUE(shownRows(list).contains("row 0"));
    press(Key::LAST);
    EXPECT_TRUE(shownRows(list).contains("row 29"));
    press(Key::PAGE_UP);
    EXPECT_FALSE(shownRows(list).contains("row 29"));

    // Up from near the end only scrolls, so the focus stays on the list. It leaves for "top" only
    // once FIRST has brought the list back to its start.
    press(Key::UP);
    press(Key::UP);
    ASSERT_EQ(focused(), "List");
    press(Key::FIRST);
    press(Key::UP);
    EXPECT_EQ(focused(), "top");
    press(Key::LAST);
    EXPECT_EQ(focused(), "List") << "from a control outside it";
    EXPECT_FLOAT_EQ(list.offset(), list.maxOffset());
}

// Down from "small", which spans 440 to 680, picks "right cell" at 380 to 580, since "left cell"
// ends at 240. Down again reaches "last", although that lies off to the side.
TEST_F(Focusing, DownAndUpGoToTheNextRowWhateverItsWidthAndUndoEachOther)
{
    // A row as wide as the screen, a small control at the right of the next, and two cells under that.
    button(sceneRoot(), "wide", box(20, 100, 680, 100));
    button(sceneRoot(), "small", box(440, 220, 240, 70));
    button(sceneRoot(), "left cell", box(40, 330, 200, 80));
    button(sceneRoot(), "right cell", box(380, 330, 200, 80));
    button(sceneRoot(), "last", box(40, 450, 200, 80));
    step();
    press(Key::NEXT);
    ASSERT_EQ(focused(), "wide");

    EXPECT_THAT(walk(Key::DOWN, 4), ElementsAre("small", "right cell", "last", "last"));
    // "left cell" stands straight above "last", yet Up returns to "right cell", because that is
    // where the focus came from.
    EXPECT_THAT(walk(Key::UP, 4), ElementsAre("right cell", "small", "wide", "wide")) << "back the way it came";
    press(Key::NEXT);
    press(Key::NEXT);
    ASSERT_EQ(focused(), "left cell");
    // "small" begins 200 to the right of where "left cell" ends, while "wide" lies straight above
    // it. The nearer row still wins over the better aligned one, and Down then retraces the same
    // two steps.
    EXPECT_THAT(walk(Key::UP, 2), ElementsAre("small", "wide")) << "the row just above, however far aside";
    EXPECT_THAT(walk(Key::DOWN, 2), ElementsAre("small", "left cell"));
}

TEST_F(Focusing, TheRingGoesRoundTheShapeNamedForItAndIsCutWhereThatIs)
{
    // A button in the top corner whose ring goes round its icon, and a tab rising out of a clipped layer's bottom.
    Button& corner = button(sceneRoot(), "corner", box(0, 0, 92, 84));
    // The icon takes the middle 0.56 of the button, about 52 by 47 in 92 by 84. That leaves some
    // 18 to 20 on each side for the outline to stay within the button.
    corner.focusShape = corner.node().addChild("Icon", {0.22f, 0.22f, 0.78f, 0.78f});
    corner.focusCornerShare = 0.5f;
    Node& layer = sceneRoot().addChild("Layer", box(0, 600, 720, 400)).setClip(Clip::RECTANGLE);
    Button& start = button(layer, "start", {});
    // The tab is a child of the layer, not of the button. It reaches a tenth of the layer's 400,
    // so 40, below the bottom edge, and starts 0.2 of 720, so 144, in from the left.
    start.focusShape = layer.addChild("Tab", {0.2f, -0.1f, 0.8f, 0.3f});
    step();
    // Dereferences the ring, so it may be called only after a key has brought the ring up.
    const auto outline = [this]() -> Node& { return *ring()->find("Outline"); };
    const auto within = [](const Rect& inner, const Rect& outer) {
        return outer.contains(inner.min) && outer.contains(inner.max);
    };

    press(Key::NEXT);
    ASSERT_EQ(focused(), "corner");
    EXPECT_TRUE(within(outline().screenRect(), corner.node().screenRect())) << "clear of the edge and of its neighbour";
    EXPECT_FLOAT_EQ(outline().get<Panel>()->cornerRadius(), outline().screenRect().height() / 2)
        << "round, as its shape is";

    press(Key::NEXT);
    ASSERT_EQ(focused(), "start");
    // The ring's own node takes the layer's rectangle, while the outline inside it keeps its full
    // size and runs on below that edge.
    EXPECT_EQ(ring()->screenRect(), layer.screenRect()) << "cut where the layer cuts the tab";
    EXPECT_TRUE(within(start.focusShape->screenRect(), outline().screenRect()));
    EXPECT_LT(outline().screenRect().min.y, layer.screenRect().min.y);
    EXPECT_GT(outline().screenRect().min.x, layer.screenRect().min.x) << "the tab's own shape, not the button's";
}

/// A box that covers what is beneath it only as it starts.
class CoversAsItStarts : public Component {
    // The veil is made here and not when the component is added, which leaves a moment when the
    // box exists but covers nothing.
    void onStart() override { kit::veil(node(), "Veil"); }
};

/// Opens such a box from its update when told: after the focus has looked for the frame, before the next.
class OpensACoverWhenTold : public Component {
public:
    bool told = false;

private:
    void onUpdate() override
    {
        // Reading the flag also clears it, so one telling opens one box, not one in each later
        // update.
        if (std::exchange(told, false))
            sceneRoot().addChild("Box").add<CoversAsItStarts>();
    }
};

TEST_F(Focusing, EnterPressesNothingThatABoxCoveredSinceTheFocusLastLooked)
{
    button(sceneRoot(), "beneath", box(100, 600, 200, 80));
    auto& opener = sceneRoot().addChild("Opener").add<OpensACoverWhenTold>();
    step();
    press(Key::NEXT);
    ASSERT_EQ(focused(), "beneath");

    opener.told = true;
    step();
    ASSERT_EQ(focused(), "beneath") << "the box is not yet seen";
    // The focus still names "beneath" from its last look, so Enter must check afresh what lies on
    // top before it clicks.
    pressConfirm();
    EXPECT_THAT(clicks, IsEmpty());
}

} // namespace
} // namespace bristlow
