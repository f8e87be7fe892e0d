#pragma once

#include "platform/core/component.h"

namespace render {
class Sky;
}

/// Picks a random sky, with rain for some, each time it is enabled.
class SkyBox_Active : public Component {
public:
    List<Shared<render::Sky>> Syb_Mat;
    List<bool> Syb_Rain;  ///< Whether each sky has rain.
    List<Ref<Object>> Rain;
    Ref<Object> Weather;  ///< Shown with the rain.
    int Val = 0;          ///< The sky picked.

private:
    void onEnable() override;

    DESCRIBED(SkyBox_Active);
};

/// Stores the sky that a button names.
class SkyBox_Chg : public Component {
public:
    void Sky_Class() { store("cla"); }
    void Sky_Day() { store("day"); }
    void Sky_Clude() { store("clu"); }
    void Sky_Rain() { store("rai"); }
    void Sky_Night() { store("nig"); }
    void Sky_FreeMode() { store("fre"); }

private:
    static void store(const char* code);

    DESCRIBED(SkyBox_Chg);
};
