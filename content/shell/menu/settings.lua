-- The settings dialog.
local kit = require "ui.kit"

local function set(operation) return call(ref "SettingsPanel", operation) end

local function row(label, icon, controls)
  return kit.panel {
    name = label, size = { 580, 80 },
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

return function()
  return kit.dialog {
    name = "SettingsPanel", shown = false, title = "SETTINGS", size = { 650, 540 }, offset = { 0, -10 },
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
      gap = 14,
      row("MUSIC", "music-note", switch("Music", set "Set_Music_On", set "Set_Music_Off")),
      row("SOUND", "volume-high", switch("Sound", set "Set_Vfx_On", set "Set_Vfx_Off")),
      row("VIBRATION", "vibrate", switch("Vibration", { set "Set_Vib_On", set "Vibrating" }, set "Set_Vib_Off")),
      row("GRAPHICS", "monitor", kit.row {
        at = "right", offset = { -12, 2 }, gap = 12,
        quality("LOW", "Set_G_Low"), quality("MID", "Set_G_Mid"), quality("HIGH", "Set_G_Hig"),
      }),
      kit.paragraph {
        name = "TimeZone", font = 20, color = "quiet", size = { 580, 70 }, Time_Zone_Info { _Text = ref "TimeZone" },
      },
    },
  }
end
