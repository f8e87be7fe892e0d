#pragma once

#include "platform/core/component.h"

class Film;

/// The phone call at the end of a film: two dialogue panels, both hang up, then the skip into the level.
class PhoneCall : public Component {
public:
    /// Whether and when the call writes the level's instruction.
    enum class Instruction { Never, First, Last };
    enum class Speed { Kept, Reset };

    /// What sets one film's call apart from the others.
    struct Plan {
        Ref<Film> film;
        Speed speed = Speed::Kept;  ///< What becomes of the game speed when the component starts.
        float firstDelay = 0;       ///< Seconds before the first panel...
        float secondDelay = 0;      ///< ...and from there to the second.
        float skipDelay = 0;        ///< Seconds from the rescuer's leaving to the skip; 0 leaves the end to the film.
        Instruction instruction = Instruction::Never;
    };

    Ref<Object> First;
    Ref<Object> Second;

    /// Answers. Answering again starts a second call beside the first.
    void AttendCall();

protected:
    virtual Plan plan() const = 0;

private:
    void onStart() override;
    Routine converse(Plan call);

    DESCRIBED(PhoneCall);
};

/// Makes the phone ring while its object is shown.
class callS_On_Off : public Component {
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(callS_On_Off);
};
