-- The ten stunt tracks, each a list of the pieces of route.lua, laid end to end from the start deck.

local route = require "rescue.stunt.route"
local palette = require "art.palette"

local straight, left, right, slope, waves = route.straight, route.left, route.right, route.slope, route.waves
local jump, slalom, width, rails = route.jump, route.slalom, route.width, route.rails
local checkpoint, crates = route.checkpoint, route.crates

return {
  { color = palette.blue, sky = "day",
    straight(30), slope(90, -16), jump(14, 4), checkpoint, right(60, 80), crates, straight(40), left(60, 80),
  },
  { color = palette.orange, sky = "clear",
    straight(30), left(70, 70), slope(80, -14), jump(18, 4), checkpoint, right(110, 65), waves(90, 1.2), crates,
    straight(50), jump(18, 3),
  },
  { color = palette.green, sky = "day",
    slope(70, 10), right(90, 60), slope(110, -26), jump(22, 5), checkpoint, left(90, 60), slalom(3), left(80, 55),
    checkpoint, straight(70), jump(22, 4),
  },
  { color = palette.purple, sky = "sunset",
    straight(20), right(45, 60), left(90, 55), right(45, 60), slope(80, -15), jump(24, 5), checkpoint, width(12),
    left(270, 50, -14), checkpoint, waves(90, 1.5), straight(50), jump(24, 4), crates, right(60, 55),
  },
  { color = palette.red, sky = "cloudy",
    width(12), slope(90, -18), jump(26, 5), checkpoint, right(100, 50), rails(false), straight(70), rails(true),
    left(100, 50), slalom(4), checkpoint, slope(90, -12), jump(24, 3), straight(20), jump(24, 3), left(70, 50),
  },
  { color = palette.teal, sky = "clear",
    width(12), right(360, 48, 16), checkpoint, slope(120, -30), jump(28, 6), left(90, 48), checkpoint, rails(false),
    waves(90, 1.2), left(50, 70), rails(true), checkpoint, straight(80), jump(26, 4), slalom(4), right(90, 45),
  },
  { color = palette.pink, sky = "sunset",
    width(11), left(60, 45), right(120, 42), left(60, 45), checkpoint, slope(100, -20), jump(30, 6), crates,
    rails(false), right(80, 60), left(80, 60), rails(true), checkpoint, slalom(5), straight(70), jump(26, 4),
    checkpoint, right(270, 42, -13), straight(60), jump(26, 4),
  },
  { color = palette.gold, sky = "day",
    width(11), slope(110, -24), jump(32, 6), checkpoint, left(180, 40), width(8), rails(false), straight(90),
    width(11), checkpoint, straight(60), jump(28, 4), rails(true), right(140, 38, 8), checkpoint, waves(120, 1.6),
    slalom(5), rails(false), left(90, 50), checkpoint, slope(90, -12), jump(30, 5),
  },
  { color = palette.cyan, sky = "night",
    width(10), right(90, 40), left(180, 36, 8), right(90, 40), checkpoint, rails(false), slope(120, -28), jump(34, 7),
    straight(30), jump(28, 4), checkpoint, left(90, 45), right(90, 45), width(11), slalom(6), checkpoint, width(10),
    rails(true), right(360, 38, -15), checkpoint, rails(false), straight(80), jump(30, 5), crates, left(70, 40),
  },
  { color = palette.crimson, sky = "sunset",
    width(10), rails(false), slope(80, 12), left(120, 45), checkpoint, slope(130, -34), jump(36, 7), checkpoint,
    width(8), right(90, 42), left(90, 42), waves(90, 1.3), checkpoint, width(10), straight(70), jump(30, 5),
    straight(20), jump(30, 5), checkpoint, width(11), slalom(6), width(9), right(300, 40, -13), checkpoint,
    slope(110, -14), jump(36, 7), crates,
  },
}
