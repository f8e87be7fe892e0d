#pragma once

/// What films and calls ask of the level's manager. Without one, these do nothing.
namespace films {

/// Starts the rewarded skip, which is the only way out of a film.
void requestSkip();
/// Writes the level's instruction into its panel.
void writeInstruction();
void showInstructionPanel();
void setRinging(bool ringing);

}  // namespace films
