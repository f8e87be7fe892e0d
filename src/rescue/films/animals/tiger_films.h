#pragma once

#include "rescue/films/film.h"

/// A tiger stalks a gazelle and brings it down.
class TigerAtkHerun : public WitnessFilm {
public:
    static inline Ref<TigerAtkHerun> InsT;

    // The cameras, in the order in which they are used.
    Ref<Object> MainCam;
    Ref<Object> T_HCam;
    Ref<Object> H_Cam;
    Ref<Object> T_Cam;
    Ref<Object> M_Cam;
    Ref<Object> AT_Cam;
    Ref<Object> AH_Cam;
    Ref<Object> F_Cam;

    // The prey and the tiger in close-up, in the chase and in the attack.
    Ref<Object> T_Her;
    Ref<Object> T_Tig;
    Ref<Object> Herun;
    Ref<Object> Tiger;
    Ref<Object> A_Her;
    Ref<Object> A_Tig;

    Ref<Object> Run_Tig;  ///< The tiger running off.
    Ref<Object> Dead;     ///< The prey on the ground.
    Ref<Object> Sound;

    /// The tiger leaves its prey.
    void RunTig() { films::cut({A_Tig, Sound}, {Run_Tig}); }
    void onDialogue() override { RunTig(); }

private:
    void onCreate() override { enrol(InsT); }
    void onStart() override;
    void pounce() const;
    void fellPrey() const;

    DESCRIBED(TigerAtkHerun);
};

/// A tiger gets into the lion's cage, and the lion loses.
class TigerLionFight : public WitnessFilm {
public:
    static inline Ref<TigerLionFight> InsT;
    /// Set by `TigerFight` once a tiger has been round its path, and never cleared.
    static inline ClassWide<bool> secondTurn;

    // The pair in their own cages, the pair that fights, and the tiger leaving.
    Ref<Object> Tiger;
    Ref<Object> Lion;
    Ref<Object> TigerT;  ///< Strikes by its `TigerFight`.
    Ref<Object> LionT;
    Ref<Object> LastTiger;
    Ref<anim::ClipPlayer> tAni;
    Ref<anim::ClipPlayer> lAni;

    // The cameras, in the order in which they are used.
    Ref<Object> Tarcam1;
    Ref<Object> Tarcam2;
    Ref<Object> Lcam;
    Ref<Object> Tcam;
    Ref<Object> LaCam;
    Ref<Object> TaCam;
    Ref<Object> Midcam;
    Ref<Object> Mccam;
    Ref<Object> Lcam2;
    Ref<Object> Lastcam;
    Ref<Object> LastTigerCam;
    Ref<Object> Dcam;

    // Gates with position tweens: the first plays forward, the second in reverse.
    Ref<Object> MidCage;
    Ref<Object> LastCage;

private:
    void onCreate() override;
    void onStart() override;
    void bothAttack() const;
    void beginFight();
    void keeperComes();

    DESCRIBED(TigerLionFight);
};
