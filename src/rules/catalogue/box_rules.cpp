#include "rules/catalogue/catalogue_lines.h"
#include "rules/text/boxes/box_rule.h"

namespace bristlow {

CatalogueLines boxRules()
{
    // One class plays them all, so each line goes by its group's identifier.
    CatalogueLines lines;
    for (const BoxGroup& group : boxGroups()) {
        const auto build = [group](const RuleOptions& options) {
            return makeRule<BoxRule>(options.kind, group.id, group.templateId, options.gridStyles,
                                     options.resultStyles);
        };
        lines.push_back({std::string(group.id), group.id, build});
    }
    return lines;
}

} // namespace bristlow
