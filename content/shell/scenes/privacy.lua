-- The privacy question of the first run, and the loading view before the main menu.
local kit = require "ui.kit"
local logo = require "shell.logo"
local pictures = require "shell.pictures"

local policy = kit.dialog {
  name = "Policy", shown = false, title = "WELCOME, HERO", size = { 740, 440 },
  text = "Your progress and settings are kept on this device. The game shows adverts, and some rewards are earned "
    .. "by watching them.\n\nPlease accept the privacy policy to play.",
  buttons = {
    kit.button { name = "ReadPolicy", text = "PRIVACY POLICY", size = { 300, 84 },
      on_click = call(ref "Launch", "Link_PP_With_Acc") },
    kit.main_button { name = "Accept", text = "ACCEPT", icon = "check",
      on_click = call(ref "Launch", "Btn_Accept_PP") },
  },
}

local function preview(id, place)
  return kit.image { name = id, picture = pictures[id], size = 330, enter = "pop", delay = place * 0.15 }
end

local APP_OPEN_SECONDS = 2 -- from the start of the loading to the app-open advert

-- The loading view asks for the app-open advert of the launch as it opens.
-- The bar fills for 3.6 s and then opens the main menu, a moment before the screen's own timer would.
local loading_view = kit.group {
  name = "Loading", shown = false,
  Just_AppOpen { AppOpen = true, Timer = APP_OPEN_SECONDS },
  LoadNew { Next_Scene = "MainMenu", slider = ref "StartBar" },
  kit.progress { name = "StartBar", size = { 560, 28 }, at = "bottom", offset = { 0, 118 } },
  kit.text {
    name = "Percent", font = 26, at = "bottom", offset = { 330, 118 }, size = { 90, 36 }, align = "left",
    slider_Bar { slider = ref "StartBar" },
  },
  logo.banner { at = "top", offset = { 0, -50 }, enter = "top" },
  kit.row { offset = { 0, -30 }, preview("city_rescue", 1), preview("transform", 2), preview("stunt", 3) },
  kit.row {
    name = "Status", at = "bottom", offset = { 0, 56 },
    kit.spinner { size = 48, color = "main" },
    kit.text { name = "Label", text = "LOADING", font = 30, align = "left", size = { 190, 40 } },
    TextReading { statement = "...", txt = ref "Status/Label" },
  },
}

return scene {
  object {
    name = "Launch",
    StartUp_B {
      Next_Scene = "MainMenu", timeR = 4, Policy = policy, Loading = loading_view,
    },
    PP_URL_ALL {},
  },
  kit.canvas { logo.backdrop(), loading_view, policy },
}
