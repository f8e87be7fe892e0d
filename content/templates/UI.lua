-- The fader and the game-over screen of a fight scene that has no screens of its own.

local kit = require "ui.kit"

local fader = kit.image { name = "Fader", color = "#060A1800" }
table.insert(fader, UIFader { img = fader })

local heading = kit.title { text = "KNOCKED OUT", font = 64, size = { 700, 90 }, offset = { 0, 40 } }
local advice = kit.hud_text { name = "Advice", font = 28, size = { 700, 44 }, offset = { 0, -40 } }
local game_over = kit.cover { name = "GameOver", shown = false,
  GameOverScrn { text = heading, subtext = advice, ColorTransition = { "#FFFFFF", "#FF5252" } },
  ButtonFlicker { buttonText = advice, flickerDuration = 0.9 }, -- what was pressed blinks while the level loads
  heading, advice,
}

return template { name = "UI",
  kit.canvas { name = "Screens",
    UIManager { UI_fader = fader, UIMenus = { { UI_Name = "GameOver", UI_Gameobject = game_over } } },
    fader, game_over,
  },
}
