#pragma once

#include "platform/core/component.h"

// Components that show and hide other objects as their own comes and goes.

/// Hides objects when it is enabled.
class OffObjects : public Component {
public:
    List<Ref<Object>> objects;

private:
    void onEnable() override { hideAll(objects); }

    DESCRIBED(OffObjects);
};

/// Shows objects for as long as it is enabled.
class OnOffObjects : public Component {
public:
    List<Ref<Object>> objects;

private:
    void onEnable() override { showAll(objects); }
    void onDisable() override { hideAll(objects); }

    DESCRIBED(OnOffObjects);
};

/// Hides objects for as long as it is enabled.
class OffOnObjects : public Component {
public:
    List<Ref<Object>> objects;

private:
    void onEnable() override { hideAll(objects); }
    void onDisable() override;

    DESCRIBED(OffOnObjects);
};

/// Shows effects when it starts, until `OffThem`.
class OffParticles : public Component {
public:
    List<Ref<Object>> particles;

    void OffThem() { hideAll(particles); }

private:
    void onStart() override { showAll(particles); }

    DESCRIBED(OffParticles);
};

/// Hides its own object some time after it is enabled.
class OffThis : public Component {
public:
    float time = 0;

    void Offf() { hide(object()); }

private:
    void onEnable() override { callAfter(time, &OffThis::Offf); }
    void onDisable() override { cancelAllCalls(); }

    DESCRIBED(OffThis);
};

/// Hides an object some time after it is enabled.
class Just_Off : public Component {
public:
    float Timer = 0;
    Ref<Object> Close;

    virtual void _chk() { hide(Close); }

private:
    void onEnable() override { callAfter(Timer, &Just_Off::_chk); }

    DESCRIBED(Just_Off);
};

/// Shows an object some time after it is enabled.
class Just_On : public Just_Off {
public:
    void _chk() override { show(Close); }

    DESCRIBED(Just_On);
};

/// Shows one of its first two panels at random for as long as it is enabled.
class OnRandomPanel : public Component {
public:
    List<Ref<Object>> panels;

    void FalseAll() { hideAll(panels); }

private:
    void onEnable() override;
    void onDisable() override { FalseAll(); }

    DESCRIBED(OnRandomPanel);
};

/// Shows one of three objects at random.
class MM_Rnd : public Component {
public:
    int val = 0;  ///< The one drawn when it was enabled.
    Ref<Object> M;
    Ref<Object> Fc;
    Ref<Object> Ft;

    void Btn_Change_Now() { showOnly({M, Fc, Ft}, val); }

private:
    void onEnable() override;

    DESCRIBED(MM_Rnd);
};

/// Flashes one word of praise, chosen at random, each time it is enabled.
class tXt_Rndm : public Component {
public:
    static inline Ref<tXt_Rndm> tXt;

    bool End = false;  ///< Show none.
    int rndm = 0;      ///< The one shown.
    List<Ref<Object>> TxT;
    float timer = 0;  ///< Seconds that it shows.

    void T_Off() { hideAll(TxT); }

private:
    void onCreate() override { tXt = this; }
    void onEnable() override;
    void onDisable() override;

    DESCRIBED(tXt_Rndm);
};

/// Switches its object's image and button on or off when it is enabled.
class sTc : public Component {
public:
    bool Avaliabe = false;

private:
    void onEnable() override;

    DESCRIBED(sTc);
};

/// Shows the on-screen controls, which are its children.
class MobileControlRignew : public Component {
public:
    void CheckEnableControlRig() { EnableControlRig(true); }
    void EnableControlRig(bool shown);
    /// Restarts every control.
    void Encounter();

private:
    void onEnable() override { CheckEnableControlRig(); }

    DESCRIBED(MobileControlRignew);
};

/// Shows a menu background, and keeps the city camera on its own target.
class inap_mm : public Component {
public:
    Ref<Object> Bg;

private:
    void onCreate() override { releaseCamera(); }
    void onStart() override { releaseCamera(); }
    void onEnable() override;
    void onDisable() override { releaseCamera(); }
    static void releaseCamera();

    DESCRIBED(inap_mm);
};
