#include "platform/display/gl_renderer.h"

#include <algorithm>
#include <stdexcept>

namespace bristlow {
namespace {

constexpr int SAMPLES = 4;
constexpr int FRAMES_TO_KEEP_TEXTURE = 120;
constexpr Color CANVAS_GROUND = Color::hex(0xF8F2E4);
constexpr Color WINDOW_GROUND = Color::hex(0x2C3746);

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

constexpr const char* TEXTURED_SHADER = R"(#version 330 core
uniform sampler2D pictures[4];
flat in uint slot;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    if (slot == 0u) result = color * textureLod(pictures[0], uv, 0.0);
    else if (slot == 1u) result = color * textureLod(pictures[1], uv, 0.0);
    else if (slot == 2u) result = color * textureLod(pictures[2], uv, 0.0);
    else result = color * textureLod(pictures[3], uv, 0.0);
})";
constexpr std::array<GLint, DrawList::TEXTURES_PER_BATCH> TEXTURE_UNITS{0, 1, 2, 3};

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

const void* byteOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): OpenGL's way
}

void bindVertexBuffers()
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

} // namespace

GlRenderer::GlRenderer() : flat_(buildProgram(FLAT_SHADER)), textured_(buildProgram(TEXTURED_SHADER))
{
    glUseProgram(textured_);
    glUniform1iv(glGetUniformLocation(textured_, "pictures"), TEXTURE_UNITS.size(), TEXTURE_UNITS.data());
    bindVertexBuffers();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::render(const DrawList& list, int width, int height, bool antiAliased)
{
    resize(width, height, antiAliased);
    glBindFramebuffer(GL_FRAMEBUFFER, (antiAliased ? multisampled_ : picture_).framebuffer);
    glViewport(0, 0, width, height);
    clearTo(CANVAS_GROUND, GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    upload(GL_ARRAY_BUFFER, list.vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, list.indices);
    drawBatches(list);
    if (antiAliased) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture_.framebuffer);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    dropStaleTextures();
}

void GlRenderer::copyToWindow(int x, int y) const
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
    clearTo(WINDOW_GROUND, GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap GlRenderer::readPixels() const
{
    Bitmap bitmap{width_, height_, std::vector<std::uint32_t>(static_cast<std::size_t>(width_) * height_)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_.framebuffer);
    glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bitmap.pixels.data());
    const auto row = [&](std::ptrdiff_t index) { return bitmap.pixels.begin() + index * width_; };
    for (int top = 0; top < height_ / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height_ - 1 - top));
    return bitmap;
}

void GlRenderer::Target::allocate(int width, int height, int samples)
{
    if (!framebuffer) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &stencil);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(stencil, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    // A stencil by itself is cheaper, but OpenGL 3.3 only promises one that is packed with a depth buffer.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        attach(stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void GlRenderer::resize(int width, int height, bool antiAliased)
{
    if (width == width_ && height == height_ && antiAliased == antiAliased_)
        return;
    width_ = width;
    height_ = height;
    antiAliased_ = antiAliased;
    picture_.allocate(width, height, 0);
    multisampled_.allocate(antiAliased ? width : 1, antiAliased ? height : 1, SAMPLES);
}

// The stencil counts the clips that a pixel lies within; paint goes only where it lies within all of them.
void GlRenderer::drawBatches(const DrawList& list)
{
    using Use = DrawList::Batch::Use;
    int depth = 0;
    for (const DrawList::Batch& batch : list.batches) {
        const bool paints = batch.use == Use::PAINT;
        glColorMask(paints, paints, paints, paints);
        (paints && depth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, depth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : batch.use == Use::PUSH_CLIP ? GL_INCR : GL_DECR);
        glUseProgram(batch.textures.front() ? textured_ : flat_);
        for (const GLint unit : TEXTURE_UNITS)
            if (batch.textures[unit])
                bindTexture(unit, batch.textures[unit]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       byteOffset(batch.firstIndex * sizeof(std::uint32_t)));
        if (!paints)
            depth += batch.use == Use::PUSH_CLIP ? 1 : -1;
    }
    glColorMask(true, true, true, true);
}

void GlRenderer::bindTexture(GLint unit, const std::shared_ptr<const Bitmap>& bitmap)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    Texture& texture = textures_[bitmap.get()];
    texture.lastUsed = frame_;
    if (!texture.name)
        glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // An expired source is a new entry, or an old bitmap whose address has been given out again.
    if (!texture.source.expired())
        return;
    texture.source = bitmap;
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap->width, bitmap->height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 bitmap->pixels.data());
}

void GlRenderer::dropStaleTextures()
{
    ++frame_;
    std::erase_if(textures_, [&](const auto& entry) {
        const Texture& texture = entry.second;
        const bool stale = texture.source.expired() || frame_ - texture.lastUsed > FRAMES_TO_KEEP_TEXTURE;
        if (stale)
            glDeleteTextures(1, &texture.name);
        return stale;
    });
}

} // namespace bristlow
