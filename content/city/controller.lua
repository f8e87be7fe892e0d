-- The level's controller, joined by name to everything that it runs.
local cameras = require "city.forms.cameras"
local hud = require "city.ui.hud"
local panels = require "city.ui.panels"
local sounds = require "art.sounds"
local town = require "city.town"

local OPENING_SECONDS = 1.4 -- Of play, the mission panel's pause aside, before the form's own camera takes over.

--- By form: the suffixes of the controller's fields for its object, controls and camera, and the names of those three.
local FORMS = {
  hero = { "Spidy", "Robot", "Robot", object = "Spidy", controls = "Hero", camera = "Hero" },
  car = { "Vehicle", "Car", "Car", object = "CarRun", camera = "Car" },
  flying_car = { "FlyingVehicle", "FlyCar", "FlyCar", object = "CarFly", camera = "FlyingCar" },
  tank = { "Tank", "Tank", "Tank", object = "Tank", camera = "Tank" },
  dino = { "Dino", "Dino", "Dino", object = "Dino", camera = "Dino" },
  helicopter = { "Helicoper", "Heli", "Helicopter", object = "Helicoper", camera = "Helicopter", no_roadside = true },
  monster = { "Makkdi", "Makkdi", "Makkdi", object = "Makkdi", camera = "Monster" },
}

local function add_forms(fields)
  fields.AllPlayerObjects = {}
  for id, form in pairs(FORMS) do
    fields[form[1]] = ref(form.object)
    fields["Ui_C_" .. form[2]] = ref((form.controls or form.object) .. "Controls")
    fields["Cam_" .. form[3]] = ref(form.camera .. "Camera")
    fields["Hp_" .. form[1]] = { ref("Badge " .. id) }
    fields["R_" .. form[1]] = not form.no_roadside and ref("Roadside " .. id)
    table.insert(fields.AllPlayerObjects, ref(form.object))
  end
end

local function add_panels(fields)
  fields.MD_Png = {}
  for index in ipairs(panels.MISSIONS) do fields.MD_Png[index] = ref("Mission" .. index) end
  for _, statistic in ipairs(panels.STATISTICS) do fields[statistic[1]] = ref(statistic[1] .. "/Count") end
  for level = 0, 7 do fields["Level_" .. level] = ref("Level_" .. level) end
end

local function pause_camera()
  return object {
    name = "PauseCamera", shown = false, Rotation { axis = "Y", speedRot = 12 },
    cameras.lens { position = { 0, 5, -11 }, rotation = { 14, 0, 0 }, cameras.clearance(ref "Controller", 2) },
  }
end

--- A slow turn over the town, which shows behind the mission panel and gives way to the form's camera soon after play
--- begins. It draws over the other cameras, and no search for the main camera finds it.
local function opening_camera()
  local plaza = town.block(3, 3).center
  return object {
    name = "OpeningShot", position = plaza, Rotation { axis = "Y", speedRot = 10 },
    Game_On { time = OPENING_SECONDS, Camera = ref "OpeningShot", Game = ref "Cameras" },
    object {
      name = "Lens", position = { 0, 42, -70 }, rotation = { 28, 0, 0 },
      render.Camera { fieldOfView = 50, depth = 2, mask = { except = { "Minimap", "Preview" } } },
    },
  }
end

return function()
  local effects, music = audio.Group { parameter = "SfxVol" }, audio.Group { parameter = "MusicVol" }
  local starts = town.player_spawn_points()
  local fields = {
    This_Scene = "GamePlay", Next_Scene = "GamePlay", Back_Scene = "MainMenu", Skip_Tutorial = true, Follow = true,
    PlayerSpawnPoints = starts, gpuimnew_hs = ref "HealthBar", TAD = ref "Countdown", MP_Layer = true,
    my_Auto_Des_T = 3,

    InOut = { ref "HeroLooks", ref "Spidy/Sights" }, Time_in_out = 0.02, Control_Panel = { ref "Controls" },
    Need_Stop = true,
    enemy_Ref = ref "Spawner", traffic_Ref = ref "Traffic", tankController = ref "Tank",
    _Fly_Off = ref "FirstFlight", _Fly_On = ref "Flight",
    TransformToCarSound = sounds.transform_1, TransformToTankSound = sounds.transform_2,
    TransformToHeliSound = sounds.transform_3,

    Use_Aie = true, Use_AIT = 2.5, AI_Emy = ref "Raiders", Use_Coin = true, Coins = ref "Prizes",
    Use_Tfc = true, TraFFic = ref "Traffic", Use_Road = true, Road_Tri = ref "Roadside",
    Use_Skybox = true, Skybox = ref "Environment",

    MissionDescPanel = ref "MissionPanel", MissionDescription = ref "Goal", Btn_Power_Gnd = ref "Controls/Sets",
    LevelText = ref "LevelNumber", ScoreText = ref "Score/Value", coinsText = ref "Earned/Value",
    Btnpause = ref "Status/Pause", PauseButtonPanel = ref "Status", MinimapPanel = ref "Minimap",
    CollecteR = { ref "PickedUp" }, timer = 0.7,
    CoinImage = hud.coin, c_Total = 3, c_Speed = 0.55, CoinsRandomDifference = 70, coinReferenceRect = ref "Earned",

    Music = ref "Music", Music_Full = ref "Music", Music_General = ref "OneShots",
    audioMixer = audio.Mixer { groups = { effects, music } }, sfxGroup = effects, musicGroup = music,
    GameSuccessSound = sounds.win, GameFailSound = sounds.fail,

    PausePanel = ref "PausePanel", Game_Pause_Camera = ref "PauseCamera",
    Game_Pause_Obj = { ref "Battle", ref "Cameras", ref "Controls", ref "Roadside" },
    Last_time = 1.5, CS_tiMe = 3.5, cutSceneEnd = ref "Finale", FailPannel = ref "FailPanel",
    BG_Compelete = ref "VictoryPanel",
    Reward = ref "CompleteCover",
  }
  add_forms(fields)
  add_panels(fields)
  return {
    object { name = "Controller", GamePlayUIManagernew(fields), pause_camera() },
    opening_camera(),
    object { name = "OneShots", audio.Source { playOnEnable = false, volume = 0.7 } },
    starts,
  }
end
