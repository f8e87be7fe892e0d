#pragma once

#include "platform/core/component.h"

/// Lets its object outlive every later scene load. It does not look for an earlier copy.
class DontDestroy : public Component {
    void onStart() override;

    DESCRIBED(DontDestroy);
};

/// Makes one copy of a template each time it is enabled.
class Start_Scene : public Component {
public:
    Ref<Object> Obj;

private:
    void onEnable() override;

    DESCRIBED(Start_Scene);
};

/// Shows the scene's surroundings, turns the screen and keeps it awake.
class SceneOn : public Component {
public:
    bool Active = false;  ///< Show `Env`.
    Ref<Object> Env;
    bool Off_S = false;  ///< Leave the screen alone.
    bool Portrait = false;

private:
    void onEnable() override;

    DESCRIBED(SceneOn);
};

/// Turns the screen, and holds the coin flash that the rescue game's pick-ups light.
class Setting_Screen : public Component {
public:
    static inline Ref<Setting_Screen> seTsc;

    bool Portrait = false;
    Ref<Object> Coin;  ///< Its first child is the flash.

    void Screen_Set();

private:
    void onCreate() override;
    void onEnable() override;

    DESCRIBED(Setting_Screen);
};
