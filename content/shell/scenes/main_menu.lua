-- The main menu.
local catalogue = require "shell.catalogue"
local clips = require "art.people.clips"
local common = require "shell.common"
local daily = require "shell.menu.daily"
local kit = require "ui.kit"
local loading = require "shell.loading"
local logo = require "shell.logo"
local modes = require "shell.modes"
local music = require "art.music"
local network = require "shell.menu.network"
local offers = require "shell.menu.offers"
local pictures = require "shell.pictures"
local profile = require "shell.menu.profile"
local promotion = require "shell.menu.promotion"
local settings_dialog = require "shell.menu.settings"
local stage = require "shell.stage"
local vehicles = require "art.vehicles"

local COIN_OFFER = 500
local MORE_GAMES_SECONDS = 3 -- a picture of the icon of more games
local LEAVING_SPEED = 1200 -- of 20000 a frame
local PANEL_SPEED = 0.04 -- of 1 a frame, of the bars before the profile and settings panels
local EXIT_BREAK_SECONDS = 1.5
local WORLD_LOADING_SECONDS = 3
local BEACON_HEIGHT = 2.6 -- above the parked ambulance's wheels
local RECTANGLE_WIDTH = 300 -- of the advert that the settings and exit panels show at the bottom left, clear of the tools
local SLOTS_LOAD_SECONDS = 1 -- after the menu opens, before the app-open slots load
local APP_OPEN_SLOTS = { "live/app-open-high", "live/app-open-med", "live/app-open-low" }

local function menu(operation) return call(ref "Menu", operation) end

local function small_button(name, icon, on_click, key)
  return kit.icon_button { name = name, icon = icon, caption = name:upper(), on_click = on_click, key = key }
end

-- An icon that cycles through the game's modes and opens the maker's page.
local function more_games()
  local pictures_of_modes = {}
  for place, mode in ipairs(modes) do pictures_of_modes[place] = mode.picture end
  return kit.touch_area {
    name = "MoreGames", size = 136, at = "top_right", offset = { -72, -196 },
    on_click = call(ref "MoreGames/Picture", "Btn_myCall"),
    kit.image { name = "Back", color = "raised", radius = 24, image = { border = 3, borderColor = "#FFFFFF" } },
    kit.image { name = "Picture", inset = 6, ADsIcon { Image = pictures_of_modes, tiMe = MORE_GAMES_SECONDS } },
    kit.hud_text { text = "MORE GAMES", font = 20, at = "bottom", pivot = "top", offset = { 0, -8 }, size = { 180, 26 } },
  }
end

local home = kit.group {
  name = "Home", shown = false,
  kit.image {
    name = "Shade", color = "#0A1024", at = "left", span = "y", size = { 560, 0 },
    image = { sideways = true, gradientFrom = "#FFFFFFD8", gradientTo = "#FFFFFF00" },
  },
  logo.banner { at = "top_left", offset = { 16, -14 }, scale = 0.78, enter = "left" },
  kit.balance(),
  kit.reward_button {
    name = "FreeCoins", text = "+" .. COIN_OFFER, size = { 210, 64 }, at = "top_right", offset = { -24, -100 },
    on_click = menu "Get_Coins",
  },
  more_games(),
  profile.summary { at = "left", offset = { 24, 90 } },
  daily.icon { at = "left", offset = { 24, -14 } },
  offers.lucky_button { at = "left", offset = { 24, -110 } },
  network.state { offset = { -272, -40 } },
  kit.row {
    name = "Tools", at = "bottom_left", offset = { RECTANGLE_WIDTH + 36, 52 }, gap = 14, enter = "bottom",
    small_button("Settings", "settings", show(ref "SettingsLoading")),
    small_button("Sky", "weather-partlycloudy", show(ref "SkyLoading")),
    small_button("Rate", "star", menu "Link_Rate_Us"),
    small_button("More", "gamepad-variant", menu "Link_More_Game"),
    small_button("Privacy", "shield", menu "Link_PP_With_Acc"),
    small_button("Exit", "power", show(ref "Leaving"), "Escape"),
  },
  kit.column {
    name = "Start", at = "bottom_right", offset = { -24, 28 }, enter = "right",
    kit.button {
      name = "OpenWorld", text = "OPEN WORLD", icon = "city", color = "select", size = { 330, 80 }, font = 32,
      on_click = show(ref "WorldLoading"),
    },
    kit.main_button {
      name = "Play", text = "PLAY", icon = "play", size = { 330, 104 }, font = 48, pulse = { swell = 0.03 },
      on_click = menu "Play_Btn",
    },
  },
  -- Points at PLAY until the player first reaches the hero panel.
  kit.group {
    name = "PlayHint", at = "bottom_right", offset = { -4, 2 }, size = 84, handfirsttime {},
    kit.icon { name = "Hand", icon = "cursor-pointer", size = 84, outline = 3, shown = false, pulse = { bob = { 0, 10 } } },
  },
}

-- The open world's picture over a bar that fills for a few seconds before the world opens.
local world_loading = kit.cover {
  name = "WorldLoading", shown = false, color = "#0A1024F8", enter = "fade",
  LoadingScene { Next_Scene = "OpenWorld", loadingDelay = WORLD_LOADING_SECONDS, progressBar = ref "WorldBar" },
  kit.image { name = "Picture", picture = pictures.open_world, size = 330, offset = { 0, 60 }, enter = "pop" },
  kit.title { text = "OPEN WORLD", font = 44, size = { 600, 60 }, offset = { 0, -150 } },
  kit.bar { color = "main", fill = 0, fill_name = "WorldBar", size = { 560, 28 }, at = "bottom", offset = { 0, 110 } },
}

-- The modes come round one after another beside the question, as a last look at what waits.
local function farewell_pictures()
  local pictures_of_modes = {}
  for place, mode in ipairs(modes) do pictures_of_modes[place] = mode.picture end
  local picture = kit.image { name = "Picture", at = "top_left", size = 190 }
  return { picture, ChangeBg { sourceImg = picture, bg = pictures_of_modes } }
end

-- Announces the advert that comes before the exit question can be answered.
local exit_break = kit.cover {
  name = "ExitBreak", shown = false, color = "#0A1024E0", enter = "fade",
  kit.spinner { size = 64, color = "main", offset = { 0, 30 } },
  kit.title { text = "A SHORT ADVERT FIRST", font = 34, size = { 520, 50 }, offset = { 0, -40 } },
}

local exit_dialog = kit.dialog {
  name = "ExitPanel", shown = false, title = "LEAVING SO SOON?", color = "danger", size = { 640, 490 },
  on_close = hide(ref "ExitPanel"),
  components = { newAD_Call { Exit = true }, onexit { time = EXIT_BREAK_SECONDS, Break = exit_break } },
  buttons = {
    kit.button { name = "Quit", text = "QUIT", color = "danger", size = { 220, 84 }, on_click = menu "Quit" },
    kit.main_button { name = "Stay", text = "STAY", on_click = hide(ref "ExitPanel") },
  },
  farewell_pictures(),
  kit.paragraph {
    text = "Your progress is saved. Seven modes wait for you.", font = 28, color = "text", align = "left",
    inset = { 210, 0, 0, 110 },
  },
  promotion.banner(),
}

-- A moment's bar on the way to the exit question.
local leaving = loading.panel {
  name = "Leaving", bar = Loading_Exit, title = "ONE MOMENT", tips = loading.TIPS,
  fields = { Speed = LEAVING_SPEED, This_P = ref "Leaving", Next_P = exit_dialog },
}

-- A moment's bar on the way to the profile editor, which the profile card opens.
local profile_loading = loading.panel {
  name = "ProfileLoading", bar = Loading_Ads, title = "YOUR PROFILE", tips = loading.TIPS,
  fields = { Speed = PANEL_SPEED, This_P = ref "ProfileLoading", Next_P = ref "ProfilePanel" },
}

-- A moment's bar on the way to the settings, in which the settings' advert has time to load.
local settings_loading = loading.panel {
  name = "SettingsLoading", bar = Loading_Adsnew, title = "SETTINGS", tips = loading.TIPS,
  fields = { Speed = PANEL_SPEED, This_P = ref "SettingsLoading", Next_P = ref "SettingsPanel" },
}

local event_dialog = kit.dialog {
  name = "TryThis", shown = false, title = "OPEN WORLD EVENT", color = "power", size = { 760, 460 },
  offset = { 0, -20 }, on_close = hide(ref "TryThis"),
  buttons = {
    kit.button { name = "Later", text = "LATER", on_click = hide(ref "TryThis") },
    kit.reward_button { name = "TryNow", text = "TRY NOW", on_click = menu "Btn_Try_This_AD" },
  },
  kit.image { name = "Picture", picture = pictures.open_world, at = "left", size = 290 },
  kit.paragraph {
    name = "About",
    text = "Drop into a living city. Take calls, use your powers, borrow any car and stay ahead of the police.",
    font = 28, color = "text", align = "left", inset = { 310, 0, 0, 0 },
    AutoType { okBt = ref "TryNow" },
  },
}

local event_cover = common.cover "EventCover"

-- Stands over the menu for its first moment, while the stage is drawn for the first time.
local first_moment = kit.cover {
  name = "FirstMoment", color = "#0A1024",
  logo.backdrop(),
  kit.spinner { size = 72, color = "main" },
}

-- One of two heroes, drawn afresh at each visit, stands guard beside the robot.
local function guest_hero()
  local function hero(look)
    return stage.figure(look, clips.guard, { name = look, at = { -1.3, -0.8 }, yaw = -15, scale = 1.7 })
  end
  local first, second = hero "spider_1", hero "spider_3"
  return object { name = "Guest", OnRandomPanel { panels = { first, second } }, first, second }
end

-- One of three vehicles, drawn afresh at each visit, parks beside the podium.
local function parked_vehicle()
  local function parked(entry) return stage.vehicle(entry.build(), { 6.2, 0, 6 }, 50) end
  local sports, ambulance, racer =
    parked(catalogue.stunt_cars[1]), parked(catalogue.ambulances[1]), parked(catalogue.stunt_cars[3])
  -- The ambulance's beacon blinks on the square.
  table.insert(ambulance, object {
    name = "Beacon", position = { 0, BEACON_HEIGHT, 0 },
    render.Light { kind = "Point", color = "#FF3030", range = 4, intensity = 3 }, LightOnOff {},
  })
  return object { name = "Parked", MM_Rnd { M = sports, Fc = ambulance, Ft = racer }, sports, ambulance, racer }
end

return scene {
  common.objects { music = music.menu, adverts = { MM = true, Load_Rew = true, Load_Med_Rec = true } },
  object {
    name = "Menu",
    MainMenuHandler {
      Next_Scene = "Mode", Next_Scene_Try_This = "OpenWorld", This_Scene = "MainMenu",
      Daily_Reward = true, Code = ref "Daily", coinsText = ref "BalanceText",
      Reward_AD = true, Reward_Coin = COIN_OFFER, Reward_TT = event_cover,
    },
    MM_Try { Bg_TryThis = event_dialog },
    ForFPSLoading { loading = first_moment, menuPanel = home },
    myDate_Set {},
    inap_mm { Bg = ref "Home" }, -- and the city camera follows its own target until the city game says otherwise
    PP_URL_ALL {},
    InAppUpdate {},
  },
  -- Serves the advert that greets a return to the game from the menu.
  object { name = "AppOpenSlots", AppOpenManager { _AO_Load = SLOTS_LOAD_SECONDS, ADMOB_AppOpen_ID = APP_OPEN_SLOTS } },
  daily.reminders(),
  stage.set {},
  stage.weather(),
  stage.figure("robot_1", clips.idle, { at = { 0.9, 0 }, yaw = 12, scale = 2.15 }),
  guest_hero(),
  parked_vehicle(),
  stage.vehicle(vehicles.tank {}, { -5.4, 0, 12 }, -35),
  profile.stage_flag { 3.2, 0, 2.5 },
  kit.canvas {
    name = "Screens",
    home, daily.panel { after_claim = show(ref "DoubleAll") }, offers.doubling(), settings_dialog(), profile.editor(),
    exit_dialog, exit_break, event_dialog, event_cover, offers.lucky(), first_moment,
    offers.idle { at = "top_right", offset = { -24, -170 } }, world_loading,
  },
  loading.to_menu("SkyLoading", "Sky"),
  leaving,
  profile_loading,
  settings_loading,
}
