#pragma once

#include "platform/core/component.h"

namespace ui {
class Canvas;
}

/// What both end sequences share: they take over the screen, let the hero dance and end in the win panel.
class EndSequence : public Component {
public:
    List<Ref<Object>> Cam;   ///< The cameras of play, which it hides.
    Ref<ui::Canvas> Uiothr;  ///< The rest of the HUD.
    Ref<Object> Robot;
    Ref<Object> Spider;
    Ref<Object> Audio;  ///< The dance music.
    Ref<Object> Dance;  ///< The hero that dances.

protected:
    void onCreate() override;
    void finish();

    DESCRIBED(EndSequence);
};

/// The hospital sequence: the doctors take the patient in, and the rescuer celebrates.
class End_Scene : public EndSequence {
public:
    Ref<Object> Player;  ///< The rescuer in use.
    // The dancing heroes.
    Ref<Object> D_Robot;
    Ref<Object> D_Spider;
    Ref<Object> CCTV;  ///< The wide camera; its animator moves it in for the dance.
    Ref<Object> Ro_Pos;
    Ref<Object> Amb_Pos;
    Ref<Object> WW_Amb;  ///< The flying ambulance.
    Ref<Object> Doctor_Comeing_1;
    Ref<Object> Doctor_Comeing_2;
    Ref<Object> Doctor_Trolly;
    Ref<Object> Cam_Trolly;
    Ref<Object> Doctor_Talk;
    Ref<Object> Firework;

private:
    void onCreate() override;
    void onStart() override;
    void placeRescuer();
    void placeAmbulance();

    // The steps, each of which arms the next.
    void DrC1();
    void DrC2();
    void Tly();
    void Telk();
    void Cammmm();
    void AmC();
    void Dancccc();
    void Endd() { finish(); }

    DESCRIBED(End_Scene);
};

/// The short sequence of the levels that end on foot.
class End_Last : public EndSequence {
    void onStart() override;
    void dan();
    void End() { finish(); }

    DESCRIBED(End_Last);
};
