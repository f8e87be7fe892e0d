--- The look of the reserve's rangers and keepers.
local palette = require "art.palette"

return require "art.people.person" {
  top = palette.gold, bottom = palette.pine, legs = "shorts", boots = true, shoes = palette.bark, belt = palette.bark,
  hat = "cap", hat_color = palette.pine, trims = { pockets = palette.earth, star = palette.white },
}
