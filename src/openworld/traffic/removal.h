#pragma once

#include "platform/core/component.h"

namespace render {
class MeshRenderer;
}
class VN_Pannel;

/// Removes a person or a vehicle that the camera has left far behind.
class DestroyGameObject : public Component {
public:
    Ref<VN_Pannel> vn_Pannel;
    // The kinds of target finder in use.
    bool AC_Half = false;
    bool AC_Full = false;
    bool AC_Cam = false;
    bool _Dnt = false;  ///< A vehicle that stays.
    Ref<Object> _TPC_player;
    Ref<Object> _Player;  ///< What the distance is measured from.
    Ref<Object> myRoot;
    Ref<render::MeshRenderer> myBody;
    bool human = false;
    bool vehicle = false;
    float Timer = 0;
    float currentDistance = 0;
    float clearDistance = 69;
    int xXx = 0;  ///< 1 while the distance is watched.

private:
    void onEnable() override;
    void onLateFrame() override;

    void leaveTargetLists();

    DESCRIBED(DestroyGameObject);
};
