-- The puzzle's canvas: its buttons, the dialog of a won level, and the template of the other dialogs.

local effects = require "art.effects"
local kit = require "ui.kit"
local pictures = require "puzzle.pictures"

local interface = {}

local function act(operation) return call(ref "Puzzle", "GameManager_RollBall." .. operation) end

local function sound_button()
  local switch = SoundButton {
    soundButtonEnabled = kit.icon_picture "volume-high", soundButtonDisabled = kit.icon_picture "volume-off",
  }
  return kit.button { name = "Sound", size = 72, on_click = call(switch, "ToggleSoundButton"),
    kit.image { name = "State", size = 46, switch },
  }
end

local function hint_button()
  return kit.button {
    name = "Hint-Button", color = "main", key = "H", at = "bottom", offset = { 0, 28 }, size = { 260, 76 },
    kit.icon { icon = "lightbulb", at = "left", offset = { 18, 0 }, size = 44, outline = 2 },
    kit.hud_text { name = "Text", text = "Hint", font = 30, inset = { 60, 4, 16, 4 } },
  }
end

local function dialog_star(number)
  local size, lift = number == 2 and 150 or 124, number == 2 and 14 or -6
  return kit.image {
    name = "Star " .. number, tag = "ui-star-" .. number, picture = pictures.empty_star,
    size = size, offset = { (number - 2) * 150, lift },
    effects.coin(effects.over_interface(120, 50, { emitter = { playOnEnable = false } })),
  }
end

local function completed_dialog()
  return kit.dialog {
    name = "LvL_Complete", shown = false, title = "LEVEL COMPLETE", color = "reward", size = { 600, 390 },
    components = LevelCompletedDialog { star = pictures.star, emptyStar = pictures.empty_star },
    buttons = {
      kit.icon_button { name = "Home", icon = "home", key = "Escape", on_click = act "LoadHomeScene" },
      kit.icon_button { name = "Again", icon = "replay", on_click = act "RestartLevelW" },
      kit.main_button { name = "Next", text = "NEXT", icon = "play", on_click = act "PlayNextLevelW" },
    },
    dialog_star(1), dialog_star(2), dialog_star(3),
  }
end

function interface.canvas()
  return kit.canvas { name = "Ui",
    kit.top_bar { title = "Level", on_back = act "LoadHomeScene" },
    kit.column { name = "Tools", at = "right", offset = { -24, 40 },
      kit.icon_button { name = "Restart", icon = "replay", key = "R", on_click = act "RestartLevelW" },
      sound_button(),
      kit.icon_button { name = "Share", icon = "share-variant", on_click = act "ShareIt" },
      kit.icon_button { name = "Packs", icon = "view-grid", key = "P", on_click = act "LoadStandartModePacks" },
    },
    hint_button(),
    kit.reward_button {
      name = "Double", text = "COINS x2", at = "bottom_right", offset = { -24, 28 }, size = { 250, 72 },
      on_click = act "Get_Coins",
    },
    completed_dialog(),
  }
end

local function message(name, title, words, confirm)
  local cancel = kit.button { text = confirm and "CANCEL" or "OK", key = "Escape", on_click = act "CancelDialog" }
  return kit.dialog { name = name, tag = "dialog", title = title, size = { 600, 340 }, buttons = { cancel, confirm },
    kit.paragraph { name = "Text", text = words, font = 28, color = "text" },
  }
end

function interface.dialogs()
  local exit = kit.button { text = "EXIT", color = "danger", on_click = act "Exit" }
  return template { name = "Dialogs",
    ui.Rect {},
    GenericDialog {},
    message("ExitDialog", "EXIT", "Leave the game?", exit),
    message("EarnHintsDialog", "HINTS", "A hint lights the way from the ball to the flag."),
    message("RewardLimitMetDialog", "REWARDS", "That is all the rewards for now."),
    message("VideoUnavailableDialog", "NO VIDEO", "No video is ready. Try again later."),
    message("InternetErrorDialog", "OFFLINE", "There is no connection."),
    message("HintsInfoDialog", "HINTS", ""),
  }
end

return interface
