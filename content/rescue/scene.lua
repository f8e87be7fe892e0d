-- The scene "Rescue": the city rescue, the animal rescue and the stunt game. See docs/rescue.md.
local ambulances = require "rescue.ambulances"
local car = require "kits.car"
local common = require "shell.common"
local controls = require "rescue.controls"
local deferred = require "rescue.deferred"
local environment = require "art.environment"
local hud = require "rescue.interface.hud"
local level_end = require "shell.level_end"
local levels = require "rescue.levels"
local lists = require "art.lists"
local loading = require "shell.loading"
local markers = require "rescue.markers"
local rescuer = require "rescue.rescuer"
local sounds = require "art.sounds"

local FLYING_SPEED = 24
local CITY, ANIMAL = 1, 2 -- The stored "Mode".

-- The player's bodies and their cameras.

local player_camera = rescuer.camera { Flash_Effect { cm = ref "PlayerCamera" }, kits.MarkerCamera {} }
local function hero(kind) return rescuer.body(kind, { camera = player_camera, AssignMapTarget {}, RoboOD {} }) end
local heroes = { hero "Robot", hero "Spider" }

local fleet = ambulances.fleet()
local flyer, flyer_looks = ambulances.flyer()

local function chase_camera(name, chase)
  local camera = car.camera(chase)
  camera.name, camera.shown = name, false
  return camera
end
local vehicle_camera = chase_camera("VehicleCamera", { distance = 10, height = 5.4, lookHeight = 3 })

--- The flying ambulance's two views, behind it and high above it, one shown at a time.
local function flying_view()
  local behind = chase_camera("Behind", { target = flyer, distance = 12, height = 5.6, lookHeight = 3 })
  local above = chase_camera("Above", { target = flyer, distance = 24, height = 15, lookHeight = 1 })
  return object { name = "FlyingCamera", shown = false, kits.FlightView { cameras = { behind, above } }, behind, above }
end
local flying_camera = flying_view()

-- The interface.

local display = hud.build()
local panels = require("rescue.interface.panels").build(display)
local minimap, map_camera = hud.minimap()
local on_foot, look = controls.on_foot(heroes), controls.look()
local driving = require "rescue.interface.driving"()
local first_aid, first_aid_fields = require "rescue.interface.first_aid"()

-- The levels.

local all = levels.build(heroes)
local siren = object {
  name = "Siren", audio.Source { clip = sounds.siren, loop = true, playOnEnable = false, volume = 0.25 },
}
local ringing = object { name = "Ringing", shown = false, audio.Source { clip = sounds.phone_ring, loop = true } }
local city_ending = deferred.part("rescue.endings", "at_hospital", "city", { name = "CityEnding" })
local animal_ending = deferred.part("rescue.endings", "at_hospital", "animal", { name = "AnimalEnding" })

local ambulance_switch = object {
  name = "AmbulanceSwitch",
  FlyingCarController {
    Temp = ref "Handover", MianFlyingAmbulance = flyer, ambulance = fleet, FlyingAmbulance = flyer_looks,
    GroundControls = { driving.ground, vehicle_camera }, FlyControls = { driving.air, flying_camera },
    FlyButton = driving.take_off, GroundButton = driving.land, flyingspeed = FLYING_SPEED,
  },
  object { name = "Handover" },
}

local rescue_world = object {
  name = "RescueWorld", shown = false,
  environment.outdoors { haze = { 90, 380 }, sun = { rotation = { 66, -60, 0 } }, chosen_sky = true },
  deferred.choice("Worlds", "Mode", { CITY, ANIMAL }, { all.city.world, all.animal.world }),
  ambulance_switch,
}
local stunt_world = deferred.part("rescue.stunt", nil, nil, { name = "StuntWorld" })

local rescue_game = object {
  name = "RescueGame", shown = false,
  rescue_world, all.rows, all.city.coins, all.animal.coins, all.city.hospital, all.animal.hospital,
  object {
    name = "Heroes",
    Player_Rotetion { Robot = heroes[1], Spider = heroes[2], City = all.city.facing, Ani = all.animal.facing },
    heroes, all.city.facing, all.animal.facing,
  },
  fleet, flyer, player_camera, vehicle_camera, flying_camera, map_camera,
  object { name = "Tunes", all.tunes }, city_ending, animal_ending,
}
local stunt_game = object { name = "StuntGame", shown = false, stunt_world }

local manager = GameManager(lists.with(first_aid_fields, {
  enabled = false, Reward = ref "RewardCover",
  Robot = heroes[1], Spider = heroes[2], Vehicles = fleet, flyController = ambulance_switch,
  CallSound = ringing, ambulanceSoundClip = siren, ambulanceBt = ref "SirenButton/Icon",
  soundOn = driving.siren_on, soundOff = driving.siren_off, Audios = all.tunes,
  City_Hpl_Loc = all.city.hospital, Ani_Hpl_Loc = all.animal.hospital,
  AccidentCollider = markers.pick_up, HospitalCollide = markers.drop,
  WorkingCollider = markers.work_point, VlcCollider = markers.equipment_point,
  VehicleCanvas = driving.canvas, VehicleCamera = vehicle_camera, VehicleMinimap = minimap,
  PlayerCanvas = on_foot, PlayerCamera = player_camera, TouchPad = look, Ui_RoboFly = ref "PlayerCanvas/Fly",
  InstructionPannel = panels.instruction, InstructionText = ref "Instruction/Window/Body/Message",
  skipbutton = display.skip, Timer = all.seconds, _ambulanceLevels = all.records,
}))

return scene {
  common.objects { adverts = { City_Animal_Stunt = true }, coin_flash = ref "CoinFlash" },
  object { name = "GameManager", manager, siren, ringing },
  object {
    name = "Controller",
    Ui_Handler {
      This_Scene = "Rescue", Back_Scene = "Mode", Auto_Rest = true,
      Complete_Pannel = ref "LevelComplete", Fail_Pannel = panels.fail, Pause_Pannel = panels.pause,
      City_EndCS = city_ending, Ani_EndCS = animal_ending, Game_Pause_Obj = { display.pause },
      Prize_Amount = ref "Prize/Amount",
    },
  },
  object {
    name = "SceneStart",
    Check_Mode_GP { City_Ani = rescue_game, Stunt = stunt_game },
    Scene_On { Active = true, L_CH_Coin = all.city.coins, L_AH_Coin = all.animal.coins },
    CheckForMode {
      Level = ref "Hud/Level/Value", pauseBt = display.pause, timer = display.clock, Skip_Now = display.skip,
      megaRampThings = { stunt_world }, cityJungle = { rescue_world }, Reward = ref "RewardCover",
    },
  },
  rescue_game, stunt_game,

  look, on_foot, driving.canvas, minimap, first_aid, display.canvas, hud.curtain(), panels.canvas,
  level_end.coin_keeper(), level_end.panels { game = "rescue", prize = "LEVEL PRIZE" }, loading.in_level "rescue",
}
