/*
 * Aims a shot at its subject, blinks an object through a call that queues itself again, and passes
 * drags on to whichever cameras are set.
 */
#include "city/cameras/camera_helpers.h"

#include "platform/services/device.h"

namespace {
constexpr int kSmallMemory = 3072;
}

COMPONENT(TransformationCinematicCamera, Component) { FIELDS(target); }

void TransformationCinematicCamera::onLateFrame() {
    if (target) object().lookAt(target->position());
}

COMPONENT(my_Camera_Shake, Component) { FIELDS(shake, timer, ShakeR, RAM); }

void my_Camera_Shake::onEnable() {
    RAM = device::memoryMegabytes();
    chk();
}

// Shows or hides ShakeR and flips the state for next time, so from false it begins hidden. With
// 3072 megabytes or less it returns without queuing another call.
void my_Camera_Shake::chk() {
    if (RAM <= kSmallMemory) return;
    setShown(ShakeR, shake);
    shake = !shake;
    callAfter(timer * timing::delta(), &my_Camera_Shake::chk);
}

void my_Camera_Shake::onDisable() {
    hide(ShakeR);
    shake = false;
    // Otherwise a queued call would go on blinking the object after it was hidden.
    cancelAllCalls();
}

COMPONENT(UIDrag, Component) { FIELDS(isPressing, cam, camCustom, isFlyingCarCam, followTarget, orbitCam); }

void UIDrag::onPointerDrag(const ui::PointerEvent& event) {
    setDragging(true);
    if (isFlyingCarCam) return followTarget->OnDrag(event.delta);
    // An area may turn an upper body alone, and have no chase camera.
    if (cam) cam->OnDrag(event.delta);
    if (camCustom) camCustom->OnDrag(event.delta);
    if (orbitCam) orbitCam->OnDrag(event.delta);
}

void UIDrag::setDragging(bool dragging) {
    isPressing = dragging && !isFlyingCarCam;
    if (isFlyingCarCam && followTarget) followTarget->isDragging = dragging;
    if (!isFlyingCarCam && cam) cam->isDragOn = dragging;
}
