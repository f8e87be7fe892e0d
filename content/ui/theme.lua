-- The colours and measures that all widgets share.

local colors = {
  panel = "#16213E",
  raised = "#24345F",
  well = "#0C1328", -- what is sunk into a panel: tracks, fields
  edge = "#3B5090",
  glass = "#101A33C0", -- a panel over play
  cover = "#060A18C0",
  clear = "#00000000",
  text = "#FFFFFF",
  quiet = "#A9B8DC",
  main = "#FF8A1F",
  coin = "#FFD23F",
  reward = "#2ECC71",
  select = "#29C5F6",
  danger = "#F0453A",
  plain = "#3F5DB3",
  power = "#9B5CF6",
}

return {
  colors = colors,
  margin = 24, -- between the screen's edge and what stands at it
  gap = 20,
  radius = 18,
  outline = "#0A1024",
  shade = "#CFC6CC", -- multiplies a colour at the foot of a gradient
  -- A colour by its name above, or as it is.
  color = function(color) return colors[color] or color end,
}
