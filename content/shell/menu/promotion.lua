-- The posters of the game's own modes that the exit question shows, each leading to the maker's page.
local kit = require "ui.kit"
local links = require "shell.link_targets"
local modes = require "shell.modes"

local promotion = {}

local BANNER = { 560, 96 }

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

return promotion
