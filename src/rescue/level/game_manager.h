#pragma once

#include "ads/offers/rewarded_offer.h"
#include "movement/rescuer_source.h"
#include "rescue/level/level_record.h"

namespace anim {
class Animator;
}
namespace audio {
class Source;
}
namespace render {
class Texture;
}
namespace ui {
class Image;
class Text;
}  // namespace ui
class AmbulanceController;
class FlyingCarController;
class RobotController;

/// Runs a rescue level from its film to the drive to hospital. It starts disabled; `CheckForMode` enables it.
/// The road of the level is in `level/`, the first-aid steps are in `first_aid/`.
class GameManager : public RewardedOffer, public RescuerSource {
public:
    static inline Ref<GameManager> instance;

    int lvl = 0;  ///< The same as `LevelCount`.
    Ref<Object> Robot;
    Ref<Object> Spider;
    Ref<Object> Player;     ///< The rescuer in use.
    Ref<Object> Ambulance;  ///< The ambulance in use.
    Ref<FlyingCarController> flyController;
    Ref<Object> CallSound;                  ///< The ringing of the phone.
    Ref<audio::Source> ambulanceSoundClip;  ///< The siren.
    Ref<ui::Image> ambulanceBt;             ///< The siren button's picture.
    Ref<ui::Image> instrumentBt;
    Shared<render::Texture> soundOn;
    Shared<render::Texture> soundOff;
    Shared<render::Texture> instrumentImg;  ///< The instrument button's picture in row 0.
    Ref<Object> City_Hpl_Loc;               ///< The marker of the city's hospital.
    Ref<Object> Ani_Hpl_Loc;                ///< The marker of the animal hospital.
    Ref<Object> Ui_RoboFly;
    Ref<Object> Stt_Ply_Pos;  ///< The rescuer's start in the stunt game.
    List<Ref<Object>> Vehicles;

    // Templates of the triggers: pick-up, drop, work point, equipment point.
    Ref<Object> AccidentCollider;
    Ref<Object> HospitalCollide;
    Ref<Object> WorkingCollider;
    Ref<Object> VlcCollider;

    Ref<Object> VehicleCanvas;
    Ref<Object> VehicleCamera;
    Ref<Object> VehicleMinimap;
    Ref<Object> PlayerCanvas;  ///< Its first child is the stick, its fourth a touch button.
    Ref<Object> PlayerCamera;
    Ref<Object> TouchPad;
    Ref<Object> InstructionPannel;
    Ref<Object> Workingpannel;  ///< Shown between two steps.
    Ref<ui::Text> InstructionText;
    Ref<ui::Text> WorkingText;
    Ref<Object> fadingPanel;

    int LevelCount = 0;  ///< The row of `_ambulanceLevels` that is played.
    int VehicleCount = 0;
    int PatientCount = 0;         ///< Has no effect.
    int WorkingCount = 0;         ///< The first-aid step.
    int VlcCount = 0;             ///< Pieces of equipment put down.
    int InstrumentCount = 0;      ///< The instrument in hand.
    Ref<ui::Image> ParkingImage;  ///< The bar of the held actions.

    // The action buttons.
    Ref<Object> Pullbutton;
    Ref<Object> OpenVanDoor;
    Ref<Object> PickInstrument;
    Ref<Object> CuttingButton;
    Ref<Object> pickpatient;
    Ref<Object> StraitcherButton;
    Ref<Object> DoorButton;
    Ref<Object> StandtoSitButton;
    Ref<Object> PumpHeartButton;
    Ref<Object> StandUpButton;
    Ref<Object> DoorOpenButton;
    Ref<Object> ActiveSprayButton;
    Ref<Object> SprayingButton;
    Ref<Object> VlcButton;

    Ref<Object> skipbutton;
    List<Ref<Object>> Audios;  ///< The background sound of each row.
    int soundCounter = 0;
    Vec3 currentAngle;       ///< The rescuer's angles during the spray's sweep...
    Vec3 targetAngle;        ///< ...and those they move towards.
    bool TimeCount = false;  ///< The level clock runs.
    List<float> Timer;       ///< Seconds allowed, by row.
    List<AmbulanceLevels> _ambulanceLevels;
    Ref<Object> newWorkingCollider;  ///< The work point that the next one replaces.
    Ref<Object> Btn_Call;
    bool PumpHeart = false;
    bool SprayingFire = false;
    int FireCount = 0;  ///< Fires put out.

    /// The record of the row that is played.
    const AmbulanceLevels& record() const { return _ambulanceLevels[LevelCount]; }
    /// Whether this row's animal is carried to its drop point on foot.
    bool endsOnFoot() const;

    // From the film to the drive.

    /// Starts the rewarded skip of the film.
    void skip() { AD_LS(); }
    void Get_Coins() { AD_LS(); }
    void Chk_Coins() override;
    /// Closes the film and shows the level's instruction.
    void SkiPNow();
    /// Hands the row over to play, which brings in the rescuer and his controls, or boards the ambulance once its door
    /// was used.
    void GamePlay();
    /// Points the guide arrow at: 0 the pick-up, 1 the drop, 2 the work point, 3 the equipment point, 4 and 5 the
    /// parked ambulance. To the pick-up and the drop it leads along the row's way there.
    void T_Arrow(int goal);
    static constexpr int kArrowToCasualty = 0;
    static constexpr int kArrowToDrop = 1;
    /// Writes the row's instruction into `InstructionText`.
    void showInstruction();
    /// Writes the text of the current step into `WorkingText`.
    void showStepText();
    /// Centres the minimap and the compass on `followed`.
    void mapFollows(const Ref<Object>& followed) const;

    // Sounds and effects.

    /// Switches the siren.
    void AmbulanceSound();
    void asoff();
    void ason();
    void Ltime();
    void Off_Amb_Sound();
    void ShuffleSound();
    void Fast_Effect_ON();
    void Fast_Effect_Off();

    // The end of a level.

    /// Makes the drop trigger.
    void Hospital();
    void SheepSaved();
    void On_End_Amb();
    /// Rolls the stretcher out with the patient on it.
    void Enddd() { presentPatient(true); }
    /// Rolls it back, empty.
    void Okk() { presentPatient(false); }

    // The first-aid steps.

    /// The rescuer has reached the step's point.
    void working();
    /// Moves on to the next step.
    void NextWorking();
    /// Whether the stick moves the rescuer.
    void setStickFeeding(bool on) const;
    void PullButtonFun();
    void GrabButtonFun();
    void PickButtonFun();
    void Cutting();
    void PickPatientFun();
    void Straitcher();
    void DoorOpenFun();
    void StandtositFun();
    void StandUpFun();
    void PumpHeartFun();
    void PumheartFalse();
    void ActiveSprayingFun();
    void SprayingFun();
    void SprayingFalse();
    void VlcPlayerFun();
    /// Ends the work and starts the drive to hospital.
    void DoorButtonFun();

    Ref<Object> rescuer() const override { return Player; }
    Ref<Object> touchPad() const override { return TouchPad; }
    Ref<RobotController> hands() const;
    Ref<AmbulanceController> ambulance() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onFrame() override;

    void chooseRow();
    void StarT();
    void showHospitalMarker() const;
    void Enter_Amb();
    void closeFilm();
    void presentPatient(bool out);

    Ref<anim::Animator> rescuerAnimator() const;
    Ref<Object> heldInstrument() const;
    void moveStretcher(bool out) const;
    void takePatient() const;
    Routine showPanelAfter(float seconds);
    Routine Pullwaiting();
    Routine PickWaiting();
    Routine Cuttingwait();
    Routine Pickpatientwaiting();
    Routine loadPatient(float secondsToPanel);

    /// Fills the bar for this frame and tells whether it is full.
    bool fillBar();
    void finishHeldAction(const Ref<Object>& button);
    void pump();
    void spray();
    Routine ChangeAngles();
    Routine OffFire();

    DESCRIBED(GameManager);
};
