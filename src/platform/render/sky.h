#pragma once

#include "platform/core/component.h"

namespace render {

/// A sky and the light that comes with it.
class Sky : public Asset {
public:
    Color zenith = Color::rgb(0x2F86EA);
    Color horizon = Color::rgb(0xC9E6FA);  ///< Also the colour of the haze.
    Color cloud = colors::kWhite;
    int clouds = 22;
    int stars = 0;
    Color sunlight = Color::rgb(0x7D6E4E);     ///< What full sun adds to a surface.
    Color skylight = Color::rgb(0xA3B0CC);     ///< What reaches a surface that faces up, also in shadow.
    Color groundlight = Color::rgb(0x8C8890);  ///< What reaches one that faces down.

    DESCRIBED_DATA(Sky);
};

/// The scene's sky, haze and reach of shadows. The one enabled last holds; without any, these defaults do.
class Environment : public Component {
public:
    Shared<Sky> sky;
    float hazeStart = 60;
    float hazeEnd = 320;        ///< Nothing is drawn beyond it, except by orthographic cameras, which have no haze.
    float shadowDistance = 70;  ///< The shorter, the sharper.

private:
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(Environment);
};

/// Replaces the sky until the scene ends.
void setSky(Shared<Sky> sky);
const Sky& currentSky();

}  // namespace render
