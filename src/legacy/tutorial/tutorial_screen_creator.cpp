#include "legacy/tutorial/tutorial_screen_creator.h"

#include "engine/draw/graphic.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "foundation/resources/prefab_resources_util.h"

#include <utility>

namespace bristlow::legacy {

void TutorialScreenCreator::onEnable()
{
    createScreen();
    currentChildScreen_->setActive(true);
    disableAllGraphics();
}

void TutorialScreenCreator::onDisable()
{
    if (!currentChildScreen_)
        return;
    if (ports().device->memoryMegabytes() <= LOW_MEMORY_MEGABYTES)
        destroyChildContent();
    else
        currentChildScreen_->setActive(false);
}

void TutorialScreenCreator::createScreen()
{
    if (!currentChildScreen_)
        currentChildScreen_ = PrefabResourcesUtil::loadAndInstantiatePrefabInstance(screenPrefabPath, node());
}

void TutorialScreenCreator::destroyChildContent()
{
    switchedOff_.clear();
    std::exchange(currentChildScreen_, nullptr)->destroy();
}

void TutorialScreenCreator::disableAllGraphics()
{
    isDisabled_ = true;
    for (const Graphic* graphic : node().findComponents<Graphic>()) {
        switchedOff_.emplace_back(graphic->node());
        graphic->node().setActive(false);
    }
}

void TutorialScreenCreator::enableAllGraphics()
{
    isDisabled_ = false;
    for (const Handle<Node>& graphic : std::exchange(switchedOff_, {}))
        if (graphic)
            graphic->setActive(true);
}

} // namespace bristlow::legacy
