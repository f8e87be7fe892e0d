#pragma once

#include "platform/core/component.h"
#include "shell/game_flow.h"

namespace ui {
class Text;
}

/// Ends every level of the rescue and stunt scene: pays a win, shows the result and pause panels, and leaves.
/// The first outcome of a level stands.
class Ui_Handler : public Component, public RescueFlow {
public:
    static inline Ref<Ui_Handler> instance;

    bool Auto_Rest = false;  ///< Leaving after the last city level chooses the first again.
    std::string This_Scene;
    std::string Back_Scene;
    Ref<Object> Complete_Pannel;
    Ref<Object> Fail_Pannel;
    Ref<Object> Pause_Pannel;
    Ref<Object> City_EndCS;            ///< The end sequence of the city rescue.
    Ref<Object> Ani_EndCS;             ///< The end sequence of the animal rescue.
    int countActive = 0;               ///< The panel shown last: 0 win, 1 fail, 2 pause.
    List<Ref<Object>> Game_Pause_Obj;  ///< Hidden while a rescue level is paused.
    int _FBE_Lvl = 0;                  ///< The level's number in analytics events, from 1.
    Ref<ui::Text> Prize_Amount;        ///< The win panel's line that shows the prize it has paid.

    void GameCompleted();
    /// A win that raises only the stunt game's lock.
    void GameCompletedM3();
    /// Shows the win panel.
    void Level_Done();
    void GameFail();
    void GamePause();
    /// Shows the last panel again.
    void CheckPannel();
    /// Holds the level clock and the result's play clock at the time of the finish.
    void stopClocks();

    void Resume() override;
    void Next() override;
    void GameRestart() override;
    void PauseRestart();
    // Home from the win, the fail and the pause panel.
    void home_CP() override { goHome("_B2Home_CP"); }
    void home_FP() { goHome("_B2Home_FP"); }
    void home_PP() { goHome("_B2Home_PP"); }

private:
    void onCreate() override;
    void onEnable() override;

    /// False when the level already has an outcome.
    bool decide();
    void payAndShowEnd();
    void showEnd();
    void goHome(const char* eventSuffix);
    void report(const char* suffix) const;

    bool decided_ = false;

    DESCRIBED(Ui_Handler);
};
