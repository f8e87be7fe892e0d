#pragma once

#include <array>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/frame.h"
#include "platform/render/pipeline/gl_objects.h"

namespace render {

/// How triangles meet the depth buffer and the picture so far.
enum class Layering { Solid, ShadowCaster, Backdrop, SeeThrough, Overlay };

/// The air between the eye and a surface.
struct Haze {
    Vec3 color;
    float start = 0;
    float end = 1;
};

/// What holds for a whole draw list.
struct DrawSettings {
    Layering layering = Layering::Solid;
    Mat4 viewProjection{1};
    std::optional<Haze> haze;
    std::optional<Mat4> shadowProjection;  ///< Given when the shadow map is to be looked up.
};

/// The graphics device: its targets, textures and shaders. Needs a current context for as long as it lives.
class Device {
public:
    static constexpr int kShadowMapSide = 1536;

    Device();

    /// `smooth` is for the views on the screen; those in textures always are.
    void beginFrame(bool smooth);
    /// The following draws make the shadow map.
    void beginShadowMap();
    /// The following draws go to `rect` (x, y, width, height) of a texture, or of the screen when there is none.
    /// Clears the depth there, and the colour if one is given.
    void beginView(const Texture* target, Vec4 rect, std::optional<Color> clearColor);
    /// Puts the views drawn for a texture into it.
    void finishTexture(const Texture& target);
    /// Lets go of the samples behind the views drawn into textures; the next such view makes them afresh.
    void releaseTextureSamples() { textureBuffer_.reset(); }
    /// Puts the views drawn for the screen on it, or clears it when there are none. The following draws go over them.
    void beginOverlay();
    void draw(const DrawList& list, const DrawSettings& settings);

    static bool wasDrawnInto(const Texture& texture) { return texture.handle_ && texture.handle_->drawnInto; }
    static Bitmap readScreen();
    /// Whether the pixels are made by the processor.
    static bool isSoftware();
    /// Waits until all that was asked for is drawn.
    static void finish() { glFinish(); }

    FrameStats stats;

private:
    static TextureHandle& bind(const Texture& texture);
    static void clear(Color color);
    void useProgram(const DrawSettings& settings, bool textured);

    std::array<std::optional<Program>, 8> programs_;
    std::optional<ShadowBuffer> shadowMap_;
    std::optional<SmoothBuffer> screenBuffer_;
    std::optional<SmoothBuffer> textureBuffer_;
    GlFramebuffer textureFramebuffer_;
    bool smooth_ = true;
    bool screenUsed_ = false;  ///< By a view of this frame.
    bool upsideDown_ = false;  ///< Textures keep their top row first, unlike framebuffers.
};

}  // namespace render
