#pragma once

#include "platform/core/component.h"

/// Answers an alert with one unit at a time: a car that drives to the hero and lets two officers out.
class KRV_Ai_Police : public Component {
public:
    static inline Ref<KRV_Ai_Police> krv_ai_police;

    Ref<Object> _Player;
    List<Ref<Object>> _Points;  ///< Where a unit can set out.
    bool _Mesh = false;         ///< Show the chosen point's marker.
    Ref<Object> _Current;
    Ref<Object> dum;      ///< Gives the car its heading.
    Ref<Object> _Police;  ///< The officer's template, hidden.
    Ref<Object> _PoliceCar;
    Ref<Object> _End;  ///< The template of the marker at the scene of the crime,
    Ref<Object> Temp;  ///< and its copy.

    bool _Already_Police = false;  ///< A unit is out.
    Ref<Object> _Police_xXx_0;
    Ref<Object> _Police_xXx_1;
    Ref<Object> _PoliceCar_xXx;
    int Police_Die = 0;       ///< Officers of this unit who are gone.
    bool _PC_R_Move = false;  ///< The car is on its way.
    float distance = 0;
    float DisTance_xXx = 0;  ///< How near the hero it stops.

    void Btn_Police_Create(bool send);
    void Btn_Police_Die();
    void Btn_Police_Die_Car();

private:
    void onCreate() override { krv_ai_police = this; }
    void onFrame() override;
    void chooseNearestPoint();
    void sendCar();

    DESCRIBED(KRV_Ai_Police);
};
