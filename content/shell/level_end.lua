-- What follows a won level of the city and rescue scenes: the rate-us question, then the reward panel.
local common = require "shell.common"
local effects = require "art.effects"
local kit = require "ui.kit"
local loading = require "shell.loading"
local sounds = require "art.sounds"

local level_end = {}

local RATING_LEVEL = 2 -- from 0
local GAMES = {
  city = { scene = "Shoot_Transform", amounts = "M_Sh_Tr", ratings = { "Stars_Shoot", "Stars_Transform" } },
  rescue = {
    scene = "City_Animal_Stunt", amounts = "M_C_A_S", ratings = { "Stars_City", "Stars_Animal", "Stars_Stunt" },
  },
}

--- A hidden rate-us dialog. `ratings` are the settings keys of the scene's ratings; `next_panel` follows it.
function level_end.rating_panel(name, ratings, next_panel)
  local buttons, stars = {}, {}
  local picture = kit.icon_picture("star", "coin")
  for index = 1, 5 do
    stars[index] = kit.image { name = "Shine", picture = picture }
    buttons[index] = kit.touch_area {
      name = "Star" .. index, size = 96, on_click = call(ref(name), "Star_Give", index - 1), stars[index],
    }
  end
  local close = call(ref(name), "gp_Close")
  local thanks = kit.text { name = "Thanks", text = "Thank you!", color = "reward", at = "bottom", size = { 400, 36 } }
  local submit = kit.main_button { name = "Submit", text = "SUBMIT", on_click = close }
  return kit.dialog {
    name = name, shown = false, title = "RATE US", size = { 640, 420 }, on_close = close,
    buttons = {
      kit.button { name = "Later", text = "LATER", size = { 200, 84 }, on_click = close },
      common.reserved("SUBMIT", submit),
    },
    components = {
      Rate_US {
        Game = true, NamePP = "Rated", Name_Star = ratings, This_RateUS = ref(name), Next_Comp = next_panel,
        Star = stars, Thank = thanks, Submit = submit,
      },
      newAD_Call { RateUs = true },
    },
    kit.text { text = "How do you like the game so far?", at = "top", offset = { 0, -10 }, size = { 560, 40 } },
    kit.row { name = "Stars", gap = 8, buttons },
    thanks,
  }
end

local function amount_row(name, label, icon, color)
  return kit.panel {
    name = name, color = "panel", size = { 580, 60 }, blocks = false,
    kit.symbol { icon = icon, color = color, at = "left", offset = { 16, 0 }, size = 38 },
    kit.text { name = "Caption", text = label, color = "quiet", align = "left", inset = { 70, 0, 260, 0 } },
    kit.text { name = "Amount", text = "$ 0", font = 32, color = color, align = "right", inset = { 290, 0, 22, 0 } },
  }
end

local function reward_panel(game, options, clock)
  local function leave(bindings) return { call(ref "RewardPanel", "Btn_Save_Reward"), bindings } end
  local home = kit.icon_button {
    name = "Home", icon = "home", size = 84, key = "Escape", enter = "pop",
    on_click = leave(options.on_home or loading.request "home"),
  }
  local double = kit.reward_button {
    name = "Double", text = "x2", size = { 180, 84 }, font = 34, enter = "pop",
    on_click = call(ref "RewardPanel", "Get_Coins"),
  }
  local onward = kit.main_button {
    name = "Next", text = "NEXT", icon = "play", size = { 270, 84 }, enter = "pop",
    on_click = leave(options.on_next or loading.request "next"),
  }
  local counting = object { name = "Counting", audio.Source { clip = sounds.counting, loop = true } }
  return kit.dialog {
    name = "RewardPanel", shown = false, title = options.title or "LEVEL COMPLETE", color = "reward",
    size = { 650, options.prize and 562 or 490 }, offset = { 0, options.prize and -48 or -30 },
    buttons = { home, double, onward },
    components = {
      Reward_Get_New {
        [game.amounts] = true, rt = clock, Audio = counting, B_Home = home, B_AD = double, B_Next = onward,
        RP_Coin = ref "Coins/Amount", RP_Level = ref "Bonus/Amount", RP_Total = ref "Total/Amount",
      },
      newAD_Call { Complete = true },
      counting,
    },
    kit.column {
      gap = 12,
      amount_row("Time", "TIME", "timer", "select"),
      options.prize and amount_row("Prize", options.prize, "gift", "text"),
      amount_row("Coins", "COINS", "coin", "text"),
      amount_row("Bonus", "LEVEL BONUS", "trophy", "text"),
      amount_row("Total", "TOTAL", "wallet", "coin"),
    },
    effects.confetti(effects.over_interface(90, common.order.results + 50)),
  }
end

--- The play clock and the hidden canvas "LevelComplete", which the game's controller shows. Put the result at the
--- top of the scene. Options: game ("city" or "rescue"), title, on_next and on_home in place of the level's bar, and
--- prize, the caption of a line for a prize that the game pays before the panel ("Prize/Amount").
function level_end.panels(options)
  local game = GAMES[options.game]
  local clock = object { name = "PlayClock", Reward_Timer { Final_Time = ref "Column/Time/Amount" } }
  local reward = reward_panel(game, options, clock)
  local ratings = {}
  for index in ipairs(game.ratings) do
    ratings[index] = level_end.rating_panel("RateUs" .. index, game.ratings, reward)
  end
  return {
    clock,
    kit.canvas {
      name = "LevelComplete", shown = false, order = common.order.results,
      ComRateUs { [game.scene] = true, at_num = RATING_LEVEL, Com = reward, RateUS = ratings },
      reward, ratings,
    },
  }
end

--- The rescue HUD's count of the coins picked up, "LevelCoins", with the flash "CoinFlash" for common.objects.
--- Takes a chip's options. The count itself is kept by `level_end.coin_keeper`.
function level_end.coin_chip(options)
  options.name, options.text, options.color = "LevelCoins", "$ 0", "coin"
  table.insert(options, kit.group {
    name = "CoinFlash", at = "left", size = 56,
    kit.coin { name = "Flash", shown = false, size = 68, enter = "pop" },
  })
  return kit.chip(options)
end

--- Starts the level's coins at 0 and keeps them in the chip. It must never be hidden, so put it at the top.
function level_end.coin_keeper()
  return object { name = "CoinKeeper", Reward_Coin { LW_Coin = ref "LevelCoins/Value" } }
end

return level_end
