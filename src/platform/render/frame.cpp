/*
 * Draws frames through one compositor kept in a system, and reads them back for captures and
 * screenshots. On a software device `drawFrame` also times each frame and hands the time to
 * `smoothing`, which is asked before a frame whether to smooth its edges.
 */
#include "platform/render/frame.h"

#include <stb_image_write.h>

#include <chrono>

#include "platform/render/pipeline/compositor.h"
#include "platform/render/pipeline/smoothing.h"

namespace render {
namespace {

/// Holds the compositor, which is made at the first drawing, as an app without a window must not touch OpenGL.
struct Drawing : System {
    void draw(bool smooth) {
        if (!compositor) compositor.emplace();
        stats = compositor->drawFrame(smooth);
    }
    void onSceneChange() override {
        smoothing = {};
        if (compositor) compositor->onSceneChange();
    }

    std::optional<Compositor> compositor;
    Smoothing smoothing;
    FrameStats stats;
};

SYSTEM(Drawing);

}  // namespace

void drawFrame() {
    auto& drawing = systemOf<Drawing>();
    const auto began = std::chrono::steady_clock::now();
    drawing.draw(drawing.smoothing.on());
    if (!Device::isSoftware()) return;
    // Waits for the device, or the clock would miss work that is still queued.
    Device::finish();
    drawing.smoothing.noteFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
}

Bitmap captureFrame() {
    drawFrame();
    return Device::readScreen();
}

void saveScreenshot(const std::string& path) {
    // Goes round `drawFrame`, so a screenshot's time is not noted in `smoothing`.
    systemOf<Drawing>().draw(true);
    Bitmap bitmap = Device::readScreen();
    // Alpha left by the drawing would make parts of the PNG see-through.
    for (Pixel& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
    if (stbi_write_png(path.c_str(), bitmap.width, bitmap.height, sizeof(Pixel), bitmap.pixels.data(), 0) == 0) {
        raiseError("the screenshot cannot be written to " + path);
    }
}

FrameStats lastFrameStats() { return systemOf<Drawing>().stats; }

}  // namespace render
