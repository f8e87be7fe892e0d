--- The cameras of a film.
local marks = require "rescue.films.kit.marks"

local shots = {}

local DEPTH = 10 -- over any camera of the level
local CHEST = 1
local CLOSING_SHIFT = 0.17 -- of the distance: moves the scene to the left of the rescuer's inset

shots.LEFT_HALF, shots.RIGHT_HALF = { 0, 0, 0.499, 1 }, { 0.501, 0, 0.499, 1 }

local function take(spec)
  local path = spec.ride or spec
  local from = spec.ride and spec.ride[1] or spec.from
  return {
    seconds = spec[1], caption = spec.say, fieldOfView = spec.fov, rides = spec.ride ~= nil,
    subject = type(spec.on) == "string" and ref(spec.on) or spec.on,
    look = spec.look or { 0, spec.up or CHEST, 0 },
    from = from, to = spec.ride and path[2] or spec.to or from,
  }
end

--- A bare camera object, hidden unless `shown`; the list part is its own. `over` lifts it over other shots.
function shots.lens(spec)
  local lens = render.Camera { depth = DEPTH + (spec.over or 0), fieldOfView = spec.fov, viewport = spec.viewport }
  return object {
    name = spec.name, tag = "MainCamera", shown = spec.shown or false, position = spec.position, lens,
    table.unpack(spec),
  }
end

--- A camera that plays the takes of its list part. A take is `{ seconds, ... }` with:
---   on = an object or its name, and up = the height to look at; or look = a point
---   from = and to = points to glide between; or ride = { from, to }, which count from the subject
---   say = a caption, fov = the field of view
function shots.camera(spec)
  local takes = {}
  for index, entry in ipairs(spec) do takes[index] = take(entry) end
  return shots.lens { name = spec.name, shown = spec.shown, viewport = spec.viewport, over = spec.over,
    StageShot { takes = takes, captionText = ref "Caption" },
  }
end

--- The same, shown with the object that it lies in.
function shots.within(spec)
  spec.shown, spec.name = true, spec.name or "Camera"
  return shots.camera(spec)
end

--- The take that stays for the call: from the south, at `distance`, with room for the inset and the dialogue.
function shots.closing_take(place, distance, caption)
  local x, y, z = table.unpack(marks.point(place))
  x = x + CLOSING_SHIFT * distance
  return { 6, say = caption, look = { x, y + 1.15, z },
    from = { x, y + 1 + 0.3 * distance, z - 1.2 * distance }, to = { x, y + 1 + 0.22 * distance, z - distance },
  }
end

--- A camera of that take alone, shown with the object that it lies in.
function shots.closing(place, distance, caption)
  return shots.within { name = "ClosingCamera", shots.closing_take(place, distance, caption) }
end

return shots
