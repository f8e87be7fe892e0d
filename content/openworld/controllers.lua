-- The scene's managers, with everything that they switch.
local drop = require "openworld.drop"
local gangs = require "openworld.gangs"
local loot = require "openworld.loot"
local maps = require "openworld.maps"
local places = require "openworld.places"
local signs = require "openworld.signs"
local skins = require "openworld.hero.skins"

local controllers = {}

local HITS_TO_FALL = 32
local RATING_LEVEL = 3

local function scene_controller()
  local stars = {}
  for index = 1, 5 do stars[index] = ref(("Socket%d/Star%d"):format(index, index)) end
  return VN_Pannel {
    vn_Health = ref "Health", vn_Reward = ref "Game_Reward", g2xc_Inst = ref "CoinCountdown",
    krv_ai_police = ref "Police", Back_Scene = "MainMenu", This_Scene = "OpenWorld",
    Restart_Scene = true, GM_Timer = 1, GM_Code = ref "PhoneMissions",
    Reward = ref "RewardCover", Reward_AD_Yes = ref "WaitCover", Reward_AD_No = ref "CompleteCover",
    Temp = ref "LoadingCover", P_Pasue = ref "PausePanel", P_Fail = ref "FailPanel",
    P_Lazer = ref "LaserPanel", P_Sprint = ref "SprintPanel", _MB_Pannel = ref "Briefing", Ui = ref "Hud",
    AC_Cam = true, AC_Full_Obj = ref "Finder", AC_Cam_Obj = ref "CameraFinder",
    _AC_Obj = { ref "Carrier" }, _AC_PRS = { ref "JumpZones" },
    DP_Layer = true, Default_LN = "IgnoreRay", Player_LN = "Player", _Player = ref "Hero",
    TxT_Coin = { ref "BalanceText", ref "FinalBalance" }, P_Coins_Name = loot.COIN_NAME,
    DA_Obj = ref "MoneyPopUp", CA_Obj = ref "CoinPopUp", CA_Timer = 1,
    _P_Total = 5, _P_Star = stars, _P_LvL_Timer = 6, _P_Alart = ref "Alert", _P_Sound = ref "Siren",
  }
end

local function health()
  return VN_Health {
    vn_Pannel = ref "Scene", Health = ref "HealthBar/Fill", _Full = 1, _Down = 1 / HITS_TO_FALL,
    PH_Image = { ref "OfferHealth/Fill" }, PH_Text = { ref "HealthBar/Label", ref "OfferHealth/Label" },
    _H30s_Pannel = ref "HealthPanel", _H20p_Button = ref "HealthAlarm", _H0p_Pannel = ref "EmptyPanel",
    _Cong = ref "Refilled", _cTime = 3, _Gp_Loading = ref "DefeatCover", _Gp_Timer = 2.5,
  }
end

local function phone_missions()
  return Game_Mission {
    _Level = ref "Goals/Title", _GM_Timer = 4, _Call_Timer = 20, _Call_Ring = ref "Phone",
    _Call_Mission = ref "MissionPanel", _MB_Level = ref "MissionPanel/Window/Body/Message",
    _CH_Obj = ref "Kills/Tick", _Human = ref "Kills/Label", _Human_Kon = ref "Kills/Count",
    _CT_Obj = ref "Burns/Tick", _Traffic = ref "Burns/Label", _Traffic_Kon = ref "Burns/Count",
    _CC_Obj = ref "Coins/Tick", _Coins = ref "Coins/Label", _Coins_Kon = ref "Coins/Count",
    Bg_Active = true, Bg_Bar = ref "GoalProgress", Bg_End = 1,
    _Bg_Lvl_Timer = 2.5, _Bg_Mc = ref "Panels/Banner", Bg_Level = ref "LevelPanel",
    Bg_Rate = ref "RatePanel", Bg_Rate_Val = RATING_LEVEL,
    Bg_Sprint = ref "SprintPanel", Bg_Lazer = ref "LaserPanel", Bg_Coin = ref "CoinPanel",
    Player_Obj = ref "Hero", Player_Ui = ref "Play", Player_PRS = ref "Parking", Player_PRS_Temp = ref "LastStand",
    g2xc_Inst = ref "CoinCountdown",
  }
end

local function coin_countdown()
  return Game_2x_Coins {
    g2xc_Stop = true, g2xc_Max = 240, g2xc_Minus = 1, g2xc_Timer = 1, g2xc_Text = ref "Countdown/Label",
    g2xc_Pannel = ref "CoinPanel", g2xc_2x = true, Reward_AD = ref "RewardCover",
  }
end

local function vehicle_call(rides)
  local templates = {}
  for index, ride in ipairs(rides) do templates[index] = ride.template end
  return object {
    name = "VehicleCall", position = places.vehicle_call,
    object { name = "CallPoint", rotation = { 0, -90, 0 } },
    Traffic_Work {
      t_Traffic = templates, t_Location = ref "CallPoint", Mobile = true, Btn_Mobile = ref "Garage",
      Reward = ref "RewardCover",
    },
    kits.MapMarker { icon = signs.map_badge("car", "plain"), staysOnRim = false },
    signs.map_pin("car", "plain"),
  }
end

local function maps_and_dials()
  return GameUI_KRV {
    _On_Air = true,
    panels = {
      playerControl = ref "OnFoot", vehicleControl = ref "VehicleControls", tachometer = ref "Tachometer",
      miniMap = ref "MiniMap", bigMap = ref "BigMap",
    },
    mapUI = {
      playerIcon = maps.player_icon, miniMapView = ref "MiniMapCamera", bigMapView = ref "BigMapCamera",
      mapPlane = ref "MapPlane",
    },
    vehicleUI = {
      tachometerNeedle = ref "Tachometer/Needle", barShiftGUI = ref "BoostBar",
      speedText = ref "Tachometer/Speed", gearText = ref "Tachometer/Gear",
    },
  }
end

--- The game proper, which the jump shows, and the gangs with it. The city game may have stored any of three bodies; here they are one.
local function game()
  return object {
    name = "Game", shown = false,
    GameStandard {
      _Spider_Obj = { ref "Hero", ref "Hero", ref "Hero" },
      _Spider_Mat = skins.each(function(skin) return skin.material end), _Spider_SMR = ref "Suit/Skeleton/Hips",
      _Spider_Png = skins.each(function(_, index) return ref("Skins/Skin" .. index) end),
      _Cam_Look = true, _Camera_Free = ref "HeroCamera", _Spider_Canvas = ref "Play", Traffic = { ref "Traffic" },
      Drop_Off = drop.SECONDS_IN_VIEW, Drop_Obj = ref "DepartingAircraft", Drop_Camera = ref "PlaneCamera",
      Drop_Path = ref "JumpZones", Reward = ref "RewardCover",
    },
    TPC_Hide { Obj = { ref "DepartingAircraft" }, Show = true },
    gangs(),
  }
end

function controllers.objects(rides)
  return {
    object { name = "Scene", scene_controller() },
    object { name = "Health", health() },
    object { name = "PhoneMissions", phone_missions() },
    object { name = "CoinCountdown", coin_countdown() },
    object { name = "MapsAndDials", maps_and_dials() },
    vehicle_call(rides),
    object { name = "Parking", position = places.plaza },
    object { name = "LastStand" },
    game(),
  }
end

return controllers
