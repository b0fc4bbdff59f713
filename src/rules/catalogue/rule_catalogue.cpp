/*
 * Joins the groups' lists into one catalogue, made on first use and kept until the program ends.
 * The lookups scan it from the front and hand out pointers into it. Those pointers stay valid
 * because the list is constant once made.
 */
#include "rules/catalogue/rule_catalogue.h"

#include "rules/catalogue/catalogue_lines.h"

#include <algorithm>

namespace bristlow {

const std::vector<CatalogueEntry>& ruleCatalogue()
{
    static const CatalogueLines catalogue = [] {
        CatalogueLines lines;
        // The order of the groups carries into lookups: where two share an identifier, the earlier
        // group's line comes first.
        for (const auto group :
             {numberRules, letterRules, wordRules, boxRules, circleRules, polygonRules, timeRules, animatedRules})
            std::ranges::move(group(), std::back_inserter(lines));
        return lines;
    }();
    return catalogue;
}

const CatalogueEntry* findRuleByClassName(std::string_view className)
{
    const auto entry = std::ranges::find(ruleCatalogue(), className, &CatalogueEntry::className);
    return entry == ruleCatalogue().end() ? nullptr : &*entry;
}

std::vector<const CatalogueEntry*> findRulesById(std::string_view id)
{
    std::vector<const CatalogueEntry*> variants;
    for (const CatalogueEntry& entry : ruleCatalogue())
        if (entry.id == id && !entry.fixedSize)
            variants.push_back(&entry);
    return variants;
}

const CatalogueEntry* findRuleById(std::string_view id)
{
    const auto variants = findRulesById(id);
    return variants.empty() ? nullptr : variants.front();
}

} // namespace bristlow
