#pragma once

#include "platform/core/component.h"

/// Keeps the sound source of its object in step with the music setting.
class Music_Click : public Component {
public:
    static inline Ref<Music_Click> inst;

    /// Applies the setting now, and again every second.
    void Click();

private:
    void onCreate() override;

    DESCRIBED(Music_Click);
};

/// Applies the sound-effects setting to a source, once, when created.
class VFX_Click : public Component {
public:
    Ref<Object> VFX;

private:
    void onCreate() override;

    DESCRIBED(VFX_Click);
};

/// Plays the sound source of its object as a button click, unless sound effects are off.
class Btn_Click : public Component {
public:
    void Click();
    /// Lets the interface's own button sounds follow the setting too.
    static void applyToButtons();

private:
    void onCreate() override { applyToButtons(); }

    DESCRIBED(Btn_Click);
};

/// Shows a list of sounding objects one after another.
class inapp_Sound : public Component {
public:
    bool Active = false;  ///< Do nothing.
    List<Ref<Object>> Sound;
    float wait = 0.2f;  ///< Seconds between two of them.
    int cunT = -1;      ///< The one shown last.

private:
    void onEnable() override;
    void onDisable() override;
    void step();

    DESCRIBED(inapp_Sound);
};
