#pragma once

#include "rescue/films/film.h"

/// A sick bear rages and collapses.
class CutSceneBeariLL : public WitnessFilm {
public:
    static inline Ref<CutSceneBeariLL> InsT;

    Ref<Object> Bear;
    Ref<Object> Temp;  ///< The bear once it lies.
    Ref<Object> Obj;   ///< Its animator is enabled when the bear is down.
    Ref<anim::ClipPlayer> brAni;

private:
    void onCreate() override;
    void onStart() override;

    DESCRIBED(CutSceneBeariLL);
};

/// A tiger eats bad meat and lies down.
class CutSceneTigeriLL : public WitnessFilm {
public:
    static inline Ref<CutSceneTigeriLL> InsT;

    Ref<Object> Tiger;
    Ref<Object> Cam;
    Ref<Object> Dcam;  ///< The camera on the caller.
    Ref<anim::ClipPlayer> tAni;

private:
    void onCreate() override;
    void onStart() override;

    DESCRIBED(CutSceneTigeriLL);
};

/// A zebra staggers and falls.
class CutSceneZebraiLL : public WitnessFilm {
public:
    static inline Ref<CutSceneZebraiLL> InsT;

    Ref<Object> Zebra;
    Ref<Object> Cam;
    Ref<Object> Dcam;  ///< The camera on the caller.
    Ref<anim::ClipPlayer> zAni;

private:
    void onCreate() override;
    void onStart() override;

    DESCRIBED(CutSceneZebraiLL);
};
