#pragma once

#include "rescue/films/film.h"

/// Two cars meet in the street and people come running. It waits for `SartMoving`.
class CutScene2 : public PoliceFilm {
public:
    static inline Ref<CutScene2> instance;

    Ref<Object> FadeinPannel;
    List<Ref<Object>> Cars;      ///< Two, each with a path mover.
    List<Ref<Object>> Cameras;   ///< Seven.
    List<Ref<Object>> Civilian;  ///< One for the opening, then two runners with path movers.

    void SartMoving();

private:
    void onStart() override;
    void sendRunners();

    DESCRIBED(CutScene2);
};

/// Three people at a car accident that has just happened.
class CS_Car_Accident : public PoliceFilm {
public:
    static inline Ref<CS_Car_Accident> instance;

    Ref<Object> CutScene;  ///< Hidden when the film is created.
    Ref<Object> Obj;       ///< Shown each time the film is.
    List<Ref<Object>> Characters;

private:
    void onCreate() override;
    void onEnable() override;

    DESCRIBED(CS_Car_Accident);
};

/// A truck's tyre bursts and throws a passenger out.
class TruckBlast_CutS : public PoliceFilm {
public:
    static inline Ref<TruckBlast_CutS> instance;

    Ref<Object> TT_r;           ///< The truck before the blast...
    Ref<Object> TT_n;           ///< ...and after it.
    List<Ref<Object>> Cameras;  ///< Five.
    List<Ref<Object>> Tyres;
    List<Ref<Object>> Passangers;
    List<Ref<Object>> Objects;  ///< Two views of the aftermath.

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void throwPassenger();

    DESCRIBED(TruckBlast_CutS);
};
