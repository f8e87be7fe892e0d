/*
 * Opens an SDL window with an OpenGL ES context and translates SDL's events into calls on `input`,
 * `screen` and `app`. The constructor sets hints before SDL starts and context attributes before
 * the window is made, since SDL reads them at those moments. After that, pollEvents hands each
 * waiting event to State::handle and then applies the cursor state that `input` asks for. The free
 * functions at the end need no Window object, and two of them depend on the shared `onDisplay`
 * flag.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <map>
#include <utility>

#include "platform/core/app.h"
#include "platform/core/error.h"
#include "platform/core/screen.h"
#include "platform/input/cursor.h"
#include "platform/input/events.h"

namespace window {
namespace {

using input::Key;

constexpr glm::ivec2 kSmallestSize{480, 320};
constexpr int kDepthBits = 24;

// True while a window made without `offscreen` is open. It lies outside Window because openLink
// and copyText have no window to ask.
bool onDisplay = false;

// Relies on Key listing A to Z, and Digit1 to Digit9, without gaps and in SDL's order: the
// scancode of C is two after that of A, so it becomes Key::A + 2.
Key keyAfter(Key first, int count) { return static_cast<Key>(static_cast<int>(first) + count); }

/// Keys go by their place, so that WASD lies the same on every keyboard.
Key keyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return keyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return keyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    // The digit 0 is here because SDL places it after 9, not before 1. Both Enter keys share one
    // Key, as do Escape and the back button.
    static const std::map<SDL_Scancode, Key> kOthers{
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_AC_BACK, Key::Escape},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_LALT, Key::LeftAlt},
        {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},
        {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_RIGHT, Key::Right},
        {SDL_SCANCODE_PAGEUP, Key::PageUp},
        {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    };
    const auto found = kOthers.find(code);
    return found == kOthers.end() ? Key::None : found->second;
}

/// From fractions of the window, with y down, to screen pixels.
Vec2 toScreen(float x, float y) { return Vec2(x, 1 - y) * Vec2(screen::size()); }

void postFinger(const SDL_TouchFingerEvent& finger) {
    // Keeps the low 31 bits of SDL's 64-bit id, so the result fits an int and is not negative.
    const int id = static_cast<int>(finger.fingerId & INT32_MAX);
    const Vec2 position = toScreen(finger.x, finger.y);
    if (finger.type == SDL_FINGERDOWN) {
        input::postPointerDown(id, position);
    } else if (finger.type == SDL_FINGERUP) {
        input::postPointerUp(id, position);
    } else {
        input::postPointerMove(id, position);
    }
}

}  // namespace

/// What the window holds of SDL.
struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool minimised = false;
    bool mouseGrabbed = false;

    // The context goes before its window, and both before SDL itself. Either may be null when the
    // constructor gave up early.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        onDisplay = false;
    }

    void readSize() const {
        glm::ivec2 size;
        // The size in pixels, which on a high-density display can be larger than the window size
        // that SDL_GetWindowSize reports.
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        screen::setSize(size);
    }

    Vec2 mousePosition(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        // SDL gives the mouse in window units, so it goes through a fraction of the window. With a
        // window of 800x600 and a screen of 1600x1200, a mouse at (400, 150) becomes (0.5, 0.25)
        // and then (800, 900), as y is turned to point up.
        const Vec2 fraction = Vec2(x, y) / Vec2(size);
        return toScreen(fraction.x, fraction.y);
    }

    void setMinimised(bool now) {
        // Tells the app only of a real change, so a window that is maximised without having been
        // minimised causes no notice.
        if (std::exchange(minimised, now) != now) app::notifyPause(now);
    }

    void handleWindowEvent(int event) {
        if (event == SDL_WINDOWEVENT_SIZE_CHANGED) readSize();
        if (event == SDL_WINDOWEVENT_MINIMIZED) setMinimised(true);
        if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED) setMinimised(false);
    }

    void handleMouseButton(const SDL_MouseButtonEvent& button) const {
        if (button.button != SDL_BUTTON_LEFT) return;
        const auto post = button.state == SDL_PRESSED ? &input::postPointerDown : &input::postPointerUp;
        post(input::kMouseId, mousePosition(button.x, button.y));
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return app::quit();
            case SDL_WINDOWEVENT:
                return handleWindowEvent(event.window.event);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on as
                // well. A key without a counterpart is posted as Key::None.
                return input::postKey(keyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            case SDL_TEXTINPUT:
                // Typed characters come as UTF-8, apart from the key events, so they follow the
                // keyboard layout while keys go by their place.
                return input::postText(event.text.text);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return handleMouseButton(event.button);
            case SDL_MOUSEMOTION:
                return input::postPointerMove(input::kMouseId, mousePosition(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                return input::postWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                // A touch pad reports fingers too, but it already moves the mouse; only fingers on
                // a touch screen become pointers.
                if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) postFinger(event.tfinger);
                return;
            case SDL_CONTROLLERDEVICEADDED:
                // SDL sends button and axis events only for opened controllers. It also reports
                // those that were connected before the start as added.
                SDL_GameControllerOpen(event.cdevice.which);
                return;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                return input::postPadButton(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
            case SDL_CONTROLLERAXISMOTION:
                // Scales the axis to about -1..1: 32767 gives 1, and -32768 lands just beyond -1.
                return input::postPadAxis(event.caxis.axis, static_cast<float>(event.caxis.value) / INT16_MAX);
            default:
                return;
        }
    }
};

Window::Window(const Options& options) : state_(std::make_unique<State>()) {
    // Otherwise SDL would also make mouse events out of touches, and one tap would be posted as
    // two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (options.offscreen) {
        // SDL would otherwise catch interrupt and terminate signals and turn them into SDL_QUIT
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // SDL_SetHint would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Without this SDL would fall back to a window that nobody can see. The environment still has the last word.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        raiseError("there is no display to open a window on; start the game from a desktop, or set DISPLAY");
    }
    if (!options.offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
    // Without a window the context stays null, so the one check below covers both failures.
    if (state_->window) state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context) {
        raiseError(fmt::format("OpenGL ES 3.0 is not available ({}); install libegl-mesa0 and libgl1-mesa-dri",
                               SDL_GetError()));
    }
    onDisplay = !options.offscreen;
    // Offscreen, the screen size is not set from the window here.
    if (onDisplay) {
        SDL_SetWindowMinimumSize(state_->window, kSmallestSize.x, kSmallestSize.y);
        // Makes present wait for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        state_->readSize();
    }
}

// Defined here because State must be complete where the unique_ptr deletes it.
Window::~Window() = default;

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) state_->handle(event);
    SDL_ShowCursor(input::cursorShown() ? SDL_ENABLE : SDL_DISABLE);
    // Calls SDL only when the wish has changed since the last poll.
    if (const bool locked = input::cursorLocked(); std::exchange(state_->mouseGrabbed, locked) != locked) {
        SDL_SetWindowMouseGrab(state_->window, locked ? SDL_TRUE : SDL_FALSE);
    }
}

void Window::present() { SDL_GL_SwapWindow(state_->window); }

bool Window::minimised() const { return state_->minimised; }

bool openLink(const std::string& url) { return onDisplay && SDL_OpenURL(url.c_str()) == 0; }

bool copyText(const std::string& text) { return onDisplay && SDL_SetClipboardText(text.c_str()) == 0; }

// Named without being made, so that a folder that cannot be made is still named when the player is told.
std::string dataFolder() {
    constexpr const char* kFolderName = "torvane-mech-shift";
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset, as the XDG convention has it.
    if (data && *data) return fmt::format("{}/{}", data, kFolderName);
    const char* home = std::getenv("HOME");
    return home && *home ? fmt::format("{}/.local/share/{}", home, kFolderName) : "";
}

}  // namespace window
