-- The colours of the world. Models take theirs from here, so that everything looks as if from one toy box.
local palette = {
  white = "#F7F5EF", cream = "#F6E7C8", silver = "#CBD3DC", steel = "#8C99AB", slate = "#566178",
  charcoal = "#343B4D", black = "#1E2230",

  red = "#E8453C", crimson = "#B52B3A", coral = "#F4846B", orange = "#FF8A1F", yellow = "#FFD23F", gold = "#F2AE24",
  lime = "#A5D83F", green = "#35B560", mint = "#8FDDBE", teal = "#1FB0A6", cyan = "#29C5F6", sky = "#93CBF2",
  blue = "#2F78E0", navy = "#24345F", purple = "#8558D6", lilac = "#BDA8EA", pink = "#F58FB6",

  brick = "#C9654B", terracotta = "#DD7F52", sand = "#EDD49B", wood = "#C48C52", bark = "#80563A", earth = "#A87B4F",
  stone = "#B9B6B0", rock = "#96989F", concrete = "#D5D2CB", asphalt = "#6A6E7A", pavement = "#CFCBC4",
  grass = "#7CC455", leaf = "#4FAE4A", pine = "#2F8B57", water = "#3DB4E6",

  glass = "#A8DDF5", window = "#4F86BD", tyre = "#272A35", lamp = "#FFF3BF",
}

local function channels(color)
  return tonumber(color:sub(2, 3), 16), tonumber(color:sub(4, 5), 16), tonumber(color:sub(6, 7), 16)
end

--- The colour `amount` (0 to 1) of the way from one "#RRGGBB" to another.
function palette.mix(from, to, amount)
  local r1, g1, b1 = channels(from)
  local r2, g2, b2 = channels(to)
  local function blend(a, b) return math.floor(a + (b - a) * amount + 0.5) end
  return string.format("#%02X%02X%02X", blend(r1, r2), blend(g1, g2), blend(b1, b2))
end

function palette.lighter(color, amount) return palette.mix(color, "#FFFFFF", amount or 0.25) end

--- Darkens toward a cool shadow tone rather than toward grey.
function palette.darker(color, amount) return palette.mix(color, "#141830", amount or 0.25) end

--- The colour with an opacity from 0 to 1.
function palette.faded(color, opacity)
  return string.format("%s%02X", color:sub(1, 7), math.floor(opacity * 255 + 0.5))
end

return palette
