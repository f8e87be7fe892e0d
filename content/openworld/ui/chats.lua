-- The talk that opens each story mission: the caller's page, then the hero's answer.
local kit = require "ui.kit"
local pictures = require "shell.pictures"
local skins = require "openworld.hero.skins"
local sounds = require "art.sounds"

local ANSWER_SECONDS = 6

local CHATS = {
  {
    name = "RaidChat", caller = "police", speaker = "OFFICER MARLOW",
    call = "Five raiders have blocked the crossing behind the plaza. We cannot get near them!",
    answer = "Keep your people back. I will follow the beacons and clear them out with my laser.",
  },
  {
    name = "BabyChat", caller = "doctor", speaker = "DOCTOR QUILL",
    call = "A car is on fire by the plaza, and a pram was left right beside it. Please hurry!",
    answer = "On my way. Wait at the hospital door and I will bring the baby to you.",
  },
}

local function page(name, shown, speaker, words, portraits, button)
  return kit.panel {
    name = name, shown = shown, color = "raised", at = "bottom", offset = { 0, 36 }, size = { 1000, 190 },
    enter = "bottom", audio.Source { clip = sounds.phone_voice },
    kit.image { name = "Frame", color = "select", radius = 16, at = "left", offset = { 18, 0 }, size = 154, portraits },
    kit.text { name = "Speaker", text = speaker, color = "coin", align = "left", inset = { 196, 18, 260, 134 } },
    kit.paragraph { text = words, font = 26, color = "text", align = "left", inset = { 196, 56, 260, 16 } },
    button,
  }
end

local function onward(name, text, on_click)
  return kit.main_button {
    name = name, text = text, at = "right", offset = { -24, 0 }, size = { 210, 84 }, on_click = on_click,
  }
end

local function chat(spec, task)
  local function portrait(picture) return kit.image { name = "Portrait", picture = picture, radius = 16 } end
  local suits = skins.each(function(skin) return portrait(skin.portrait) end)
  -- The timed health offer is held back, as it would break into the mission's ending.
  local read = { call(ref(spec.name), "Btn_Chat_Next", task), call(ref "Health", "Btn_Pause_Wala", true) }
  local done = call(ref(spec.name), "Btn_Call_Done")
  local first = page("Call", true, spec.speaker, spec.call, portrait(pictures.portrait(spec.caller)),
    onward("Next", "NEXT", read))
  local second = page("Answer", false, "YOU", spec.answer, suits, onward("Go", "GO!", done))
  return kit.group {
    name = spec.name, shown = false,
    Code_ChatBox { Spider = suits, Chat_1 = first, Chat_2 = second, Timer = ANSWER_SECONDS },
    first, second,
  }
end

return function()
  local pages = {}
  for index, spec in ipairs(CHATS) do pages[index] = chat(spec, index - 1) end
  return kit.cover { name = "Task", shown = false, color = "#060A1880", enter = "fade", pages }
end
