/*
 * Polls the input each frame, first turning the camera, then giving the character its stick and
 * heading, and last the jump. Turning first means that the stick is read along the heading that
 * this frame's drag has produced.
 */
#include "platform/kits/character/character_input.h"

#include "platform/input/input.h"
#include "platform/kits/character/character.h"
#include "platform/kits/character/character_camera.h"

COMPONENT(kits::CharacterInput, Component) {
    FIELDS(camera, horizontalAxis, verticalAxis, lookXAxis, lookYAxis, jumpButton);
}

namespace kits {

Ref<Character> CharacterInput::character() const { return sibling<Character>(); }

bool CharacterInput::grounded() const { return character()->grounded; }

float CharacterInput::horizontal() const { return input::axis(horizontalAxis); }

float CharacterInput::vertical() const { return input::axis(verticalAxis); }

void CharacterInput::turnCamera() {
    if (const Ref<CharacterCamera> turned = camera ? camera->get<CharacterCamera>() : nullptr) {
        turned->look(input::axis(lookXAxis), input::axis(lookYAxis));
    }
}

float CharacterInput::viewHeading() const {
    if (!camera) return 0;
    const Ref<CharacterCamera> orbiting = camera->get<CharacterCamera>();
    // An orbiting camera poses its object only in its late frame, so its yaw is more recent than
    // the object's forward direction.
    return orbiting ? orbiting->yaw : math::heading(camera->forward());
}

void CharacterInput::onDisable() {
    // The character keeps the last stick it was given and would run on without this.
    if (const Ref<Character> driven = character()) driven->steer({}, 0);
}

void CharacterInput::onFrame() {
    turnCamera();
    character()->steer({horizontal(), 0, vertical()}, viewHeading());
    if (input::buttonPressed(jumpButton)) character()->jump(true);
}

}  // namespace kits
