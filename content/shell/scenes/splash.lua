-- The splash: the game's name and version.
local kit = require "ui.kit"
local logo = require "shell.logo"
local sounds = require "art.sounds"

local name = logo.banner { scale = 1.4, enter = "pop", audio.Source { clip = sounds.whoosh } }
local version = kit.paragraph { name = "Version", at = "bottom", offset = { 0, 28 }, size = { 400, 32 } }

return scene {
  object {
    name = "Splash",
    StartUp_A { Next_Scene = "B", time_load = 1.2, Animation = name, use_VC = true, v_Number = 1, v_Text = version },
  },
  kit.canvas { logo.backdrop(), name, version },
}
