#include "rules/text/boxes/box_presets.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bristlow {
namespace {

constexpr std::string_view JOINT = "__";
constexpr std::string_view EMPTY_BOXES = "B_Emp";

// The chances, in percent, of an attribute that is counted and of one whose absence is counted.
constexpr int OFTEN = 65;
constexpr int SELDOM = 35;
constexpr int OFTEN_BOXED = 60;
constexpr int SELDOM_BOXED = 40;
constexpr int EMPTY_AMONG_BOXES = 15;
constexpr int MOSTLY_EMPTY = 70;

/// Counts the cells that have this status, and sets the chance that goes with it.
template <auto attribute, auto status, int CellChances::*chance, int percentage>
void ask(BoxPreset& preset)
{
    preset.matchInfo.*attribute = status;
    preset.chances.*chance = percentage;
}

template <BOXED_STATUS status, int percentage>
void askBoxing(BoxPreset& preset)
{
    ask<&BoxCell::boxedStatus, status, &CellChances::boxedProbability, percentage>(preset);
    preset.chances.emptyProbability = EMPTY_AMONG_BOXES;
}

void askEmptyBoxes(BoxPreset& preset)
{
    askBoxing<BOXED_STATUS::BOXED, OFTEN_BOXED>(preset);
    ask<&BoxCell::emptyStatus, EMPTY_STATUS::EMPTY, &CellChances::emptyProbability, MOSTLY_EMPTY>(preset);
}

template <CONTENT_TYPE_STATUS status, int percentage>
constexpr auto askContent = ask<&BoxCell::contentTypeStatus, status, &CellChances::letterProbabilityMax, percentage>;
template <MIRRORED_X_AXIS_STATUS status, int percentage>
constexpr auto askMirroring = ask<&BoxCell::mirroredXAxisStatus, status, &CellChances::mirroredProbability, percentage>;
template <INVERTED_Y_AXIS_STATUS status, int percentage>
constexpr auto askInversion = ask<&BoxCell::invertedYAxisStatus, status, &CellChances::invertedProbability, percentage>;
template <UNDERLINE_STATUS status, int percentage>
constexpr auto askUnderline = ask<&BoxCell::underlineStatus, status, &CellChances::underlineProbability, percentage>;
template <ITALIC_STATUS status, int percentage>
constexpr auto askItalic = ask<&BoxCell::italicStatus, status, &CellChances::italicProbability, percentage>;

/// One word of an identifier.
struct Term {
    std::string_view name;
    void (*apply)(BoxPreset&);
};

constexpr auto TERMS = std::to_array<Term>({
    {"B", askBoxing<BOXED_STATUS::BOXED, OFTEN_BOXED>},
    {"UB", askBoxing<BOXED_STATUS::UNBOXED, SELDOM_BOXED>},
    {EMPTY_BOXES, askEmptyBoxes},
    {"Num", askContent<CONTENT_TYPE_STATUS::NUMBER_ONLY, SELDOM>},
    {"Let", askContent<CONTENT_TYPE_STATUS::ALPHABET_ONLY, OFTEN>},
    {"NumLet", [](BoxPreset&) {}},
    {"Mir", askMirroring<MIRRORED_X_AXIS_STATUS::MIRRORED, OFTEN>},
    {"NotMir", askMirroring<MIRRORED_X_AXIS_STATUS::NOT_MIRRORED, SELDOM>},
    {"Inv", askInversion<INVERTED_Y_AXIS_STATUS::UPSIDE_DOWN, OFTEN>},
    {"NotInv", askInversion<INVERTED_Y_AXIS_STATUS::RIGHT_SIDE_UP, SELDOM>},
    {"UL", askUnderline<UNDERLINE_STATUS::UNDERLINED, OFTEN>},
    {"NotUL", askUnderline<UNDERLINE_STATUS::NOT_UNDERLINED, SELDOM>},
    {"Ita", askItalic<ITALIC_STATUS::ITALIC, OFTEN>},
    {"NotIta", askItalic<ITALIC_STATUS::NON_ITALIC, SELDOM>},
});

using Spellings = std::initializer_list<const char*>;

void addCombinations(std::vector<std::string>& ids, Spellings boxings, Spellings attributeSets)
{
    for (const char* attributes : attributeSets)
        for (const char* boxing : boxings)
            for (const char* content : {"Num", "Let", "NumLet"})
                ids.push_back(std::string(boxing) + content + attributes);
}

} // namespace

const std::vector<std::string>& boxTemplateIds()
{
    static const std::vector<std::string> all = [] {
        std::vector<std::string> ids{std::string(EMPTY_BOXES)};
        addCombinations(ids, {"B__", "UB__"},
                        {"", "__Mir", "__NotMir", "__Inv", "__NotInv", "__UL", "__NotUL", "__Mir__UL", "__NotMir__UL",
                         "__Mir__NotUL", "__NotMir__NotUL"});
        addCombinations(ids, {""},
                        {"__Ita", "__NotIta", "__UL__Ita", "__NotUL__Ita", "__UL__NotIta", "__NotUL__NotIta"});
        return ids;
    }();
    return all;
}

BoxPreset boxPresetOf(std::string_view templateId)
{
    if (std::ranges::find(boxTemplateIds(), templateId) == boxTemplateIds().end())
        throw std::invalid_argument("No box template is named " + std::string(templateId));

    BoxPreset preset;
    preset.matchInfo.emptyStatus = EMPTY_STATUS::NOT_EMPTY;
    for (std::size_t start = 0; start < templateId.size();) {
        const std::string_view name = templateId.substr(start, templateId.find(JOINT, start) - start);
        std::ranges::find(TERMS, name, &Term::name)->apply(preset);
        start += name.size() + JOINT.size();
    }
    return preset;
}

} // namespace bristlow
