#pragma once

#include "platform/core/component.h"

namespace kits {

class Character;
class CharacterCamera;

/// Hands the player's stick and jump button to the `Character` of its object, and the look drag to its camera.
class CharacterInput : public Component {
public:
    /// The camera's object: the stick is read as it faces, and a `CharacterCamera` there also takes the look drag
    /// (other cameras read the look axes themselves). Without one the stick is read along the world's axes.
    Ref<Object> camera;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string lookXAxis = "Mouse X";
    std::string lookYAxis = "Mouse Y";
    std::string jumpButton;  ///< Empty where the game calls `Character::jump` itself.

    Ref<Character> character() const;
    bool grounded() const;
    // These also work while it is disabled, as it is during a climb.
    float horizontal() const;
    float vertical() const;
    void turnCamera();

private:
    /// The heading of the view, from which the stick is read.
    float viewHeading() const;

    void onDisable() override;
    void onFrame() override;
    DESCRIBED(CharacterInput);
};

}  // namespace kits
