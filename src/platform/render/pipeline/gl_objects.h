#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "platform/render/texture.h"

namespace render {

/// Owns the name of one OpenGL object.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name_); }

    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A texture's copy on the graphics device.
struct TextureHandle {
    explicit TextureHandle(const Texture& source);

    /// Sends the source's pixels unless they are there already. Leaves the texture bound.
    void refresh(const Texture& source);

    GlTexture texture;
    int revision = -1;
    bool drawnInto = false;
};

/// Sends the levels below `level`, which is the bound texture's first, premultiplied.
void sendMipmaps(Bitmap level);

/// Colour and depth with several samples for each pixel, which smooths edges.
struct SmoothBuffer {
    SmoothBuffer(glm::ivec2 size, GLenum format);

    glm::ivec2 size;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
};

/// Depths as the sun sees them.
struct ShadowBuffer {
    explicit ShadowBuffer(int side);

    GlFramebuffer framebuffer;
    GlTexture depth;
};

/// One variant of the shader.
class Program {
public:
    /// Raises an error when it does not compile.
    Program(bool textured, bool shadowed, bool hazed);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    static constexpr int kPictureUnit = 0;
    static constexpr int kShadowUnit = 1;

    GLuint name;
    GLint viewProjection;
    GLint shadowProjection;
    GLint hazeSlopeAndStart;
    GLint hazeColor;
};

}  // namespace render
