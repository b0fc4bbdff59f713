#include "rules/catalogue/catalogue_lines.h"

namespace bristlow {

CatalogueLines polygonRules()
{
    return {};
}

} // namespace bristlow
