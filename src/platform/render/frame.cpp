#include "platform/render/frame.h"

#include <stb_image_write.h>

#include "platform/render/pipeline/compositor.h"

namespace render {
namespace {

/// Holds the compositor, which is made at the first drawing, as an app without a window must not touch OpenGL.
struct Drawing : System {
    std::optional<Compositor> compositor;
    FrameStats stats;
};

SYSTEM(Drawing);

}  // namespace

void drawFrame() {
    auto& drawing = systemOf<Drawing>();
    if (!drawing.compositor) drawing.compositor.emplace();
    drawing.stats = drawing.compositor->drawFrame();
}

Bitmap captureFrame() {
    drawFrame();
    return Device::readScreen();
}

void saveScreenshot(const std::string& path) {
    const Bitmap bitmap = captureFrame();
    if (stbi_write_png(path.c_str(), bitmap.width, bitmap.height, sizeof(Pixel), bitmap.pixels.data(), 0) == 0) {
        raiseError("the screenshot cannot be written to " + path);
    }
}

FrameStats lastFrameStats() { return systemOf<Drawing>().stats; }

}  // namespace render
