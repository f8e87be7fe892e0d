#pragma once

#include "rescue/films/direction.h"
#include "rescue/films/timeline.h"

/// The film of an emergency, as its phone call sees it.
class Film : public Timeline {
public:
    Ref<Object> Robot;  ///< The two rescuers, of which the film shows the chosen one.
    Ref<Object> Spider;

    /// The two people on the phone.
    virtual Ref<Object> rescuer() const = 0;
    virtual Ref<Object> caller() const = 0;
    /// Ends the film after its call.
    virtual void OnPanel();
    /// The call's first dialogue panel has opened.
    virtual void onDialogue() {}

protected:
    /// Sets `chosen` to the hero of the menus, if one was chosen there.
    void chooseRescuer(Ref<Object>& chosen) const;

private:
    DESCRIBED(Film);
};

/// A film that ends with the rescuer, and then the call button.
class CallFilm : public Film {
public:
    Ref<Object> DoctorMan;  ///< The rescuer on the phone.
    Ref<Object> CallButton;

    Ref<Object> rescuer() const override { return DoctorMan; }
    /// Steps of the ending: the caller looks the casualty over, then gets the phone out; the rescuer appears, then
    /// the call button.
    void waitKK();
    virtual void SetCharacterAnim();
    void OnDoctor();
    void OnCallBt();

protected:
    /// Chooses the rescuer and makes this film the one that its call finds.
    template <class Member>
    void enrol(Ref<Member>& single) {
        chooseRescuer(DoctorMan);
        single = static_cast<Member*>(this);
    }

    // The steps that the films end in.

    Step checking(float delay, const char* name, int stage);
    Step callerLooks(float delay);
    Step callerPhones(float delay);
    Step doctorAppears(float delay);
    Step buttonAppears(float delay);

private:
    DESCRIBED(CallFilm);
};

/// A film in which a policeman makes the call.
class PoliceFilm : public CallFilm {
public:
    Ref<Object> PoliceMan;

    Ref<Object> caller() const override { return PoliceMan; }

private:
    DESCRIBED(PoliceFilm);
};

/// A film in which a passer-by makes the call.
class WitnessFilm : public CallFilm {
public:
    Ref<Object> Dost;

    Ref<Object> caller() const override { return Dost; }

protected:
    /// Plays the usual ending: the witness reacts with `firstStage`, checks the animal and gets the phone out.
    /// `beforeDoctor` runs just before the rescuer appears.
    void playDiscovery(int firstStage, std::function<void()> beforeDoctor = {});

private:
    DESCRIBED(WitnessFilm);
};
