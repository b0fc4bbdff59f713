/*
 * Parses rich text in one pass from left to right. Parser takes either a whole tag or one
 * character at a time: applyTag changes a current style value, and addCharacter appends the
 * character with the values then in force, extending the last run or starting another. A tag
 * handler that returns false must have changed nothing, as the tag's "<" is then shown and reading
 * goes on from the next byte. The shown text and the plain text keep equal byte lengths, so a
 * character count taken on one serves for the other.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace bristlow {
namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";
constexpr float SMALL_CAPITAL_SCALE = 0.76;
constexpr float LARGEST_FACTOR = 10;
constexpr float SMALLEST_LINE_HEIGHT = 0.1;

enum class Case { AS_WRITTEN, UPPER, LOWER };

/// The length of the well-formed character at the start of `text`, or 0.
std::size_t characterLength(std::string_view text)
{
    // Needs at least one byte. A NUL gives 0 like a malformed character, so the parser replaces
    // it.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return lead != 0;
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size())
        return 0;
    // Keeps the lead byte's share of the code: for "é", C3 A9, 0xC3 & 0x1F is 3, and the next byte
    // makes it 3 << 6 | 0x29 = 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (beginsCharacter(byte))
            return 0;
        code = code << 6 | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // The least code that needs each length. Overlong forms are refused, such as C0 AF, which
    // would spend two bytes on 0x2F.
    constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= SMALLEST[length] && code <= 0x10FFFF && !isSurrogate ? length : 0;
}

/// Covers ASCII and the accented letters of Latin-1, whose two cases differ in one bit of the last byte.
std::string inCase(std::string character, Case wanted)
{
    constexpr unsigned CASE_BIT = 0x20;
    const unsigned upper = static_cast<unsigned char>(character.back()) & ~CASE_BIT;
    // The two exceptions cover × and ÷, and ß and ÿ, which are no pairs of cases. "é", C3 A9,
    // becomes "É", C3 89, so the length in bytes does not change.
    const bool isLetter = character.size() == 1 ? upper >= 'A' && upper <= 'Z'
                                                : character.front() == '\xC3' && upper != 0x97 && upper != 0x9F;
    if (isLetter && wanted != Case::AS_WRITTEN)
        character.back() = static_cast<char>(wanted == Case::UPPER ? upper : upper | CASE_BIT);
    return character;
}

std::string_view unquoted(std::string_view value)
{
    return value.size() >= 2 && value.front() == '"' && value.back() == '"' ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> parseColor(std::string_view code)
{
    if ((code.size() != 7 && code.size() != 9) || code.front() != '#')
        return std::nullopt;
    std::uint32_t value = 0;
    // All digits have to be read, so "#12G456" is no colour. With eight digits the last two are
    // alpha: "#FF000080" is red at 128 / 255, about 0.5.
    if (std::from_chars(code.data() + 1, code.data() + code.size(), value, 16).ptr != code.data() + code.size())
        return std::nullopt;
    return code.size() == 7 ? Color::hex(value)
                            : Color::hex(value >> 8).withAlpha(static_cast<float>(value & 0xFF) / 255);
}

/// "80%" and "0.8em" both give 0.8.
std::optional<float> parseFactor(std::string_view value)
{
    float number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(static_cast<std::size_t>(rest - value.data()));
    // A bare number has no unit and is refused. from_chars also reads "inf" and "nan", which the
    // check for finite numbers keeps out. "2000%" is cut to 10.
    if (error != std::errc{} || !std::isfinite(number) || (unit != "%" && unit != "em"))
        return std::nullopt;
    return std::clamp(unit == "%" ? number / 100 : number, -LARGEST_FACTOR, LARGEST_FACTOR);
}

/// Each kind of tag nests by itself, which is what lets closers come in any order.
template <class T>
class Nesting {
public:
    // The base is never popped, so current() always has a value to return.
    explicit Nesting(T base) : values_{base} {}

    T current() const { return values_.back(); }

    /// Returns false for an opener whose value could not be read.
    bool apply(bool closes, const std::optional<T>& value)
    {
        // A surplus closer changes nothing but still counts as a tag, so it is not shown. If b and
        // i are opened and b is closed first, the text after it is italic only.
        if (closes && values_.size() > 1)
            values_.pop_back();
        else if (!closes && value)
            values_.push_back(*value);
        return closes || value;
    }

private:
    std::vector<T> values_;
};

class Parser {
public:
    explicit Parser(const TextStyle& base) : face_(&fontFace(base.font)), bold_(base.bold), italic_(base.italic)
    {
        result_.align = base.align;
        result_.lineSpacing = base.lineSpacing;
    }

    StyledText parse(std::string_view markup) &&
    {
        while (!markup.empty()) {
            // A second "<" before any ">" makes the first one plain text, so a stray less-than
            // sign does not swallow the tag after it.
            const std::size_t end = markup.front() == '<' ? markup.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && markup[end] == '>' && applyTag(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
                continue;
            }
            const std::size_t length = characterLength(markup);
            addCharacter(length ? markup.substr(0, length) : REPLACEMENT_CHARACTER);
            // A malformed character costs one byte, so reading resumes at the very next one and
            // the loop always advances.
            markup.remove_prefix(std::max<std::size_t>(length, 1));
        }
        return std::move(result_);
    }

private:
    bool applyTag(std::string_view tag)
    {
        if (tag == "lt") {
            addCharacter("<");
            return true;
        }
        if (tag.starts_with('#'))
            return applyColor(false, tag);
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes);
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? "" : unquoted(tag.substr(equals + 1));

        if (Nesting<bool>* flag = flagNamed(name))
            return flag->apply(closes, true);
        if (name == "uppercase" || name == "lowercase")
            return case_.apply(closes, name == "uppercase" ? Case::UPPER : Case::LOWER);
        if (name == "color")
            return applyColor(closes, value);
        if (name == "font")
            return face_.apply(closes, closes ? nullptr : &fontFace(value));
        // The new size replaces the one around it instead of multiplying it: 50% inside 50% is
        // still 0.5.
        if (name == "size")
            return scale_.apply(closes, parseFactor(value));
        if (name == "cspace")
            return letterSpacing_.apply(closes, parseFactor(value));
        if (name == "line-height")
            return applyLineHeight(closes, value);
        // The closer is accepted without effect, since alignment holds for the whole text. The
        // last valid opener wins.
        if (name == "align")
            return closes || applyAlign(value);
        return false;
    }

    Nesting<bool>* flagNamed(std::string_view name)
    {
        static constexpr std::array<std::pair<std::string_view, Nesting<bool> Parser::*>, 6> FLAGS{{
            {"b", &Parser::bold_},
            {"i", &Parser::italic_},
            {"u", &Parser::underline_},
            {"s", &Parser::strikethrough_},
            {"nobr", &Parser::noBreak_},
            {"smallcaps", &Parser::smallCapitals_},
        }};
        for (const auto& [tag, flag] : FLAGS)
            if (tag == name)
                return &(this->*flag);
        return nullptr;
    }

    bool applyColor(bool closes, std::string_view code)
    {
        const auto color = parseColor(code);
        // The wrapped value always counts as present, since an empty inner optional stands for the
        // label's colour. The check in front is therefore what refuses an unreadable code.
        return (closes || color) && color_.apply(closes, std::make_optional(color));
    }

    /// From here on, so that one line can be a narrow spacer.
    bool applyLineHeight(bool closes, std::string_view value)
    {
        const auto factor = parseFactor(value);
        const auto height = factor ? std::make_optional(std::max(SMALLEST_LINE_HEIGHT, *factor)) : std::nullopt;
        return (closes || height) && lineHeight_.apply(closes, std::make_optional(height));
    }

    bool applyAlign(std::string_view value)
    {
        if (value != "left" && value != "center" && value != "right")
            return false;
        result_.align = value == "left" ? Align::LEFT : value == "right" ? Align::RIGHT : Align::CENTER;
        return true;
    }

    void addCharacter(std::string_view written)
    {
        // Zero and negative size factors pass parseFactor and end here as 0.01.
        RunStyle style{face_.current(),      std::max(0.01f, scale_.current()),
                       color_.current(),     letterSpacing_.current(),
                       bold_.current(),      italic_.current(),
                       underline_.current(), strikethrough_.current(),
                       noBreak_.current(),   lineHeight_.current()};
        std::string shown = inCase(std::string(written), style.face->capitalsOnly ? Case::UPPER : case_.current());
        result_.plain += shown;
        // A small letter becomes a capital at 0.76 of the size, while a written capital keeps its
        // full size. Where lowercase is in force, the letters stay small.
        if (smallCapitals_.current() && case_.current() != Case::LOWER) {
            std::string capital = inCase(shown, Case::UPPER);
            if (capital != shown)
                style.scale *= SMALL_CAPITAL_SCALE;
            shown = std::move(capital);
        }

        // Runs lie end to end and cover the whole text: each begins at the length so far, and
        // neighbours differ in style.
        if (result_.runs.empty() || result_.runs.back().style != style)
            result_.runs.push_back({result_.text.size(), 0, style});
        result_.text += shown;
        result_.runs.back().end = result_.text.size();
    }

    StyledText result_;
    Nesting<const FontFace*> face_;
    Nesting<bool> bold_;
    Nesting<bool> italic_;
    Nesting<bool> underline_{false};
    Nesting<bool> strikethrough_{false};
    Nesting<bool> noBreak_{false};
    Nesting<bool> smallCapitals_{false};
    Nesting<Case> case_{Case::AS_WRITTEN};
    Nesting<float> scale_{1};
    Nesting<float> letterSpacing_{0};
    Nesting<std::optional<float>> lineHeight_{std::nullopt};
    Nesting<std::optional<Color>> color_{std::nullopt};
};

} // namespace

StyledText parseMarkup(std::string_view markup, const TextStyle& base)
{
    return Parser(base).parse(markup);
}

// A ">" needs no escape, since the parser looks for one only after a "<".
std::string escapeMarkup(std::string_view text)
{
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<')
            escaped += "lt>";
    }
    return escaped;
}

// Needs no typesetter, as parsing leaves the key and extent to the label. The default style's font
// does not force capitals, but a font tag still can.
std::string plainTextOf(std::string_view richText)
{
    return parseMarkup(richText, {}).plain;
}

} // namespace bristlow
