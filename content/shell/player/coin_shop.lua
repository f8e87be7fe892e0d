-- The coin shop of the player panel: three offers of coins, each for an advert.
local kit = require "ui.kit"

local coin_shop = {}

local EVENT_COINS = 300 -- paid by the first offer
local SIZE = { 640, 440 } -- narrow enough to leave the medium rectangle its corner

local function offer(name, text, caption, on_click)
  return kit.panel {
    name = name, size = { 180, 190 }, color = "well", radius = 18,
    kit.icon { icon = "coin", color = "coin", size = 64, offset = { 0, 40 } },
    kit.title { text = text, font = 30, color = "coin", size = { 170, 40 }, offset = { 0, -14 } },
    kit.reward_button {
      name = name .. "Button", text = caption, font = 22, size = { 160, 56 }, at = "bottom", offset = { 0, 10 },
      on_click = on_click,
    },
  }
end

--- The button that opens the shop. Options: at, offset.
function coin_shop.button(options)
  return kit.icon_button {
    name = "CoinShop", icon = "plus", color = "reward", size = 64, round = true, at = options.at,
    offset = options.offset, on_click = show(ref "CoinShopPanel"),
    sTc { Avaliabe = true },
  }
end

--- The shop's dialog: while it is open the medium rectangle shows beside it.
function coin_shop.panel()
  local balance = kit.chip { name = "ShopBalance", icon = "coin", text = "$ 0", color = "coin", at = "top",
    offset = { 0, -6 } }
  local watching = kit.paragraph {
    name = "Watching", shown = false, text = "Your coins come after the advert.", font = 24, color = "text",
    at = "bottom", offset = { 0, 20 }, size = { 560, 40 },
  }
  local function shop(operation) return call(ref "CoinShopPanel", operation) end
  local offers = kit.row {
    name = "Offers", gap = 18, offset = { 0, -20 },
    offer("Event", "+" .. EVENT_COINS, "TAKE", shop "Btn_InApp_AD"),
    offer("Bag", "+500", "TAKE", shop "Get_Coins"),
    offer("Double", "x2", "DOUBLE", shop "Get_Coins_Jorvu"),
  }
  return kit.dialog {
    name = "CoinShopPanel", shown = false, title = "FREE COINS", color = "reward", size = SIZE,
    on_close = hide(ref "CoinShopPanel"),
    components = {
      new_AD_Call { All_Coin = { ref "ShopBalance/Value" }, MRec = true },
      my_AD_RewVid { Name_pps = "TotalCoins" },
      Code_InApp_AD { add = EVENT_COINS, InApp = offers, Right = watching, Bottom = balance },
    },
    balance, offers, watching,
  }
end

return coin_shop
