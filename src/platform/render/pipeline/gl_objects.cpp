#include "platform/render/pipeline/gl_objects.h"

#include <fmt/core.h>

#include <array>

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

std::vector<Pixel> premultiplied(std::vector<Pixel> pixels) {
    for (Pixel& pixel : pixels) {
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    return pixels;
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
    glDeleteShader(shader);
}

}  // namespace

TextureHandle::TextureHandle(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    setSampling(source.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, source.tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void TextureHandle::refresh(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, texture.name());
    if (revision == source.revision()) return;
    revision = source.revision();
    Bitmap blank{source.pixelSize().x, source.pixelSize().y, {}};
    const bool isTarget = dynamic_cast<const RenderTexture*>(&source) != nullptr;
    if (isTarget) blank.pixels.resize(static_cast<std::size_t>(blank.width) * blank.height);
    const Bitmap& bitmap = isTarget ? blank : source.bitmap();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied(bitmap.pixels).data());
    if (source.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.name(), 0);
}

Program::Program(bool textured, bool shadowed, bool hazed) : name(glCreateProgram()) {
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
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(name, "shadowMap"), kShadowUnit);
}

}  // namespace render
