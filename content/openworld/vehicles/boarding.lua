-- The hero's part in driving: his components, and the clips by which he gets in and out.
local chassis = require "openworld.vehicles.chassis"
local clips = require "art.people.clips"
local lists = require "art.lists"
local motion = require "art.people.motion"
local pose = require("art.people.pose").new
local stances = require "art.people.stances"

local boarding = { controller_fields = { dv_Inst = ref "Hero", DR_Tag = chassis.DOOR_TAG } }

local stand, drive, ride = stances.stand, stances.drive, stances.ride

local reaching = pose(stand, { torso = { 14, 0, 0 }, hand_l = { 0.1, 1, 0.5 } })
local pulling = pose(stand, { at = { 0, -0.03, -0.1 }, torso = { 0, -20, 0 }, hand_l = { 0.45, 1.05, 0.2 } })
local ducking = pose(stances.crouch, { at = { 0, -0.55, 0 } })
local leaning_out = pose(drive, { torso = { 10, -15, 15 }, hand_l = { 0.7, 0.55, 0.3 } })
local leg_over = pose(stand, {
  hips = { 30, 0, 15 }, foot_r = { 0.55, 0.85, -0.4 }, hands = { 0.25, 1.05, 0.5 },
})

local steps = motion.collect {
  open_door = { { 0, stand }, { 0.3, reaching }, { 0.55, pulling } },
  get_in = { { 0, pulling }, { 0.3, ducking }, { 0.8, drive } },
  pull_door = { { 0, drive }, { 0.2, leaning_out }, { 0.45, drive } },
  sit = { { 0, drive }, { 0.4, drive } },
  get_out = { { 0, drive }, { 0.15, leaning_out }, { 0.55, ducking }, { 0.8, stand } },
  close_door = { { 0, stand }, { 0.2, pulling }, { 0.45, reaching }, { 0.7, stand }, { 1.2, stand } },
  mount = { { 0, stand }, { 0.35, leg_over }, { 0.8, ride } },
  ride = { { 0, ride }, { 0.4, ride } },
  dismount = { { 0, ride }, { 0.35, leg_over }, { 0.7, stand }, { 0.85, stand } },
}

local function by_status(name, parameter, names)
  local state = { name, blend = parameter }
  for status, step in ipairs(names) do table.insert(state, { status, steps[step] }) end
  return state
end

function boarding.states()
  return {
    parameters = { CarStatus = 0, BikeStatus = 0, DriveCar = false, DriveBike = false, DoorRight = false },
    { "DoorWalk", clips.walk, during = "DoorRight" },
    by_status("Drive Car", "CarStatus", { "open_door", "get_in", "pull_door", "sit", "get_out", "close_door" }),
    by_status("Drive Bike", "BikeStatus", { "mount", "ride", "dismount" }),
    transitions = {
      { "Drive Car", "Grounded", "not DriveCar", exit = 0.55 },
      { "Drive Bike", "Grounded", "not DriveBike", exit = 0.85 },
    },
  }
end

--- `walking` is the list of his components on foot.
function boarding.hero(walking)
  local hero, by_class = ref "Hero", {}
  for _, part in ipairs(lists.flatten(walking, {})) do by_class[type_of(part)] = part end
  return {
    nav.Obstacle { radius = 0.4 }, IKHandler { animator = hero },
    DriveVehicle {
      _TPC_My = true, _TPC_3D = ref "Model", _Ui = ref "VehicleUi", _timer = 1.5, _timer_Door = 3.5,
      _TPS_In_Out_Timer = 1,
      characterComponents = {
        myRigidbody = hero, myCollider = hero, myNavMeshObstacle = hero, _tpc_obj = hero,
        myThirdPersonCharacter_new = by_class.ThirdPersonCharacternew, my_RopeThrow_new = by_class.my_RopeThrow,
        myThirdPersonUserControl_new = by_class.ThirdPersonUserControlnew, vFreeClimb_KRV_new = by_class.vFreeClimb_KRV,
        ThirdPersonInput_KRV_new = by_class.ThirdPersonInput_KRV,
      },
    },
  }
end

return boarding
