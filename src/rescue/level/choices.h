#pragma once

#include "platform/core/object.h"

/// What the menus chose for this scene.
namespace rescue {

/// Whether the city or the animal rescue is played.
bool isRescueGame();
bool isStuntGame();
/// The one of the two that stands for the chosen hero; absent when no hero was chosen.
Ref<Object> chosenHero(const Ref<Object>& robot, const Ref<Object>& spider);
/// The stored level of the game that is played, from 0; 0 when no game is chosen.
int chosenLevel();
/// The same as the player counts it, from 1.
int chosenLevelNumber();
/// `index` when a list of `count` entries has it. Otherwise 0, with a line in the log that names `what`.
int checkedIndex(int index, int count, std::string_view what);
/// The start of the analytics events of the game that is played, such as "M_City_"; empty when no game is chosen.
std::string eventPrefix();

}  // namespace rescue
