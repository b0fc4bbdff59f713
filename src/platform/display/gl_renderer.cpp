#include "platform/display/gl_renderer.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <utility>

namespace bristlow {
namespace {

constexpr int FRAMES_TO_KEEP_TEXTURE = 120;
/// How much of the driver's memory textures unused in the last frame may hold: about a screen's pictures and text.
constexpr std::size_t UNUSED_TEXTURE_BYTES = 2 * 1024 * 1024;
/// What one more area costs to draw and show beyond its pixels, as pixels: about one of the software driver's tiles.
constexpr long AREA_COST_PIXELS = 64L * 64;
/// How much of what stands still may have changed for a frame drawn whole to be drawn over a copy of it: the copy
/// costs about as much as a layer of the canvas drawn.
constexpr float MOST_OF_WHOLE_STILL_REDRAWN = 0.25f;
/// A damage over at least this much of the canvas, where what stands still changed over more than this much of it, is
/// drawn in one pass rather than over a copy of what stands still.
constexpr float LEAST_DAMAGE_DRAWN_ONCE = 0.1f;
constexpr float MOST_STILL_CHANGED_LAYERED = 0.5f;
/// A frame drawn in part over a copy of what stands still also brings a sixteenth of the canvas more of that picture up
/// to date, where it is behind.
constexpr long CATCH_UP_SLICES = 16;
/// How many areas may say where the picture of what stands still is behind, before they are joined.
constexpr std::size_t MOST_AREAS_BEHIND = 16;
/// A software driver shades nothing of what it is sent until it is flushed: a frame drawn whole is handed over in this
/// many parts, so that its threads shade one while the next is sent. A part costs a wake of the threads, so areas are
/// sent in one.
constexpr std::uint64_t WHOLE_FRAME_PARTS = 3;
/// A screen's ground is a rectangle with a fringe around it: a few triangles.
constexpr std::uint32_t MOST_GROUND_TRIANGLES = 16;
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

bool overlap(const Area& a, const Area& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

void scissor(const Area& area)
{
    glScissor(area.x, area.y, area.width, area.height);
}

long pixelsIn(const Area& area)
{
    return static_cast<long>(area.width) * area.height;
}

long pixelsIn(const std::vector<Area>& areas)
{
    long pixels = 0;
    for (const Area& area : areas)
        pixels += pixelsIn(area);
    return pixels;
}

Area unionOf(const Area& a, const Area& b)
{
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

Area intersection(const Area& a, const Area& b)
{
    const int left = std::max(a.x, b.x);
    const int bottom = std::max(a.y, b.y);
    return {left, bottom, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - bottom)};
}

/// Up to four bands that together make what of the outer area the inner one leaves.
std::vector<Area> bandsAround(const Area& outer, const Area& within)
{
    const Area inner = intersection(outer, within);
    if (inner.width == 0 || inner.height == 0)
        return {outer};
    const int right = inner.x + inner.width;
    const int top = inner.y + inner.height;
    std::vector<Area> bands;
    for (const Area& band : {Area{outer.x, outer.y, inner.x - outer.x, outer.height},
                             Area{right, outer.y, outer.x + outer.width - right, outer.height},
                             Area{inner.x, outer.y, inner.width, inner.y - outer.y},
                             Area{inner.x, top, inner.width, outer.y + outer.height - top}})
        if (band.width > 0 && band.height > 0)
            bands.push_back(band);
    return bands;
}

// A pass that drew two areas that overlap would blend their common pixels twice, so each keeps only what those
// before it leave: rounded out to whole pixels, areas that only touch on the canvas overlap by a pixel or two.
void setApart(std::vector<Area>& areas)
{
    std::vector<Area> apart;
    for (const Area& area : areas) {
        std::vector<Area> left{area};
        for (const Area& held : apart) {
            std::vector<Area> outside;
            for (const Area& piece : left)
                std::ranges::copy(bandsAround(piece, held), std::back_inserter(outside));
            left = std::move(outside);
        }
        apart.insert(apart.end(), left.begin(), left.end());
    }
    areas = std::move(apart);
}

// Two areas are joined while that costs fewer pixels than the area saved, or while there are more than asked for, and
// their union overlaps no other.
void mergeAreas(std::vector<Area>& areas, std::size_t most = std::numeric_limits<std::size_t>::max())
{
    setApart(areas);
    while (areas.size() > 1) {
        std::size_t first = 0;
        std::size_t second = 1;
        long leastWaste = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < areas.size(); ++a) {
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const Area joined = unionOf(areas[a], areas[b]);
                const long waste = pixelsIn(joined) - pixelsIn(areas[a]) - pixelsIn(areas[b]);
                if (waste >= leastWaste)
                    continue;
                const bool meetsAnother = std::ranges::any_of(areas, [&](const Area& other) {
                    return &other != &areas[a] && &other != &areas[b] && overlap(other, joined);
                });
                if (!meetsAnother) {
                    leastWaste = waste;
                    first = a;
                    second = b;
                }
            }
        }
        if (leastWaste > AREA_COST_PIXELS && areas.size() <= most)
            return;
        // Too many, and no two join without meeting a third.
        if (leastWaste == std::numeric_limits<long>::max()) {
            areas = {std::accumulate(areas.begin() + 1, areas.end(), areas.front(), unionOf)};
            return;
        }
        areas[first] = unionOf(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

/// What of the areas lies within the others, which are apart from each other.
std::vector<Area> within(const std::vector<Area>& areas, const std::vector<Area>& others)
{
    std::vector<Area> common;
    for (const Area& area : areas)
        for (const Area& other : others)
            if (const Area both = intersection(area, other); both.width > 0 && both.height > 0)
                common.push_back(both);
    mergeAreas(common);
    return common;
}

/// What of the areas the others leave, in a few areas that may hold more than that.
std::vector<Area> outside(const std::vector<Area>& areas, const std::vector<Area>& others)
{
    std::vector<Area> left = areas;
    for (const Area& other : others) {
        std::vector<Area> apart;
        for (const Area& area : left)
            std::ranges::copy(bandsAround(area, other), std::back_inserter(apart));
        left = std::move(apart);
    }
    mergeAreas(left, MOST_AREAS_BEHIND);
    return left;
}

/// Up to this many of their pixels: the first areas whole, and rows of the next.
std::vector<Area> firstPixels(const std::vector<Area>& areas, long most)
{
    std::vector<Area> taken;
    for (const Area& area : areas) {
        if (pixelsIn(area) > most) {
            if (const auto rows = static_cast<int>(most / area.width); rows > 0)
                taken.push_back({area.x, area.y, area.width, rows});
            break;
        }
        taken.push_back(area);
        most -= pixelsIn(area);
    }
    return taken;
}

/// The rectangle that two triangles make between them, if they are its two halves.
std::optional<Rect> rectangleOf(const std::array<Vec2, 3>& a, const std::array<Vec2, 3>& b)
{
    Rect box{a[0], a[0]};
    for (const auto& triangle : {a, b})
        for (const Vec2 corner : triangle)
            box = {{std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)},
                   {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)}};
    // Each triangle takes three of the four corners, and the corners that they leave out are opposite: then they
    // meet along one diagonal, on either side of it.
    const auto cornerOf = [&](Vec2 point) -> std::optional<int> {
        if ((point.x != box.min.x && point.x != box.max.x) || (point.y != box.min.y && point.y != box.max.y))
            return std::nullopt;
        return (point.x == box.max.x ? 1 : 0) + (point.y == box.max.y ? 2 : 0);
    };
    const auto leftOut = [&](const std::array<Vec2, 3>& triangle) -> std::optional<int> {
        int taken = 0;
        for (const Vec2 point : triangle) {
            const auto corner = cornerOf(point);
            if (!corner || (taken & 1 << *corner))
                return std::nullopt;
            taken |= 1 << *corner;
        }
        return std::countr_zero(static_cast<unsigned>(~taken & 0xF));
    };
    const auto outOfA = leftOut(a);
    const auto outOfB = leftOut(b);
    constexpr int OPPOSITE = 3;
    if (!outOfA || !outOfB || (*outOfA ^ *outOfB) != OPPOSITE || box.min.x >= box.max.x || box.min.y >= box.max.y)
        return std::nullopt;
    return box;
}

/// The rectangle that a piece paints wholly opaque with two of its triangles, if it is a rectangle with a fringe.
std::optional<Rect> opaqueRectangleOf(const DrawList& list, const DrawList::Piece& piece)
{
    if (piece.indexCount > MOST_GROUND_TRIANGLES * 3)
        return std::nullopt;
    std::vector<std::array<Vec2, 3>> opaque;
    for (std::uint32_t index = piece.firstIndex; index + 3 <= piece.firstIndex + piece.indexCount; index += 3) {
        std::array<Vec2, 3> corners;
        bool isOpaque = true;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const DrawList::Vertex& vertex = list.vertices[list.indices[index + corner]];
            corners[corner] = vertex.position;
            isOpaque = isOpaque && vertex.color[3] == std::numeric_limits<std::uint8_t>::max();
        }
        if (isOpaque)
            opaque.push_back(corners);
    }
    for (std::size_t a = 0; a < opaque.size(); ++a)
        for (std::size_t b = a + 1; b < opaque.size(); ++b)
            if (const auto rect = rectangleOf(opaque[a], opaque[b]))
                return rect;
    return std::nullopt;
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
    for (const Area& band : bandsAround(outer, inner)) {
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

void tintArea(const Area& area)
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
    // Only the red channel is filled, so that what was drawn still shows through.
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_FALSE);
    clearTo(Color{1, 0, 0, 1}, GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

GlRenderer::GlRenderer()
    : flat_(buildProgram(FLAT_SHADER)), textured_(buildProgram(TEXTURED_SHADER)), clip_(buildProgram(CLIP_SHADER)),
      buffers_(makeBuffers()), placeholder_(std::make_shared<const Bitmap>(Bitmap{1, 1, {0xFFFFFFFF}}))
{
    glUseProgram(textured_);
    glUniform1i(glGetUniformLocation(textured_, "picture"), 0);
    reachLocation_ = glGetUniformLocation(textured_, "reach");
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Every program is built: a software driver would otherwise keep its compiler's library of built-in functions,
    // megabytes of it, for as long as the context.
    glReleaseShaderCompiler();
}

void GlRenderer::render(const DrawList& list, int width, int height)
{
    if (resize(width, height))
        kept_ = stillKept_ = false;
    drewOverLast_ = kept_;
    drawn_ = areasToDraw(list.damage);
    std::vector<Area> behind = stillBehindFor(list);
    stillDrawn_ = stillToDraw(behind);
    const bool layered = drawsLayered(list);
    if (!layered)
        stillDrawn_.clear();
    // Until it is done, the picture shows neither this list nor the one before.
    kept_ = stillKept_ = false;
    glViewport(0, 0, width, height);
    // Another renderer may share the context.
    glBindVertexArray(buffers_.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertices);
    sendVertices(list);
    sendIndices(list, layered);
    glEnable(GL_SCISSOR_TEST);
    if (layered)
        drawLayered(list);
    else
        draw(list);
    glDisable(GL_SCISSOR_TEST);
    kept_ = true;
    stillBehind_ = layered ? outside(behind, stillDrawn_) : std::move(behind);
    stillKept_ = still_.framebuffer != 0;
    stillSource_ = list.source;
    stillSequence_ = list.sequence;
    dropStaleTextures();
}

bool GlRenderer::stillPictureFollows(const DrawList& list) const
{
    return stillKept_ && list.source != 0 && list.source == stillSource_ && list.sequence == stillSequence_ + 1;
}

bool GlRenderer::drawsLayered(const DrawList& list) const
{
    if (std::ranges::none_of(list.pieces, [](const DrawList::Piece& piece) { return piece.live; }))
        return false;
    const auto whole = static_cast<float>(width_) * static_cast<float>(height_);
    // A picture drawn whole gains from a copy of what stands still only while that copy is mostly as it was: as
    // beneath a screen sliding over one that stays.
    if (drewWhole())
        return static_cast<float>(pixelsIn(stillDrawn_)) <= MOST_OF_WHOLE_STILL_REDRAWN * whole;
    // Where what stands still changed over most of a large damage, drawing it there twice, into its own picture and
    // as a copy of that, costs more than drawing everything once; its picture is brought up to date where it is next
    // copied from.
    const auto drawn = static_cast<float>(pixelsIn(drawn_));
    const auto changed = static_cast<float>(pixelsIn(within(areasOf(list.stillDamage), drawn_)));
    return drawn < LEAST_DAMAGE_DRAWN_ONCE * whole || changed <= MOST_STILL_CHANGED_LAYERED * drawn;
}

// The picture of what stands still need only be right where it is copied from, but a frame drawn whole over it gains
// only while it is mostly right: each frame drawn in part brings a slice more of it up to date.
std::vector<Area> GlRenderer::stillToDraw(const std::vector<Area>& behind) const
{
    if (drewWhole())
        return behind;
    std::vector<Area> areas = within(behind, drawn_);
    std::ranges::copy(firstPixels(outside(behind, drawn_), static_cast<long>(width_) * height_ / CATCH_UP_SLICES),
                      std::back_inserter(areas));
    mergeAreas(areas);
    return areas;
}

std::vector<Area> GlRenderer::stillBehindFor(const DrawList& list) const
{
    if (!stillPictureFollows(list))
        return {{0, 0, width_, height_}};
    std::vector<Area> behind = stillBehind_;
    std::ranges::copy(areasOf(list.stillDamage), std::back_inserter(behind));
    mergeAreas(behind);
    return behind;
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

bool contains(const Area& outer, const Area& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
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
             std::vector<std::uint32_t>& indices, auto& runs)
{
    const DrawList& list = of.list;
    runs.clear();
    for (std::uint32_t batch = 0; batch < list.batches.size(); ++batch) {
        const DrawList::Batch& each = list.batches[batch];
        const bool paints = each.use == DrawList::Batch::Use::PAINT;
        const bool textured = paints && each.textures.front();
        for (std::uint32_t area = 0; area < areas.size(); ++area) {
            if (!overlap(of.batchAreas[batch], areas[area]))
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
                if (!overlap(reach, areas[area]))
                    continue;
                const std::optional<Area>& inPart = of.pieceLive[piece];
                const bool partly = paints && live && inPart && !contains(*inPart, intersection(reach, areas[area]));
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
                    *live ? std::vector{intersection(areas[area], *inPart)} : bandsAround(areas[area], *inPart);
                for (const Area& part : parts)
                    if (overlap(part, reach)) {
                        add(chosen);
                        endRun(part);
                    }
            }
            endRun(areas[area]);
        }
    }
}

} // namespace

void GlRenderer::sendIndices(const DrawList& list, bool layered)
{
    pieceAreas_.resize(list.pieces.size());
    std::ranges::transform(list.pieces, pieceAreas_.begin(), [&](const auto& piece) { return pixelsOf(piece.bounds); });
    batchAreas_.resize(list.batches.size());
    std::ranges::transform(list.batches, batchAreas_.begin(),
                           [&](const auto& batch) { return pixelsOf(batch.bounds); });
    pieceLive_.resize(list.pieces.size());
    std::ranges::transform(list.pieces, pieceLive_.begin(), [&](const auto& piece) {
        return piece.liveOnlyWithin ? std::optional(pixelsOf(*piece.liveOnlyWithin)) : std::nullopt;
    });
    indices_.clear();
    const RunsOf of{list, pieceAreas_, pieceLive_, batchAreas_};
    addRuns(of, drawn_, layered ? std::optional(true) : std::nullopt, indices_, runs_);
    addRuns(of, stillDrawn_, false, indices_, stillRuns_);
    upload(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

// Every area at once, so that the driver has one picture to finish rather than one for each.
void GlRenderer::draw(const DrawList& list)
{
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.framebuffer);
    clearAreas(drawn_, opaqueGround(list, std::nullopt));
    clearStencil(list, runs_, drawn_);
    drawBatches(list, runs_, drawn_);
}

void GlRenderer::clearAreas(const std::vector<Area>& areas, const Area& ground)
{
    for (const Area& area : areas)
        clearAround(area, ground, CANVAS_GROUND);
}

// The stencil is read only by what lies within a clip and written only by the clips, so each area needs it cleared
// only around the batches of those that it draws. A software driver pays for every pixel that it clears.
void GlRenderer::clearStencil(const DrawList& list, const std::vector<Run>& runs, const std::vector<Area>& areas) const
{
    using Use = DrawList::Batch::Use;
    std::vector<std::optional<Area>> read(areas.size());
    int depth = 0;
    auto run = runs.begin();
    for (std::uint32_t batch = 0; batch < list.batches.size(); ++batch) {
        const DrawList::Batch& each = list.batches[batch];
        const bool readsStencil = each.use != Use::PAINT || depth > 0;
        for (; run != runs.end() && run->batch == batch; ++run)
            if (readsStencil) {
                const Area within = intersection(batchAreas_[batch], run->scissor);
                std::optional<Area>& reach = read[run->area];
                reach = reach ? unionOf(*reach, within) : within;
            }
        if (each.use != Use::PAINT)
            depth += each.use == Use::PUSH_CLIP ? 1 : -1;
    }
    for (const std::optional<Area>& reach : read)
        if (reach && reach->width > 0 && reach->height > 0) {
            scissor(*reach);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
}

// Only a rectangle's two triangles, all opaque, are recognised: a screen's ground is drawn so. Whatever was beneath
// it leaves no trace, since paint that is wholly opaque replaces what it blends with.
Area GlRenderer::opaqueGround(const DrawList& list, std::optional<bool> live) const
{
    if (list.batches.empty())
        return {};
    const DrawList::Batch& first = list.batches.front();
    if (first.use != DrawList::Batch::Use::PAINT || first.textures.front() || first.pieceCount == 0)
        return {};
    const DrawList::Piece& piece = list.pieces[first.firstPiece];
    if (live && piece.live != *live)
        return {};
    const auto rect = opaqueRectangleOf(list, piece);
    return rect ? pixelsWithin(*rect) : Area{};
}

// The largest, as a screen sliding in over one that stays: beneath it, the copy of what stands still is not needed.
Area GlRenderer::liveGround(const DrawList& list) const
{
    using Use = DrawList::Batch::Use;
    Area largest;
    int depth = 0;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.use != Use::PAINT) {
            depth += batch.use == Use::PUSH_CLIP ? 1 : -1;
            continue;
        }
        if (depth > 0 || batch.textures.front())
            continue;
        for (std::uint32_t piece = batch.firstPiece; piece < batch.firstPiece + batch.pieceCount; ++piece)
            if (list.pieces[piece].live && !list.pieces[piece].liveOnlyWithin)
                if (const auto rect = opaqueRectangleOf(list, list.pieces[piece]))
                    if (const Area area = pixelsWithin(*rect); pixelsIn(area) > pixelsIn(largest))
                        largest = area;
    }
    return largest;
}

// Of the pixels, those that lie wholly within.
Area GlRenderer::pixelsWithin(const Rect& canvas) const
{
    const Vec2 scale{static_cast<float>(width_) / CANVAS_SIZE.x, static_cast<float>(height_) / CANVAS_SIZE.y};
    const auto low = [](float value, int most) { return std::clamp(static_cast<int>(std::ceil(value)), 0, most); };
    const auto high = [](float value, int most) { return std::clamp(static_cast<int>(std::floor(value)), 0, most); };
    const int left = low(canvas.min.x * scale.x, width_);
    const int bottom = low(canvas.min.y * scale.y, height_);
    return {left, bottom, std::max(0, high(canvas.max.x * scale.x, width_) - left),
            std::max(0, high(canvas.max.y * scale.y, height_) - bottom)};
}

// Exact: a piece that stands still lies under every live piece whose pixels it shares, so drawing it first changes no
// pixel; and the clips' steps are drawn with both.
void GlRenderer::drawLayered(const DrawList& list)
{
    if (!still_.framebuffer)
        still_.allocate(width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
    clearAreas(stillDrawn_, opaqueGround(list, false));
    clearStencil(list, stillRuns_, stillDrawn_);
    drawBatches(list, stillRuns_, stillDrawn_);

    // The copy covers the area whole, so there is nothing to clear beneath it; and where a live ground will cover it,
    // there is nothing to copy.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.framebuffer);
    const Area ground = liveGround(list);
    for (const Area& area : drawn_)
        for (const Area& band : bandsAround(area, ground))
            glBlitFramebuffer(band.x, band.y, band.x + band.width, band.y + band.height, band.x, band.y,
                              band.x + band.width, band.y + band.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_.framebuffer);
    clearStencil(list, runs_, drawn_);
    drawBatches(list, runs_, drawn_);
}

std::vector<Area> GlRenderer::areasToDraw(const Damage& damage) const
{
    if (!kept_)
        return {{0, 0, width_, height_}};
    return areasOf(damage);
}

std::vector<Area> GlRenderer::areasOf(const Damage& damage) const
{
    const Area whole{0, 0, width_, height_};
    if (damage.isWhole())
        return {whole};
    std::vector<Area> areas;
    for (const Rect& rect : damage.rects())
        if (const Area area = pixelsOf(rect); area.width > 0 && area.height > 0)
            areas.push_back(area);
    mergeAreas(areas);
    if (static_cast<float>(pixelsIn(areas)) >
        Damage::MOST_OF_CANVAS * static_cast<float>(width_) * static_cast<float>(height_))
        return {whole};
    return areas;
}

// Rounded outwards, with a pixel to spare for the samples that an edge touches.
Area GlRenderer::pixelsOf(const Rect& canvas) const
{
    const Vec2 scale{static_cast<float>(width_) / CANVAS_SIZE.x, static_cast<float>(height_) / CANVAS_SIZE.y};
    const auto low = [](float value, int most) { return std::clamp(static_cast<int>(std::floor(value)) - 1, 0, most); };
    const auto high = [](float value, int most) { return std::clamp(static_cast<int>(std::ceil(value)) + 1, 0, most); };
    const int left = low(canvas.min.x * scale.x, width_);
    const int bottom = low(canvas.min.y * scale.y, height_);
    return {left, bottom, std::max(0, high(canvas.max.x * scale.x, width_) - left),
            std::max(0, high(canvas.max.y * scale.y, height_) - bottom)};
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
    kept_ = stillKept_ = false;
}

void GlRenderer::copyToWindow(int x, int y) const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
    // A software driver pays for every pixel cleared: the picture covers its own.
    constexpr int BEYOND = 1 << 15;
    glEnable(GL_SCISSOR_TEST);
    clearAround({0, 0, BEYOND, BEYOND}, {x, y, width_, height_}, WINDOW_GROUND);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Area> GlRenderer::copyDrawnToWindow(int x, int y) const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
    std::vector<Area> shown;
    for (const Area& area : drawn_) {
        const int right = area.x + area.width;
        const int top = area.y + area.height;
        glBlitFramebuffer(area.x, area.y, right, top, x + area.x, y + area.y, x + right, y + top, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        shown.push_back({x + area.x, y + area.y, area.width, area.height});
    }
    return shown;
}

bool GlRenderer::drewWhole() const
{
    return drawn_.size() == 1 && drawn_.front().width == width_ && drawn_.front().height == height_;
}

Bitmap GlRenderer::readPixels() const
{
    Bitmap bitmap{width_, height_, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * height_)};
    readPixels({0, 0, width_, height_}, bitmap.pixels);
    return bitmap;
}

void GlRenderer::readPixels(const Area& area, std::span<std::uint32_t> into) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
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
        glGenTextures(1, &color);
        if (!stencilOf)
            glGenRenderbuffers(1, &stencil);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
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

bool GlRenderer::resize(int width, int height)
{
    if (width == width_ && height == height_)
        return false;
    width_ = width;
    height_ = height;
    picture_.allocate(width, height);
    if (still_.framebuffer)
        still_.allocate(width, height);
    return true;
}

// The stencil counts the clips that a pixel lies within; paint goes only where it lies within all of them.
// A clip that misses an area is still counted: what it holds misses the area too.
void GlRenderer::drawBatches(const DrawList& list, const std::vector<Run>& runs, const std::vector<Area>& areas)
{
    using Use = DrawList::Batch::Use;
    const bool whole = areas.size() == 1 && areas.front().width == width_ && areas.front().height == height_;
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
