#include "platform/graphics/pango_typesetter.h"

#include "engine/core/log.h"
#include "platform/graphics/cairo_canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

namespace bristlow {
namespace {

/// Everything is laid out at this one size, in Pango units, and drawn as scaled outlines.
constexpr float EM = 100 * PANGO_SCALE;
constexpr float LARGEST_BITMAP_SIDE = 4096;
constexpr float LONGEST_LINE_EMS = 10'000;

// Rules are judged by these lines, so they are heavier than the fonts' own. In ems, from the baseline down.
constexpr float LINE_THICKNESS = 0.075;
constexpr float UNDERLINE_POSITION = 0.1;
constexpr float STRIKETHROUGH_POSITION = -0.34;
constexpr float STRIKETHROUGH_OVERHANG = 0.06;
/// Likewise on top of the italic face's own slant, which is too shy to tell on one letter.
constexpr float EXTRA_SLANT = 0.13;
/// The capitals-only face sits high on its line; this centres it.
constexpr float CAPITALS_DROP = 0.07;

template <class T>
using GHandle = CHandle<T, g_object_unref>;
using FontDescription = CHandle<PangoFontDescription, pango_font_description_free>;

int pangoUnits(float ems)
{
    return static_cast<int>(std::min(ems, LONGEST_LINE_EMS) * EM);
}

Rect inEms(const PangoRectangle& rect)
{
    const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / EM; };
    return {point(rect.x, rect.y), point(rect.x + rect.width, rect.y + rect.height)};
}

FontDescription describe(const RunStyle& style)
{
    FontDescription font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), style.face->family);
    pango_font_description_set_weight(
        font.get(), static_cast<PangoWeight>(style.bold ? style.face->boldWeight : style.face->weight));
    pango_font_description_set_style(font.get(), style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font.get(), EM * style.scale);
    return font;
}

CHandle<PangoAttrList, pango_attr_list_unref> attributesOf(const StyledText& text)
{
    CHandle<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
    int runIndex = 0;
    for (const TextRun& run : text.runs) {
        const auto overRun = [&](PangoAttribute* attribute) {
            attribute->start_index = static_cast<guint>(run.begin);
            attribute->end_index = static_cast<guint>(run.end);
            return attribute;
        };
        const auto add = [&](PangoAttribute* attribute) { pango_attr_list_insert(list.get(), overRun(attribute)); };
        add(pango_attr_font_desc_new(describe(run.style).get()));
        // Never shown: a value that differs from the neighbours' makes Pango keep our runs apart.
        add(pango_attr_foreground_new(static_cast<guint16>(runIndex++), 0, 0));
        if (run.style.letterSpacing != 0)
            add(pango_attr_letter_spacing_new(pangoUnits(run.style.letterSpacing * run.style.scale)));
        // Merged with its neighbour's, because Pango may break where such a stretch begins.
        if (run.style.noBreak)
            pango_attr_list_change(list.get(), overRun(pango_attr_allow_breaks_new(false)));
    }
    return list;
}

/// The glyphs of a run that belong to the text's first bytes.
PangoGlyphString visibleGlyphs(const PangoGlyphItem& run, std::size_t visibleBytes)
{
    PangoGlyphString glyphs = *run.glyphs;
    while (glyphs.num_glyphs > 0 &&
           static_cast<std::size_t>(run.item->offset) + glyphs.log_clusters[glyphs.num_glyphs - 1] >= visibleBytes)
        --glyphs.num_glyphs;
    return glyphs;
}

/// Cairo's user space is in Pango's pixels here, with the origin at the run's start on the baseline.
void drawRun(cairo_t* cairo, const PangoGlyphItem& run, const RunStyle& style, const Typesetter::Request& request)
{
    const Color color = style.color.value_or(request.color);
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    PangoGlyphString glyphs = visibleGlyphs(run, request.visibleBytes);
    const double em = EM / PANGO_SCALE * style.scale;

    cairo_save(cairo);
    const cairo_matrix_t slant{1, 0, style.italic ? -EXTRA_SLANT : 0, 1, 0, 0};
    cairo_transform(cairo, &slant);
    cairo_move_to(cairo, style.italic ? -EXTRA_SLANT * em / 3 : 0, style.face->capitalsOnly ? CAPITALS_DROP * em : 0);
    pango_cairo_glyph_string_path(cairo, run.item->analysis.font, &glyphs);
    cairo_fill(cairo);
    cairo_restore(cairo);

    const double width = pango_units_to_double(pango_glyph_string_get_width(&glyphs));
    const auto line = [&](double position, double overhang) {
        cairo_rectangle(cairo, -overhang * em, position * em, width + 2 * overhang * em, LINE_THICKNESS * em);
        cairo_fill(cairo);
    };
    if (style.underline && width > 0)
        line(UNDERLINE_POSITION, 0);
    if (style.strikethrough && width > 0)
        line(STRIKETHROUGH_POSITION, STRIKETHROUGH_OVERHANG);
}

using LayoutIterator = CHandle<PangoLayoutIter, pango_layout_iter_free>;

/// Where a line ends: at its line break, or else at its last character. Byte offsets into the text.
std::size_t endOf(const PangoLayoutLine& line, const StyledText& text)
{
    const std::size_t end = static_cast<std::size_t>(line.start_index) + static_cast<std::size_t>(line.length);
    const bool breaks = end < text.text.size() && text.text[end] == '\n';
    return breaks || line.length == 0 ? end : end - 1;
}

/// Not Pango's default one, which belongs to the thread that first asks for it.
PangoFontMap* fontMap()
{
    static PangoFontMap* const MAP = pango_cairo_font_map_new();
    return MAP;
}

class PangoTypesetter : public Typesetter {
public:
    PangoTypesetter() : context_(pango_font_map_create_context(fontMap()))
    {
        const CHandle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
        pango_context_set_round_glyph_positions(context_.get(), false);
    }

    Vec2 measure(const StyledText& text, std::optional<float> wrapWidth) override
    {
        const auto layout = layOut(text, wrapWidth);
        return boxOf(layout.get(), text, lineShifts(layout.get(), text)).size();
    }

    Picture draw(const StyledText& text, const Request& request) override
    {
        const auto layout = layOut(text, request.wrapWidth);
        const std::vector<int> shifts = lineShifts(layout.get(), text);
        const Vec2 origin = boxOf(layout.get(), text, shifts).min;
        const Rect ink = inkOf(layout.get(), text, shifts);
        const Vec2 from = (ink.min - origin) * request.pixelsPerEm;
        const Vec2 to = (ink.max - origin) * request.pixelsPerEm;

        Picture picture{{}, {std::floor(from.x) - 1, std::floor(from.y) - 1}};
        const auto side = [](float length) {
            return static_cast<int>(std::clamp(length + 2, 1.f, LARGEST_BITMAP_SIDE));
        };
        const auto cairo = drawInto(picture.bitmap, side(to.x - picture.offset.x), side(to.y - picture.offset.y));
        const Vec2 shift = -picture.offset - origin * request.pixelsPerEm;
        const double scale = request.pixelsPerEm / EM * PANGO_SCALE;

        const LayoutIterator iterator(pango_layout_get_iter(layout.get()));
        std::size_t lineIndex = 0;
        do {
            const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iterator.get());
            // Each line ends in a position without a run.
            if (!run) {
                ++lineIndex;
                continue;
            }
            PangoRectangle place;
            pango_layout_iter_get_run_extents(iterator.get(), nullptr, &place);
            // A baseline on the pixel grid keeps small text crisp.
            const double baseline =
                pango_units_to_double(pango_layout_iter_get_baseline(iterator.get()) + shifts.at(lineIndex));
            cairo_identity_matrix(cairo.get());
            cairo_translate(cairo.get(), shift.x + pango_units_to_double(place.x) * scale,
                            std::round(shift.y + baseline * scale));
            cairo_scale(cairo.get(), scale, scale);
            const auto ours =
                std::ranges::upper_bound(text.runs, static_cast<std::size_t>(run->item->offset), {}, &TextRun::end);
            drawRun(cairo.get(), *run, ours->style, request);
        } while (pango_layout_iter_next_run(iterator.get()));
        return picture;
    }

private:
    GHandle<PangoLayout> layOut(const StyledText& text, std::optional<float> wrapWidth)
    {
        for (const TextRun& run : text.runs)
            checkInstalled(run.style);
        GHandle<PangoLayout> layout(pango_layout_new(context_.get()));
        pango_layout_set_text(layout.get(), text.text.data(), static_cast<int>(text.text.size()));
        pango_layout_set_attributes(layout.get(), attributesOf(text).get());
        if (text.lineSpacing != 1)
            pango_layout_set_line_spacing(layout.get(), text.lineSpacing);
        pango_layout_set_alignment(layout.get(), text.align == Align::LEFT    ? PANGO_ALIGN_LEFT
                                                 : text.align == Align::RIGHT ? PANGO_ALIGN_RIGHT
                                                                              : PANGO_ALIGN_CENTER);
        if (wrapWidth)
            pango_layout_set_width(layout.get(), pangoUnits(*wrapWidth));
        return layout;
    }

    /// In ems, y down.
    static Rect boxOf(PangoLayout* layout, const StyledText& text, const std::vector<int>& shifts)
    {
        Rect box = shiftedExtents(layout, shifts, false);
        if (!text.runs.empty() && text.runs.back().style.face->withoutDescender) {
            const LayoutIterator line(pango_layout_get_iter(layout));
            while (!pango_layout_iter_at_last_line(line.get()))
                pango_layout_iter_next_line(line.get());
            box.max.y = static_cast<float>(pango_layout_iter_get_baseline(line.get()) + shifts.back()) / EM;
        }
        return box;
    }

    /// All that drawing may touch, in ems.
    static Rect inkOf(PangoLayout* layout, const StyledText& text, const std::vector<int>& shifts)
    {
        const auto isShifted = [](const TextRun& run) { return run.style.italic || run.style.face->capitalsOnly; };
        const Rect ink =
            shiftedExtents(layout, shifts, true).inset(std::ranges::any_of(text.runs, isShifted) ? -EXTRA_SLANT : 0);
        if (std::ranges::none_of(text.runs,
                                 [](const TextRun& run) { return run.style.underline || run.style.strikethrough; }))
            return ink;
        const Rect lines = shiftedExtents(layout, shifts, false).inset(-2 * STRIKETHROUGH_OVERHANG);
        return {{std::min(ink.min.x, lines.min.x), std::min(ink.min.y, lines.min.y)},
                {std::max(ink.max.x, lines.max.x), std::max(ink.max.y, lines.max.y)}};
    }

    /// The layout's inked or logical box in ems, with its lines moved down by their shifts.
    static Rect shiftedExtents(PangoLayout* layout, const std::vector<int>& shifts, bool inked)
    {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_get_extents(layout, &ink, &logical);
        Rect box = inEms(inked ? ink : logical);
        std::optional<std::pair<int, int>> rows;
        const LayoutIterator line(pango_layout_get_iter(layout));
        std::size_t lineIndex = 0;
        do {
            pango_layout_iter_get_line_extents(line.get(), &ink, &logical);
            const PangoRectangle& extents = inked ? ink : logical;
            const int top = extents.y + shifts[lineIndex++];
            // A line with no ink, such as an empty one, has a box of nothing somewhere.
            if (inked && (extents.width <= 0 || extents.height <= 0))
                continue;
            rows = rows ? std::pair{std::min(rows->first, top), std::max(rows->second, top + extents.height)}
                        : std::pair{top, top + extents.height};
        } while (pango_layout_iter_next_line(line.get()));
        if (rows) {
            box.min.y = static_cast<float>(rows->first) / EM;
            box.max.y = static_cast<float>(rows->second) / EM;
        }
        return box;
    }

    void checkInstalled(const RunStyle& style)
    {
        if (!checked_.insert(style.face).second)
            return;
        const GHandle<PangoFont> font(pango_context_load_font(context_.get(), describe(style).get()));
        const FontDescription found(font ? pango_font_describe(font.get()) : nullptr);
        if (!found || !std::string_view(pango_font_description_get_family(found.get())).starts_with(style.face->family))
            logErrorOnce(fmt::format("The font {} is not installed; using another", style.face->family));
    }

    /// How far each line moves down from where Pango put it, in Pango units. A line height tag in force where a
    /// line ends makes the step to the next line that share of the taller line's height, so that the tag acts from
    /// where it stands and an empty line can be a narrow spacer. Pango's own attribute for this widens a line on
    /// both sides, which would move the line above as well.
    static std::vector<int> lineShifts(PangoLayout* layout, const StyledText& text)
    {
        std::vector<int> shifts;
        const LayoutIterator line(pango_layout_get_iter(layout));
        int shift = 0;
        int previousBaseline = 0;
        int previousHeight = 0;
        std::optional<float> share;
        do {
            const int baseline = pango_layout_iter_get_baseline(line.get());
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
            if (share)
                shift += static_cast<int>(
                             std::lround(*share * static_cast<float>(std::max(previousHeight, logical.height)))) -
                         (baseline - previousBaseline);
            shifts.push_back(shift);
            previousBaseline = baseline;
            previousHeight = logical.height;

            const std::size_t end = endOf(*pango_layout_iter_get_line_readonly(line.get()), text);
            const auto run = std::ranges::upper_bound(text.runs, end, {}, &TextRun::end);
            share.reset();
            if (run != text.runs.end() && run->style.lineHeight)
                share = *run->style.lineHeight * text.lineSpacing;
        } while (pango_layout_iter_next_line(line.get()));
        return shifts;
    }

    GHandle<PangoContext> context_;
    std::set<const FontFace*> checked_;
};

/// A face's first use takes milliseconds. Better at the start than in the middle of an animation.
void loadEverydayFaces(Typesetter& typesetter)
{
    for (const char* font : {fonts::WORDS, fonts::WORDS_MEDIUM, fonts::NUMBERS, fonts::HEADLINE, fonts::ICONS})
        typesetter.draw(parseMarkup("A<smallcaps>a<b>Aa", {.font = font}), {});
    // Each size is a face of its own. Sentences raise and lower their numbers by these.
    for (const char* font : {fonts::WORDS, fonts::NUMBERS})
        typesetter.draw(parseMarkup("<b><size=130%>A<size=70%>A", {.font = font}), {});
    // The blocks' letters are bold, and slanted in some rules; the first grid of words would stall on them.
    for (const char* font : {"Box Capitals", "Box Small Letters", "Box Digits"})
        typesetter.draw(parseMarkup("<b>A<i>A", {.font = font}), {});
}

} // namespace

std::shared_ptr<Typesetter> makePangoTypesetter()
{
    auto typesetter = std::make_shared<PangoTypesetter>();
    static std::once_flag once;
    std::call_once(once, loadEverydayFaces, std::ref(*typesetter));
    return typesetter;
}

} // namespace bristlow
