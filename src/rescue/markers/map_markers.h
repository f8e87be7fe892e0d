#pragma once

#include "platform/core/component.h"

/// Centres the rescue games' minimap on its object each time that is shown.
class AssignMapTarget : public Component {
    void onEnable() override;

    DESCRIBED(AssignMapTarget);
};

/// Enables its object's map marker shortly after it is shown, if the minimap is up.
class MapCheck : public Component {
    void onEnable() override;
    void CrossCheck();

    DESCRIBED(MapCheck);
};

/// Marks an object as a map icon.
class MapIconCheck : public Component {
    DESCRIBED(MapIconCheck);
};

/// Puts a hospital on the map.
class Hospital : public Component {
public:
    bool Chk = false;  ///< The marker was switched on.
    Ref<Object> Obj;   ///< Has the marker.

private:
    void onEnable() override;
    void wait();

    DESCRIBED(Hospital);
};
