-- The main menu's further coin offers: the lucky multiplier, the doubling after the daily gift and the idle advert.
local clip = require "art.animation.clip"
local graph = require "art.animation.graph"
local effects = require "art.effects"
local kit = require "ui.kit"

local offers = {}

local MULTIPLIERS = { -- each with the class that pays it and the operation of Arrow2x that marks it
  { factor = 2, class = "XReward", mark = "x_Reward", marker = "x" },
  { factor = 3, class = "xxxReward", mark = "xx_Reward", marker = "xx" },
  { factor = 4, class = "xxxxReward", mark = "xxx_Reward", marker = "xxx" },
  { factor = 5, class = "xxxxxReward", mark = "xxxx_Reward", marker = "xxxx" },
}
local MARK_SECONDS = 0.45 -- that each multiplier stays lit
local FACTOR_SECONDS = 0.15 -- between two factors coming up
local LUCKY_SECONDS = 12 -- after which the lucky multiplier closes by itself
local DOUBLING_SECONDS = 6 -- that the doubling offer after the gift stays up; its advert starts 1.2 s before the end
local IDLE_PAY = 100

-- Lights the multipliers one after another, round and round.
local sweep = (function()
  local events = {}
  for place, multiplier in ipairs(MULTIPLIERS) do events[place] = { (place - 1) * MARK_SECONDS, multiplier.mark } end
  return graph.playing(clip.new { name = "Sweep", loop = true, length = #MULTIPLIERS * MARK_SECONDS, events = events })
end)()

-- The waiting cover of one multiplier: it shows from the tap until its advert.
local function waiting(multiplier)
  return kit.cover {
    name = "Waiting" .. multiplier.factor, shown = false, color = "#0A1024F8", enter = "fade",
    kit.title { text = "x" .. multiplier.factor, font = 140, color = "coin", offset = { 0, 80 } },
    kit.title { text = "ALL YOUR COINS, TIMES " .. multiplier.factor, font = 38, size = { 700, 56 }, offset = { 0, -40 } },
    kit.paragraph { text = "Watch the advert to its end to collect it.", size = { 640, 36 }, offset = { 0, -100 } },
  }
end

local BADGE, BADGE_GAP, BADGE_HEIGHT = 64, 24, 70 -- the size, gap and height of the row of factors

-- What lights while a multiplier is lit: a ring round its factor, and the button that takes it.
local function marker(multiplier, place)
  local across = (place - (#MULTIPLIERS + 1) / 2) * (BADGE + BADGE_GAP)
  return kit.group {
    name = multiplier.marker, shown = false,
    kit.image {
      name = "Ring", size = BADGE + 18, radius = (BADGE + 18) / 2, color = "#00000000", blocks = false,
      offset = { across, BADGE_HEIGHT }, image = { border = 5, borderColor = "#FFFFFF" },
    },
    kit.reward_button {
      name = "Collect" .. multiplier.factor, text = "COLLECT x" .. multiplier.factor, size = { 360, 84 }, font = 34,
      at = "bottom", offset = { 0, 30 },
      on_click = { hide(ref "LuckyPanel"), call(ref "Multipliers", multiplier.class .. ".Get_Coins_Jorvu") },
    },
  }
end

--- The button that opens the lucky multiplier.
function offers.lucky_button(options)
  return kit.reward_button {
    name = "Lucky", text = "LUCKY x5", size = { 270, 72 }, at = options.at, offset = options.offset,
    on_click = show(ref "LuckyPanel"),
  }
end

--- The lucky multiplier's panel: the multipliers light in turn, and a tap takes the one that is lit, for an advert.
--- Place it on a canvas, above the screen that opens it.
function offers.lucky()
  local markers, covers, payers, factors = {}, {}, {}, {}
  for place, multiplier in ipairs(MULTIPLIERS) do
    markers[place], covers[place] = marker(multiplier, place), waiting(multiplier)
    payers[place] = _G[multiplier.class] { This = covers[place] }
    factors[place] = kit.badge { text = "x" .. multiplier.factor, size = BADGE, color = "coin" }
  end
  local arrows = {}
  for place, multiplier in ipairs(MULTIPLIERS) do arrows[multiplier.marker] = markers[place] end
  local panel = kit.dialog {
    name = "LuckyPanel", shown = false, title = "LUCKY MULTIPLIER", color = "reward", size = { 640, 400 },
    on_close = hide(ref "LuckyPanel"),
    components = {
      Arrow2x(arrows), anim.Animator { graph = sweep }, Auto_Off { Code = ref "LuckyPanel", _Timer = LUCKY_SECONDS },
    },
    -- The factors come up one after another as the panel opens.
    kit.row {
      name = "Factors", gap = BADGE_GAP, offset = { 0, BADGE_HEIGHT }, factors,
      inapp_Sound { Sound = factors, wait = FACTOR_SECONDS },
    },
    kit.paragraph {
      text = "Tap while your multiplier is lit. It multiplies your whole balance.", font = 26, color = "text",
      size = { 560, 70 }, offset = { 0, -10 },
    },
    kit.group { name = "Markers", markers },
  }
  return {
    panel,
    object { name = "Multipliers", payers },
    covers,
  }
end

-- Confetti over the square for the gift just collected; it clears itself away.
local celebration = template {
  name = "GiftConfetti", position = { 0, 3.5, 1 },
  effects.confetti {},
  DestroyThis {},
}

--- The panel that follows the daily gift: it doubles the balance by an advert that starts by itself, unless skipped.
function offers.doubling()
  local panel
  panel = kit.cover {
    name = "DoubleAll", shown = false, enter = "fade",
    RewardON { tiMe = DOUBLING_SECONDS, thIs = ref "DoubleAll" },
    Start_Scene { Obj = celebration },
    kit.panel {
      name = "Window", color = "raised", radius = 28, size = { 600, 330 }, enter = "pop",
      kit.title { text = "DOUBLE ALL YOUR COINS", font = 40, color = "coin", size = { 540, 56 }, offset = { 0, 100 } },
      kit.paragraph {
        text = "An advert plays in a moment and doubles your balance.", font = 26, color = "text",
        size = { 520, 70 }, offset = { 0, 20 },
      },
      kit.spinner { size = 56, color = "reward", offset = { 0, -60 } },
      kit.button {
        name = "Skip", text = "NO, THANKS", key = "Escape", size = { 260, 64 }, at = "bottom", offset = { 0, 22 },
        on_click = call(ref "DoubleAll", "Btn_Skip"),
      },
    },
  }
  return panel
end

--- Pays a hundred coins for an advert after a minute in which nobody touched the screen; the coins flash.
function offers.idle(options)
  local flash = kit.chip {
    name = "IdleCoins", icon = "coin", text = "+" .. IDLE_PAY, color = "coin", shown = false, enter = "pop",
    at = options.at, offset = options.offset,
  }
  return { object { name = "IdleAdvert", dnt_Touch_AD { GO_Coin = flash } }, flash }
end

return offers
