// Draws a draw list with OpenGL 3.3. Its objects go away with the context, which must be current throughout.
#pragma once

#include "engine/draw/draw_list.h"

#include <epoxy/gl.h>

#include <unordered_map>

namespace bristlow {

class GlRenderer {
public:
    /// Throws std::runtime_error when the driver rejects the shaders.
    GlRenderer();

    /// Draws the canvas into a picture of this size.
    void render(const DrawList& list, int width, int height, bool antiAliased);
    /// Copies the picture into the window with its lower-left corner there, and fills the rest with a plain ground.
    void copyToWindow(int x, int y) const;
    Bitmap readPixels() const;

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint stencil = 0;

        void allocate(int width, int height, int samples);
    };
    struct Texture {
        GLuint name = 0;
        std::weak_ptr<const Bitmap> source;
        std::int64_t lastUsed = 0;
    };

    void resize(int width, int height, bool antiAliased);
    void drawBatches(const DrawList& list);
    void bindTexture(GLint unit, const std::shared_ptr<const Bitmap>& bitmap);
    void dropStaleTextures();

    GLuint flat_;
    GLuint textured_;
    Target picture_;
    Target multisampled_;
    int width_ = 0;
    int height_ = 0;
    bool antiAliased_ = false;
    std::int64_t frame_ = 0;
    std::unordered_map<const Bitmap*, Texture> textures_;
};

} // namespace bristlow
