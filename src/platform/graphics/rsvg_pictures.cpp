/*
 * Renders SVG documents into bitmaps through librsvg and writes bitmaps to picture files through
 * GdkPixbuf. The librsvg calls go through one table of function pointers, filled on first use;
 * where that fails, sizes come back empty and nothing is rendered. Parsed documents are kept by
 * path, so asking for a size and then drawing parses a file once. No lock guards that store, so
 * one object must not serve two threads at a time.
 */
#include "platform/graphics/rsvg_pictures.h"

#include "engine/core/log.h"
#include "platform/graphics/cairo_canvas.h"

#include <dlfcn.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

#include <map>
#include <stdexcept>

namespace bristlow {
namespace {

constexpr const char* LIBRSVG = "librsvg-2.so.2";

/// The few calls the game makes. The library is looked up at run time, so that a game whose pictures all come from
/// the cache never maps it.
struct Rsvg {
    // The types are taken from the header's declarations, so each pointer keeps the real signature
    // though the call is looked up by name.
    decltype(&rsvg_handle_new_from_file) newFromFile = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) sizeInPixels = nullptr;
    decltype(&rsvg_handle_get_intrinsic_dimensions) dimensions = nullptr;
    decltype(&rsvg_handle_render_document) render = nullptr;
};

template <class Function>
bool find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// Loaded once and never closed: the library registers types with GObject that must outlive any use.
const std::optional<Rsvg>& rsvg()
{
    // The outcome is kept either way: after a failed load no later call tries again.
    static const std::optional<Rsvg> loaded = []() -> std::optional<Rsvg> {
        void* library = dlopen(LIBRSVG, RTLD_NOW | RTLD_LOCAL);
        Rsvg calls;
        // The chain stops at the first failure, so dlerror below speaks of that one.
        if (!library || !find(library, "rsvg_handle_new_from_file", calls.newFromFile) ||
            !find(library, "rsvg_handle_get_intrinsic_size_in_pixels", calls.sizeInPixels) ||
            !find(library, "rsvg_handle_get_intrinsic_dimensions", calls.dimensions) ||
            !find(library, "rsvg_handle_render_document", calls.render)) {
            const char* why = dlerror();
            logError("Cannot load {}: {}", LIBRSVG, why ? why : "a call is missing");
            return std::nullopt;
        }
        return calls;
    }();
    return loaded;
}

class RsvgPictures : public Pictures {
public:
    std::optional<Vec2> sizeOf(const std::filesystem::path& svg) override
    {
        RsvgHandle* document = documentAt(svg);
        if (!document)
            return std::nullopt;
        double width = 0;
        double height = 0;
        // False when the document gives no sides that convert to pixels. The view box then stands
        // in: "0 0 24 24" gives 24 x 24, and without one the zeros end in no size.
        if (!rsvg()->sizeInPixels(document, &width, &height)) {
            RsvgRectangle viewBox{};
            rsvg()->dimensions(document, nullptr, nullptr, nullptr, nullptr, nullptr, &viewBox);
            width = viewBox.width;
            height = viewBox.height;
        }
        if (width <= 0 || height <= 0)
            return std::nullopt;
        return Vec2{static_cast<float>(width), static_cast<float>(height)};
    }

    Bitmap rasterize(const std::filesystem::path& svg, int width, int height) override
    {
        Bitmap bitmap;
        const auto cairo = drawInto(bitmap, width, height);
        if (const auto size = sizeOf(svg)) {
            const RsvgRectangle viewport{0, 0, size->x, size->y};
            // Each axis is scaled on its own, so the document fills the bitmap even if that
            // stretches it: 24 x 24 drawn at 48 x 96 is scaled by 2 and 4.
            cairo_scale(cairo.get(), width / viewport.width, height / viewport.height);
            rsvg()->render(documentAt(svg), cairo.get(), &viewport, nullptr);
        }
        return bitmap;
    }

    void save(const Bitmap& bitmap, const std::filesystem::path& file) override { savePicture(bitmap, file); }

private:
    RsvgHandle* documentAt(const std::filesystem::path& svg)
    {
        if (!rsvg())
            return nullptr;
        // A file that could not be read keeps its null entry, so it is not tried again, nor is a
        // later change to a file noticed.
        const auto [entry, isNew] = documents_.try_emplace(svg);
        if (isNew)
            entry->second.reset(rsvg()->newFromFile(svg.c_str(), nullptr));
        return entry->second.get();
    }

    std::map<std::filesystem::path, CHandle<RsvgHandle, g_object_unref>> documents_;
};

} // namespace

std::shared_ptr<Pictures> makeRsvgPictures()
{
    return std::make_shared<RsvgPictures>();
}

void savePicture(const Bitmap& bitmap, const std::filesystem::path& file)
{
    std::vector<guchar> rgb;
    rgb.reserve(bitmap.pixels.size() * 3);
    // Red, green and blue are taken from the low 24 bits and the top byte is dropped: 0xFF336699
    // becomes 33, 66, 99.
    for (const std::uint32_t pixel : bitmap.pixels)
        for (const int shift : {16, 8, 0})
            rgb.push_back(static_cast<guchar>(pixel >> shift));
    // The pixbuf borrows these bytes without copying them, so rgb must outlive it. Rows are
    // packed, width * 3 bytes each.
    const CHandle<GdkPixbuf, g_object_unref> picture(gdk_pixbuf_new_from_data(
        rgb.data(), GDK_COLORSPACE_RGB, false, 8, bitmap.width, bitmap.height, bitmap.width * 3, nullptr, nullptr));

    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    GError* error = nullptr;
    if (!gdk_pixbuf_save(picture.get(), file.c_str(), jpeg ? "jpeg" : "png", &error, nullptr)) {
        // Frees the error only after the exception has copied its message.
        const CHandle<GError, g_error_free> owned(error);
        throw std::runtime_error(error ? error->message : "There is no picture to save");
    }
}

} // namespace bristlow
