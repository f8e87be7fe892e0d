#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace render {
class Camera;
}
namespace ui {
class Image;
class Text;
}  // namespace ui
class TPC_Obj;

/// Picks the nearest person or vehicle for the hero's powers, from a list of candidates.
class TargetFinder : public Component, public physics::ContactListener {
public:
    // Which kind it is: a half or a full trigger volume, or the camera's view.
    bool AC_Half = false;
    bool AC_Full = false;
    bool AC_Cam = false;
    Ref<TPC_Obj> _tpc_obj;
    Ref<Object> _This;
    Ref<Object> _Player;
    Ref<physics::SphereCollider> _Player_SC;
    Ref<physics::MeshCollider> _Player_MC;

    float min_Distance = 0;
    float max_Distance = 0;
    float clos_Distance = 0;  ///< The best of the last search.
    float find_Distance = 0;  ///< Of the candidate examined last.
    float my_Distance = 0;    ///< Of the target.
    Ref<Object> _Aim_Player;  ///< Shown while no target is marked.
    Ref<ui::Text> _txt;
    Ref<Object> nearestEnemy;
    List<Ref<Object>> _AI_List;  ///< May hold an object more than once.

    // Notes for the scene's author. They have no effect.
    bool kRV = false;
    bool Can_Drive_Traffic = false;
    bool _Ai_Human = false;
    bool _Ai_Vehicle = false;
    bool _Ai_TrafficCar = false;
    bool _Ai_Traffic = false;
    LayerMask _Ai_Layer;
    int xXx = 0;

    void Btn_Add(Ref<Object> candidate);
    void Btn_Remove(Ref<Object> candidate);
    /// Takes it off the list and leaves the markers alone.
    void Btn_Remove_Now(Ref<Object> candidate) { _AI_List.remove(candidate); }
    /// Switches the finder's volume.
    void Btn_Null(bool on);

    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

protected:
    void onCreate() override { _This = object(); }
    /// Each kind searches in its own way.
    void onFrame() override = 0;
    void beginSearch();
    /// Makes the candidate the target if it is nearer than the best so far, from `min_Distance` up to `farthest`.
    bool consider(const Ref<Object>& candidate, float farthest);

    DESCRIBED(TargetFinder);
};

/// Finds targets among whatever is inside its trigger volume.
class TPC_Ai_Get_Set : public TargetFinder {
public:
    static inline Ref<TPC_Ai_Get_Set> tpc_ai_vn;

private:
    void onCreate() override;
    void onFrame() override;

    DESCRIBED(TPC_Ai_Get_Set);
};

/// Finds targets among whatever the camera sees, and glides a reticle onto the nearest.
class TPC_Ai_Get_Set_Cam : public TargetFinder {
public:
    static inline Ref<TPC_Ai_Get_Set_Cam> tpc_ai_vn;

    Ref<render::Camera> cam;
    bool aim_off = false;  ///< The reticle stays at rest.
    Ref<ui::Image> aimTargetUI;
    float returnSpeed = 11.69f;
    Vec3 originalPosition;  ///< Where the reticle rests, in its parent's space, so that it stays in place on a new
                            ///< screen size.

    void Btn_Aim_On_Off(bool off) { aim_off = off; }
    bool IsVisible(Ref<render::Camera> camera, Ref<Object> target);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;
    void moveReticle();

    DESCRIBED(TPC_Ai_Get_Set_Cam);
};
