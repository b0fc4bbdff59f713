/*
 * Registers listeners that each add a letter to one string and posts notifications, so the string
 * shows who was called and in which order. Posting is synchronous: every action has run by the
 * time the post returns, which is why the string can be read right after it. The later tests
 * change the listeners, post again or throw in the middle of a delivery.
 */
#include "engine/scene/node.h"
#include "foundation/notifications/notification_center.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using Center = SynchronousNotificationCenter;

class Notifications : public SceneTest {
protected:
    Notifications() { centerNode.add<Center>(); }

    /// A new listener, which notes its letter and then does the rest.
    Node& listen(const char* name, char letter, const std::function<void(Node&)>& rest = {})
    {
        Node& listener = sceneRoot().addChild("Listener");
        // Copies the extra action, since the argument may be a temporary that is gone before the
        // first post.
        Center::registerForNotification(listener, name, [this, letter, rest, &listener] {
            heard += letter;
            if (rest)
                rest(listener);
        });
        return listener;
    }

    std::string post(const char* name)
    {
        Center::dispatchNotification(name);
        // Hands out the letters and empties the string, so each post is judged alone.
        return std::exchange(heard, {});
    }

    Node& centerNode = sceneRoot().addChild("Center");
    std::string heard;
};

TEST_F(Notifications, ReachEveryRegistrationInOrderUntilItIsRemoved)
{
    Node& twice = listen("tap", 'a');
    Center::registerForNotification(twice, "tap", [&] { heard += 'a'; });
    Center::registerForNotification(twice, "other", [&] { heard += 'o'; });
    listen("tap", 'b');
    EXPECT_EQ(post("tap"), "aab");

    // Removes both registrations under this name and leaves the one for "other".
    Center::deregisterForNotification(twice, "tap");
    EXPECT_EQ(post("tap"), "b");
    EXPECT_EQ(post("other"), "o");
}

TEST_F(Notifications, CarryTheirPayload)
{
    int row = 0;
    Center::registerForNotification(*this, "tap", [&](const Notification& tap) { row = tap.get<int>("row"); });
    Center::dispatchNotification("tap", {{"row", 3}});
    EXPECT_EQ(row, 3);
}

TEST_F(Notifications, DeliverANestedPostFirst)
{
    listen("outer", 'a', [](Node&) { Center::dispatchNotification("inner"); });
    listen("outer", 'b');
    listen("inner", 'i');
    // The inner post is delivered in full while the first outer listener is still running.
    EXPECT_EQ(post("outer"), "aib");
}

TEST_F(Notifications, SkipNobodyWhenAListenerReplacesItself)
{
    listen("tap", 'a', [&](Node& self) {
        Center::deregisterForNotification(self, "tap");
        listen("tap", 'c');
    });
    listen("tap", 'b');
    // Removing the current entry must not make the delivery skip b. The new entry goes to the end
    // and still hears this very post.
    EXPECT_EQ(post("tap"), "abc");
    EXPECT_EQ(post("tap"), "bc");
}

TEST_F(Notifications, StopAtAListenerThatThrows)
{
    listen("tap", 'a');
    listen("tap", 'b', [](Node&) { throw std::runtime_error("oops"); });
    listen("tap", 'c');
    EXPECT_EQ(post("tap"), "ab");
    // The listener that threw stays registered, so the second post stops at the same place and
    // logs again.
    EXPECT_EQ(post("tap"), "ab");
    EXPECT_THAT(takeErrors(), testing::ElementsAre("oops", "oops"));
}

TEST_F(Notifications, EndWithTheirListenerOrTheCenter)
{
    listen("tap", 'a').destroy();
    listen("tap", 'b');
    step();
    EXPECT_EQ(post("tap"), "b");

    centerNode.destroy();
    step();
    // With the center gone, registering and posting do nothing.
    listen("tap", 'c');
    EXPECT_EQ(post("tap"), "");
}

} // namespace
} // namespace bristlow
