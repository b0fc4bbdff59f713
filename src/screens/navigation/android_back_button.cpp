/*
 * Sends a back press to a single node: the modal one while it exists, otherwise the last one
 * registered. The list and the modal handle are static, so all screens share them and can register
 * without an instance. onUpdate() polls the keys, topEntry() picks the node and dispatchPress()
 * calls its handler.
 */
#include "screens/navigation/android_back_button.h"

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "foundation/settings/application_constants.h"

#include <algorithm>

namespace bristlow {
namespace {

bool isGone(const Handle<Node>& entry)
{
    return !entry || entry->isDestroyed();
}

} // namespace

void AndroidBackButton::registerGameObjectForBackButtonHandling(Handle<Node> handler)
{
    // Destroyed nodes are dropped here as well as in topEntry(), so a null handler does no more
    // than tidy the list. A node registered twice has two entries.
    std::erase_if(backButtonHandlers, isGone);
    if (handler)
        backButtonHandlers.push_back(std::move(handler));
}

void AndroidBackButton::deregisterGameObjectForBackButtonHandling(const Handle<Node>& handler)
{
    const auto entry = std::find(backButtonHandlers.begin(), backButtonHandlers.end(), handler);
    if (entry != backButtonHandlers.end())
        backButtonHandlers.erase(entry);
}

void AndroidBackButton::deregisterEverythingWithin(const Node& screen)
{
    std::erase_if(backButtonHandlers,
                  [&](const Handle<Node>& entry) { return isGone(entry) || entry->isWithin(screen); });
}

void AndroidBackButton::onUpdate()
{
    if (Input::wasPressed(Key::BACK))
        dispatchPress();
    if (ApplicationConstants::isKestrovaChinaAndroidStore() && Input::wasPressed(Key::HOME))
        Application::quit();
}

Handle<Node> AndroidBackButton::topEntry()
{
    // An inactive modal node still wins, and dispatchPress() then drops the press.
    if (!isGone(modalHandler))
        return modalHandler;
    std::erase_if(backButtonHandlers, isGone);
    return backButtonHandlers.empty() ? nullptr : backButtonHandlers.back();
}

void AndroidBackButton::dispatchPress()
{
    const Handle<Node> entry = topEntry();
    auto* handler = entry && entry->isActive() ? entry->findComponent<IAndroidBackButtonHandler>() : nullptr;
    if (!handler)
        return;
    handler->handleAndroidBackButtonPress();
    // The entry is searched for afresh, since the handler may have changed the list. A modal node
    // that never registered is simply not found.
    if (handler->removeHandlerAfterBackButtonHandled())
        deregisterGameObjectForBackButtonHandling(entry);
}

void HomeScreenBackButtonHandler::onStart()
{
    if (ApplicationConstants::isKestrovaChinaAndroidStore())
        AndroidBackButton::registerGameObjectForBackButtonHandling(node());
}

void HomeScreenBackButtonHandler::handleAndroidBackButtonPress()
{
    if (node().isActive())
        Application::quit();
}

} // namespace bristlow
