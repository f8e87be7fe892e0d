#include "rescue/level/level_record.h"

RECORD(AmbulanceLevels) {
    FIELDS(Name, VehiclePoint, PatientPoint, HospitalPoint, vehiclePickPoint, WorkingPoints, Patient, WorkingText,
           levelInstruction, Objects, PatientVlc, VehicleVlc, CutScene, IntoPlay, GamePlayObject, WayToPick, WaytoDrop,
           CallButton);
}
