// The back key. A press goes to the node that registered last, and never falls through to the one beneath.
#pragma once

#include "engine/scene/node.h"
#include "screens/api/back_button_handler.h"

namespace bristlow {

class AndroidBackButton : public Component {
public:
    /// The node, or an active node below it, carries an IAndroidBackButtonHandler.
    static void registerGameObjectForBackButtonHandling(Handle<Node> handler);
    /// Takes out the node's oldest entry. A destroyed node's entries go by themselves.
    static void deregisterGameObjectForBackButtonHandling(const Handle<Node>& handler);
    /// For a screen on its way out, which may have registered a node below its root.
    static void deregisterEverythingWithin(const Node& screen);
    /// Keeps this node above every other, earlier or later, for as long as it exists: for a dialog.
    static void setModalHandler(Handle<Node> handler) { modalHandler = std::move(handler); }

private:
    void onUpdate() override;
    static Handle<Node> topEntry();
    static void dispatchPress();

    static inline std::vector<Handle<Node>> backButtonHandlers;
    static inline Handle<Node> modalHandler;
};

/// On the opening screen. Only in the Chinese-store edition does the back key quit from there.
class HomeScreenBackButtonHandler : public Component, public IAndroidBackButtonHandler {
public:
    void handleAndroidBackButtonPress() override;
    bool removeHandlerAfterBackButtonHandled() const override { return false; }

private:
    void onStart() override;
};

} // namespace bristlow
