#include "rules/catalogue/catalogue_lines.h"

namespace bristlow {

CatalogueLines animatedRules()
{
    return {};
}

} // namespace bristlow
