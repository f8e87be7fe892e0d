#pragma once

#include <string>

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

/// Puts the sky that the player chose over a game scene's own, each time it is enabled. The sky shop stores the
/// index of its environment and the sky buttons store a code, under the same key; whichever wrote last holds.
class ChosenSky : public Component {
public:
    List<Shared<render::Sky>> Skies;  ///< The sky of each environment of the shop, the free one first.
    List<std::string> Codes;          ///< The codes of the sky buttons that choose a sky of their own.
    List<Shared<render::Sky>> Coded;  ///< The sky of each of `Codes`. Any other code leaves the scene its own.

private:
    void onEnable() override;

    DESCRIBED(ChosenSky);
};

/// Stores the sky that a button names, and marks the one stored.
class SkyBox_Chg : public Component {
public:
    List<Ref<Object>> Chosen;  ///< The mark of each button, in the order of the operations below.
    /// The code of the button whose sky each environment of the sky shop shows, the free one first: its choice is
    /// marked there.
    List<std::string> Environments;

    void Sky_Class() { store("cla"); }
    void Sky_Day() { store("day"); }
    void Sky_Clude() { store("clu"); }
    void Sky_Rain() { store("rai"); }
    void Sky_Night() { store("nig"); }
    void Sky_FreeMode() { store("fre"); }

private:
    void onEnable() override { mark(); }
    void store(const char* code);
    void mark();

    DESCRIBED(SkyBox_Chg);
};
