#include "rules/catalogue/catalogue_lines.h"

namespace bristlow {

CatalogueLines letterRules()
{
    return {};
}

} // namespace bristlow
