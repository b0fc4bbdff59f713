#include "platform/graphics/rsvg_pictures.h"

#include "platform/graphics/cairo_canvas.h"

#include <librsvg/rsvg.h>

#include <map>
#include <stdexcept>

namespace bristlow {
namespace {

class RsvgPictures : public Pictures {
public:
    std::optional<Vec2> sizeOf(const std::filesystem::path& svg) override
    {
        RsvgHandle* document = documentAt(svg);
        if (!document)
            return std::nullopt;
        double width = 0;
        double height = 0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height)) {
            RsvgRectangle viewBox{};
            rsvg_handle_get_intrinsic_dimensions(document, nullptr, nullptr, nullptr, nullptr, nullptr, &viewBox);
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
            cairo_scale(cairo.get(), width / viewport.width, height / viewport.height);
            rsvg_handle_render_document(documentAt(svg), cairo.get(), &viewport, nullptr);
        }
        return bitmap;
    }

    void save(const Bitmap& bitmap, const std::filesystem::path& file) override
    {
        std::vector<guchar> rgb;
        rgb.reserve(bitmap.pixels.size() * 3);
        for (const std::uint32_t pixel : bitmap.pixels)
            for (const int shift : {16, 8, 0})
                rgb.push_back(static_cast<guchar>(pixel >> shift));
        const CHandle<GdkPixbuf, g_object_unref> picture(gdk_pixbuf_new_from_data(
            rgb.data(), GDK_COLORSPACE_RGB, false, 8, bitmap.width, bitmap.height, bitmap.width * 3, nullptr, nullptr));

        const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
        GError* error = nullptr;
        if (!gdk_pixbuf_save(picture.get(), file.c_str(), jpeg ? "jpeg" : "png", &error, nullptr)) {
            const CHandle<GError, g_error_free> owned(error);
            throw std::runtime_error(error ? error->message : "There is no picture to save");
        }
    }

private:
    RsvgHandle* documentAt(const std::filesystem::path& svg)
    {
        const auto [entry, isNew] = documents_.try_emplace(svg);
        if (isNew)
            entry->second.reset(rsvg_handle_new_from_file(svg.c_str(), nullptr));
        return entry->second.get();
    }

    std::map<std::filesystem::path, CHandle<RsvgHandle, g_object_unref>> documents_;
};

} // namespace

std::shared_ptr<Pictures> makeRsvgPictures()
{
    return std::make_shared<RsvgPictures>();
}

} // namespace bristlow
