-- The open world on wheels: what the scene, the hero and his camera need for traffic and driving.
local boarding = require "openworld.vehicles.boarding"
local fleet = require "openworld.vehicles.fleet"
local lists = require "art.lists"
local music = require "art.music"
local places = require "openworld.places"
local roads = require "openworld.vehicles.roads"
local sounds = require "art.sounds"
local town = require "openworld.town"

local driving = {
  callable = fleet.callable, police_call_out = fleet.police_call_out, states = boarding.states, hero = boarding.hero,
  controller_fields = boarding.controller_fields, ui = require "openworld.vehicles.controls",
}

local MOST_VEHICLES, MOST_PEOPLE = 8, 10
local RUBBER = render.Material { color = "#14161E", blend = "Transparent" }

local SPARE_MODELS = { "pickup", "taxi", "sports" }

-- One more ride beside the hero's two, a different one each time: the chooser shows one and then goes.
local function spare_rides()
  local rides, choices = {}, {}
  for index, model in ipairs(SPARE_MODELS) do
    local name = "SpareRide" .. index
    rides[index], choices[index] = fleet.parked(name, model, places.parked_spare), ref(name)
    rides[index].shown = false
  end
  return { rides, object { name = "SpareRideChooser", my_AI_KRV { All = choices } } }
end

local function input()
  return GameControl_KRV {
    controlMode_KRV = "touch", musicHandler = ref "Radio", _tpc_obj = ref "Hero", driveVehicle = ref "Hero",
    getInVehicle_in = ref "EnterButtons", getInVehicle_door = ref "WalkToDoor",
    In_Car = ref "EnterCar", Out_Car = ref "LeaveCar", In_Bike = ref "EnterBike", Out_Bike = ref "LeaveBike",
  }
end

local function station(name, sound) return audio.Sound(lists.with(sound, { name = name })) end

-- It tunes to the next clip when it is enabled, so it starts from the last to begin silent.
local function radio()
  local stations = {
    station("OFF", sounds.silence), station("PULSE FM", music.radio_1), station("GROOVE FM", music.radio_2),
  }
  local speaker = audio.Source { loop = true }
  return object {
    name = "Radio", speaker,
    MusicHandler { _AudioSource = speaker, _AudioClip = stations, _Current = #stations - 1, _Text = ref "Station" },
  }
end

--- `crowd` are the templates of the people.
function driving.managers(crowd)
  return {
    object {
      name = "Population",
      AIContoller {
        _TPC_player = ref "Hero", playerCamera = ref "HeroCamera", playerCamera_FLCnew = ref "HeroCamera",
        vehicleCamera = ref "HeroCamera", humansPrefabs = crowd, maxHumans = MOST_PEOPLE,
        vehiclesPrefabs = fleet.traffic, maxVehicles = MOST_VEHICLES,
      },
      nav.Surface { center = { 0, town.street_level + 0.5, 0 }, size = { town.size[1], 2, town.size[2] } },
    },
    object { name = "VehicleInput", input() },
    radio(),
    object {
      name = "SkidMarks", Skidmarks_KRV {},
      render.MeshRenderer { castShadows = false, material = RUBBER },
    },
    roads(),
    fleet.parked("ParkedCar", "muscle", places.parked_car),
    fleet.parked("ParkedBike", "motorbike", places.parked_bike),
    spare_rides(),
  }
end

--- For the camera rig, round which the population is kept.
function driving.rig()
  return {
    PlayerCamera { _TPC_My = true, target = ref "Hero" },
    VehicleCamera {
      enabled = false, aicontoller = ref "Population", AR_Cam_Pivot = ref "CameraPivot", smooth_max = 0.3,
      lineOfSightMask = { "Building" }, _AR_Speed_Update = 0.2, _AR_Speed_Min = 14, _AR_Speed_Max = 60,
      _HandBeak = ref "HandBrake",
    },
    object {
      name = "Traffic", shown = false,
      CreateAI { InstantiateTime = 0.04, nodeMask = { "Node" }, createVehicles_Min = 30, createVehicles_Max = 62 },
    },
  }
end

--- Where a police car sets out: a point that moves along the roads, and stays nearer than vehicles are cleared away.
function driving.police_point()
  return object {
    name = "PolicePoint", position = places.on_street(0, 0, fleet.ROOT_HEIGHT),
    Node { previousNode = ref "PolicePoint", nextNode = ref "PolicePoint", widthDistance = 3 },
    PolicePost {
      view = ref "HeroLens", nodes = { "Node" }, obstacles = { "Building", "Vehicle", "Default" },
      nearest = 30, farthest = 60,
    },
  }
end

return driving
