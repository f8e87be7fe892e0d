#pragma once

#include "platform/audio/source.h"
#include "platform/physics/listeners.h"
#include "platform/render/mesh_renderer.h"

namespace anim {
class Animator;
}

/// What every form has: its skin, its footsteps, and what missiles and water do to it.
class Player : public Component, public physics::ContactListener {
public:
    bool Death = false;  ///< It is destroyed when `Player_Max` is used up. Follows the health bar's flag.
    bool DinO = false;
    bool spidy = false;
    bool HitEffect = false;  ///< It flinches at bullets.
    bool isPlayerInMainMenu = false;
    Ref<Object> MissileTarget;
    Ref<Object> MissileWeaponSystem;  ///< What a gun pick-up switches on.
    List<Shared<render::Material>> skinMaterials;
    List<Ref<render::MeshRenderer>> renderers;
    List<Ref<render::MeshRenderer>> skinedRenderers;
    Ref<Object> PlayerDestroyEffect;
    Shared<audio::Sound> DestroyAudioClip;
    Shared<audio::Sound> footStepSound;
    bool doFootStepsSound = false;
    Ref<anim::Animator> animator;
    std::string speedPropertyName = "Speed";
    Ref<audio::Source> audioSource;
    int Player_Max = 500;  ///< Health against missiles.

    void DamagePlayer(int damage);
    void ChangeSkin(int id);
    /// An event of the gaits; only the gait of the present speed band, 0 to 3, is heard.
    void PlayFootStep(int band);

private:
    void onEnable() override;
    void onTriggerEnter(physics::Collider& other) override;
    void tsk();
    int speedBand() const;

    DESCRIBED(Player);
};

/// Says where the hero rides inside a form.
class Player_Follow_Main : public Component {
public:
    Ref<Object> InOut;
    Ref<Object> Spider;  ///< Has no effect, like `Other`.
    Ref<Object> Other;

    DESCRIBED(Player_Follow_Main);
};

/// Logs the form's name when it comes into play.
class Road_Player_Name : public Component {
public:
    std::string Name;

private:
    void onEnable() override { logging::info("Player:_ {}", Name); }

    DESCRIBED(Road_Player_Name);
};
