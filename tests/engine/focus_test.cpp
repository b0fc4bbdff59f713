// The keyboard's focus: reading order, Enter as a click, a box that takes it and gives it back, and the arrows.
#include "engine/input/focus.h"
#include "engine/input/key.h"
#include "engine/input/main_button.h"
#include "engine/tween/node_tweens.h"
#include "kit/kit.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using kit::box;

constexpr float SLIDE_SECONDS = 0.4f;

struct Focusing : SceneTest {
    std::vector<std::string> clicks;

    Button& button(Node& parent, std::string name, const Anchors& anchors)
    {
        Button& made = kit::textButton(parent, {.anchors = anchors, .text = name, .name = name});
        made.clicked.connect(*this, [this, name] { clicks.push_back(name); });
        return made;
    }
    std::string focused() const { return focus().focused() ? focus().focused()->name() : ""; }
    /// The names that the focus stops at, one press each.
    std::vector<std::string> walk(Key key, int presses)
    {
        std::vector<std::string> names;
        for (int each = 0; each < presses; ++each) {
            press(key);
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
    Node* ring() const { return sceneRoot().find("Focus ring"); }
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Focusing, TabWalksInReadingOrderFromTheMainButtonAndSkipsWhatCannotBePressed)
{
    // Added out of order, and the row's middle one a little higher: the lines come from the rectangles.
    button(sceneRoot(), "right", box(500, 600, 150, 80));
    button(sceneRoot(), "left", box(50, 600, 150, 80));
    button(sceneRoot(), "middle", box(280, 580, 150, 80)).node().add<MainButton>();
    button(sceneRoot(), "top", box(280, 100, 150, 80));
    button(sceneRoot(), "bottom", box(280, 1000, 150, 80));
    button(sceneRoot(), "dimmed", box(280, 800, 150, 80)).setInteractable(false);
    button(sceneRoot(), "hidden", box(280, 900, 150, 80)).node().setActive(false);
    button(sceneRoot(), "own keys", box(50, 900, 150, 80)).focusable = false;
    step();
    EXPECT_EQ(ring(), nullptr) << "nothing until a key";

    EXPECT_THAT(names(Focus::reachable()), ElementsAre("top", "left", "middle", "right", "bottom"));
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
    walk(Key::NEXT, 2);
    pressConfirm();
    press(Key::CONFIRM);
    EXPECT_THAT(clicks, ElementsAre("other", "other")) << "the main button is left alone";

    press(Key::DOWN);
    EXPECT_EQ(focused(), "Switch");
    pressConfirm();
    EXPECT_TRUE(toggle.isOn());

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
    Handle<Node> popUp;
    opener.clicked.connect(*this, [&] {
        popUp = kit::veil(sceneRoot(), "Pop-up").node();
        // Coming up from below the canvas, as boxes do.
        Node& card = popUp->addChild("Card", {0, -1, 1, 0});
        tweenAnchors(card, {0, 0, 1, 1}, SLIDE_SECONDS);
        button(card, "no", box(100, 500, 200, 80));
        button(card, "yes", box(400, 500, 200, 80)).clicked.connect(*this, [&] { popUp->destroy(); });
    });
    step();
    walk(Key::NEXT, 2);
    pressConfirm();
    run(SLIDE_SECONDS / 2);
    EXPECT_EQ(focused(), "");
    run(SLIDE_SECONDS);
    EXPECT_EQ(focused(), "no") << "the box's first, with no main button of its own";
    EXPECT_THAT(names(Focus::reachable()), ElementsAre("no", "yes")) << "nothing beneath the box";
    EXPECT_THAT(walk(Key::NEXT, 2), ElementsAre("yes", "no"));
    press(Key::RIGHT);
    pressConfirm();
    run(SLIDE_SECONDS);
    EXPECT_EQ(focused(), "options");
    EXPECT_THAT(clicks, ElementsAre("options", "yes"));
}

TEST_F(Focusing, TheArrowsStepAlongListsAndRowsAndMoveASlider)
{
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
    EXPECT_THAT(walk(Key::RIGHT, 2), ElementsAre("Slider", "Slider"));
    EXPECT_FLOAT_EQ(slider.value(), 2);
    press(Key::LEFT);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_THAT(walk(Key::DOWN, 2), ElementsAre("left", "left"));
    EXPECT_THAT(walk(Key::RIGHT, 2), ElementsAre("right", "right"));
    EXPECT_THAT(walk(Key::UP, 2), ElementsAre("Slider", "six"));
}

} // namespace
} // namespace bristlow
