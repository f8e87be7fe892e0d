#pragma once

#include "platform/core/object.h"
#include "rescue/first_aid/step_script.h"

/// The words in which the steps are written. Angles are degrees.
namespace first_aid {

using ButtonField = Ref<Object> GameManager::*;

// Each new point takes the place of the last, shows the on-foot controls and turns the arrow to itself.

/// A work point at one of the row's `WorkingPoints`.
Action sitePoint(int index);
/// A work point at one of the ambulance's `DoorPosition`.
Action doorPoint(int index);
void equipmentPoint(GameManager& game);
void dropPoint(GameManager& game);
void removePoint(GameManager& game);

Action offer(ButtonField button);
Action withdraw(ButtonField button);
void controlsOff(GameManager& game);
/// Shows the step-done panel, which moves on without a button.
void panel(GameManager& game);
void mapOnRescuer(GameManager& game);

/// Sets the orbit camera's two angles.
Action view(float horizontal, float vertical);
/// Turns the camera's object, from where the orbit takes over.
Action cameraYaw(float yaw);

/// Turns the rescuer within its parent.
Action face(float yaw);
/// As `face`, plus the y part of the manager's own rotation, which is 0 unless that object is turned.
Action turn(float yaw);
Action faceInWorld(float yaw);
/// Puts the rescuer on the row's first work point.
void snap(GameManager& game);
/// Moves the rescuer away from the wreck, along the world's x axis.
void stepBack(GameManager& game);

/// Chooses what the next pick-up takes.
Action instrument(int index);
void dropInstrument(GameManager& game);
void openDoors(GameManager& game);
void closeDoors(GameManager& game);
Action jumpTo(int step);
/// Shows the row's own end sequence.
void showOwnEnd(GameManager& game);

}  // namespace first_aid
