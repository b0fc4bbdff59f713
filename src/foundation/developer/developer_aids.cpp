/*
 * Debugging helpers: one wipes the preferences, the other logs texture memory from a frame
 * counter.
 */
#include "foundation/developer/developer_aids.h"

#include "engine/core/log.h"
#include "engine/draw/graphic.h"
#include "engine/storage/preferences.h"

#include <set>

namespace bristlow {
namespace {

constexpr int FRAMES_BETWEEN_REPORTS = 200;
constexpr std::size_t BYTES_PER_KB = 1000;

void logTextures()
{
    logDebug("******************* START **************************");
    std::set<const Bitmap*> counted;
    std::size_t total = 0;
    for (Graphic* graphic : sceneRoot().findComponents<Graphic>()) {
        const Bitmap* texture = graphic->mesh().texture.get();
        // Graphics often share a bitmap, so it counts once, under the name of the first graphic
        // found with it.
        if (!texture || !counted.insert(texture).second)
            continue;
        const std::size_t bytes = texture->area() * sizeof(std::uint32_t);
        logDebug("Texture: {}: Memory in KB: {}", graphic->node().name(), bytes / BYTES_PER_KB);
        total += bytes;
    }
    // Divides the summed bytes, not the rounded lines: two textures of 1500 bytes log 1 each, but
    // 3 in total.
    logDebug("Total memory in KB: {}", total / BYTES_PER_KB);
    logDebug("******************* END **************************");
}

} // namespace

void ClearPrefs::deleteAllPrefs()
{
    preferences().clear();
}

void TextureMemoryUsage::onUpdate()
{
    if (counter_++ < FRAMES_BETWEEN_REPORTS)
        return;
    logTextures();
    counter_ = 0;
}

} // namespace bristlow
