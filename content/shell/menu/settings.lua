-- The settings dialog.
local environment = require "art.environment"
local kit = require "ui.kit"

local ROW_SIZE, ROW_GAP = { 580, 72 }, 12
local SKY_BUTTON, SKY_GAP = 64, 8

-- The sky buttons, in the order of the marks of `SkyBox_Chg`. The night is the sky shop's, and is locked until bought
-- there.
local SKIES = {
  { name = "SkyClassic", icon = "weather-partlycloudy", operation = "Sky_Class" },
  { name = "SkyDay", icon = "weather-sunny", operation = "Sky_Day" },
  { name = "SkyCloudy", icon = "weather-cloudy", operation = "Sky_Clude" },
  { name = "SkyRain", icon = "weather-pouring", operation = "Sky_Rain" },
  { name = "SkyNight", icon = "weather-night", operation = "Sky_Night", owned = "Env1" },
  { name = "SkyFree", icon = "image-filter-hdr", operation = "Sky_FreeMode" },
}

local function set(operation) return call(ref "SettingsPanel", operation) end

local function row(label, icon, controls)
  return kit.panel {
    name = label, size = ROW_SIZE,
    kit.icon { icon = icon, color = "select", at = "left", offset = { 18, 0 }, size = 40 },
    kit.text { text = label, align = "left", inset = { 72, 0, 0, 0 } },
    controls,
  }
end

-- The two faces of a switch; each turns it to the other.
local function switch(name, turn_on, turn_off)
  local function face(on, on_click)
    local suffix = on and "On" or "Off"
    return kit.switch { name = name .. suffix, on = on, at = "right", offset = { -12, 0 }, on_click = on_click }
  end
  return { face(true, turn_off), face(false, turn_on) }
end

local function quality(text, operation)
  return kit.button {
    text = text, font = 22, size = { 104, 64 }, on_click = set(operation), kit.highlight { color = "coin", inset = -4 },
  }
end

-- A sky button, with its mark and, for a sky that is bought, its lock.
local function sky_button(sky)
  local lock = sky.owned and kit.icon {
    name = "Lock", icon = "lock", color = "coin", outline = 2, at = "top_right", offset = { 6, 6 }, size = 28,
  }
  return kit.icon_button {
    name = sky.name, icon = sky.icon, size = SKY_BUTTON, on_click = call(ref "SkyButtons", sky.operation),
    kit.highlight { color = "coin", inset = -4, shown = false },
    lock,
    -- The lock sign is named by `Lock`, as on a mode card.
    sky.owned and myLockSystem {
      useLock = true, modelevel = true, Lock = ref(sky.name .. "/Lock"), SetName = sky.owned,
    },
  }
end

local function sky_buttons()
  local buttons, marks = {}, {}
  for place, sky in ipairs(SKIES) do
    buttons[place], marks[place] = sky_button(sky), ref(sky.name .. "/Chosen")
  end
  return kit.row {
    name = "SkyButtons", at = "right", offset = { -12, 0 }, gap = SKY_GAP,
    SkyBox_Chg { Chosen = marks, Environments = environment.shop_sky_codes() },
    buttons,
  }
end

return function()
  return kit.dialog {
    name = "SettingsPanel", shown = false, title = "SETTINGS", size = { 650, 584 }, offset = { 0, -32 },
    on_close = hide(ref "SettingsPanel"),
    components = {
      Setting_Check {
        M_On = ref "MusicOn", M_Off = ref "MusicOff", Vf_On = ref "SoundOn", Vf_Off = ref "SoundOff",
        Vi_On = ref "VibrationOn", Vi_Off = ref "VibrationOff",
        gLow = ref "LOW/Chosen", gMid = ref "MID/Chosen", gHi = ref "HIGH/Chosen",
      },
      newAD_Call { Setting = true },
    },
    kit.column {
      gap = ROW_GAP,
      row("MUSIC", "music-note", switch("Music", set "Set_Music_On", set "Set_Music_Off")),
      row("SOUND", "volume-high", switch("Sound", set "Set_Vfx_On", set "Set_Vfx_Off")),
      row("VIBRATION", "vibrate", switch("Vibration", { set "Set_Vib_On", set "Vibrating" }, set "Set_Vib_Off")),
      row("GRAPHICS", "monitor", kit.row {
        at = "right", offset = { -12, 2 }, gap = 12,
        quality("LOW", "Set_G_Low"), quality("MID", "Set_G_Mid"), quality("HIGH", "Set_G_Hig"),
      }),
      row("SKY", "weather-sunset", sky_buttons()),
      kit.paragraph {
        name = "TimeZone", font = 20, color = "quiet", size = { 580, 70 }, Time_Zone_Info { _Text = ref "TimeZone" },
      },
    },
  }
end
