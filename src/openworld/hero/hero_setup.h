#pragma once

#include "platform/core/component.h"

namespace anim {
class Animator;
}
namespace render {
class Material;
class MeshRenderer;
}  // namespace render
class Game_Mission;
class ThirdPersonCharacternew;
class TPC_Obj;

/// Brings the hero, his camera and the town to life after the jump, changes his skin, and takes the presses of his
/// power buttons.
class GameStandard : public Component {
public:
    static inline Ref<GameStandard> vn_Int;

    List<Ref<Object>> _Spider_Obj;  ///< The bodies.
    int _Spider_Number = 0;
    bool _Spider_Active = false;
    Ref<Object> _Spider_Player;  ///< The body in use, as is the next.
    Ref<Object> Main_Player;
    Ref<TPC_Obj> _tpc_obj;
    Ref<anim::Animator> _Spider_Player_Ani;

    List<Shared<render::Material>> _Spider_Mat;  ///< The skins.
    Ref<render::MeshRenderer> _Spider_SMR;       ///< Wears the skin, with all the renderers below it.
    List<Ref<Object>> _Spider_Png;               ///< An icon for each skin.
    int _Spider_Mat_Num = 0;
    int _Spider_Mat_Total = 0;
    bool _Spider_Player_Selection = false;  ///< A skin is only tried on, not stored.

    bool _Cam_Look = false;  ///< Use the free-look camera, not the fixed one.
    Ref<Object> _Camera_Free;
    Ref<Object> _Camera_Fix;
    Ref<Object> _Spider_Camera;
    Ref<Object> _Spider_Canvas;
    bool _Test = false;  ///< Skip the fall.

    List<Ref<Object>> Traffic;  ///< The spawners, which stay off in the story.
    Ref<Game_Mission> gm_Inst;
    int Drop_Off = 0;  ///< Seconds until the plane is taken away.
    Ref<Object> Drop_Obj;
    Ref<Object> Drop_Camera;
    Ref<Object> Drop_Path;
    Ref<Object> Reward;

    bool _PowerAllow = false;  ///< The hero is on a building, where no power works.
    bool _Lazer = false;       ///< The laser button is held.
    bool Once = false;         ///< The hero has turned to the view for this press of it.

    void Btn_Spider_Change();
    /// Skins count from 1.
    void Btn_Spider_Change_Number(int number);
    /// Levels the camera.
    void _Cam_Reset();
    void DropObjectsOff();

    void Btn_Kick();
    void Btn_Foot();
    void Btn_Punch();
    void Btn_Web();
    void Btn_Crouch();
    void Btn_PowerFly();
    void Btn_PowerFire();
    void Btn_Rope();
    void Btn_Sprint(bool held);
    void Btn_Lazer(bool held);

private:
    void onCreate() override { vn_Int = this; }
    void onEnable() override;
    void onPhysicsStep() override;
    void wearSkin(int skin);
    void useBody(int body);
    void Chk_Coins();
    void _Cam_Free();
    void aimAndUse(void (ThirdPersonCharacternew::*power)());

    DESCRIBED(GameStandard);
};
