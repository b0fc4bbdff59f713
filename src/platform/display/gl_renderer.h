// Draws a draw list with OpenGL 3.3. Its objects go away with the context, which must be current throughout.
// The picture is kept between frames, and only the list's damage is drawn again into it, from the triangles that meet
// it. So are the list's vertices, of which only what changed is sent again, and, while some pieces are live, a
// picture of all the others: the damage is then a copy of that and the live pieces over it. Where to draw into each
// is the plan's (`DrawPlanner`); this draws what it says.
#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/draw_plan.h"

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>

namespace bristlow {

/// The window's plain ground around the canvas, as 0xRRGGBB.
inline constexpr std::uint32_t WINDOW_GROUND_RGB = 0x2C3746;

/// Clears the window to its plain ground, and this area of it to the canvas's, without any shader.
void clearWindow(int x, int y, int width, int height);
/// For a developer who wants to see what each frame draws again, what is shown may be tinted: in red where the frame
/// drew; or in blue where it drew live pieces and in green where what stands still changed.
enum class DamageTint { NONE, DRAWN, LIVE_AND_STILL };

class GlRenderer {
public:
    /// Throws std::runtime_error when the driver rejects the shaders.
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws the canvas into a picture of this size: only the damaged part of it while the picture is kept.
    void render(const DrawList& list, int width, int height);
    /// Once a picture has been drawn: readies the driver for every way of drawing that a frame drawn as that one was
    /// may use, so that none is first met in play. The next list is drawn whole. The copy into the window is left to
    /// the first frame that makes one: a window that takes the picture's pixels needs it only once a present is
    /// refused.
    void prepare();
    /// The picture no longer shows the lists that came before, so the next is drawn whole, from vertices sent whole.
    void forget()
    {
        planner_.forget();
        sent_ = {};
    }
    /// What is shown, from the next `render` on, is the picture with these tints: its own stays as drawn.
    void showDamage(DamageTint tint) { tint_ = tint; }
    /// Copies what is shown into the window with its lower-left corner there, and fills the rest with a plain ground.
    void copyToWindow(int x, int y) const;
    /// Copies only what the last `render` drew into the window's back buffer, and says where that is in it.
    std::vector<Area> copyDrawnToWindow(int x, int y) const;
    /// Whether the last `render` drew the whole picture.
    bool drewWhole() const { return plan_.drawsWhole(); }
    /// Whether the last `render` drew over the picture of the list before, which is what the window shows: false for
    /// a picture made afresh.
    bool drewOverLast() const { return plan_.overLast; }
    /// Where what is shown changed with the last `render`: where it drew in the picture, and, while tinted, where the
    /// tints of the frame before are to go again.
    const std::vector<Area>& drawn() const { return tint_ == DamageTint::NONE ? plan_.drawn : shown_; }
    /// The picture.
    Bitmap readPixels() const;
    /// The pixels of an area of what is shown, top row first, into room for them.
    void readPixels(const Area& area, std::span<std::uint32_t> into) const;
    /// What the last `render` drew, in areas apart that together make `drawn()`, each read by `readDrawn` from the
    /// picture that holds it: a sliding screen's frame is mostly copies, shown straight from where they come from.
    std::size_t drawnParts() const { return parts_.size(); }
    const Area& drawnPart(std::size_t part) const { return parts_.at(part).area; }
    /// The pixels of that part, as `readPixels` reads them.
    void readDrawn(std::size_t part, std::span<std::uint32_t> into) const;
    /// What the textures kept in the driver hold.
    std::size_t textureBytes() const;

    /// The vertex array, which holds the index buffer, and the vertex buffer.
    struct Buffers {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
    };

private:
    struct Target {
        GLuint framebuffer = 0;
        /// The same colour without the stencil: a software driver draws more quickly into a picture that has none.
        GLuint colorOnly = 0;
        GLuint color = 0;
        GLuint stencil = 0;
        GLenum stencilAttachment = GL_STENCIL_ATTACHMENT;
        /// Whose stencil this one uses, allocated first: every pass clears what it needs of it.
        const Target* stencilOf = nullptr;

        void allocate(int width, int height);
        void release();
    };
    /// The picture of a sliding screen in its own place, as the list named it.
    struct LayerPicture {
        std::uint64_t name = 0;
        Target picture;
    };
    struct Texture {
        GLuint name = 0;
        std::weak_ptr<const Bitmap> source;
        std::int64_t lastUsed = 0;
        /// How much of the texture the bitmap fills.
        Vec2 reach{1, 1};
        std::size_t bytes = 0;
    };
    /// Triangles of one batch for one of the areas drawn.
    struct Run {
        std::uint32_t batch = 0;
        std::uint32_t area = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Which of the batch's textures the triangles show.
        std::uint32_t slot = 0;
        /// Within the area: a piece live only in part is drawn in the shown picture only there, and in the picture
        /// of what stands still only elsewhere.
        Area scissor;
    };

    void resize(int width, int height);
    void sendVertices(const DrawList& list);
    /// Sends what changed since the list last sent, if this list tells of all of that.
    bool sendChanges(const DrawList& list) const;
    /// Of each batch, for each area of the plan, the triangles that meet it.
    void sendIndices(const DrawList& list);
    /// Of a list drawn from its layers' pictures.
    void sendSlideIndices(const DrawList& list);
    void draw(const DrawList& list);
    /// Clears each area's colour, but where the ground is opaque: that ground is drawn first, over all of it.
    void clearAreas(const std::vector<Area>& areas, const Area& ground);
    /// Binds the target for a pass of these runs over these areas, with its stencil only if they read it, and clears
    /// that where they may: each batch reaches its area in `batchAreas`.
    void bindForPass(const Target& target, const DrawList& list, const std::vector<Run>& runs,
                     const std::vector<Area>& areas, const std::vector<Area>& batchAreas) const;
    /// The pieces that stand still, or lie beneath what slides, into their own picture in these areas.
    void drawStill(const DrawList& list, const std::vector<Area>& areas);
    /// What stands still into its own picture where it changed, then the damage as a copy of that with what is live
    /// drawn over it.
    void drawLayered(const DrawList& list);
    /// What lies beneath the layers into its own picture where it changed, and each layer into its own; the areas drawn
    /// are copies of those, moved, and the list drawn straight where more than one of them makes the frame.
    void drawSlides(const DrawList& list);
    /// The source's pixels into the target's areas, from so many pixels to the left and below.
    void copyInto(const Target& target, const Target& source, const std::vector<Area>& areas, int x, int y) const;
    /// Makes the shown picture hold the last frame where it was spared copies.
    void composeShown() const;
    void listDrawnParts();
    void arrangeLayerPictures(const DrawList& list);
    /// In one pass over the batches, each drawn into the areas that it reaches.
    void drawBatches(const DrawList& list, const std::vector<Run>& runs, const std::vector<Area>& areas);
    void drawBatch(const DrawList::Batch& batch, int depth, const Run& run);
    /// The picture, copied where it changed into the one shown, with this frame's tints over it.
    void tintShown(const DrawList& list);
    /// The target that what is shown is read from.
    const Target& shownTarget() const { return tint_ == DamageTint::NONE ? picture_ : tinted_; }
    void readPixels(const Target& target, const Area& area, std::span<std::uint32_t> into) const;
    /// Binds it to the one unit that the textured shader samples. Returns how much of the texture the bitmap fills.
    Vec2 bindTexture(const std::shared_ptr<const Bitmap>& bitmap);
    void keepTextures(const DrawList::Batch& batch);
    void dropStaleTextures();

    GLuint flat_;
    GLuint textured_;
    GLuint clip_;
    GLint reachLocation_ = 0;
    bool readsTopFirst_ = epoxy_has_gl_extension("GL_MESA_pack_invert");
    bool copiesImages_ = epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image");
    Buffers buffers_;
    /// Stands in for a texture that a batch does not have.
    std::shared_ptr<const Bitmap> placeholder_;
    Target picture_;
    int width_ = 0;
    int height_ = 0;
    /// What stands still, as the last list drew it.
    Target still_{.stencilOf = &picture_};
    DrawPlanner planner_;
    /// Of the last list.
    DrawPlan plan_;
    DamageTint tint_ = DamageTint::NONE;
    /// The picture with its tints, while there are any, and where it changed with the last frame.
    Target tinted_{.stencilOf = &picture_};
    std::vector<Area> shown_;
    std::vector<Area> lastTinted_;

    /// Which list's vertices the buffer holds, and how many bytes it has room for.
    struct Sent {
        std::uint64_t source = 0;
        std::uint64_t sequence = 0;
        std::size_t bytes = 0;
    };
    Sent sent_;
    /// Copies into the shown picture that its frame was shown without, from pictures that are as the frame left them,
    /// from so many pixels to the left and below.
    struct Deferred {
        Target source;
        std::vector<Area> areas;
        int x = 0;
        int y = 0;
    };
    mutable std::vector<Deferred> deferred_;
    /// Of what the last frame drew, an area and where it is read from.
    struct DrawnPart {
        Area area;
        Target source;
        int x = 0;
        int y = 0;
    };
    std::vector<DrawnPart> parts_;
    std::vector<Run> runs_;
    std::vector<Run> stillRuns_;
    /// Of each layer of a list drawn from their pictures, in the plan's order.
    std::vector<LayerPicture> layerPictures_;
    /// Pictures of screens that have stopped sliding, and the frame in which each stopped.
    struct SparePicture {
        Target picture;
        std::int64_t lastUsed = 0;
    };
    std::vector<SparePicture> sparePictures_;
    /// Of each such layer, its runs in its own place.
    std::vector<std::vector<Run>> layerRuns_;
    std::vector<std::vector<Area>> layerBatchAreas_;
    std::vector<Area> ownPieceAreas_;
    std::vector<std::uint32_t> indices_;
    std::vector<Area> pieceAreas_;
    /// Of each piece live only in part, where.
    std::vector<std::optional<Area>> pieceLive_;
    std::vector<Area> batchAreas_;
    std::int64_t frame_ = 0;
    std::unordered_map<const Bitmap*, Texture> textures_;
};

} // namespace bristlow
