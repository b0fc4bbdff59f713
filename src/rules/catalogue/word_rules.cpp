#include "rules/catalogue/catalogue_lines.h"

namespace bristlow {

CatalogueLines wordRules()
{
    return {};
}

} // namespace bristlow
