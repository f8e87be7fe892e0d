/*
 * Lists the members of a level's record by name, so a renamed member must change here too.
 */
#include "rescue/level/level_record.h"

RECORD(AmbulanceLevels) {
    FIELDS(Name, VehiclePoint, PatientPoint, HospitalPoint, vehiclePickPoint, WorkingPoints, Patient, WorkingText,
           levelInstruction, Objects, PatientVlc, VehicleVlc, CutScene, Aftermath, IntoPlay, GamePlayObject, WayToPick,
           WaytoDrop, CallButton);
}
