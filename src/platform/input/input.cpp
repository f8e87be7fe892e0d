/*
 * Turns posted raw events into what the queries answer for one frame. Changes of keys, pad buttons
 * and named buttons queue in a Switch each, pointer events in one common queue, text and wheel
 * turns in sums, and beginFrame draws on them all. A Switch also keeps its presses and releases
 * for physics: BeforeStep moves them into flags of the step's own, so the same query answers for
 * the frame outside a step and for the step inside one. Named channels come into being when a
 * control first feeds them; reading never makes one.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <utility>

#include "platform/core/system.h"
#include "platform/core/timing.h"
#include "platform/input/events.h"

namespace input {
namespace {

// Key values index the arrays directly, so PageDown has to stay the last key.
constexpr int kKeyCount = static_cast<int>(Key::PageDown) + 1;

/// Something that is down or up. Changes queue and take effect one a frame, so that even the quickest tap is seen.
class Switch {
public:
    void post(bool down) {
        // Only real changes count, so a repeated down event adds nothing. Changes alternate, so a
        // bare count is enough to replay them: a down and an up between two frames leave 2 here,
        // and the next frame reads pressed, the one after it released.
        if (down != wanted_) ++queued_;
        wanted_ = down;
    }

    void beginFrame() {
        changed_ = false;
        applyQueued();
    }

    /// Lets a change count in the frame under way, unless one already does.
    void applyQueued() {
        if (queued_ == 0 || changed_) return;
        --queued_;
        held_ = !held_;
        changed_ = true;
        (held_ ? unsteppedPress_ : unsteppedRelease_) = true;
    }

    void beginStep() {
        // Taking the flag over clears it, so of several steps in one frame only the first sees the
        // press, and a press in a frame without a step waits for a later one.
        stepPress_ = std::exchange(unsteppedPress_, false);
        stepRelease_ = std::exchange(unsteppedRelease_, false);
    }

    /// What happens while physics stands still is not kept for its next step.
    void dropUnstepped() { unsteppedPress_ = unsteppedRelease_ = false; }

    // A tap may be over before a step comes round; the step that is handed the press still reads
    // it as held.
    bool held() const { return held_ || (timing::inPhysicsStep() && stepPress_); }
    bool pressed() const { return timing::inPhysicsStep() ? stepPress_ : changed_ && held_; }
    bool released() const { return timing::inPhysicsStep() ? stepRelease_ : changed_ && !held_; }

private:
    int queued_ = 0;
    bool wanted_ = false;
    bool held_ = false;
    bool changed_ = false;
    bool unsteppedPress_ = false;
    bool unsteppedRelease_ = false;
    bool stepPress_ = false;
    bool stepRelease_ = false;
};

/// A named axis and button, with what each control contributes.
struct Channel {
    // At most one entry for each control, and none with a share of 0.
    std::vector<std::pair<const void*, float>> shares;
    std::vector<const void*> holders;
    Switch button;
};

/// A pointer's change that has not taken effect yet. `Held` stands for a move.
struct PointerEvent {
    int id;
    Pointer::Phase phase;
    Vec2 position;
};

/// Turns queued raw events into the state that one frame sees.
class Input final : public System {
public:
    std::array<Switch, kKeyCount> keys;
    std::array<Switch, kPadButtons> padButtons;
    std::array<float, kPadAxes> padAxes{};
    std::map<std::string, Channel, std::less<>> channels;
    std::deque<PointerEvent> pointerEvents;
    std::vector<Pointer> pointers;
    Vec2 lastPosition;
    std::string postedText;
    std::string typed;
    float postedWheel = 0;
    float wheel = 0;
    bool keyboardInUse = false;
    bool feedsCountAtOnce = false;  ///< True until the components' calls of this frame begin.

    void run(Phase phase) override {
        if (phase == Phase::Input) {
            beginFrame();
        } else if (phase == Phase::Services) {
            // From here on a fed button waits for the next beginFrame, so that its state does not
            // change between one component's call and another's.
            feedsCountAtOnce = false;
        } else if (phase == Phase::BeforeStep) {
            forEachSwitch(&Switch::beginStep);
        } else if (phase == Phase::FrameEnd && timing::delta() == 0) {
            forEachSwitch(&Switch::dropUnstepped);
        }
    }

    Channel& channel(std::string_view name) {
        const auto found = channels.find(name);
        // Map nodes never move, so the reference stays good while other names are added.
        return found != channels.end() ? found->second : channels[std::string(name)];
    }

private:
    void forEachSwitch(void (Switch::*action)()) {
        for (Switch& key : keys) (key.*action)();
        for (Switch& button : padButtons) (button.*action)();
        for (auto& [name, named] : channels) (named.button.*action)();
    }

    void beginFrame() {
        forEachSwitch(&Switch::beginFrame);
        typed = std::exchange(postedText, {});
        wheel = std::exchange(postedWheel, 0);
        feedsCountAtOnce = true;

        // Released pointers have had their one frame. They must go before new events apply, or an
        // id that comes down again would find its old entry.
        std::erase_if(pointers, [](const Pointer& pointer) { return pointer.phase == Pointer::Phase::Released; });
        for (Pointer& pointer : pointers) {
            pointer.phase = Pointer::Phase::Held;
            pointer.delta = {};
        }
        while (!pointerEvents.empty() && apply(pointerEvents.front())) pointerEvents.pop_front();
    }

    /// False when the event must wait, because its pointer came down or went up in this very frame.
    bool apply(const PointerEvent& event) {
        const auto pointer = std::ranges::find(pointers, event.id, &Pointer::id);
        if (pointer != pointers.end()) {
            // A waiting event also holds up those behind it, which keeps the order across
            // pointers. Down at x 10, a move to 15 and an up at 18, posted together, give Pressed
            // at 10 in one frame, then Released at 18 with a delta of 8 in the next.
            if (pointer->phase != Pointer::Phase::Held) return false;
            if (event.phase == Pointer::Phase::Released) pointer->phase = event.phase;
            pointer->delta += event.position - pointer->position;
            pointer->position = event.position;
        } else if (event.phase == Pointer::Phase::Pressed) {
            pointers.push_back({event.id, event.phase, event.position, {}, event.id == kMouseId});
            if (event.id != kMouseId) keyboardInUse = false;
        }
        // Moves of a pointer that is not down, such as a mouse with no button pressed, change
        // nothing but this.
        lastPosition = event.position;
        return true;
    }
};

SYSTEM(Input);

Input& state() { return systemOf<Input>(); }

Switch& switchOf(Key key) { return state().keys[static_cast<int>(key)]; }

// Stands in for unknown names and pad buttons out of range, so that reading them gives false.
const Switch kNeverDown;

const Switch& padSwitch(int button) {
    return button >= 0 && button < kPadButtons ? state().padButtons[button] : kNeverDown;
}

// Looks the name up without adding it, since isKnown would report a name that was merely read.
const Switch& namedSwitch(std::string_view name) {
    const auto found = state().channels.find(name);
    return found == state().channels.end() ? kNeverDown : found->second.button;
}

// When the first pointer goes, the next oldest becomes the first, so a second finger that stays
// down then answers as Held without a new press.
bool firstPointerIs(Pointer::Phase phase) { return !pointers().empty() && pointers().front().phase == phase; }

}  // namespace

bool keyHeld(Key key) { return switchOf(key).held(); }
bool keyPressed(Key key) { return switchOf(key).pressed(); }
bool keyReleased(Key key) { return switchOf(key).released(); }
bool anyKeyHeld() { return std::ranges::any_of(state().keys, &Switch::held); }
const std::string& typedText() { return state().typed; }
bool keyboardInUse() { return state().keyboardInUse; }

const std::vector<Pointer>& pointers() { return state().pointers; }
// A finger still counts in the frame that shows it as Released.
int touchCount() { return static_cast<int>(std::ranges::count(pointers(), false, &Pointer::isMouse)); }
bool pointerPressed() { return firstPointerIs(Pointer::Phase::Pressed); }
bool pointerHeld() { return pointerPressed() || firstPointerIs(Pointer::Phase::Held); }
bool pointerReleased() { return firstPointerIs(Pointer::Phase::Released); }
Vec2 pointerPosition() { return pointers().empty() ? state().lastPosition : pointers().front().position; }
Vec2 pointerDelta() { return pointers().empty() ? Vec2() : pointers().front().delta; }
float wheel() { return state().wheel; }

bool padHeld(int button) { return padSwitch(button).held(); }
bool padPressed(int button) { return padSwitch(button).pressed(); }
bool padReleased(int button) { return padSwitch(button).released(); }
float padAxis(int axis) { return axis >= 0 && axis < kPadAxes ? state().padAxes[axis] : 0; }

float axis(std::string_view name) {
    const auto found = state().channels.find(name);
    if (found == state().channels.end()) return 0;
    float sum = 0;
    // The sum is not clamped: two controls that feed 0.7 each read as 1.4.
    for (const auto& [control, share] : found->second.shares) sum += share;
    return sum;
}

bool buttonHeld(std::string_view name) { return namedSwitch(name).held(); }
bool buttonPressed(std::string_view name) { return namedSwitch(name).pressed(); }
bool buttonReleased(std::string_view name) { return namedSwitch(name).released(); }
bool isKnown(std::string_view name) { return state().channels.contains(name); }

void feedAxis(std::string_view name, const void* control, float value) {
    auto& shares = state().channel(name).shares;
    // The control's address serves only as an identity and is never followed. Its old share goes
    // first, so feeding again replaces it, and a 0 leaves no share but keeps the name known.
    std::erase_if(shares, [&](const auto& share) { return share.first == control; });
    if (value != 0) shares.emplace_back(control, value);
}

void feedButton(std::string_view name, const void* control, bool held) {
    Channel& channel = state().channel(name);
    std::erase(channel.holders, control);
    if (held) channel.holders.push_back(control);
    // The switch sees a change only when the first holder comes or the last one goes. If two
    // controls hold the button and one lets go, true is posted again and nothing queues.
    channel.button.post(!channel.holders.empty());
    if (state().feedsCountAtOnce) channel.button.applyQueued();
}

void postKey(Key key, bool down) {
    // The slot of None thus never changes, and its queries stay false.
    if (key == Key::None) return;
    switchOf(key).post(down);
    if (down) state().keyboardInUse = true;
}

void postText(std::string text) { state().postedText += text; }
void postPointerDown(int id, Vec2 position) {
    state().pointerEvents.push_back({id, Pointer::Phase::Pressed, position});
}
void postPointerMove(int id, Vec2 position) { state().pointerEvents.push_back({id, Pointer::Phase::Held, position}); }
void postPointerUp(int id, Vec2 position) { state().pointerEvents.push_back({id, Pointer::Phase::Released, position}); }
void postWheel(float notches) { state().postedWheel += notches; }

void postPadButton(int button, bool down) {
    if (button >= 0 && button < kPadButtons) state().padButtons[button].post(down);
}

void postPadAxis(int axis, float value) {
    if (axis >= 0 && axis < kPadAxes) state().padAxes[axis] = value;
}

}  // namespace input
