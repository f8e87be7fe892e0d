-- Where coins are spent and got: each hero's power shop, the offer of a power after a win, and the coin shop.

local common = require "fight.screens.common"
local effects = require "art.effects"
local heroes = require "fight.fighters.heroes"
local kit = require "ui.kit"
local paint = require "art.paint"

local act = common.act
local shops = {}

-- The powers' places in a shop's tree.
local PLACES = { { -420, 0 }, { -250, 100 }, { -250, -100 }, { -80, 100 } }

local function plate(color)
  return paint.picture { size = { 4, 4 }, paint.rectangle { at = { 2, 2 }, size = { 8, 8 }, color = color } }
end
local LOCKED, READY, OWNED = plate "#2C3A63", plate "#9B5CF6", plate "#2ECC71"

local function line_between(from, to)
  local dx, dy = to[1] - from[1], to[2] - from[2]
  return kit.image {
    name = "Line", color = "edge", size = { math.sqrt(dx * dx + dy * dy), 8 }, radius = 4,
    offset = { from[1] + dx / 2, from[2] + dy / 2 }, rotation = { 0, 0, math.deg(math.atan(dy, dx)) },
  }
end

local function add_power(shop, tree, hero, index)
  local power = hero.powers[index]
  local line = power.needs and line_between(PLACES[power.needs + 1], PLACES[index])
  local handler = PowerBtnHandler {
    BtnsBackCheck = { power.needs and shop.PowerBtns[power.needs + 1] }, LinesShow = { line },
  }
  local parts = {
    Highlighter = kit.highlight { color = "coin", shown = false },
    UnlockCelebration = effects.coin(effects.over_interface(130, 700, { shown = false })),
    PowerIcons = kit.image { name = "Emblem", picture = kit.icon_picture(power.icon), size = 68 },
    BeReadyIcons = kit.badge { name = "Ready", text = "!", shown = false, at = "top_right", offset = { 10, 10 } },
  }
  handler.Btn = kit.button {
    name = "Power" .. index, color = "text", size = 108, offset = PLACES[index],
    on_click = call(shop, "OnPowerClick", index - 1),
    handler, parts.Highlighter, parts.UnlockCelebration, parts.PowerIcons, parts.BeReadyIcons,
  }
  parts.PowerBtns, parts.Videos, parts.PowerNames = handler, common.preview(hero, power), power.name
  parts.TapHold, parts.PowersPriceInCoins = power.hold or false, power.price
  for field, value in pairs(parts) do
    shop[field] = shop[field] or {}
    shop[field][index] = value
  end
  table.insert(tree, 1, line or false)
  table.insert(tree, handler.Btn)
end

local function power_shop(hero)
  local screen, player, picture = common.video { name = "Video", size = { 360, 240 }, offset = { 300, 50 } }
  local function text(name, font, offset, size, color)
    return kit.hud_text { name = name, font = font, offset = offset, size = size, color = color }
  end
  local shop = PowersHandling_Fighting {
    PowerPref = hero.powers.prefix, LockedC = "#6F7FAA", ReadyC = "#FFFFFF", UnLockedC = "#FFFFFF",
    LockedPower = LOCKED, ReadyPower = READY, UnlockedPower = OWNED, VPlayer = player, ShopPanel = ref "CoinShop",
    AbilityPanel = ref "Details", AbilitiesTxt = ref "Owned", PowerNameTxt = ref "PowerName",
    tapHoldText = ref "Gesture",
    PriceShow = ref "Buy/Label", Description = ref "Advice", IconOnAbility = ref "Details/Sign", BuyBtn = ref "Buy",
    ZoomInBtn = ref "ZoomIn", ZoomOutBtn = ref "ZoomOut", VideoScreen = ref "Screen", ZoomPanel = ref "Zoom",
  }
  local tree = {}
  for index = 1, #hero.powers do add_power(shop, tree, hero, index) end
  return kit.group { name = hero.type .. "Shop", shown = false,
    shop, tree,
    OffPanel { ObjectToOff = ref "Zoom" }, -- a shop that closes while zoomed opens again as a whole
    text("Owned", 28, { -250, 200 }, { 300, 40 }, "quiet"),
    kit.group { name = "Details",
      kit.image { name = "Sign", size = 44, offset = { 142, 200 } },
      text("PowerName", 30, { 290, 200 }, { 240, 44 }), text("Gesture", 22, { 446, 200 }, { 70, 30 }, "select"),
      kit.group { name = "Screen", screen,
        kit.icon_button { name = "ZoomIn", icon = "fullscreen", size = 64, offset = { 440, -30 } },
      },
      text("Advice", 22, { 300, -130 }, { 400, 60 }, "quiet"),
      kit.main_button { name = "Buy", text = "0", icon = "coin", offset = { 300, -150 } },
    },
    kit.cover { name = "Zoom", shown = false,
      kit.image { name = "Large", picture = picture, size = { 660, 440 }, radius = 20, kits.PanelAnimation {} },
      kit.close_button { name = "ZoomOut", offset = { 330, 220 } },
    },
  }
end

function shops.powers()
  local pages = {}
  for index, hero in ipairs(heroes) do pages[index] = power_shop(hero) end
  return common.dialog { name = "PlayerAbilities",
    title = "POWERS", color = "power", size = { 1100, 560 }, offset = { 0, -30 },
    kit.chip { name = "ShopCoins", color = "coin", at = "bottom", offset = { -100, 0 } },
    pages,
  }
end

local function offered_powers(hero)
  local entry = {
    PowerPref = hero.powers.prefix, PowerName = {}, PowerIcon = {}, Videos = {}, backPowerNum = {}, backPowerNum2 = {},
    PowerPrice = {},
  }
  for index, power in ipairs(hero.powers) do
    entry.PowerName[index], entry.PowerPrice[index] = power.name, power.price
    entry.PowerIcon[index], entry.Videos[index] = kit.icon_picture(power.icon), common.preview(hero, power)
    entry.backPowerNum[index], entry.backPowerNum2[index] = power.needs or 0, power.needs or 0
  end
  return entry
end

--- With nothing to offer it opens the power shop instead.
function shops.power_offer()
  local offer = PowerUnlockLComplete {
    CompleteCalc_Panel = ref "PlayerAbilities", PlayerCoins = ref "OfferCoins/Value", ClaimDone = OWNED,
    Powers = { offered_powers(heroes[3]), offered_powers(heroes[2]), offered_powers(heroes[1]) },
    Videos = {}, VPlayer = {}, PowerNameShow = {}, PriceShow = {}, BuyBtn = {},
  }
  for slot = 1, 2 do
    local screen, player = common.video { size = { 285, 190 }, offset = { 0, 24 } }
    local name = kit.title { font = 30, size = { 285, 44 }, offset = { 0, 144 } }
    local price = kit.title { font = 32 }
    local buy = kit.button { name = "BuyOffer" .. slot,
      color = "main", offset = { 0, -122 }, price, kit.coin { at = "left", offset = { 18, 0 } },
    }
    offer.VPlayer[slot], offer.PowerNameShow[slot], offer.PriceShow[slot], offer.BuyBtn[slot] = player, name, price, buy
    offer.Videos[slot] = kit.group { name = "Offer", shown = false, size = { 285, 340 }, screen, name, buy }
  end
  return common.dialog { name = "PowerOffer", title = "NEW POWERS", color = "power", size = { 660, 510 },
    offset = { 0, -36 }, components = { offer, common.in_place_of_results() },
    kit.row { offset = { 0, 42 }, gap = 20, offer.Videos },
    kit.chip { name = "OfferCoins", color = "coin", at = "bottom" },
  }
end

function shops.coins()
  return common.dialog {
    name = "CoinShop", title = "COINS", color = "reward", size = { 680, 360 }, on_close = act "UpdateCoins",
    text = "Watch an advert for a handful of coins, or to double all that you have.",
    buttons = {
      kit.reward_button { name = "Handful",
        text = "+300", size = { 260, 72 }, on_click = call(ref "Gift", "GiftBoxPickUp"),
      },
      kit.reward_button { name = "Twice", text = "x2", size = { 260, 72 }, on_click = act "Btn_2x_Coin" },
    },
  }
end

return shops
