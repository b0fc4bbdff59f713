/*
 * Turns gamma-coded channels into linear light, sums them with weights, and compares two colours
 * by the ratio of their luminances or by their distance in CIELAB.
 */
#include "foundation/util/color_contrast.h"

#include <algorithm>
#include <cmath>

namespace bristlow {
namespace {

float linear(float channel)
{
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float weigh(Color color, float red, float green, float blue)
{
    return red * linear(color.r) + green * linear(color.g) + blue * linear(color.b);
}

float luminance(Color color)
{
    return weigh(color, 0.2126f, 0.7152f, 0.0722f);
}

} // namespace

float contrastRatio(Color first, Color second)
{
    const float ratio = (luminance(first) + 0.05f) / (luminance(second) + 0.05f);
    // The larger of the ratio and its inverse makes the order irrelevant: black and white give
    // 1.05 / 0.05 = 21 either way.
    return std::max(ratio, 1 / ratio);
}

LabColor::LabColor(Color color)
{
    // Each set of weights sums to 1, so white gives three equal roots and no tint.
    const float x = std::cbrt(weigh(color, 0.4339f, 0.3762f, 0.1899f));
    const float y = std::cbrt(luminance(color));
    const float z = std::cbrt(weigh(color, 0.0177f, 0.1095f, 0.8728f));
    lightness = 116 * y - 16;
    tint = {500 * (x - y), 200 * (y - z)};
}

float colorDistance(Color first, Color second)
{
    const LabColor a(first);
    const LabColor b(second);
    return std::hypot(a.lightness - b.lightness, (a.tint - b.tint).length());
}

} // namespace bristlow
