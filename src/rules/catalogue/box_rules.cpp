#include "rules/catalogue/catalogue_lines.h"

namespace bristlow {

CatalogueLines boxRules()
{
    return {};
}

} // namespace bristlow
