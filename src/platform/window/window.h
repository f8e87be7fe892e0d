#pragma once

#include <memory>
#include <string>

#include "platform/math/vector.h"

namespace window {

/// How the window opens.
struct Options {
    std::string title;
    glm::ivec2 size;
    bool fullscreen = false;
    bool offscreen = false;  ///< Draw into memory; needs no display.
};

/// The window with its OpenGL ES 3.0 context, which is current for as long as the window lives.
class Window {
public:
    /// Raises an error that says what to do when there is no display or no OpenGL.
    explicit Window(const Options& options);
    ~Window();

    /// Passes the waiting events on to `input`, `screen` and `app`.
    void pollEvents();
    /// Shows what was drawn.
    void present();
    bool minimised() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Opens a link in the player's browser, without a shell. Does nothing unless a window is on a display.
bool openLink(const std::string& url);
/// Puts text on the clipboard. Does nothing unless a window is on a display.
bool copyText(const std::string& text);
/// The player's folder for this game's saved data, which may not exist yet; empty when there is no home.
std::string dataFolder();

}  // namespace window
