/*
 * Turns a template identifier such as "B__Num__Mir" into a preset: the look of the cells that are
 * counted, and the chances that go with it. The identifier is checked against TEMPLATE_IDS and
 * split at double underscores, and each word is looked up in TERMS, whose function writes its part
 * into the preset. Words apply from left to right, and a later write to the same field wins. The
 * tables are compile-time constants, so no set-up call is needed.
 */
#include "rules/text/boxes/box_presets.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace bristlow {
namespace {

constexpr std::string_view JOINT = "__";
// Has a single underscore, so splitting at the double one leaves it whole.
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
    // The fields are chosen at compile time through member pointers, so each instantiation is a
    // plain function that fits in TERMS. Status and chance are set together to keep what is
    // counted in step with how often it occurs.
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
    // Has to come after askBoxing, which sets the empty chance to 15: this raises it to 70. It
    // also replaces the NOT_EMPTY that boxPresetOf starts with.
    ask<&BoxCell::emptyStatus, EMPTY_STATUS::EMPTY, &CellChances::emptyProbability, MOSTLY_EMPTY>(preset);
}

// The chance is about letters even when numbers are counted: Num asks for numbers and sets it to
// 35, Let asks for letters and sets it to 65.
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

// Names are compared whole, so B, UB and B_Emp do not get in each other's way. NumLet changes
// nothing; it has an entry so that its lookup succeeds, and the content fields keep their
// defaults.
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

// clang-format off
constexpr auto TEMPLATE_IDS = std::to_array<std::string_view>({
    "B__Num", "B__Let", "B__NumLet", "UB__Num", "UB__Let", "UB__NumLet",
    EMPTY_BOXES,
    "B__Num__Mir", "B__Let__Mir", "B__NumLet__Mir", "UB__Num__Mir", "UB__Let__Mir", "UB__NumLet__Mir",
    "B__Num__NotMir", "B__Let__NotMir", "B__NumLet__NotMir", "UB__Num__NotMir", "UB__Let__NotMir", "UB__NumLet__NotMir",
    "B__Num__Inv", "B__Let__Inv", "B__NumLet__Inv", "UB__Num__Inv", "UB__Let__Inv", "UB__NumLet__Inv",
    "B__Num__NotInv", "B__Let__NotInv", "B__NumLet__NotInv", "UB__Num__NotInv", "UB__Let__NotInv", "UB__NumLet__NotInv",
    "B__Num__UL", "B__Let__UL", "B__NumLet__UL", "UB__Num__UL", "UB__Let__UL", "UB__NumLet__UL",
    "B__Num__NotUL", "B__Let__NotUL", "B__NumLet__NotUL", "UB__Num__NotUL", "UB__Let__NotUL", "UB__NumLet__NotUL",
    "B__Num__Mir__UL", "B__Let__Mir__UL", "B__NumLet__Mir__UL",
    "UB__Num__Mir__UL", "UB__Let__Mir__UL", "UB__NumLet__Mir__UL",
    "B__Num__NotMir__UL", "B__Let__NotMir__UL", "B__NumLet__NotMir__UL",
    "UB__Num__NotMir__UL", "UB__Let__NotMir__UL", "UB__NumLet__NotMir__UL",
    "B__Num__Mir__NotUL", "B__Let__Mir__NotUL", "B__NumLet__Mir__NotUL",
    "UB__Num__Mir__NotUL", "UB__Let__Mir__NotUL", "UB__NumLet__Mir__NotUL",
    "B__Num__NotMir__NotUL", "B__Let__NotMir__NotUL", "B__NumLet__NotMir__NotUL",
    "UB__Num__NotMir__NotUL", "UB__Let__NotMir__NotUL", "UB__NumLet__NotMir__NotUL",
    "Num__Ita", "Let__Ita", "NumLet__Ita",
    "Num__NotIta", "Let__NotIta", "NumLet__NotIta",
    "Num__UL__Ita", "Let__UL__Ita", "NumLet__UL__Ita",
    "Num__NotUL__Ita", "Let__NotUL__Ita", "NumLet__NotUL__Ita",
    "Num__UL__NotIta", "Let__UL__NotIta", "NumLet__UL__NotIta",
    "Num__NotUL__NotIta", "Let__NotUL__NotIta", "NumLet__NotUL__NotIta",
});
// clang-format on

} // namespace

std::span<const std::string_view> boxTemplateIds()
{
    return TEMPLATE_IDS;
}

BoxPreset boxPresetOf(std::string_view templateId)
{
    // Only listed combinations pass: "Num__B" throws although both its words are terms. The lookup
    // in the loop has no check of its own, so every word used in TEMPLATE_IDS needs an entry in
    // TERMS.
    if (std::ranges::find(TEMPLATE_IDS, templateId) == TEMPLATE_IDS.end())
        throw std::invalid_argument("No box template is named " + std::string(templateId));

    BoxPreset preset;
    preset.matchInfo.emptyStatus = EMPTY_STATUS::NOT_EMPTY;
    for (std::size_t start = 0; start < templateId.size();) {
        // In "B__Num__Mir", 11 characters long, the search from 0 finds the joint at 1 and gives
        // "B"; from 3 it finds 6 and gives "Num"; from 8 it finds none, and substr cuts the huge
        // count at the end, giving "Mir". start then becomes 13, which ends the loop.
        const std::string_view name = templateId.substr(start, templateId.find(JOINT, start) - start);
        std::ranges::find(TERMS, name, &Term::name)->apply(preset);
        start += name.size() + JOINT.size();
    }
    return preset;
}

} // namespace bristlow
