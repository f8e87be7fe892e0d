#pragma once

#include "rescue/films/film.h"

// Three films that follow each other: each ends by hiding its own object and showing the next.

/// The police and a helicopter arrive with the rescuer.
class CS_Police : public Timeline {
public:
    Ref<Object> Last;  ///< The film before it.
    Ref<Object> Next;
    List<Ref<Object>> Characters;
    Ref<Object> C_cam;
    Ref<Object> H_cam;
    Ref<Object> C_Mid;
    Ref<Object> Hcop;  ///< The helicopter.
    Ref<Object> C_R;   ///< The robot.
    Ref<Object> C_S;   ///< The spider.
    Ref<Object> DoctorMan;
    Ref<Object> Name;  ///< A caption.

private:
    void onStart() override;

    DESCRIBED(CS_Police);
};

/// A man is down in the street. The film carries its own phone call.
class CS_Man : public Timeline {
public:
    Ref<Object> Last;  ///< The film before it.
    Ref<Object> Next;
    Ref<Object> C2_Pos_Rot;        ///< The way the caller turns to phone.
    List<Ref<Object>> Characters;  ///< Three; the second makes the call.
    List<Ref<Object>> Cameras;     ///< Four.
    Ref<Object> PoliceMan;         ///< Its first child answers.
    Ref<Object> CallButton;
    Ref<Object> First;  ///< The two dialogue panels.
    Ref<Object> Second;

    void AttendCall();

private:
    void onStart() override;
    void turnToPhone() const;

    DESCRIBED(CS_Man);
};

/// A gunman attacks a truck; then shots of the aftermath.
class M_Truck : public Timeline {
public:
    Ref<Object> Next_Scene;
    Ref<Object> Robot;
    Ref<Object> Spider;

    // The cameras.
    Ref<Object> C_1t;
    Ref<Object> C_Temp;
    Ref<Object> C_mid;
    Ref<Object> C_Sec;
    Ref<Object> C_tyre;
    Ref<Object> C_Hc;
    List<Ref<Object>> Mt_Cam;  ///< Four, round the truck.

    Ref<Object> M_Trk;   ///< The truck.
    Ref<Object> MT_man;  ///< The gunman.
    Ref<anim::Animator> ani_Mt_man;
    Ref<Object> muzzle;
    Ref<Object> Alam;  ///< The alarm.

    // The shots of the aftermath.
    Ref<Object> MtR_1;
    Ref<Object> MtR_2;
    Ref<Object> Tyre;
    Ref<Object> Car_1;
    Ref<Object> Car_2;
    Ref<Object> Hc_1;
    Ref<Object> Hc_2;

private:
    void onCreate() override;

    DESCRIBED(M_Truck);
};

/// Marks a film object that needs no direction.
class CutScene11 : public Component {
public:
    void StartLevel() {}

private:
    DESCRIBED(CutScene11);
};
