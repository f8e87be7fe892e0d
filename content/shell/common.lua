-- What every scene from the main menu on needs. See docs/shell.md.
local kit = require "ui.kit"
local sounds = require "art.sounds"

local common = {}

--- Canvas orders of the shell's panels: above any HUD, below the adverts.
common.order = { results = 600, loading = 700, cover = 800 }

local OFFER_SECONDS = 6
local RESERVED_SIZE = { 300, 84 } -- that of a main button
local MAIN_OFFSET = { -24, 24 } -- of a screen's main button from the bottom right corner

--- A hidden cover that counts down to a rewarded advert. It goes under a canvas.
function common.cover(name)
  local seconds = kit.title { name = "Seconds", text = OFFER_SECONDS, font = 64 }
  return kit.cover {
    name = name, shown = false, color = "#0A1024F8", enter = "fade",
    Loading_Reward { Max_Time = OFFER_SECONDS, Num = seconds },
    kit.group { name = "Dial", size = 150, offset = { 0, 70 }, kit.spinner { size = 150, color = "reward" }, seconds },
    kit.title { text = "YOUR REWARD IS ON ITS WAY", font = 38, size = { 640, 56 }, offset = { 0, -60 } },
    kit.paragraph { text = "Watch the advert to its end to collect it.", size = { 640, 36 }, offset = { 0, -110 } },
  }
end

--- The covers with their holder, the click sound, the music and the screen's orientation. Put it first in the scene.
-- Options: music (a loop of art.music), adverts (fields of newAD_Call), portrait, coin_flash (Setting_Screen's Coin).
function common.objects(options)
  local unlock, complete = common.cover "RewardCover", common.cover "CompleteCover"
  return {
    kit.canvas {
      name = "Game_Reward", order = common.order.cover,
      Game_Reward { Reward_UnLock = unlock, Reward_Complete = complete },
      unlock, complete,
    },
    object { name = "Btn", Btn_Click {}, audio.Source { clip = sounds.click, playOnEnable = false } },
    object { name = "Screen", Setting_Screen { Portrait = options.portrait, Coin = options.coin_flash } },
    options.music and object { name = "Music", Music_Click {}, audio.Source { clip = options.music, loop = true } },
    options.adverts and object { name = "Adverts", newAD_Call(options.adverts) },
  }
end

--- The kit's top bar, with a balance that keeps itself up to date.
function common.top_bar(options)
  local balance = kit.balance { BalanceText {} }
  return kit.top_bar { title = options.title, on_back = options.on_back, balance = false, balance }
end

--- The button at the bottom left that offers to double the balance.
function common.doubling_button(on_click)
  return kit.reward_button {
    name = "Double", text = "COINS x2", size = { 250, 72 }, at = "bottom_left", offset = { 24, 28 },
    on_click = on_click,
  }
end

--- A screen's main action, at the bottom right.
function common.main_button(options)
  return kit.main_button {
    name = options.name, text = options.text, icon = options.icon or "play", shown = options.shown,
    at = "bottom_right", offset = MAIN_OFFSET, enter = "pop", pulse = { swell = 0.03 }, on_click = options.on_click,
  }
end

--- Keeps the place of a main button that is hidden until it can be used, with a dim plate that bears its text.
--- Without `button` the plate stands at a screen's main button (`common.main_button`), which covers it once shown.
function common.reserved(text, button)
  local alone = button == nil
  return kit.panel {
    name = "Reserved", color = "well", size = RESERVED_SIZE, blocks = false,
    at = alone and "bottom_right" or nil, offset = alone and MAIN_OFFSET or nil,
    kit.text { text = text, font = 34, color = "#A9B8DC60" },
    button,
  }
end

return common
