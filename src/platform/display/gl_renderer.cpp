#include "platform/display/gl_renderer.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace bristlow {
namespace {

constexpr int FRAMES_TO_KEEP_TEXTURE = 120;
/// How much of the driver's memory textures unused in the last frame may hold: about a screen's pictures and text.
constexpr std::size_t UNUSED_TEXTURE_BYTES = 2 * 1024 * 1024;
/// A software driver shades nothing of what it is sent until it is flushed: a frame drawn whole is handed over in this
/// many parts, so that its threads shade one while the next is sent. A part costs a wake of the threads, so areas are
/// sent in one.
constexpr std::uint64_t WHOLE_FRAME_PARTS = 3;
constexpr Color CANVAS_GROUND = Color::hex(0xF8F2E4);
constexpr Color WINDOW_GROUND = Color::hex(WINDOW_GROUND_RGB);

constexpr const char* VERTEX_SHADER = R"(#version 330 core
uniform vec2 canvasSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in uint slotIn;
flat out uint slot;
out vec2 uv;
out vec4 color;
void main() {
    slot = slotIn;
    uv = uvIn;
    color = colorIn;
    gl_Position = vec4(position / canvasSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Most pixels are flat colour, and a software driver pays dearly for a texture look-up that it does not need.
constexpr const char* FLAT_SHADER = R"(#version 330 core
in vec4 color;
out vec4 result;
void main() { result = color; })";

// A clip's shape marks the stencil where it is at least half covered: within its true edge, short of its fringe.
constexpr const char* CLIP_SHADER = R"(#version 330 core
in vec4 color;
out vec4 result;
void main() {
    if (color.a < 0.5) discard;
    result = color;
})";

// One texture at a time: a software driver samples every texture that a shader names at each pixel, whichever of
// them the pixel takes. `reach`: how much of the texture its picture fills.
constexpr const char* TEXTURED_SHADER = R"(#version 330 core
uniform sampler2D picture;
uniform vec2 reach;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = color * textureLod(picture, uv * reach, 0.0); })";

GLuint buildProgram(const char* fragmentShader)
{
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, VERTEX_SHADER);
    attach(GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The graphics driver rejected the game's shaders");
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "canvasSize"), CANVAS_SIZE.x, CANVAS_SIZE.y);
    return program;
}

// A software driver builds its shaders anew for each mix of textures whose sides are or are not powers of two, so
// no side is one: a texture is widened by copies of its edge instead.
int paddedSide(int side)
{
    while (std::has_single_bit(static_cast<unsigned>(side)))
        ++side;
    return side;
}

std::vector<std::uint32_t> padded(const Bitmap& bitmap, int width, int height)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const auto source =
            bitmap.content().begin() + static_cast<std::ptrdiff_t>(std::min(row, bitmap.height - 1)) * bitmap.width;
        const auto target = pixels.begin() + static_cast<std::ptrdiff_t>(row) * width;
        std::copy_n(source, bitmap.width, target);
        std::fill(target + bitmap.width, target + width, *(source + bitmap.width - 1));
    }
    return pixels;
}

const void* byteOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's way
}

GlRenderer::Buffers makeBuffers()
{
    GLuint vertexArray = 0;
    std::array<GLuint, 2> buffers{};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    using Corner = DrawList::Vertex;
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), byteOffset(offsetof(Corner, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), byteOffset(offsetof(Corner, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), byteOffset(offsetof(Corner, color)));
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(Corner), byteOffset(offsetof(Corner, texture)));
    for (const GLuint attribute : {0, 1, 2, 3})
        glEnableVertexAttribArray(attribute);
    return {vertexArray, buffers[0]};
}

template <class T>
void upload(GLenum buffer, const std::vector<T>& items)
{
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void clearTo(Color color, GLbitfield buffers)
{
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

void scissor(const Area& area)
{
    glScissor(area.x, area.y, area.width, area.height);
}

/// Hands what has been sent to the driver each time another of so many equal shares of the runs' triangles is sent.
template <class Run>
class InParts {
public:
    InParts(const std::vector<Run>& runs, std::uint64_t parts) : parts_(parts)
    {
        for (const Run& run : runs)
            indices_ += run.indexCount;
    }

    void sent(const Run& run)
    {
        sent_ += run.indexCount;
        if (handedOver_ < parts_ && sent_ * parts_ >= indices_ * handedOver_) {
            glFlush();
            ++handedOver_;
        }
    }

private:
    std::uint64_t parts_;
    std::uint64_t indices_ = 0;
    std::uint64_t sent_ = 0;
    std::uint64_t handedOver_ = 1;
};

/// Clears the bound target's colour outside an area of it, which is about to be covered whole.
void clearAround(const Area& outer, const Area& inner, Color color)
{
    for (const Area& band : outer.bandsAround(inner)) {
        scissor(band);
        clearTo(color, GL_COLOR_BUFFER_BIT);
    }
}

} // namespace

void clearWindow(int x, int y, int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clearTo(WINDOW_GROUND, GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    clearTo(CANVAS_GROUND, GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

GlRenderer::GlRenderer()
    : flat_(buildProgram(FLAT_SHADER)), textured_(buildProgram(TEXTURED_SHADER)), clip_(buildProgram(CLIP_SHADER)),
      buffers_(makeBuffers()), placeholder_(std::make_shared<const Bitmap>(Bitmap{1, 1, {0xFFFFFFFF}}))
{
    glUseProgram(textured_);
    glUniform1i(glGetUniformLocation(textured_, "picture"), 0);
    reachLocation_ = glGetUniformLocation(textured_, "reach");
    // Opaque triangles too: they lie between their shapes' fringes in runs too short to pay for draws of their own.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Every program is built: a software driver would otherwise keep its compiler's library of built-in functions,
    // megabytes of it, for as long as the context.
    glReleaseShaderCompiler();
}

void GlRenderer::render(const DrawList& list, int width, int height)
{
    resize(width, height);
    plan_ = planner_.plan(list, {width, height});
    // The shown picture is drawn over, or copied from, only once it holds the frame before; a frame drawn whole over
    // it needs nothing of that.
    const bool takesFromShown =
        !plan_.beneathFromShown.empty() ||
        std::ranges::any_of(plan_.layers, [](const auto& slide) { return !slide.fromShown.empty(); });
    if (plan_.drawsWhole() && !takesFromShown)
        deferred_.clear();
    composeShown();
    glViewport(0, 0, width, height);
    // Another renderer may share the context.
    glBindVertexArray(buffers_.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertices);
    sendVertices(list);
    sendIndices(list);
    // A sliding screen's picture is let go as soon as it is no longer drawn from.
    arrangeLayerPictures(list);
    glEnable(GL_SCISSOR_TEST);
    if (plan_.slides)
        drawSlides(list);
    else if (plan_.layered)
        drawLayered(list);
    else
        draw(list);
    glDisable(GL_SCISSOR_TEST);
    planner_.drew(list);
    if (tint_ != DamageTint::NONE) {
        composeShown();
        tintShown(list);
    }
    listDrawnParts();
    dropStaleTextures();
}

// The tints of a frame go again with the next, where that copies the picture over them; what is shown there changes
// too, and is shown again. Only a colour channel is filled, so that what was drawn still shows through.
void GlRenderer::tintShown(const DrawList& list)
{
    const bool made = tinted_.framebuffer == 0;
    if (made)
        tinted_.allocate(width_, height_);
    std::vector<Area> stillChanged;
    if (tint_ == DamageTint::LIVE_AND_STILL) {
        if (list.stillDamage.isWhole())
            stillChanged.push_back(plan_.pixels.whole());
        for (const Rect& rect : list.stillDamage.rects())
            stillChanged.push_back(plan_.pixels.around(rect));
    }
    std::vector<Area> tinted = plan_.drawn;
    tinted.insert(tinted.end(), stillChanged.begin(), stillChanged.end());
    shown_ = tinted;
    shown_.insert(shown_.end(), lastTinted_.begin(), lastTinted_.end());
    if (made || plan_.drawsWhole())
        shown_ = {plan_.pixels.whole()};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, tinted_.framebuffer);
    for (const Area& area : shown_)
        glBlitFramebuffer(area.x, area.y, area.right(), area.top(), area.x, area.y, area.right(), area.top(),
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    const auto tint = [&](const std::vector<Area>& areas, bool red, bool green, bool blue) {
        glColorMask(red, green, blue, false);
        for (const Area& area : areas) {
            scissor(area);
            clearTo(Color{1, 1, 1, 1}, GL_COLOR_BUFFER_BIT);
        }
    };
    if (tint_ == DamageTint::DRAWN) {
        tint(plan_.drawn, true, false, false);
    } else {
        tint(stillChanged, false, true, false);
        std::vector<Area> live;
        for (std::size_t piece = 0; piece < list.pieces.size(); ++piece)
            if (list.pieces[piece].live)
                for (const Area& area : plan_.drawn)
                    if (const Area both = area.intersection(pieceAreas_[piece])
                                              .intersection(pieceLive_[piece].value_or(pieceAreas_[piece]));
                        !both.isEmpty())
                        live.push_back(both);
        tint(live, false, false, true);
    }
    glColorMask(true, true, true, true);
    glDisable(GL_SCISSOR_TEST);
    lastTinted_ = std::move(tinted);
}

void GlRenderer::sendVertices(const DrawList& list)
{
    const std::size_t bytes = list.vertices.size() * sizeof(DrawList::Vertex);
    if (bytes > sent_.bytes || !sendChanges(list)) {
        // Room to grow, since what is new goes at the end.
        sent_.bytes = std::max(bytes + bytes / 2, sent_.bytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sent_.bytes), nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), list.vertices.data());
    }
    sent_.source = list.source;
    sent_.sequence = list.sequence;
}

bool GlRenderer::sendChanges(const DrawList& list) const
{
    if (list.source == 0 || list.source != sent_.source)
        return false;
    if (list.sequence == sent_.sequence)
        return true;
    const auto since = std::find_if(list.changes.begin(), list.changes.end(), [&](const DrawList::Change& change) {
        return change.sequence == sent_.sequence + 1;
    });
    const bool relaid =
        std::any_of(since, list.changes.end(), [](const DrawList::Change& change) { return change.relaid; });
    if (since == list.changes.end() || relaid)
        return false;
    for (auto change = since; change != list.changes.end(); ++change)
        for (const DrawList::Span& span : change->vertices)
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(span.first * sizeof(DrawList::Vertex)),
                            static_cast<GLsizeiptr>(span.count * sizeof(DrawList::Vertex)),
                            list.vertices.data() + span.first);
    return true;
}

namespace {

/// Which of its batch's textures a piece shows: a piece is of one mesh, and a mesh has one texture.
std::uint32_t slotOf(const DrawList& list, const DrawList::Piece& piece)
{
    return piece.indexCount > 0 ? list.vertices[list.indices[piece.firstIndex]].texture : 0;
}

/// The triangles of the runs of each batch, for each area.
struct RunsOf {
    const DrawList& list;
    const std::vector<Area>& pieceAreas;
    /// Of each piece live only in part, where.
    const std::vector<std::optional<Area>>& pieceLive;
    const std::vector<Area>& batchAreas;
};

/// Of each batch, for each area, the triangles that meet it: of a batch that paints, only what is live or only what
/// is not, if asked; of a clip's step, all of them. A textured batch's run is cut where its pieces change texture. A
/// piece live only in part has runs of its own, cut to where it is live or to where it is not.
void addRuns(const RunsOf& of, const std::vector<Area>& areas, std::optional<bool> live,
             std::pair<std::uint32_t, std::uint32_t> batches, std::vector<std::uint32_t>& indices, auto& runs)
{
    const DrawList& list = of.list;
    for (std::uint32_t batch = batches.first; batch < batches.second; ++batch) {
        const DrawList::Batch& each = list.batches[batch];
        const bool paints = each.use == DrawList::Batch::Use::PAINT;
        const bool textured = paints && each.textures.front();
        for (std::uint32_t area = 0; area < areas.size(); ++area) {
            if (!of.batchAreas[batch].overlaps(areas[area]))
                continue;
            auto first = static_cast<std::uint32_t>(indices.size());
            std::uint32_t slot = 0;
            const auto endRun = [&](const Area& scissor) {
                if (const auto count = static_cast<std::uint32_t>(indices.size()) - first; count > 0)
                    runs.push_back({batch, area, first, count, slot, scissor});
                first = static_cast<std::uint32_t>(indices.size());
            };
            const auto add = [&](const DrawList::Piece& piece) {
                const auto from = list.indices.begin() + piece.firstIndex;
                indices.insert(indices.end(), from, from + piece.indexCount);
            };
            for (std::uint32_t piece = each.firstPiece; piece < each.firstPiece + each.pieceCount; ++piece) {
                const DrawList::Piece& chosen = list.pieces[piece];
                const Area& reach = of.pieceAreas[piece];
                if (!reach.overlaps(areas[area]))
                    continue;
                const std::optional<Area>& inPart = of.pieceLive[piece];
                const bool partly = paints && live && inPart && !inPart->contains(reach.intersection(areas[area]));
                if (!partly && paints && live && chosen.live != *live)
                    continue;
                if (const std::uint32_t shown = textured ? slotOf(list, chosen) : 0; shown != slot) {
                    endRun(areas[area]);
                    slot = shown;
                }
                if (!partly) {
                    add(chosen);
                    continue;
                }
                endRun(areas[area]);
                const std::vector<Area> parts =
                    *live ? std::vector{areas[area].intersection(*inPart)} : areas[area].bandsAround(*inPart);
                for (const Area& part : parts)
                    if (part.overlaps(reach)) {
                        add(chosen);
                        endRun(part);
                    }
            }
            endRun(areas[area]);
        }
    }
}

} // namespace

void GlRenderer::sendIndices(const DrawList& list)
{
    pieceAreas_.resize(list.pieces.size());
    std::ranges::transform(list.pieces, pieceAreas_.begin(),
                           [&](const auto& piece) { return plan_.pixels.around(piece.bounds); });
    batchAreas_.resize(list.batches.size());
    std::ranges::transform(list.batches, batchAreas_.begin(),
                           [&](const auto& batch) { return plan_.pixels.around(batch.bounds); });
    pieceLive_.resize(list.pieces.size());
    std::ranges::transform(list.pieces, pieceLive_.begin(), [&](const auto& piece) {
        return piece.liveOnlyWithin ? std::optional(plan_.pixels.around(*piece.liveOnlyWithin)) : std::nullopt;
    });
    indices_.clear();
    runs_.clear();
    stillRuns_.clear();
    const RunsOf of{list, pieceAreas_, pieceLive_, batchAreas_};
    const auto all = static_cast<std::uint32_t>(list.batches.size());
    if (plan_.slides)
        sendSlideIndices(list);
    else
        addRuns(of, plan_.drawn, plan_.layered ? std::optional(true) : std::nullopt, {0, all}, indices_, runs_);
    addRuns(of, plan_.still, false, {0, all}, indices_, stillRuns_);
    upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

// What lies beneath the first layer into its picture; each layer into its own, in its own place; and all of the list
// where it is drawn straight.
void GlRenderer::sendSlideIndices(const DrawList& list)
{
    const RunsOf of{list, pieceAreas_, pieceLive_, batchAreas_};
    const std::vector<DrawList::Layer>& layers = list.layers;
    addRuns(of, plan_.beneath, std::nullopt, {0, layers.front().firstBatch}, indices_, stillRuns_);
    layerRuns_.resize(layers.size());
    layerBatchAreas_.resize(layers.size());
    ownPieceAreas_ = pieceAreas_;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const DrawList::Layer& layer = layers[index];
        const auto own = [&](const Rect& bounds) {
            return plan_.pixels.around({bounds.min - layer.offset, bounds.max - layer.offset});
        };
        std::vector<Area>& batchAreas = layerBatchAreas_[index] = batchAreas_;
        for (std::uint32_t batch = layer.firstBatch; batch < layer.endBatch(); ++batch) {
            const DrawList::Batch& each = list.batches[batch];
            batchAreas[batch] = own(each.bounds);
            for (std::uint32_t piece = each.firstPiece; piece < each.firstPiece + each.pieceCount; ++piece)
                ownPieceAreas_[piece] = own(list.pieces[piece].bounds);
        }
        layerRuns_[index].clear();
        addRuns({list, ownPieceAreas_, pieceLive_, batchAreas}, plan_.layers[index].redrawn, std::nullopt,
                {layer.firstBatch, layer.endBatch()}, indices_, layerRuns_[index]);
    }
    addRuns(of, plan_.composed, std::nullopt, {0, static_cast<std::uint32_t>(list.batches.size())}, indices_, runs_);
}

// Every area at once, so that the driver has one picture to finish rather than one for each.
void GlRenderer::draw(const DrawList& list)
{
    bindForPass(picture_, list, runs_, plan_.drawn, batchAreas_);
    clearAreas(plan_.drawn, plan_.ground);
    drawBatches(list, runs_, plan_.drawn);
}

void GlRenderer::clearAreas(const std::vector<Area>& areas, const Area& ground)
{
    for (const Area& area : areas)
        clearAround(area, ground, CANVAS_GROUND);
}

// The stencil is read only by what lies within a clip and written only by the clips, so each area needs it cleared
// only around the batches of those that it draws, and a pass that draws none needs no stencil. A software driver pays
// for every pixel that it clears, and takes a quicker path for a picture without one.
void GlRenderer::bindForPass(const Target& target, const DrawList& list, const std::vector<Run>& runs,
                             const std::vector<Area>& areas, const std::vector<Area>& batchAreas) const
{
    using Use = DrawList::Batch::Use;
    std::vector<std::optional<Area>> read(areas.size());
    bool readsAny = false;
    int depth = 0;
    auto run = runs.begin();
    for (std::uint32_t batch = 0; batch < list.batches.size(); ++batch) {
        const DrawList::Batch& each = list.batches[batch];
        const bool readsStencil = each.use != Use::PAINT || depth > 0;
        for (; run != runs.end() && run->batch == batch; ++run)
            if (readsStencil) {
                const Area within = batchAreas[batch].intersection(run->scissor);
                std::optional<Area>& reach = read[run->area];
                reach = reach ? reach->unionWith(within) : within;
                readsAny = true;
            }
        if (each.use != Use::PAINT)
            depth += each.use == Use::PUSH_CLIP ? 1 : -1;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, readsAny ? target.framebuffer : target.colorOnly);
    for (const std::optional<Area>& reach : read)
        if (reach && reach->width > 0 && reach->height > 0) {
            scissor(*reach);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
}

// The picture is made at its first need.
void GlRenderer::drawStill(const DrawList& list, const std::vector<Area>& areas)
{
    if (!still_.framebuffer)
        still_.allocate(width_, height_);
    bindForPass(still_, list, stillRuns_, areas, batchAreas_);
    clearAreas(areas, plan_.ground);
    drawBatches(list, stillRuns_, areas);
}

// Exact: a piece that stands still lies under every live piece whose pixels it shares, so drawing it first changes no
// pixel; and the clips' steps are drawn with both.
void GlRenderer::drawLayered(const DrawList& list)
{
    drawStill(list, plan_.still);

    // The copy covers the area whole, so there is nothing to clear beneath it; and where a live ground will cover it,
    // there is nothing to copy.
    std::vector<Area> copied;
    for (const Area& area : plan_.drawn)
        std::ranges::copy(area.bandsAround(plan_.liveGround), std::back_inserter(copied));
    copyInto(picture_, still_, copied, 0, 0);
    bindForPass(picture_, list, runs_, plan_.drawn, batchAreas_);
    drawBatches(list, runs_, plan_.drawn);
}

// Each picture holds what drawing its triangles gives, and is moved by whole pixels; one made afresh is first a copy of
// the shown picture where the plan finds that to hold it. A layer's picture serves only where its ground is opaque,
// which replaces whatever lies beneath; where its triangles reach beyond that, or something is painted after it, the
// list is drawn straight. Only what the driver interpolates between the corners of a layer's triangles may differ, by
// a unit or two, from drawing them where the layer is.
void GlRenderer::drawSlides(const DrawList& list)
{
    // Before the shown picture is drawn over.
    if (!still_.framebuffer)
        still_.allocate(width_, height_);
    copyInto(still_, picture_, plan_.beneathFromShown, 0, 0);
    for (std::size_t index = 0; index < plan_.layers.size(); ++index)
        copyInto(layerPictures_[index].picture, picture_, plan_.layers[index].fromShown, 0, 0);
    drawStill(list, plan_.beneath);

    for (std::size_t index = 0; index < plan_.layers.size(); ++index) {
        const std::vector<Area>& areas = plan_.layers[index].redrawn;
        if (areas.empty())
            continue;
        bindForPass(layerPictures_[index].picture, list, layerRuns_[index], areas, layerBatchAreas_[index]);
        glClearColor(0, 0, 0, 0);
        for (const Area& area : areas)
            for (const Area& band : area.bandsAround(plan_.layers[index].ground)) {
                scissor(band);
                glClear(GL_COLOR_BUFFER_BIT);
            }
        // The canvas placed where the layer is drawn on it from its own place: the triangles meet the rasteriser's
        // grid as they do on the canvas. It is drawn only where it is shown, which lies on the canvas.
        const DrawPlan::Slide& slide = plan_.layers[index];
        glViewport(-slide.x, -slide.y, width_, height_);
        drawBatches(list, layerRuns_[index], areas);
        glViewport(0, 0, width_, height_);
    }

    // Where one picture's copy would be the frame, it is shown straight from that picture, and the shown one takes
    // the copy only when it is next needed; the few pixels where more make it are drawn straight, so that nothing
    // drawn there waits for the other pictures.
    deferred_ = {{still_, plan_.beneathStraight, 0, 0}};
    for (std::size_t index = 0; index < plan_.layers.size(); ++index) {
        const DrawPlan::Slide& slide = plan_.layers[index];
        deferred_.push_back({layerPictures_[index].picture, slide.straight, slide.x, slide.y});
    }
    bindForPass(picture_, list, runs_, plan_.composed, batchAreas_);
    clearAreas(plan_.composed, plan_.ground);
    drawBatches(list, runs_, plan_.composed);
}

// The copies that the shown picture was spared, while the pictures they come from are as the frame left them.
void GlRenderer::composeShown() const
{
    for (const Deferred& copy : deferred_)
        copyInto(picture_, copy.source, copy.areas, copy.x, copy.y);
    deferred_.clear();
}

// Each part of what was drawn is read from the picture that holds it as shown: the shown one, but where it was spared
// a copy.
void GlRenderer::listDrawnParts()
{
    parts_.clear();
    if (deferred_.empty()) {
        for (const Area& area : drawn())
            parts_.push_back({area, shownTarget(), 0, 0});
        return;
    }
    for (const Area& area : plan_.composed)
        parts_.push_back({area, picture_, 0, 0});
    for (const Deferred& copy : deferred_)
        for (const Area& area : copy.areas)
            parts_.push_back({area, copy.source, copy.x, copy.y});
}

void GlRenderer::readDrawn(std::size_t part, std::span<std::uint32_t> into) const
{
    const DrawnPart& each = parts_.at(part);
    readPixels(each.source, {each.area.x - each.x, each.area.y - each.y, each.area.width, each.area.height}, into);
}

// A software driver copies images between textures as they are, but draws a quad for a blit.
void GlRenderer::copyInto(const Target& target, const Target& source, const std::vector<Area>& areas, int x,
                          int y) const
{
    if (copiesImages_) {
        for (const Area& area : areas)
            glCopyImageSubData(source.color, GL_TEXTURE_2D, 0, area.x - x, area.y - y, 0, target.color, GL_TEXTURE_2D,
                               0, area.x, area.y, 0, area.width, area.height, 1);
        return;
    }
    // Also outside a frame's drawing, where the scissor is off.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    for (const Area& area : areas)
        glBlitFramebuffer(area.x - x, area.y - y, area.right() - x, area.top() - y, area.x, area.y, area.right(),
                          area.top(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
}

// Each layer's picture follows its screen from one list to the next, in the plan's order. Once that screen stops
// sliding, its picture is kept a while for the next screen to slide: a software driver clears every picture that it
// makes, which costs the first frame of a slide as much as drawing one.
void GlRenderer::arrangeLayerPictures(const DrawList& list)
{
    std::vector<LayerPicture> arranged;
    for (const DrawPlan::Slide& slide : plan_.layers) {
        const std::uint64_t name = list.layers[slide.layer].name;
        if (const auto found = std::ranges::find(layerPictures_, name, &LayerPicture::name);
            found != layerPictures_.end()) {
            arranged.push_back(std::exchange(*found, {}));
            continue;
        }
        arranged.push_back({name, {.stencilOf = &picture_}});
    }
    for (LayerPicture& gone : layerPictures_)
        if (gone.picture.framebuffer)
            sparePictures_.push_back({std::exchange(gone.picture, {}), frame_});
    for (LayerPicture& made : arranged) {
        if (made.picture.framebuffer)
            continue;
        if (sparePictures_.empty()) {
            made.picture = {.stencilOf = &picture_};
            made.picture.allocate(width_, height_);
            continue;
        }
        made.picture = sparePictures_.back().picture;
        sparePictures_.pop_back();
    }
    std::erase_if(sparePictures_, [&](SparePicture& spare) {
        const bool stale = frame_ - spare.lastUsed > FRAMES_TO_KEEP_TEXTURE;
        if (stale)
            spare.picture.release();
        return stale;
    });
    layerPictures_ = std::move(arranged);
}

void GlRenderer::Target::release()
{
    if (!framebuffer)
        return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteFramebuffers(1, &colorOnly);
    glDeleteTextures(1, &color);
    if (!stencilOf)
        glDeleteRenderbuffers(1, &stencil);
    framebuffer = colorOnly = color = stencil = 0;
}

// A software driver builds the code for each combination of target, shader, stencil and blending the first time that
// it draws with it, which takes long enough to be seen. Every combination that a frame can use is drawn once here.
void GlRenderer::prepare()
{
    if (width_ == 0)
        return;
    using Use = DrawList::Batch::Use;
    DrawList list;
    constexpr float SIDE = 8;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{SIDE, 0}, Vec2{0, SIDE}})
        list.vertices.push_back({corner, corner / SIDE, {255, 255, 255, 255}, 0});
    for (const Use use : {Use::PAINT, Use::PAINT, Use::PUSH_CLIP, Use::PAINT, Use::PAINT, Use::POP_CLIP}) {
        const bool textured = list.batches.size() % 3 == 1;
        list.batches.push_back({use, {textured ? placeholder_ : nullptr}, 0, 2, {{}, {SIDE, SIDE}}});
    }
    list.indices = {0, 1, 2};
    // The same triangle standing still and live, so that both the picture of what stands still and the one shown
    // are drawn in every way, and the one copied into the other.
    const Rect bounds{{}, {SIDE, SIDE}};
    list.pieces = {{bounds, 0, 3, false}, {bounds, 0, 3, true}};
    const int width = width_;
    const int height = height_;
    list.damage = Damage::none();
    list.damage.add(bounds);
    list.stillDamage = list.damage;
    render(list, width, height);
    render(list, width, height);
    // And without its clips, which is drawn into the pictures without their stencil.
    list.batches.resize(2);
    render(list, width, height);
    planner_.forget();
}

void GlRenderer::copyToWindow(int x, int y) const
{
    composeShown();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shownTarget().framebuffer);
    // A software driver pays for every pixel cleared: the picture covers its own.
    constexpr int BEYOND = 1 << 15;
    glEnable(GL_SCISSOR_TEST);
    clearAround({0, 0, BEYOND, BEYOND}, {x, y, width_, height_}, WINDOW_GROUND);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Area> GlRenderer::copyDrawnToWindow(int x, int y) const
{
    composeShown();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shownTarget().framebuffer);
    std::vector<Area> shown;
    for (const Area& area : drawn()) {
        const int right = area.x + area.width;
        const int top = area.y + area.height;
        glBlitFramebuffer(area.x, area.y, right, top, x + area.x, y + area.y, x + right, y + top, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        shown.push_back({x + area.x, y + area.y, area.width, area.height});
    }
    return shown;
}

Bitmap GlRenderer::readPixels() const
{
    composeShown();
    Bitmap bitmap{width_, height_, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * height_)};
    readPixels(picture_, {0, 0, width_, height_}, bitmap.pixels);
    return bitmap;
}

void GlRenderer::readPixels(const Area& area, std::span<std::uint32_t> into) const
{
    composeShown();
    readPixels(shownTarget(), area, into);
}

void GlRenderer::readPixels(const Target& target, const Area& area, std::span<std::uint32_t> into) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    // The driver may hand the rows over top first itself, which spares turning them over here.
    if (readsTopFirst_)
        glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    glReadPixels(area.x, area.y, area.width, area.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, into.data());
    if (readsTopFirst_) {
        glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
        return;
    }
    const auto row = [&](std::ptrdiff_t index) { return into.begin() + index * area.width; };
    for (int top = 0; top < area.height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(area.height - 1 - top));
}

void GlRenderer::Target::allocate(int width, int height)
{
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenFramebuffers(1, &colorOnly);
        glGenTextures(1, &color);
        if (!stencilOf)
            glGenRenderbuffers(1, &stencil);
    }
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Unsized, and given the order in which the pixels are read back, so that the driver keeps them in that order: a
    // software driver would otherwise swap red and blue of every pixel that a frame shows.
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, colorOnly);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (stencilOf) {
        stencil = stencilOf->stencil;
        stencilAttachment = stencilOf->stencilAttachment;
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencilAttachment, GL_RENDERBUFFER, stencil);
        return;
    }
    attach(stencil, GL_STENCIL_INDEX8, stencilAttachment = GL_STENCIL_ATTACHMENT);
    // A stencil by itself is cheaper, but OpenGL 3.3 only promises one that is packed with a depth buffer.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        attach(stencil, GL_DEPTH24_STENCIL8, stencilAttachment = GL_DEPTH_STENCIL_ATTACHMENT);
}

void GlRenderer::resize(int width, int height)
{
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    deferred_.clear();
    picture_.allocate(width, height);
    for (LayerPicture& gone : layerPictures_)
        gone.picture.release();
    layerPictures_.clear();
    for (SparePicture& gone : sparePictures_)
        gone.picture.release();
    sparePictures_.clear();
    for (Target* kept : {&still_, &tinted_})
        if (kept->framebuffer)
            kept->allocate(width, height);
}

// The stencil counts the clips that a pixel lies within; paint goes only where it lies within all of them.
// A clip that misses an area is still counted: what it holds misses the area too.
void GlRenderer::drawBatches(const DrawList& list, const std::vector<Run>& runs, const std::vector<Area>& areas)
{
    using Use = DrawList::Batch::Use;
    const bool whole = areas.size() == 1 && areas.front() == plan_.pixels.whole();
    InParts sending(runs, whole ? WHOLE_FRAME_PARTS : 1);
    int depth = 0;
    std::optional<Area> scissored;
    auto run = runs.begin();
    for (std::uint32_t batch = 0; batch < list.batches.size(); ++batch) {
        const DrawList::Batch& each = list.batches[batch];
        keepTextures(each);
        for (; run != runs.end() && run->batch == batch; ++run) {
            if (std::exchange(scissored, run->scissor) != run->scissor)
                scissor(run->scissor);
            drawBatch(each, depth, *run);
            sending.sent(*run);
        }
        if (each.use != Use::PAINT)
            depth += each.use == Use::PUSH_CLIP ? 1 : -1;
    }
    glColorMask(true, true, true, true);
}

void GlRenderer::drawBatch(const DrawList::Batch& batch, int depth, const Run& run)
{
    using Use = DrawList::Batch::Use;
    const bool paints = batch.use == Use::PAINT;
    glColorMask(paints, paints, paints, paints);
    (paints && depth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : batch.use == Use::PUSH_CLIP ? GL_INCR : GL_DECR);
    const bool textured = paints && batch.textures.front();
    glUseProgram(!paints ? clip_ : textured ? textured_ : flat_);
    if (textured) {
        const Vec2 reach = bindTexture(batch.textures[run.slot] ? batch.textures[run.slot] : placeholder_);
        glUniform2f(reachLocation_, reach.x, reach.y);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   byteOffset(run.firstIndex * sizeof(std::uint32_t)));
}

Vec2 GlRenderer::bindTexture(const std::shared_ptr<const Bitmap>& bitmap)
{
    glActiveTexture(GL_TEXTURE0);
    Texture& texture = textures_[bitmap.get()];
    texture.lastUsed = frame_;
    if (!texture.name)
        glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // An expired source is a new entry, or an old bitmap whose address has been given out again.
    if (!texture.source.expired())
        return texture.reach;
    texture.source = bitmap;
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    const int width = paddedSide(bitmap->width);
    const int height = paddedSide(bitmap->height);
    const auto upload = [&](const std::uint32_t* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
    };
    if (width == bitmap->width && height == bitmap->height)
        upload(bitmap->content().data());
    else
        upload(padded(*bitmap, width, height).data());
    // The driver has its copy now; a lost context or a dropped texture remakes the pixels.
    bitmap->letGo();
    texture.reach = {static_cast<float>(bitmap->width) / static_cast<float>(width),
                     static_cast<float>(bitmap->height) / static_cast<float>(height)};
    texture.bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(std::uint32_t);
    return texture.reach;
}

std::size_t GlRenderer::textureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& entry : textures_)
        bytes += entry.second.bytes;
    return bytes;
}

void GlRenderer::keepTextures(const DrawList::Batch& batch)
{
    for (const auto& bitmap : batch.textures)
        if (const auto texture = textures_.find(bitmap.get()); bitmap && texture != textures_.end())
            texture->second.lastUsed = frame_;
}

void GlRenderer::dropStaleTextures()
{
    // Past the allowance, what has been unused longest goes at once: a run of pictures each shown for a frame, as a
    // title that changes every frame, would otherwise all be held for as long as one that is only hidden a while.
    std::vector<std::pair<std::int64_t, const Bitmap*>> unused;
    std::size_t unusedBytes = 0;
    for (const auto& [bitmap, texture] : textures_)
        if (texture.lastUsed < frame_) {
            unused.emplace_back(texture.lastUsed, bitmap);
            unusedBytes += texture.bytes;
        }
    std::ranges::sort(unused);
    std::unordered_set<const Bitmap*> overAllowance;
    for (auto each = unused.begin(); each != unused.end() && unusedBytes > UNUSED_TEXTURE_BYTES; ++each) {
        unusedBytes -= textures_.at(each->second).bytes;
        overAllowance.insert(each->second);
    }

    ++frame_;
    std::erase_if(textures_, [&](const auto& entry) {
        const Texture& texture = entry.second;
        const bool stale = texture.source.expired() || frame_ - texture.lastUsed > FRAMES_TO_KEEP_TEXTURE ||
                           overAllowance.contains(entry.first);
        if (stale)
            glDeleteTextures(1, &texture.name);
        return stale;
    });
}

} // namespace bristlow
