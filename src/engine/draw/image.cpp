/*
 * Turns an SVG into one textured rectangle. The base class fills the mesh again when the density
 * from `densityFor` changes; `fillMesh` multiplies the size by that density, rounds it up to a
 * stepped pixel count and takes the bitmap from a cache that images share.
 */
#include "engine/draw/image.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/recent_cache.h"
#include "engine/ports/pictures.h"
#include "engine/ports/ports.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr std::size_t CACHE_PIXELS = 2'000'000;
constexpr float LARGEST_SIDE = 4096;
constexpr Color PLACEHOLDER = Color::hex(0x808080).withAlpha(0.4);

/// Sizes go up in steps, so that an image that grows or pulses is not rasterised on every frame.
float stepUp(float value, float stepsPerDoubling)
{
    // With 3 steps, 100 gives 2^(20/3), about 101.6. The 0.01 keeps a value a hair above a step,
    // such as 64.01, from jumping to the next.
    return std::exp2(std::ceil(std::log2(value) * stepsPerDoubling - 0.01f) / stepsPerDoubling);
}

int pixelsFor(float length)
{
    // A mirrored rectangle has negative sides, and the lower bound keeps zero away from the
    // logarithm.
    return static_cast<int>(std::ceil(stepUp(std::clamp(std::abs(length), 8.f, LARGEST_SIDE), 3)));
}

std::filesystem::path fileOf(const std::string& source)
{
    return assetPath("images/" + source + ".svg");
}

std::optional<Vec2> naturalSize(const std::string& source)
{
    static std::unordered_map<std::string, std::optional<Vec2>> sizes;
    // A failed read is kept as well, so each source is asked for once.
    const auto [entry, isNew] = sizes.try_emplace(source);
    if (isNew)
        entry->second = ports().pictures->sizeOf(fileOf(source));
    return entry->second;
}

std::shared_ptr<const Bitmap> rasterized(const std::string& source, int width, int height)
{
    static RecentCache<std::shared_ptr<const Bitmap>> cache(CACHE_PIXELS,
                                                            [](const auto& bitmap) { return bitmap->area(); });
    const std::string key = fmt::format("image {} {}x{}", source, width, height);
    return cache.get(key, [&] {
        Bitmap bitmap = ports().pictures->rasterize(fileOf(source), width, height);
        bitmap.key = key;
        // Captures copies, since it outlives this call's arguments: `Bitmap::content` runs it
        // after `letGo`.
        bitmap.remake = [file = fileOf(source), width, height] {
            return ports().pictures->rasterize(file, width, height).pixels;
        };
        return std::make_shared<const Bitmap>(std::move(bitmap));
    });
}

} // namespace

void Image::fillMesh(Mesh& mesh, const Rect& rect)
{
    if (source_.empty())
        return;
    const auto natural = naturalSize(source_);
    if (!natural) {
        logErrorOnce("Cannot read the image " + source_);
        mesh.addRect(rect, PLACEHOLDER);
        return;
    }

    Vec2 size = rect.size();
    if (fit_ == Fit::KEEP_ASPECT) {
        // A 200x100 picture in a 100x100 rectangle gets factor 0.5 and shows as 100x50, centred.
        const float factor = std::min(std::abs(size.x) / natural->x, std::abs(size.y) / natural->y);
        size = {std::copysign(natural->x * factor, size.x), std::copysign(natural->y * factor, size.y)};
    }
    mesh.texture = rasterized(source_, pixelsFor(size.x * density()), pixelsFor(size.y * density()));
    mesh.addRect({rect.center() - size / 2, rect.center() + size / 2}, color());
}

// Goes in powers of two: scale 1.2 still gives 1, 1.3 gives 2.
float Image::densityFor(float pixelsPerUnit, float scale) const
{
    // A slight overshoot is not worth a sharper bitmap.
    return pixelsPerUnit * stepUp(std::max(0.5f, scale / 1.2f), 1);
}

} // namespace bristlow
