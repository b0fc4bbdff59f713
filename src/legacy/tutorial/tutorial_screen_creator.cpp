/*
 * Ties a page's content to its slot being switched on and off. Enabling loads the content if there
 * is none, shows it and hides its graphics until the manager calls enableAllGraphics; disabling
 * either hides the content for a quick return or destroys it, after which the next enabling loads
 * it afresh.
 */
#include "legacy/tutorial/tutorial_screen_creator.h"

#include "engine/draw/graphic.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "foundation/resources/prefab_resources_util.h"
#include "foundation/util/util.h"

#include <utility>

namespace bristlow::legacy {

void TutorialScreenCreator::onEnable()
{
    createScreen();
    enableScreen();
    disableAllGraphics();
}

void TutorialScreenCreator::onDisable()
{
    if (ports().device->memoryMegabytes() <= LOW_MEMORY_MEGABYTES)
        destroyChildContent();
    else
        disableScreen();
}

void TutorialScreenCreator::enableScreen() const
{
    if (currentChildScreen_)
        currentChildScreen_->setActive(true);
}

void TutorialScreenCreator::disableScreen() const
{
    if (currentChildScreen_)
        currentChildScreen_->setActive(false);
}

void TutorialScreenCreator::createScreen()
{
    if (!currentChildScreen_)
        currentChildScreen_ = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(screenPrefabPath, node());
}

void TutorialScreenCreator::destroyChildContent()
{
    originalActive_.clear();
    // The handle is emptied first, so that createScreen sees no content and loads it again.
    Util::destroyGameObject(std::exchange(currentChildScreen_, nullptr));
}

void TutorialScreenCreator::disableAllGraphics()
{
    isDisabled_ = true;
    for (const Graphic* graphic : node().findComponents<Graphic>()) {
        originalActive_.emplace_back(graphic->node());
        graphic->node().setActive(false);
    }
}

void TutorialScreenCreator::enableAllGraphics()
{
    isDisabled_ = false;
    // Taking the list empties it, so a second call does nothing; nodes destroyed in the meantime
    // are passed over.
    for (const Handle<Node>& graphic : std::exchange(originalActive_, {}))
        if (graphic)
            graphic->setActive(true);
}

} // namespace bristlow::legacy
