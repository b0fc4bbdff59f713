#include "rules/catalogue/catalogue_lines.h"

namespace bristlow {

CatalogueLines timeRules()
{
    return {};
}

} // namespace bristlow
