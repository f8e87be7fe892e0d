#pragma once

#include "rescue/films/film.h"

/// Dogs attack three men, one after another.
class DogAttackScene : public PoliceFilm {
public:
    static inline Ref<DogAttackScene> instance;

    Ref<Object> Dog_1;
    Ref<Object> Dog_2;
    Ref<Object> Dog_3;
    Ref<Object> M_1;  ///< The three men.
    Ref<Object> M_2;
    Ref<Object> M_3;
    Ref<Object> Dog_Sound;
    Ref<Object> Dog2_Cam;
    Ref<Object> Dog3_Cam;
    Ref<Object> Cam;
    Ref<Object> Car_Cam;
    Ref<Object> PoliceCamera;
    Ref<Object> Car_T;  ///< The police car before it sets off...
    Ref<Object> Car_1;  ///< ...on its way...
    Ref<Object> Car_2;  ///< ...and arriving.
    Ref<Object> Police;

    /// Its call asks for the skip itself.
    void OnPanel() override {}

private:
    void onCreate() override { enrol(instance); }
    void onEnable() override;
    void onStart() override;

    DESCRIBED(DogAttackScene);
};

/// A jogger has a heart attack.
class JoggingCutScene : public PoliceFilm {
public:
    static inline Ref<JoggingCutScene> instance;

    List<Ref<Object>> Characters;  ///< The jogger and two helpers.
    List<Ref<Object>> Cameras;     ///< Four.

    /// The helper who found the jogger gets the phone out.
    void SetCharacterAnim() override;

private:
    void onStart() override;
    void collapse() const;

    DESCRIBED(JoggingCutScene);
};

/// A worker on a pylon gets a shock and falls.
class TowerShockScene : public PoliceFilm {
public:
    static inline Ref<TowerShockScene> InsT;

    Ref<anim::Animator> workerAnim;
    Ref<Object> worker1;  ///< The worker on the pylon...
    Ref<Object> worker2;  ///< ...and on the ground.
    List<Ref<Object>> sparkParticles;
    Ref<Object> Cam_M;
    Ref<Object> Cam_Cars;
    Ref<Object> PoliceCars;
    Ref<Object> Police;

private:
    void onCreate() override;
    void onStart() override;
    void throwWorker() const;
    void overturnWorker() const;

    DESCRIBED(TowerShockScene);
};
