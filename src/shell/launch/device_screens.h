#pragma once

#include "platform/core/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// Switches the log off for the rest of the run.
class apk_aab : public Component {
    void onEnable() override;

    DESCRIBED(apk_aab);
};

/// Shows the network's state, and a note while the device is offline. The game goes on either way: only the
/// adverts and their rewards need the network, and the scene's own pauses are its own.
class Net_Check : public Component {
public:
    Ref<Object> Pannal;  ///< The note shown while offline.
    Ref<Object> Net;     ///< Carries the status image.
    Ref<ui::Image> Ui;
    bool Active = false;  ///< The network is reachable.

private:
    void onEnable() override;
    void onFrame() override;

    DESCRIBED(Net_Check);
};

/// Shows the name of the device's time zone.
class Time_Zone_Info : public Component {
public:
    Ref<ui::Text> _Text;
    std::string _TimeZone;

private:
    void onEnable() override;

    DESCRIBED(Time_Zone_Info);
};
