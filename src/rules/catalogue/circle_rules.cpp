#include "rules/catalogue/catalogue_lines.h"

namespace bristlow {

CatalogueLines circleRules()
{
    return {};
}

} // namespace bristlow
