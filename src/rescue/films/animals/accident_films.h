#pragma once

#include "rescue/films/film.h"

/// A bear runs onto the road and is hit.
class BearAccidentScene : public WitnessFilm {
public:
    static inline Ref<BearAccidentScene> instance;

    // The cameras on the car, the bear, the accident and the caller.
    Ref<Object> Ccam;
    Ref<Object> Bcam;
    Ref<Object> Acam;
    Ref<Object> Dcam;

    Ref<Object> Bear;
    Ref<anim::ClipPlayer> bAni;

private:
    void onCreate() override;
    void onStart() override;
    void driverGetsOut();

    DESCRIBED(BearAccidentScene);
};

/// A cat and a car, watched in turn until they meet.
class CatAccidentScene : public WitnessFilm {
public:
    static inline Ref<CatAccidentScene> instance;

    // The cameras on the cat, the car and their meeting.
    Ref<Object> camCt;
    Ref<Object> camCr;
    Ref<Object> camM;

private:
    void onCreate() override { enrol(instance); }
    void onStart() override;

    DESCRIBED(CatAccidentScene);
};

/// A gazelle in trouble, in three shots.
class GazelleForget : public WitnessFilm {
public:
    static inline Ref<GazelleForget> InsT;

    Ref<Object> Gaz0;
    Ref<Object> Gaz1;
    Ref<Object> Gaz2;
    Ref<Object> G2cam;  ///< The camera of the last shot.

private:
    void onCreate() override;
    void onStart() override;

    DESCRIBED(GazelleForget);
};

/// A sheep grazes, wanders off and gets stuck. The film runs from its creation.
class SheepStuck : public WitnessFilm {
public:
    static inline Ref<SheepStuck> InsT;

    // The sheep grazing, wandering and stuck.
    Ref<Object> Sheep_0;
    Ref<Object> Sheep_1;
    Ref<Object> Sheep_2;

    // The cameras on the start, the stuck sheep, the shepherd's search and his call.
    Ref<Object> Sta;
    Ref<Object> mid;
    Ref<Object> midMan;
    Ref<Object> Dcam;

private:
    void onCreate() override;

    DESCRIBED(SheepStuck);
};
