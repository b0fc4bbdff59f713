/*
 * Turns a label's rich text into a textured rectangle that fits its node. styled() parses the text
 * and measures it in ems, fit() picks a font size and wrap width for a box, and fillMesh() gets a
 * bitmap for that choice and places it. The label keeps the first two results until restyle()
 * drops them, and two static caches share parsed texts and bitmaps between labels. Whatever
 * changes the look of a text must therefore be part of a cache key.
 */
#include "engine/text/label.h"

#include "engine/core/recent_cache.h"
#include "engine/ports/ports.h"
#include "engine/ports/typesetter.h"

#include <fmt/core.h>

#include <algorithm>

namespace bristlow {
namespace {

constexpr std::size_t CACHED_TEXTS = 1024;
constexpr std::size_t CACHED_PIXELS = 1'000'000;
/// Canvas units by which a text may exceed its box and still count as fitting.
constexpr float SLACK = 0.5;

using SharedPicture = std::shared_ptr<const Typesetter::Picture>;

bool fitsIn(Vec2 extent, Vec2 box)
{
    return extent.x <= box.x + SLACK && extent.y <= box.y + SLACK;
}

Vec2 absolute(Vec2 size)
{
    return {std::abs(size.x), std::abs(size.y)};
}

// Steps over continuation bytes and stops at the character after the last one wanted. In "añb"
// with 2 characters, "a" and "ñ" use up the count and "b" gives offset 3, as "ñ" takes two bytes.
// Zero gives 0, and a count beyond the end gives the whole length.
std::size_t bytesOfFirst(const std::string& text, int characters)
{
    const auto end = std::ranges::find_if(text, [&](char byte) { return beginsCharacter(byte) && characters-- <= 0; });
    return static_cast<std::size_t>(end - text.begin());
}

SharedPicture pictureOf(const StyledText& text, const Typesetter::Request& request)
{
    static RecentCache<SharedPicture> cache(CACHED_PIXELS,
                                            [](const auto& picture) { return picture->bitmap.area() + 1; });
    const Color& color = request.color;
    // Alpha is left out of the key because fillMesh applies the label's alpha to the mesh, so a
    // fade reuses one picture.
    const auto key = fmt::format("{}|{}|{}|{},{},{}|{}", text.key, request.wrapWidth.value_or(0), request.pixelsPerEm,
                                 color.r, color.g, color.b, request.visibleBytes);
    const auto draw = [&] {
        Typesetter::Picture picture = ports().typesetter->draw(text, request);
        picture.bitmap.key = "text " + key;
        picture.bitmap.remake = [text, request] { return ports().typesetter->draw(text, request).bitmap.pixels; };
        return std::make_shared<const Typesetter::Picture>(std::move(picture));
    };
    // A text being typed out shows each of its beginnings for a frame: kept, they would each hold the display's copy
    // for as long as the cache holds them.
    if (request.visibleBytes < text.text.size())
        return draw();
    return cache.get(key, draw);
}

/// Where the top-left corner of a text of this size goes.
Vec2 topLeftOf(Vec2 extent, const Rect& rect, Align align, VerticalAlign verticalAlign)
{
    const Vec2 place{align == Align::LEFT     ? 0
                     : align == Align::CENTER ? 0.5f
                                              : 1,
                     verticalAlign == VerticalAlign::BOTTOM   ? 0
                     : verticalAlign == VerticalAlign::MIDDLE ? 0.5f
                                                              : 1};
    // Places count upwards from the bottom, so the text's height is added to get from its bottom
    // edge to its top. A text 20 high in the middle of a box 100 high has its top at 50 - 10 + 20
    // = 60.
    return rect.at(place) - extent * place + Vec2{0, extent.y};
}

} // namespace

Label::Label(std::string text, TextStyle style, Color color)
    : Graphic(color), text_(std::move(text)), style_(std::move(style))
{
}

void Label::setText(std::string text)
{
    if (text_ == text)
        return;
    text_ = std::move(text);
    // A count set for the old text would cut the new one, so callers set the text first and the
    // count after it.
    visibleCharacters_.reset();
    restyle();
}

void Label::setStyle(const TextStyle& style)
{
    if (style_ == style)
        return;
    style_ = style;
    restyle();
}

void Label::setFixedSize(float size)
{
    // Without a smallest size, findFit returns its first layout, at exactly the size given here.
    style_.minSize.reset();
    style_.size = size;
    restyle();
}

void Label::setLineSpacing(float factor)
{
    style_.lineSpacing = factor;
    restyle();
}

const std::string& Label::plainText() const
{
    return styled().plain;
}

int Label::characterCount() const
{
    return static_cast<int>(std::ranges::count_if(plainText(), beginsCharacter));
}

int Label::wordCount() const
{
    int words = 0;
    bool inWord = false;
    for (const char byte : plainText()) {
        const bool isSpace = byte == ' ' || byte == '\n' || byte == '\t';
        words += !isSpace && !inWord;
        inWord = !isSpace;
    }
    return words;
}

float Label::fontSize() const
{
    return fit(absolute(node().size())).fontSize;
}

Vec2 Label::preferredSize() const
{
    return styled().extent * style_.size;
}

Vec2 Label::textSize() const
{
    return fit(absolute(node().size())).extent;
}

bool Label::overflows() const
{
    return !fitsIn(textSize(), absolute(node().size()));
}

void Label::fillMesh(Mesh& mesh, const Rect& rect)
{
    const StyledText& text = styled();
    if (text.text.empty())
        return;
    const Fit& fitted = fit(absolute(rect.size()));

    // Text of one colour is drawn white and tinted, so that changing its colour draws nothing anew.
    const bool tinted = std::ranges::none_of(text.runs, [](const TextRun& run) { return run.style.color.has_value(); });
    // The typesetter works in pixels: size 32 at density 2 asks for 64 pixels per em, and the
    // bitmap's size and offset are divided by the density again below.
    const SharedPicture picture =
        pictureOf(text, {fitted.wrapWidth, fitted.fontSize * density(), tinted ? WHITE_COLOR : color().withAlpha(1),
                         visibleCharacters_ ? bytesOfFirst(text.text, *visibleCharacters_) : std::string::npos});
    const Bitmap& bitmap = picture->bitmap;
    if (bitmap.area() == 0)
        return;

    const Vec2 topLeft = topLeftOf(fitted.extent, Transform{}.bounds(rect), text.align, style_.verticalAlign) +
                         Vec2{picture->offset.x, -picture->offset.y} / density();
    const Vec2 size = Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)} / density();
    // Points at the bitmap but shares ownership of the whole picture, so the texture stays alive
    // if the cache drops its entry.
    mesh.texture = std::shared_ptr<const Bitmap>(picture, &bitmap);
    mesh.addRect({topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}},
                 tinted ? color() : WHITE_COLOR.withAlpha(color().a));
    if (gradient_)
        for (Vertex& vertex : mesh.vertices)
            vertex.color = mix(gradient_->top, gradient_->bottom, vertex.uv.y);
}

float Label::densityFor(float pixelsPerUnit, float scale) const
{
    // Pops and pulses stretch the bitmap they have; only a real enlargement gets a finer one.
    return scale > 1.3f ? 2 * pixelsPerUnit : pixelsPerUnit;
}

// The fit is computed from the styled text, so the two must go together.
void Label::restyle()
{
    styled_.reset();
    fit_.reset();
    markDirty();
}

const StyledText& Label::styled() const
{
    static RecentCache<std::shared_ptr<const StyledText>> cache(CACHED_TEXTS,
                                                                [](const auto&) -> std::size_t { return 1; });
    if (styled_)
        return *styled_;
    // Size, smallest size, wrapping and vertical alignment are absent because the parsed text and
    // its extent in ems do not depend on them. Labels that differ only in these share one entry.
    const auto key = fmt::format("{}|{:d}{:d}{}|{}|{}", style_.font, style_.bold, style_.italic,
                                 static_cast<int>(style_.align), style_.lineSpacing, text_);
    styled_ = cache.get(key, [&] {
        StyledText text = parseMarkup(text_, style_);
        text.key = key;
        if (!text.text.empty())
            text.extent = ports().typesetter->measure(text, std::nullopt);
        return std::make_shared<const StyledText>(std::move(text));
    });
    return *styled_;
}

const Label::Fit& Label::fit(Vec2 box) const
{
    if (!fit_ || (fit_->box - box).length() > SLACK / 2)
        fit_ = findFit(box);
    return *fit_;
}

// Sizes are tried in whole units below the largest, so that boxes of nearly one size share their bitmaps.
Label::Fit Label::findFit(Vec2 box) const
{
    const StyledText& text = styled();
    const bool wraps = style_.wrap && text.text.find(' ') != std::string::npos;
    const auto laidOutAt = [&](float size) {
        if (!wraps || text.extent.x * size <= box.x + SLACK)
            return Fit{box, size, std::nullopt, text.extent * size};
        // The width goes back to ems: a box 200.4 wide at size 20 wraps at 200 / 20 = 10.
        const float width = std::max(1.f, std::floor(box.x)) / size;
        return Fit{box, size, width, ports().typesetter->measure(text, width) * size};
    };

    const Fit largest = laidOutAt(style_.size);
    if (!style_.minSize || fitsIn(largest.extent, box))
        return largest;

    // The search starts from the size at which the text fits without wrapping, but not below the
    // smallest size or 1, even if the text then overflows.
    const float unwrapped = std::floor(std::min(box.x / text.extent.x, box.y / text.extent.y));
    Fit best = laidOutAt(std::min(style_.size, std::max({unwrapped, *style_.minSize, 1.f})));
    // Halves the gap between the size kept and one too large. From 20 and 40 it tries 30; if that
    // fits, 35; if that fails, 32; if that fits, 33, whose failure leaves 32. A gap of at least 2
    // puts each rounded trial strictly between the two, so the loop ends.
    for (float tooLarge = style_.size; wraps && tooLarge - best.fontSize >= 2;) {
        const Fit trial = laidOutAt(std::floor((best.fontSize + tooLarge) / 2));
        if (fitsIn(trial.extent, box))
            best = trial;
        else
            tooLarge = trial.fontSize;
    }
    return best;
}

} // namespace bristlow
