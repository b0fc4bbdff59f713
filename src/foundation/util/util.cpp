/*
 * Gathers independent helpers for chance, saved dates, colours and the scene tree. saveDate and
 * getDate are a pair and must agree on the bit layout of the saved number. The colour functions
 * likewise share the order red, green, blue, alpha.
 */
#include "foundation/util/util.h"

#include "engine/core/random.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/text/label.h"
#include "foundation/storage/z_player_prefs.h"
#include "foundation/util/number_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace bristlow::Util {
namespace {

// A saved date is its ticks below two bits of kind. With the top one set, they are a local time's instant in UTC.
constexpr std::int64_t LOCAL_KIND = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TICKS_MASK = (std::int64_t{1} << 62) - 1;

DateTime withinCalendar(DateTime date)
{
    return std::clamp(date, DateTime::earliest(), DateTime::latest());
}

long toByte(float channel)
{
    return std::lround(std::clamp(channel, 0.f, 1.f) * 255);
}

} // namespace

bool getProbabilityBoolValue(int percentage)
{
    // The draw can be 0, which would pass the comparison below even for 0 percent, so low values
    // must leave here.
    if (percentage < 1)
        return false;
    return percentage > 99 || Random::range(0, 101) <= percentage;
}

void saveDate(DateTime localTime, std::string_view key)
{
    const DateTime instant = withinCalendar(localTime - ports().device->utcOffset());
    // Setting the top bit makes the saved number negative, and getDate relies on the parser
    // accepting the minus sign.
    ZPlayerPrefs::SetString(key, std::to_string(LOCAL_KIND | instant.ticks));
}

DateTime getDate(std::string_view key)
{
    const auto saved = parseNumber<std::int64_t>(ZPlayerPrefs::GetString(key));
    if (!saved)
        return DateTime::latest();
    // The mask strips both kind bits, leaving bare ticks to check against the calendar.
    const DateTime date{*saved & TICKS_MASK};
    if (date > DateTime::latest())
        return DateTime::latest();
    // The offset is the one in force at reading: noon saved at +2 is 10:00 UTC, and reads as 13:00
    // at +3. A date without the top bit is returned unshifted.
    return (*saved & LOCAL_KIND) != 0 ? withinCalendar(date + ports().device->utcOffset()) : date;
}

std::string colorToHex(Color color)
{
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

Color hexToColor(std::string_view hex)
{
    std::string_view digits = hex;
    for (const std::string_view prefix : {"#", "0x"})
        if (digits.starts_with(prefix))
            digits.remove_prefix(prefix.size());

    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Eight hexadecimal digits just fill 32 bits, so the length check also rules out overflow.
    // Stopping before the end means that a character was not a digit.
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, value, 16).ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
    // With eight digits the lowest byte is alpha: FF000080 gives the colour FF0000 and alpha 128 /
    // 255.
    return digits.size() == 6 ? Color::hex(value) : Color::hex(value >> 8).withAlpha((value & 0xFF) / 255.f);
}

void destroyGameObject(const Handle<Node>& node)
{
    if (node)
        node->destroy();
}

void destroyAllChildren(Node& parent)
{
    parent.destroyChildren();
}

void anchorsToCorners(Node& node)
{
    const Vec2 parentSize = node.parent() ? node.parent()->size() : Vec2{};
    if (parentSize.x == 0 || parentSize.y == 0)
        return;
    const auto asFractions = [&](Vec2 offset) {
        const Vec2 units = offset + node.position();
        return Vec2{units.x / parentSize.x, units.y / parentSize.y};
    };
    // With a parent 200 wide, an offset of 10 and a position of 30 move the anchor by 40 / 200 =
    // 0.2. The old offsets are read here, so they may be cleared only afterwards; left in place,
    // they would count twice.
    node.setAnchors(
        {node.anchors().min + asFractions(node.offsets().min), node.anchors().max + asFractions(node.offsets().max)});
    node.setOffsets({}, {}).setPosition({});
}

void syncRichTextFontSizes(const std::vector<Handle<Label>>& labels)
{
    if (labels.size() < 2)
        return;
    float smallest = std::numeric_limits<float>::max();
    // The smallest size must be known before any label is changed, hence two passes.
    for (const auto& label : labels)
        smallest = std::min(smallest, label->fontSize());
    for (const auto& label : labels)
        label->setFixedSize(smallest);
}

} // namespace bristlow::Util
