/*
 * Wraps the OpenGL objects that the device draws with: textures, multisampled and shadow
 * framebuffers, and shader programs. A texture handle sends its source's pixels again only when
 * the revision has changed, premultiplied and with mipmaps if wanted. Most helpers work on
 * whatever texture or framebuffer is bound at the time, so the binding has to come before the
 * call.
 */
#include "platform/render/pipeline/gl_objects.h"

#include <fmt/core.h>

#include <array>

#include "platform/render/pipeline/mipmaps.h"
#include "platform/render/pipeline/shaders.h"

namespace render {
namespace {

constexpr int kSamples = 4;
constexpr int kLongestLog = 1024;

void setSampling(GLint shrinking, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Bitmap premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // Adding 127 rounds to the nearest value instead of down: channel 3 at alpha 128 gives 511
        // / 255 = 2, where 384 / 255 would give 1.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return bitmap;
}

void sendLevel(GLint level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
}

void attachSamples(const GlRenderbuffer& buffer, GLenum format, GLenum attachment, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
}

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

TextureHandle::TextureHandle(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    // Filtering with mipmaps needs every level down to 1 x 1, or the texture counts as incomplete;
    // sendMipmaps supplies them.
    setSampling(source.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, source.tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureHandle::refresh(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    // Returns only after binding, because callers rely on the texture being bound even when
    // nothing has to be sent.
    if (revision == source.revision()) return;
    revision = source.revision();
    const glm::ivec2 size = source.pixelSize();
    // A render texture has no picture of its own to send, so it gets blank storage of its size to
    // be drawn into.
    const bool isTarget = dynamic_cast<const RenderTexture*>(&source) != nullptr;
    const Bitmap bitmap = isTarget
                              ? Bitmap{size.x, size.y, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)}
                              : premultiplied(source.bitmap());
    sendLevel(0, bitmap);
    if (source.mipmaps) sendMipmaps(bitmap);
    source.releasePixels();
}

void sendMipmaps(Bitmap level) {
    // Made here rather than by glGenerateMipmap, for which a software driver builds a shader of its own.
    for (GLint depth = 1; level.width > 1 || level.height > 1; ++depth) {
        level = halved(level);
        sendLevel(depth, level);
    }
}

SmoothBuffer::SmoothBuffer(glm::ivec2 size, GLenum format) : size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    attachSamples(color, format, GL_COLOR_ATTACHMENT0, size);
    attachSamples(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);
}

ShadowBuffer::ShadowBuffer(int side) {
    glBindTexture(GL_TEXTURE_2D, depth.name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Lookups then return the outcome of a depth comparison instead of the depth, and linear
    // filtering softens the shadow's edge by blending neighbouring outcomes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.name(), 0);
}

Program::Program(bool textured, bool shadowed, bool hazed) : name(glCreateProgram()) {
    // The version must be the first line of a shader, so this goes before the shared source. The
    // switches print as 0 or 1 and make one source serve all eight programs.
    const std::string header =
        fmt::format("#version 300 es\n#define TEXTURED {:d}\n#define SHADOWED {:d}\n#define HAZED {:d}\n", textured,
                    shadowed, hazed);
    attachShader(name, GL_VERTEX_SHADER, header + kVertexShader);
    attachShader(name, GL_FRAGMENT_SHADER, header + kFragmentShader);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, kLongestLog> log{};
        glGetProgramInfoLog(name, kLongestLog, nullptr, log.data());
        raiseError(fmt::format("OpenGL ES 3.0 is needed, but a shader could not be built: {}", log.data()));
    }
    viewProjection = glGetUniformLocation(name, "viewProjection");
    shadowProjection = glGetUniformLocation(name, "shadowProjection");
    hazeSlopeAndStart = glGetUniformLocation(name, "hazeSlopeAndStart");
    hazeColor = glGetUniformLocation(name, "hazeColor");
    // glUniform1i acts on the program in use. The units never change, so setting them once is
    // enough, and a sampler that this variant lacks has location -1, which OpenGL ignores.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), kShadowUnit);
}

}  // namespace render
