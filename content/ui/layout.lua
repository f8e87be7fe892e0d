-- Rows, columns, grids and scroll views.

local basics = require "ui.basics"
local theme = require "ui.theme"
local widget = require "ui.widget"

local define = widget.define
local layout = {}

-- The rectangles of the widgets in a list; components and other things have none.
local function rects_of(list, into)
  for _, item in pairs(list) do
    if item and type_of(item) == "object" then
      table.insert(into, item[1])
    elseif item and #item > 0 then
      rects_of(item, into)
    end
  end
  return into
end

-- Lines up widgets of their own sizes along an axis (1 or 2) and takes the size of them all.
local function line(name, axis)
  local direction = axis == 1 and 1 or -1
  return define({ name = name, gap = theme.gap }, function(o)
    local rects, size = rects_of(o.extras, {}), { 0, 0 }
    size[axis] = -o.gap
    for _, rect in ipairs(rects) do
      size[axis] = size[axis] + rect.size[axis] + o.gap
      size[3 - axis] = math.max(size[3 - axis], rect.size[3 - axis])
    end
    local start = -size[axis] / 2
    for _, rect in ipairs(rects) do
      rect.anchorMin, rect.anchorMax, rect.pivot, rect.offset = { 0.5, 0.5 }, { 0.5, 0.5 }, { 0.5, 0.5 }, { 0, 0 }
      rect.offset[axis] = (start + rect.size[axis] / 2) * direction
      start = start + rect.size[axis] + o.gap
    end
    o.size = size
    return widget.object(o)
  end)
end

layout.row = line("Row", 1)
layout.column = line("Column", 2)

-- Equal cells, kept in order as children come and go. Give `columns`, or `rows` for one that grows sideways.
layout.grid = define({
  name = "Grid", cell = { 120, 120 }, gap = theme.gap, padding = 0, columns = 0, rows = 1, size = 0,
}, function(o)
  return widget.object(o, ui.GridLayout {
    cell = o.cell, spacing = { o.gap, o.gap }, padding = o.padding, columns = o.columns, rows = o.rows,
  })
end)

-- Scrolls `content`, a widget with a size or a grid, which starts at the top or at the left.
layout.scroll = define({ name = "Scroll", content = false, horizontal = false, clips = true }, function(o)
  local start, rect = widget.anchor(o.horizontal and "left" or "top"), o.content[1]
  rect.anchorMin, rect.anchorMax, rect.pivot = start, start, start
  return widget.object(o, {
    ui.Image { color = theme.colors.clear },
    ui.ScrollView { content = o.content, horizontal = o.horizontal, vertical = not o.horizontal },
    o.content,
  })
end)

-- Dim stars, each with a hidden bright one ("Star1", ...) over it; the first `lit` of these are shown.
layout.stars = define({ name = "Stars", count = 3, lit = 0, star = 72 }, function(o)
  local stars = {}
  for index = 1, o.count do
    stars[index] = basics.icon {
      name = "Socket" .. index, icon = "star", size = o.star, color = "well",
      basics.icon {
        name = "Star" .. index, icon = "star", inset = 0, color = "coin", outline = o.star / 28,
        shown = index <= o.lit, enter = "pop",
      },
    }
  end
  o.size = { o.star * o.count, o.star }
  return widget.object(o, layout.row { gap = 0, stars })
end)

return layout
