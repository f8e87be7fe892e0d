-- A small painter for textures and sprites; see docs/modelling.md. Pixels count from the top left corner, degrees
-- clockwise from the right. Every mark takes color or colors and gradient, and outline, grow, blur and erase.
local lists = require "art.lists"
local shapes = require "art.shapes"

local paint = {}

local OWN = lists.keys("at", "radius", "from", "to", "inner", "tips")
local DEGREES_PER_STEP = 7.5

--- size = {width, height}; tiled; then the marks, bottom first. Plain lists are flattened and `false` is skipped.
function paint.picture(spec) return render.Painting(lists.carry(spec, {}, { marks = lists.flatten(spec, {}) })) end

--- at, the centre; size; corner.
function paint.rectangle(spec) return render.RectangleMark(spec) end

--- at; radius.
function paint.circle(spec)
  local across = 2 * spec.radius
  return render.RectangleMark(lists.carry(spec, OWN, { at = spec.at, size = { across, across }, corner = spec.radius }))
end

local function path(spec, points, filled)
  return render.PathMark(lists.carry(spec, OWN, { points = table.move(points, 1, #points, 1, {}), filled = filled }))
end

--- width; then the points.
function paint.line(spec) return path(spec, spec, false) end

--- The points; `grow` rounds the corners.
function paint.polygon(spec) return path(spec, spec, true) end

--- at; radius; from; to; width.
function paint.arc(spec)
  local steps = math.max(1, math.ceil(math.abs(spec.to - spec.from) / DEGREES_PER_STEP))
  return path(spec, shapes.arc({}, spec.at, spec.radius, spec.from, spec.to, steps), false)
end

--- at; radius; inner, the radius between the tips; tips.
function paint.star(spec)
  local points, corners = {}, 2 * (spec.tips or 5)
  for index = 1, corners do
    local angle = 2 * math.pi * (index - 1) / corners
    local radius = index % 2 == 1 and spec.radius or spec.inner or spec.radius / 2
    points[index] = { spec.at[1] + radius * math.sin(angle), spec.at[2] - radius * math.cos(angle) }
  end
  return path(spec, points, true)
end

return paint
