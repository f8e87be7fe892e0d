/*
 * Turns draw lists into OpenGL ES calls and steers where their pixels land. A view is drawn either
 * straight to the window or into a multisampled buffer, which finishTexture resolves into its
 * texture and beginOverlay resolves onto the screen. A frame therefore runs from beginFrame
 * through the shadow maps and views to beginOverlay, with draw acting on whichever target was
 * begun last. Views into textures are drawn upside down, and colours are premultiplied by alpha
 * throughout. GL state persists between calls, so each step sets what an earlier one may have
 * changed.
 */
#include "platform/render/pipeline/device.h"

#include <glm/common.hpp>

#include "platform/core/screen.h"

namespace render {
namespace {

// Pushes casters away from the sun, so that a surface does not shadow itself.
constexpr float kShadowSlopeBias = 1.6f;
constexpr float kShadowDepthBias = 3;

constexpr std::size_t kLongList = 3000;  ///< Indices.

enum Attribute : GLuint { kPosition, kUv, kLitColor, kShadedColor };

void setSwitch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void setLayering(Layering layering) {
    const bool solid = layering == Layering::Solid || layering == Layering::ShadowCaster;
    glDepthMask(solid);
    // A range of 1 to 1 puts the backdrop at the farthest depth, where it passes the GL_LEQUAL
    // test only on pixels that nothing nearer has covered.
    glDepthRangef(layering == Layering::Backdrop ? 1 : 0, 1);
    setSwitch(GL_BLEND, layering == Layering::SeeThrough || layering == Layering::Overlay);
    setSwitch(GL_POLYGON_OFFSET_FILL, layering == Layering::ShadowCaster);
}

/// The vertices change every frame, so they are read from memory where they lie.
void pointAt(const DrawList::Vertex& first) {
    // The pointers lead into the list itself, so it must stay alive and unchanged until its draw
    // calls have been made.
    constexpr GLsizei kStride = sizeof(DrawList::Vertex);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, kStride, &first.position);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, &first.uv);
    glVertexAttribPointer(kLitColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.lit);
    glVertexAttribPointer(kShadedColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.shaded);
}

void setClip(const std::optional<Area>& clip) {
    setSwitch(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const glm::ivec2 low(glm::round(clip->min));
    // Rounds the edges rather than the size, so that neighbouring clips meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, a size of 11. An inverted area gives 0, as glScissor rejects
    // negative sizes.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - low, 0);
    glScissor(low.x, low.y, size.x, size.y);
}

/// Samples resolve only into their own format, so those for the screen must have the window's.
GLenum windowFormat() {
    GLint alphaBits = 0;
    // GL_ALPHA_BITS describes the bound framebuffer, so the window's is bound first; beginView
    // binds its own target afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void resolve(const SmoothBuffer& from, GLuint to) {
    const glm::ivec2 size = from.size;
    // The scissor would cut a blit too, and the last view or clip may have left it on.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// The bottom row first.
Bitmap readPixels(GLuint framebuffer, glm::ivec2 size) {
    Bitmap bitmap{size.x, size.y, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace

Device::Device() {
    for (const Attribute attribute : {kPosition, kUv, kLitColor, kShadedColor}) glEnableVertexAttribArray(attribute);
    // Source colours already hold their alpha, so they are added whole and only what lies behind
    // is dimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(kShadowSlopeBias, kShadowDepthBias);
    glDisable(GL_DITHER);
}

void Device::beginFrame(bool smooth) {
    stats = {};
    smooth_ = smooth;
    screenUsed_ = false;
}

void Device::beginShadowMap() {
    if (!shadowMap_) {
        // The constructor of ShadowBuffer binds its texture to the active unit. Doing so on the
        // shadow unit keeps it there for good, while bind() goes on changing the picture unit.
        glActiveTexture(GL_TEXTURE0 + Program::kShadowUnit);
        shadowMap_.emplace(kShadowMapSide);
        glActiveTexture(GL_TEXTURE0 + Program::kPictureUnit);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->framebuffer.name());
    glViewport(0, 0, kShadowMapSide, kShadowMapSide);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    upsideDown_ = false;
}

void Device::beginView(const Texture* target, Vec4 rect, std::optional<Color> clearColor) {
    const glm::ivec2 size = target ? target->pixelSize() : screen::size();
    GLuint framebuffer = 0;
    if (target || smooth_) {
        std::optional<SmoothBuffer>& buffer = target ? textureBuffer_ : screenBuffer_;
        // One buffer serves all textures in turn and is made anew only when the size differs from
        // the last one.
        if (!buffer || buffer->size != size) buffer.emplace(size, target ? GL_RGBA8 : windowFormat());
        framebuffer = buffer->framebuffer.name();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);

    upsideDown_ = target != nullptr;
    glm::ivec4 box(glm::round(rect));
    // The rectangle counts from the bottom, but the view is flipped, so it moves to the mirrored
    // place: in a texture 256 high, y 0 with height 64 becomes y 192.
    if (upsideDown_) box.y = size.y - box.y - box.w;
    const bool coversAll = box == glm::ivec4(0, 0, size);
    // The exchange runs only without a target, so a view into a texture does not mark the screen
    // as used.
    const bool isFirst = target || !std::exchange(screenUsed_, true);
    glDisable(GL_SCISSOR_TEST);
    // The first view must leave no old pixels around it. This clear is skipped when the view's own
    // clear covers everything, and it needs the scissor still off.
    if (isFirst && !(coversAll && clearColor)) clear(target ? colors::kClear : colors::kBlack);

    glViewport(box.x, box.y, box.z, box.w);
    glScissor(box.x, box.y, box.z, box.w);
    setSwitch(GL_SCISSOR_TEST, !coversAll);
    if (clearColor) clear(*clearColor);
    // glClear obeys the depth mask, which see-through draws leave off; without this line the old
    // depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Device::clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::finishTexture(const Texture& target) {
    // Binding first gives the texture its storage at the current size, which the framebuffer needs
    // before it can take the resolved pixels. It also stays bound, so sendMipmaps writes its
    // smaller levels to the right texture.
    TextureHandle& handle = bind(target);
    handle.drawnInto = true;
    glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle.texture.name(), 0);
    resolve(*textureBuffer_, textureFramebuffer_.name());
    if (target.mipmaps) sendMipmaps(readPixels(textureFramebuffer_.name(), target.pixelSize()));
}

void Device::beginOverlay() {
    const glm::ivec2 size = screen::size();
    // Without smoothing the views are in the window already, and without any view the buffer may
    // not exist.
    if (screenUsed_ && smooth_) resolve(*screenBuffer_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    if (!screenUsed_) clear(colors::kBlack);
    upsideDown_ = false;
}

TextureHandle& Device::bind(const Texture& texture) {
    if (!texture.handle_) texture.handle_ = std::make_shared<TextureHandle>(texture);
    texture.handle_->refresh(texture);
    return *texture.handle_;
}

void Device::useProgram(const DrawSettings& settings, bool textured) {
    const bool shadowed = settings.shadowProjection.has_value();
    const bool hazed = settings.haze.has_value();
    // Each mix of the three features has its own slot, built on first use: textured and hazed
    // without shadows is 1 + 4 = 5.
    std::optional<Program>& program = programs_[textured + 2 * shadowed + 4 * hazed];
    if (!program) program.emplace(textured, shadowed, hazed);
    glUseProgram(program->name);

    Mat4 flip(1);
    flip[1][1] = upsideDown_ ? -1 : 1;
    const Mat4 viewProjection = flip * settings.viewProjection;
    glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    if (shadowed) glUniformMatrix4fv(program->shadowProjection, 1, GL_FALSE, &(*settings.shadowProjection)[0][0]);
    if (hazed) {
        const Haze& haze = *settings.haze;
        // The slope is one over the haze's length, so 60 to 100 gives 0.025. Lengths under 1 count
        // as 1, which avoids a division by zero.
        glUniform2f(program->hazeSlopeAndStart, 1 / std::max(haze.end - haze.start, 1.0f), haze.start);
        glUniform3fv(program->hazeColor, 1, &haze.color.x);
    }
}

void Device::draw(const DrawList& list, const DrawSettings& settings) {
    if (list.runs.empty()) return;
    const bool isOverlay = settings.layering == Layering::Overlay;
    setLayering(settings.layering);
    pointAt(list.vertices.front());
    // Empty at first, so the first run always picks a program; later runs do so only when they
    // change between textured and plain.
    std::optional<bool> textured;
    for (const DrawList::Run& run : list.runs) {
        if (run.texture) bind(*run.texture);
        if (textured != (run.texture != nullptr)) useProgram(settings, textured.emplace(run.texture != nullptr));
        if (isOverlay) setClip(run.clip);
        setSwitch(GL_DEPTH_TEST, !isOverlay && !run.onTop);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT, &list.indices[run.first]);
        ++stats.draws;
        stats.triangles += static_cast<int>(run.count / 3);
    }
    // Lets the device fill these pixels while the next list is prepared.
    if (list.indices.size() > kLongList) glFlush();
}

Bitmap Device::readScreen() {
    const glm::ivec2 size = screen::size();
    Bitmap bitmap = readPixels(0, size);
    std::vector<Pixel> spare(size.x);
    // OpenGL reads the bottom row first, so rows are swapped end for end. With an odd height the
    // middle row stays: of 5 rows, 0 and 4 swap, then 1 and 3.
    for (int row = 0; row < size.y / 2; ++row) {
        Pixel* upper = &bitmap.at(0, row);
        Pixel* lower = &bitmap.at(0, size.y - 1 - row);
        std::copy_n(upper, size.x, spare.data());
        std::copy_n(lower, size.x, upper);
        std::copy_n(spare.data(), size.x, lower);
    }
    return bitmap;
}

bool Device::isSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace render
