-- The fight game's own menu over the choice of hero: both balances and the store, whose tabs sell coins and diamonds
-- for adverts and turn diamonds into coins. Mode, hero, level, sound and the daily reward are chosen elsewhere.

local kit = require "ui.kit"

local menu = {}

local COIN_OFFERS = { 300, 800 }
local DIAMOND_OFFERS = { 5, 15 }
local TRADE = 10 -- diamonds at a time
local COINS_PER_DIAMOND = 50 -- as MainMenu pays them

local function on_menu(operation, argument) return call(ref "FightMenu", operation, argument) end

local function balances(prefix, y)
  local function chip(name, icon, color, x)
    return kit.chip {
      name = prefix .. name, icon = icon, color = color, at = "top", offset = { x, y }, size = { 220, 56 },
    }
  end
  return { chip("Coins", "coin", "coin", -120), chip("Diamonds", "diamond", "select", 120) }
end

local function offer(name, text, operation, amount)
  return kit.reward_button { name = name, text = text, size = { 200, 72 }, on_click = on_menu(operation, amount) }
end

local function tab(name, text, coins_tab)
  return kit.button {
    name = name, text = text, size = { 200, 64 }, on_click = call(ref "Store", "SetPanel", coins_tab),
    kit.highlight { color = "coin", inset = -4, shown = false },
  }
end

local function store()
  return kit.dialog { name = "Store", shown = false, title = "STORE", color = "reward", size = { 820, 460 },
    on_close = on_menu "StoreOff",
    components = Store {
      CoinsPanel = ref "CoinOffers", DiamondPanel = ref "DiamondOffers",
      CoinsHover = ref "CoinsTab/Chosen", DiamondHover = ref "DiamondsTab/Chosen",
    },
    balances("Store", -4),
    kit.row { name = "Tabs", at = "top", offset = { 0, -84 }, gap = 24,
      tab("CoinsTab", "COINS", true), tab("DiamondsTab", "DIAMONDS", false),
    },
    kit.paragraph {
      text = "Watch an advert for coins or diamonds. Each diamond also buys " .. COINS_PER_DIAMOND .. " coins.",
      font = 24, color = "quiet", offset = { 0, -10 }, size = { 680, 60 },
    },
    kit.row { name = "CoinOffers", at = "bottom", offset = { 0, 24 }, gap = 24,
      offer("Coins1", "+" .. COIN_OFFERS[1], "OnClick_Get_Coins_Rewarded", COIN_OFFERS[1]),
      offer("Coins2", "+" .. COIN_OFFERS[2], "OnClick_Get_Coins_Rewarded", COIN_OFFERS[2]),
    },
    kit.row { name = "DiamondOffers", at = "bottom", offset = { 0, 24 }, gap = 24,
      offer("Diamonds1", "+" .. DIAMOND_OFFERS[1], "OnClick_Get_Diamonds_Rewarded", DIAMOND_OFFERS[1]),
      offer("Diamonds2", "+" .. DIAMOND_OFFERS[2], "OnClick_Get_Diamonds_Rewarded", DIAMOND_OFFERS[2]),
      kit.main_button { name = "Trade",
        text = TRADE .. " FOR COINS", icon = "swap-horizontal", size = { 300, 72 },
        on_click = on_menu("TradeDiamonds", TRADE),
      },
    },
  }
end

--- The menu's two dialogs; showing "FightMenu" opens it.
function menu.build()
  local main = kit.dialog { name = "FightMenu", shown = false, title = "MENU", size = { 620, 300 },
    on_close = hide(ref "FightMenu"),
    components = MainMenu {
      MMPanel = ref "FightMenu", StorePanel = ref "Store", Daily2xRewardPanel = ref "RewardCover",
      Coins = { ref "MenuCoins/Value", ref "StoreCoins/Value" },
      Diamonds = { ref "MenuDiamonds/Value", ref "StoreDiamonds/Value" },
    },
    balances("Menu", -8),
    buttons = {
      kit.main_button {
        name = "OpenStore", text = "STORE", icon = "store", size = { 280, 84 }, on_click = on_menu "StoreOn",
      },
    },
  }
  return { main, store() }
end

return menu
