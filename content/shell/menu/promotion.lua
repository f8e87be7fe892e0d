-- The posters of the game's own modes that the exit question shows, each leading to the maker's page.
local kit = require "ui.kit"
local links = require "shell.link_targets"
local modes = require "shell.modes"

local promotion = {}

local BANNER = { 560, 96 }
local GAME_ID = "com.torvane.mechshift" -- the game's own identifier in the store
local RATING_SECONDS = 20 -- after which the request for a rating steps aside

--- A banner that takes the modes in turn; a tap opens the page of the one on show. It shows when its parent does.
function promotion.banner()
  local posters, pages = {}, {}
  for place, mode in ipairs(modes) do posters[place], pages[place] = mode.picture, links.developerPage end
  local picture = kit.image { name = "Poster", at = "left", size = { 96, 96 }, radius = 12 }
  local badge = kit.image { name = "Badge", at = "top_right", offset = { -8, -8 }, size = 30 }
  local banner = kit.touch_area {
    name = "MoreFromUs", shown = false, size = BANNER, at = "bottom", offset = { 0, 4 },
    on_click = call(ref "MoreFromUs", "GotoLink"),
    SwapBannerImages { sourceImg = picture, swapImges = posters, urls = pages },
    kit.image { name = "Back", color = "well", radius = 16 },
    picture,
    kit.text {
      text = "MORE FROM TORVANE", font = 26, color = "text", align = "left", inset = { 112, 10, 150, 40 },
    },
    kit.text {
      text = "Seven games in one city", font = 20, color = "quiet", align = "left", inset = { 112, 46, 150, 10 },
    },
    kit.button {
      name = "AllGames", text = "ALL GAMES", font = 20, size = { 130, 52 }, at = "right", offset = { -10, 0 },
      on_click = call(ref "MoreFromUs/AllGames", "GotoLink", links.developerPage),
      CrossBannerCalling {},
    },
    badge,
    ShowSwap { img = badge, sprites = { kit.icon_picture "bullhorn", kit.icon_picture "star" } },
  }
  return { OnAd { AdObject = banner }, banner }
end

--- An icon that takes the modes in turn and opens the maker's page. Options: at, offset.
function promotion.icon(options)
  local posters = {}
  for place, mode in ipairs(modes) do posters[place] = mode.picture end
  return kit.touch_area {
    name = "MoreGames", size = 120, at = options.at, offset = options.offset,
    on_click = call(ref "MoreGames/Picture", "Btn_myCall"),
    kit.image { name = "Back", color = "raised", radius = 22, image = { border = 3, borderColor = "#FFFFFF" } },
    kit.image { name = "Picture", inset = 6, ADsIconVq { Image = posters, Link = links.developerPage } },
    kit.hud_text { text = "MORE GAMES", font = 18, at = "bottom", pivot = "top", offset = { 0, -6 }, size = { 160, 24 } },
  }
end

--- A plate that asks for a rating for a while and opens the game's own page in the store. Options: at, offset, picture.
function promotion.rating(options)
  return kit.touch_area {
    name = "RateUs", size = { 330, 64 }, at = options.at, offset = options.offset,
    on_click = call(ref "RateUs/Emblem", "Btn_myCall"),
    kit.image { name = "Back", color = "glass", radius = 18 },
    kit.image { name = "Emblem", at = "left", offset = { 8, 0 }, size = 52, picture = options.picture,
      ADsIconswap { ID = GAME_ID } },
    kit.text { text = "ENJOYING IT? RATE US", font = 22, color = "text", inset = { 66, 0, 10, 0 } },
    Just_Off { Timer = RATING_SECONDS, Close = ref "RateUs" },
  }
end

return promotion
