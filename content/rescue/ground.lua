-- Places on the ground. A place is { x, z }; a bearing is degrees clockwise from north (+z).
local ground = {}

--- The place `distance` metres from `from` along a bearing.
function ground.toward(from, bearing, distance)
  return { from[1] + distance * math.sin(math.rad(bearing)), from[2] + distance * math.cos(math.rad(bearing)) }
end

function ground.plus(place, offset) return { place[1] + offset[1], place[2] + offset[2] } end

function ground.distance(from, to) return math.sqrt((to[1] - from[1]) ^ 2 + (to[2] - from[2]) ^ 2) end

function ground.bearing(from, to) return math.deg(math.atan(to[1] - from[1], to[2] - from[2])) end

function ground.position(place, height) return { place[1], height or 0, place[2] } end

--- An empty object that marks a place and a bearing.
function ground.point(name, place, bearing, height)
  return object { name = name, position = ground.position(place, height), rotation = { 0, bearing or 0, 0 } }
end

function ground.length(path)
  local length = 0
  for index = 2, #path do length = length + ground.distance(path[index - 1], path[index]) end
  return length
end

--- The places every `spacing` metres along a path, each with its `bearing`.
function ground.along(path, spacing)
  local places, ahead = {}, spacing
  for index = 2, #path do
    local from, to = path[index - 1], path[index]
    local length, bearing = ground.distance(from, to), ground.bearing(from, to)
    while ahead < length do
      table.insert(places, ground.toward(from, bearing, ahead))
      places[#places].bearing = bearing
      ahead = ahead + spacing
    end
    ahead = ahead - length
  end
  return places
end

--- The distance from a place to the straight way between two others.
function ground.distance_to_leg(place, from, to)
  local dx, dz = to[1] - from[1], to[2] - from[2]
  local share = ((place[1] - from[1]) * dx + (place[2] - from[2]) * dz) / (dx * dx + dz * dz)
  share = math.max(0, math.min(1, share))
  return ground.distance(place, { from[1] + dx * share, from[2] + dz * share })
end

--- The rotation of a camera at the position `from` that looks at the position `to`.
function ground.aim(from, to)
  local a, b = { from[1], from[3] }, { to[1], to[3] }
  return { math.deg(math.atan(from[2] - to[2], ground.distance(a, b))), ground.bearing(a, b), 0 }
end

return ground
