#pragma once

#include "fight/menu/panel_type.h"
#include "platform/audio/source.h"

/// The music, button sounds and jingles of the fight game's screens, with their switches.
class SoundManagerVq : public Component {
public:
    using Clip = Shared<audio::Sound>;

    static inline Ref<SoundManagerVq> Instance;

    Ref<audio::Source> BgSource;
    Clip Splash;
    Clip MM;  ///< The main menu.
    Clip MS;  ///< The mode selection.
    Clip PS;  ///< The hero selection.
    Clip LS;  ///< The level selection.
    Clip GP;
    Clip EP;
    Clip SP;
    Clip StP;  ///< The fight scene.
    Clip LoadingClip;
    Clip PauseS;

    Ref<audio::Source> BtnSorce;
    Clip PlayS;
    Clip Ok;
    Clip Select;
    Clip Next;
    Clip Normal;
    Clip Yes;
    Clip No;
    Clip Close;
    Clip PickCoins;

    Ref<audio::Source> WinFailSource;
    Clip WinSounds;
    Clip FailSound;

    Ref<audio::Source> PlayerHitSound;
    List<Clip> Hits;

    void SetBgSound(const Clip& clip);
    void SetBgSound(PanelType panel);
    void BtnClick(const Clip& clip);
    void NormalBtn() { BtnClick(Normal); }
    void SelectBtn() { BtnClick(Select); }
    void CloseBtn() { BtnClick(Close); }
    void WinFail(bool win);
    void PlayerHit();
    void MusicOnOff();
    void SoundOnOff();

private:
    void onCreate() override;
    void onEnable() override { logging::info("Enable"); }

    DESCRIBED(SoundManagerVq);
};

namespace fight {

/// Plays one of the sound manager's button clips, if the scene has a sound manager.
void click(SoundManagerVq::Clip SoundManagerVq::*clip = &SoundManagerVq::Normal);

}  // namespace fight
