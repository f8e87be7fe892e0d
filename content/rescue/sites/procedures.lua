-- The kinds of first aid: the seconds that their fixed waits take, and the text of each step from 0. A step's text is
-- shown when it is done, so it says what comes next. "%s" is the casualty. The steps skip over those left empty.
local TO_DOOR = "Safely on board. Go to the driver's door."
local DRIVE = "Drive to the hospital."
local LIFT = "Stable enough to move. Lift the %s."
local TO_STRETCHER = "Carry the %s to the back of the ambulance."
local ONTO_STRETCHER = "Lay the %s on the stretcher."
local FETCH_EXTINGUISHER = "The fire comes first. Go to the back of the ambulance."
local TAKE_EXTINGUISHER = "Take the extinguisher."
local HOLD_SPRAY = "Hold SPRAY until the fire is out."
local HOLD_PUMP = "No pulse! Hold PUMP until the heart beats."

return {
  locked_in = {
    seconds = 60,
    "The driver is trapped. Try the van's door.", "The door is jammed. Fetch the cutter from the ambulance.",
    "Take the cutter.", "Go back to the van and cut the door free.", "The door is open. Lift the driver out.",
    TO_STRETCHER, TO_DOOR, DRIVE,
  },
  heart_attack = {
    seconds = 56,
    "The %s is not moving. Go and check on him.", HOLD_PUMP, "His heart is beating again. Lift him.", ONTO_STRETCHER,
    "", TO_DOOR, DRIVE,
  },
  two_fires = {
    seconds = 113,
    FETCH_EXTINGUISHER, TAKE_EXTINGUISHER, "Go to the first fire.", HOLD_SPRAY, "One is out. Go to the second fire.",
    HOLD_SPRAY, "Both fires are out. Go to the %s.", "", "", "Kneel and check on her.", HOLD_PUMP,
    "Her heart is beating again. Lift her.", TO_STRETCHER, "", TO_DOOR, DRIVE,
  },
  stretcher_at_hand = {
    seconds = 40,
    "Go and check on the %s.", LIFT, ONTO_STRETCHER, "", "Safely on board. Go to the marker by the ambulance.", DRIVE,
  },
  one_fire = {
    seconds = 68,
    FETCH_EXTINGUISHER, TAKE_EXTINGUISHER, "Go to the fire and hold SPRAY until it is out.",
    "The fire is out. Go and check on the %s.", HOLD_SPRAY, "", LIFT, TO_STRETCHER, "", TO_DOOR, DRIVE,
  },
  fire_and_cones = {
    seconds = 85,
    FETCH_EXTINGUISHER, TAKE_EXTINGUISHER, "Go to the burning wreck.", HOLD_SPRAY,
    "The fire is out. Fetch the cones from the ambulance.", "Put a cone on each of the three marks.",
    "The wreck is secured. Go and check on the %s.", LIFT, TO_STRETCHER, "", TO_DOOR, DRIVE,
  },
  examine_and_load = {
    seconds = 46,
    "Go and check on the %s.", LIFT, TO_STRETCHER, "", ONTO_STRETCHER, TO_DOOR, DRIVE,
  },
  carry_on_foot = {
    seconds = 20,
    "Go to the %s and pick it up.", "Follow the arrow and carry the %s to safety.", "", "The %s is safe.",
  },
}
