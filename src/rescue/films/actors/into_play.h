#pragma once

#include "platform/core/component.h"

/// Hands over from a film to play: shows the hero and his controls, and soon after hides the film.
class Doctor_Robot : public Component {
public:
    Ref<Object> Cut_S_L;  ///< The film.
    Ref<Object> Player_;
    Ref<Object> Cam;
    Ref<Object> Ui;
    Ref<Object> Touc;  ///< The touch controls.

    /// Opens the level's instruction.
    void InstP();

private:
    void onStart() override;
    void Deleteeee() { hide(Cut_S_L); }

    DESCRIBED(Doctor_Robot);
};

/// Hands over from a film to a fight, behind a fade, and holds the hero on his mark meanwhile.
class Player_Attack : public Component {
public:
    Ref<Object> Fade;
    Ref<Object> Fun;  ///< Shown when the fade ends.
    Ref<Object> Spider;
    Ref<Object> Pos_Rot;  ///< The hero's mark.
    Ref<Object> Enmy;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { placeHero(); }
    void onDisable() override { placeHero(); }
    void Fade_Off();
    void placeHero() const;

    DESCRIBED(Player_Attack);
};
