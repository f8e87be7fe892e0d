#pragma once

#include <string>

#include "platform/render/texture.h"

// All of these but `lastFrameStats` need a current OpenGL ES 3.0 context.
namespace render {

/// What one frame sent to the graphics device, in all passes.
struct FrameStats {
    int draws = 0;
    int triangles = 0;
};

/// Draws the cameras and then the overlays at `screen::size()` into the default framebuffer.
void drawFrame();
/// Draws a frame and reads it back.
Bitmap captureFrame();
/// Draws a frame, always with smooth edges, into a PNG file. Raises an error when it cannot be written.
void saveScreenshot(const std::string& path);
FrameStats lastFrameStats();

}  // namespace render
