-- The bonuses after a win: the prize cards, the multiplier, and doubling both balances.

local clip = require "art.animation.clip"
local common = require "fight.screens.common"
local kit = require "ui.kit"
local sounds = require "art.sounds"

local bonuses = {}

local PRIZES = { 50, 75, 100, 125, 150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000, 1500 }
local CARDS = 3
local MULTIPLES = { { 2, "plain" }, { 3, "power" }, { 5, "main" }, { 3, "power" }, { 2, "plain" } }
local SEGMENT, SWEEP_SECONDS = 110, 0.9
local BURST_COINS = 10

--- Coins that fly together each time it is shown.
function bonuses.coin_burst()
  local coins, starts = {}, {}
  for index = 1, BURST_COINS do
    local angle = 2 * math.pi * index / BURST_COINS
    coins[index] = kit.coin { size = 56, scale = 0 }
    starts[index] = kit.group { name = "Start", size = 1, offset = { 260 * math.cos(angle), 170 * math.sin(angle) } }
  end
  local pile = kit.group { name = "Pile", size = 1, coins }
  local chime = audio.Source { clip = sounds.coin, playOnEnable = false }
  local counter = kit.text { name = "Counter", shown = false }
  return kit.group { name = "CoinBurst", shown = false,
    chime, HideObject { OffDelay = 3 },
    CoinReward {
      pileOfCoins = pile, counter = counter, initialPos = starts, coinsAmount = BURST_COINS, CoinSound = chime,
    },
    pile, starts, counter,
  }
end

function bonuses.cards()
  -- Until a card is open, the place of the button tells what to do.
  local hint = kit.text { name = "Hint", text = "One card opens for free.", color = "quiet", size = { 560, 48 } }
  local exit = kit.main_button { name = "Collect",
    text = "COLLECT", icon = "check", shown = false, on_click = hide(ref "Cards"), OffOnObjects { objects = { hint } },
  }
  local game = RewardPuzzle {
    RewardBtns = {}, FreeClickBtns = {}, ClaimedBtns = {}, ShowCoinsRewarded = {}, ScoreArray = PRIZES, ExitBtn = exit,
    BestPrizeValue = ref "Best/Value", RewardPanel = ref "RewardCover", NoInternetPanel = ref "NoInternet",
  }
  local cards, size = {}, { 170, 200 }
  for index = 1, CARDS do
    local amount = kit.title { font = 38, size = { 160, 50 }, offset = { 0, -56 } }
    game.ShowCoinsRewarded[index] = amount
    game.ClaimedBtns[index] = kit.panel { name = "Prize",
      shown = false, color = "well", kit.coin { size = 90, offset = { 0, 30 } }, amount,
    }
    game.FreeClickBtns[index] = kit.card {
      name = "Free" .. index, title = "FREE", icon = "gift", color = "main", size = size,
      on_click = show(ref "CoinBurst"),
    }
    game.RewardBtns[index] = kit.card { name = "Watch" .. index,
      title = "OPEN", icon = "movie", color = "reward", size = size, shown = false,
    }
    cards[index] = kit.group { name = "Card",
      size = size, game.ClaimedBtns[index], game.FreeClickBtns[index], game.RewardBtns[index],
    }
  end
  return kit.dialog { name = "Cards",
    shown = false, title = "PICK A CARD", color = "main", size = { 660, 500 }, offset = { 0, -36 },
    components = { game, common.in_place_of_results() },
    buttons = { kit.group { name = "Choice", size = { 560, 84 }, hint, exit } },
    kit.text { text = "BEST PRIZE", color = "quiet", at = "top", offset = { -110, -4 }, size = { 180, 48 } },
    kit.chip { name = "Best", color = "coin", at = "top", offset = { 90, -4 }, size = { 190, 48 } },
    kit.row { at = "bottom", offset = { 0, 24 }, cards },
  }
end

local function needle_sweep()
  local reach, events = SEGMENT * #MULTIPLES / 2, {}
  for index, multiple in ipairs(MULTIPLES) do
    local share = (index - 1) / #MULTIPLES
    table.insert(events, { SWEEP_SECONDS * share + 0.001, "SetValue", multiple[1] })
    table.insert(events, { SWEEP_SECONDS * (1 + share), "SetValue", multiple[1] })
  end
  local function at(x) return { ["Needle:position"] = { x, 70, 0 } } end
  return clip.new { name = "Sweep", loop = true, ease = "linear", events = events,
    { 0, at(-reach) }, { SWEEP_SECONDS, at(reach) }, { 2 * SWEEP_SECONDS, at(-reach) },
  }
end

function bonuses.multiplier()
  local segments = {}
  for index, multiple in ipairs(MULTIPLES) do
    segments[index] = kit.image {
      color = multiple[2], radius = 12, size = { SEGMENT - 4, 76 }, offset = { (index - 3) * SEGMENT, 0 },
      kit.title { text = "x" .. multiple[1], font = 36 },
    }
  end
  local needle, ring = common.animator(needle_sweep()), kit.ring { size = 64, color = "coin", at = "bottom_right" }
  local seconds = kit.hud_text { at = "bottom_right", size = 64 }
  local game = MultiRewardSc {
    Reward = ref "RewardCover", totalcash = ref "Winnings/Value", BtnText = ref "Stop/Label", NeedleAnim = needle,
    OnReward = hide(ref "Stop"),
  }
  local timer = SetRewardValue { cashM = game, AdBtn = ref "Stop", TimeText = seconds, FillerImage = ring }
  return common.dialog { name = "Multiplier", title = "MULTIPLY", color = "power", size = { 660, 440 },
    components = { game, common.in_place_of_results() },
    buttons = {
      kit.reward_button { name = "Stop",
        text = "2X", key = "Enter", on_click = { call(timer, "AdClick"), call(game, "Get_Coins") },
      },
    },
    kit.group { name = "Dial", size = 1, offset = { 0, 20 }, needle, timer, segments,
      kit.icon { name = "Needle", icon = "arrow-down-bold", color = "coin", size = 64, outline = 3 },
    },
    kit.chip { name = "Winnings", color = "coin", at = "bottom" }, ring, seconds,
  }
end

function bonuses.doubling()
  local game = DoubleReward {
    Reward = ref "RewardCover", NoInternetPanel = ref "NoInternet",
    Rewardtxt = ref "DoubledCoins/Value", RewardTextDiamond = ref "DoubledDiamonds/Value",
  }
  return common.dialog { name = "Doubling", title = "DOUBLE IT ALL", color = "reward", size = { 640, 380 },
    components = { game, common.in_place_of_results() },
    buttons = {
      kit.reward_button {
        name = "DoubleAll", text = "DOUBLE", key = "Enter",
        on_click = { call(game, "Get_Coins"), call(game, "Btn_2x_Coin") },
      },
    },
    kit.paragraph { text = "Twice your coins and diamonds.", color = "text", at = "top", size = { 560, 70 } },
    kit.row { at = "bottom", offset = { 0, 30 },
      kit.chip { name = "DoubledCoins", color = "coin", text = "x2" },
      kit.chip { name = "DoubledDiamonds", icon = "diamond", color = "select", text = "x2" },
    },
  }
end

return bonuses
