#pragma once

#include "platform/core/component.h"

/// One rescue level's places, props and texts. Rows 0 to 9 are the city's, rows 10 to 19 the animal map's.
struct AmbulanceLevels {
    std::string Name;
    Ref<Object> VehiclePoint;      ///< Where the ambulance stands when the rescuer boards.
    Ref<Object> PatientPoint;      ///< Where the pick-up trigger is made.
    Ref<Object> HospitalPoint;     ///< Where the drop trigger is made.
    Ref<Object> vehiclePickPoint;  ///< Where the ambulance parks at the casualty.
    List<Ref<Object>> WorkingPoints;
    Ref<Object> Patient;
    List<std::string> WorkingText;  ///< By step.
    std::string levelInstruction;
    List<Ref<Object>> Objects;     ///< The props that the steps use: fires, locks, equipment, animals.
    List<Ref<Object>> PatientVlc;  ///< Where equipment is put down.
    List<Ref<Object>> VehicleVlc;  ///< Has no effect.
    Ref<Object> CutScene;
    Ref<Object> Aftermath;       ///< A shot that some films end in after the skip; it opens the instruction itself.
    Ref<Object> IntoPlay;        ///< Hands the film over to play: brings in the rescuer, his camera and controls.
    Ref<Object> GamePlayObject;  ///< Shown at boarding.
    Ref<Object> WayToPick;
    Ref<Object> WaytoDrop;
    Ref<Object> CallButton;

    DESCRIBED_DATA(AmbulanceLevels);
};
