/*
 * Ties each of two template paths to the function that builds its node tree, so that number
 * contents can instantiate the text by path.
 */
#include "grid/contents/content_templates.h"

#include "engine/scene/templates.h"
#include "foundation/resources/prefab_paths.h"
#include "grid/contents/clock_time_display_ui.h"
#include "grid/contents/numeric_text_content_grid_block.h"

namespace bristlow {

void registerContentTemplates()
{
    registerTemplate(PrefabPaths::TEXT_CONTENT_GRID_BLOCK_CONTENT_INFO_PREFAB_PATH, buildNumericTextContent);
    registerTemplate(PrefabPaths::CLOCK_PREFAB, buildClock);
}

} // namespace bristlow
