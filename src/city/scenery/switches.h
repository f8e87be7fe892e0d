#pragma once

#include "platform/core/component.h"

/// Goes over from an opening shot to the game.
class Game_On : public Component {
public:
    float time = 0;
    Ref<Object> Camera;
    Ref<Object> Game;

private:
    void onStart() override { callAfter(time, &Game_On::onGame); }
    void onGame() { showOnly({Camera, Game}, 1); }

    DESCRIBED(Game_On);
};

/// Shows or hides some objects just after the scene has started.
class Obj_Static : public Component {
public:
    bool Obj_S = false;  ///< They are shown.
    List<Ref<Object>> Coins;

private:
    void onCreate() override;

    DESCRIBED(Obj_Static);
};

/// Replaces one object by another after a while.
class Just_FM_Enable : public Component {
public:
    Ref<Object> _This;
    Ref<Object> _Next;
    float _Timer = 0;

private:
    void onEnable() override { callAfter(_Timer, &Just_FM_Enable::_Tsk); }
    void _Tsk();

    DESCRIBED(Just_FM_Enable);
};

/// Shows objects one after another.
class Btn_Im_On : public Component {
public:
    bool On = false;  ///< Has no effect.
    float Timer = 0;  ///< Seconds between two.
    int Total = 0;
    List<Ref<Object>> All;

private:
    void onEnable() override;
    void onDisable() override { hideAll(All); }
    Routine reveal();

    DESCRIBED(Btn_Im_On);
};

/// Shows the effect of a number.
class EffectHandler : public Component {
public:
    int Fire = 0;
    List<Ref<Object>> Effect;

private:
    void onEnable() override;

    DESCRIBED(EffectHandler);
};

/// Shows one of its variants at random.
class Die_rdm : public Component {
public:
    List<Ref<Object>> Rbt;

    void Rdm() { showOnly(Rbt, rng::range(0, Rbt.count())); }

private:
    void onEnable() override { Rdm(); }

    DESCRIBED(Die_rdm);
};

/// Shows one of four cars while it is enabled.
class acT_car : public Component {
public:
    Ref<Object> c1, c2, c3, c4;
    int num = 0;  ///< From 1.

private:
    void onEnable() override { showOnly({c1, c2, c3, c4}, num - 1); }
    void onDisable() override { hideAll({c1, c2, c3, c4}); }

    DESCRIBED(acT_car);
};

/// Shows an object after a random wait.
class Activator : public Component {
public:
    float minActiveTime = 4;
    float maxActiveTime = 10;

    void ActiveThisAfterTime(Ref<Object> target);

private:
    Routine showLater(Ref<Object> target);

    DESCRIBED(Activator);
};

/// Two events with which a clip ends itself.
class animationFalse : public Component {
public:
    void closeAnimation();
    void gameobjectOff() { hide(object()); }

    DESCRIBED(animationFalse);
};
