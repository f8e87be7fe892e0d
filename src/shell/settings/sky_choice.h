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

/// Puts the environment chosen in the sky shop over a game scene's own sky, each time it is enabled.
class ChosenSky : public Component {
public:
    List<Shared<render::Sky>> Skies;  ///< The sky of each environment of the shop, the free one first.

private:
    void onEnable() override;

    DESCRIBED(ChosenSky);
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
