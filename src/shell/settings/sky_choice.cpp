/*
 * Applies the sky that a scene shows and stores the one a button picks. The random picker works
 * alone and reads no setting. The chooser and the buttons meet in one settings key that holds
 * either a text code or an environment index, so both look for a code before they fall back on the
 * index.
 */
#include "shell/settings/sky_choice.h"

#include <array>

#include "platform/render/sky.h"
#include "platform/services/settings.h"
#include "progress/keys.h"

COMPONENT(SkyBox_Active, Component) { FIELDS(Syb_Mat, Syb_Rain, Rain, Weather, Val); }

void SkyBox_Active::onEnable() {
    hideAll(Rain);
    hide(Weather);
    Val = rng::range(0, Syb_Mat.count());
    render::setSky(Syb_Mat[Val]);
    // The same index reads both lists, so each sky needs its own rain entry.
    if (!Syb_Rain[Val]) return;
    showAll(Rain);
    show(Weather);
}

namespace {

/// What each sky button stores, in the order of its operations.
constexpr std::array kSkyCodes = {"cla", "day", "clu", "rai", "nig", "fre"};

/// The code of a sky button, when one wrote the sky last; otherwise the sky shop's index holds.
std::optional<std::string> storedCode() {
    const std::optional<settings::Stored> stored = settings::get(keys::kSky);
    if (const auto* code = stored ? std::get_if<std::string>(&*stored) : nullptr) return *code;
    return std::nullopt;
}

}  // namespace

COMPONENT(ChosenSky, Component) { FIELDS(Skies, Codes, Coded); }

void ChosenSky::onEnable() {
    if (const std::optional<std::string> code = storedCode()) {
        // A stored code settles the matter even when it has no sky here: the return below keeps it
        // from being read as an index.
        if (const int place = Codes.indexOf(*code); Coded.has(place)) render::setSky(Coded[place]);
        return;
    }
    const int environment = settings::getInt(keys::kSky);
    if (Skies.has(environment)) render::setSky(Skies[environment]);
}

COMPONENT(SkyBox_Chg, Component) {
    FIELDS(Chosen, Environments);
    OPERATIONS(Sky_Class, Sky_Day, Sky_Clude, Sky_Rain, Sky_Night, Sky_FreeMode);
}

void SkyBox_Chg::store(const char* code) {
    settings::setString(keys::kSky, code);
    mark();
}

void SkyBox_Chg::mark() {
    const int environment = settings::getInt(keys::kSky);
    // With no code stored, index 2 becomes the text of Environments[2]; an index outside the list
    // becomes empty text.
    const std::string stored = storedCode().value_or(Environments.has(environment) ? Environments[environment] : "");
    for (int place = 0; place < Chosen.count(); ++place) {
        // The size check comes first, so a mark beyond the six codes is hidden and never reads
        // past the array.
        setShown(Chosen[place], place < std::ssize(kSkyCodes) && stored == kSkyCodes[place]);
    }
}
