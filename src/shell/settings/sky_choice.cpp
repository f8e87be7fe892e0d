#include "shell/settings/sky_choice.h"

#include "platform/render/sky.h"
#include "platform/services/settings.h"
#include "progress/keys.h"

COMPONENT(SkyBox_Active, Component) { FIELDS(Syb_Mat, Syb_Rain, Rain, Weather, Val); }

void SkyBox_Active::onEnable() {
    hideAll(Rain);
    hide(Weather);
    Val = rng::range(0, Syb_Mat.count());
    render::setSky(Syb_Mat[Val]);
    if (!Syb_Rain[Val]) return;
    showAll(Rain);
    show(Weather);
}

COMPONENT(ChosenSky, Component) { FIELDS(Skies); }

void ChosenSky::onEnable() {
    const int chosen = settings::getInt(keys::kSky);
    if (Skies.has(chosen)) render::setSky(Skies[chosen]);
}

COMPONENT(SkyBox_Chg, Component) { OPERATIONS(Sky_Class, Sky_Day, Sky_Clude, Sky_Rain, Sky_Night, Sky_FreeMode); }

void SkyBox_Chg::store(const char* code) { settings::setString(keys::kSky, code); }
