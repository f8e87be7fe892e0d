#pragma once

#include "rescue/films/film.h"

/// A poacher shoots a zebra; the bullet flies in slow motion.
class AnimalShootScene : public PoliceFilm {
public:
    static inline Ref<AnimalShootScene> InsT;

    Ref<Object> Start_Cam;
    Ref<Object> Zoo_Cam;
    Ref<Object> Mou_Cam;  ///< From the mountain.
    Ref<Object> Stop_Cam;
    Ref<Object> CarCam;
    Ref<Object> SM_cam;  ///< On the sniper.
    Ref<Object> Bcam;    ///< On the bullet and the falling zebra.
    Ref<Object> Pcam;    ///< On the police car.

    Ref<Object> Stop_Man;  ///< The poacher getting out of his car.
    Ref<Object> SniperMan;
    Ref<Object> Zebra;
    Ref<anim::ClipPlayer> zAni;
    Ref<Object> FireEffect;
    Ref<Object> Bulit;
    Ref<Object> Blood;
    Ref<Object> Blood_Ef1;
    Ref<Object> Blood_Ef2;
    Ref<Object> P_Car;

private:
    void onCreate() override;
    void onStart() override;
    void fire();
    void fellZebra();
    void bleed() const;
    /// Both play their particles again and again, until the film ends.
    void rep();
    void nxt11();

    DESCRIBED(AnimalShootScene);
};

/// An elephant breaks out of its pen and tramples the crocodile.
class CrocoAccidentScene : public PoliceFilm {
public:
    static inline Ref<CrocoAccidentScene> InsT;

    List<Ref<Object>> cam;  ///< Eight.
    Ref<Object> Zoo1;       ///< Three shots of the zoo.
    Ref<Object> Zoo2;
    Ref<Object> Zoo3;
    Ref<Object> Zebra;  ///< Has a disabled position tween, by which it flees.
    Ref<Object> Croco;
    Ref<Object> Ele1;   ///< The elephant before and after it breaks out.
    Ref<Object> Ele2;   ///< Strikes by its `ElephantAttack`.
    Ref<Object> Cage1;  ///< Its pen, whole and broken.
    Ref<Object> Cage2;
    Ref<Object> P_Car;

    // The clips of the zebra, the crocodile and the second elephant.
    Ref<anim::ClipPlayer> zr;
    Ref<anim::ClipPlayer> cc;
    Ref<anim::ClipPlayer> ee;

private:
    void onCreate() override;
    void onStart() override;
    void zebraFlees();

    DESCRIBED(CrocoAccidentScene);
};
