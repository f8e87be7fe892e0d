-- Clips written as poses at moments in time. See docs/animation.md.
--
-- A pose maps "Object" or "Object:property" to a value. The object is found by name below the animator ("" is the
-- animator's own). The property is rotation (the default), orientation, position, offset, scale, active, or a
-- component's field such as "ui.Image.color".
local clip = {}

local DEFAULT_EASE = "smooth"
local CYCLE_SAMPLES = 16
local PROPERTIES = {
  rotation = "Rotation", orientation = "Orientation", position = "Position", offset = "Offset", scale = "Scale",
  active = "Active",
}
local EASES = { linear = "Linear", smooth = "Smooth", ["in"] = "In", out = "Out", back = "Back", step = "Step" }
-- Properties that a pose leaves at zero by not naming them. Any other simply has no key at that moment.
local ZERO_WHEN_ABSENT = { rotation = true, offset = true }

local function sorted_keys(map)
  local keys = {}
  for key in pairs(map) do
    keys[#keys + 1] = key
  end
  table.sort(keys)
  return keys
end

--- A copy of the first table with the entries of the others laid over it.
function clip.with(...)
  local result = {}
  for _, layer in ipairs { ... } do
    for key, value in pairs(layer) do
      result[key] = value
    end
  end
  return result
end

local function split(channel)
  local target, property = channel:match("^(.-):(.+)$")
  return target or channel, property or "rotation"
end

local function numbers(value, property)
  if type(value) == "boolean" then
    return { value and 1 or 0 }
  elseif type(value) == "number" then
    return property == "scale" and { value, value, value } or property == "rotation" and { value, 0, 0 } or { value }
  elseif type(value) == "string" then
    local digits = (value:sub(2) .. "ff"):sub(1, 8)
    local color = {}
    for pair in digits:gmatch("..") do
      color[#color + 1] = tonumber(pair, 16) / 255
    end
    return color
  elseif property == "rotation" then
    return { value[1] or 0, value[2] or 0, value[3] or 0 }
  end
  return value
end

--- The same pose on the other side: Left and Right swap in the names, and yaw, roll and x change sign.
function clip.mirror(pose)
  local other_side = { Left = "Right", Right = "Left" }
  local result = {}
  for channel, value in pairs(pose) do
    local _, property = split(channel)
    local v = numbers(value, property)
    if property == "rotation" then
      value = { v[1], -v[2], -v[3] }
    elseif property == "offset" or property == "position" then
      value = { -v[1], v[2], v[3] }
    end
    result[channel:gsub("%u%l+", other_side)] = value
  end
  return result
end

--- One track from keys { time, value, ease }.
function clip.track(channel, keys)
  local target, property = split(channel)
  local times, values, eases = {}, {}, {}
  for i, key in ipairs(keys) do
    local value = numbers(key[2], property)
    times[i], eases[i] = key[1], EASES[key[3] or DEFAULT_EASE] or key[3]
    table.move(value, 1, #value, #values + 1, values)
  end
  local track = { target = target, property = PROPERTIES[property], times = times, values = values, eases = eases }
  if not track.property then
    track.property = "Field"
    track.component, track.field = property:match("^(.+)%.([%w_]+)$")
    assert(track.field, "unknown animated property '" .. property .. "'")
  end
  return track
end

--- The keys { time, pose, ease } of a description. A loop returns to its first pose at its end.
function clip.keys(description)
  local keys = {}
  for i, key in ipairs(description) do
    keys[i] = { key[1], key[2], key[3] or description.ease or DEFAULT_EASE }
  end
  if description.loop and description.length and #keys > 0 and keys[#keys][1] < description.length then
    keys[#keys + 1] = { description.length, keys[1][2], keys[1][3] }
  end
  return keys
end

local function pose_tracks(keys)
  local channels = {}
  for _, key in ipairs(keys) do
    for channel in pairs(key[2]) do
      channels[channel] = true
    end
  end
  local tracks = {}
  for _, channel in ipairs(sorted_keys(channels)) do
    local _, property = split(channel)
    local channel_keys = {}
    for _, key in ipairs(keys) do
      local value = key[2][channel]
      if value == nil and ZERO_WHEN_ABSENT[property] then
        value = { 0, 0, 0 }
      end
      if value ~= nil then
        channel_keys[#channel_keys + 1] = { key[1], value, key[3] }
      end
    end
    tracks[#tracks + 1] = clip.track(channel, channel_keys)
  end
  return tracks
end

-- Root motion is either a total, covered at an even pace, or keys { time, total so far, ease }.
local function root_track(motion, zero, length)
  if motion == nil then
    return nil
  end
  local keyed = type(motion) == "table" and type(motion[1]) == "table"
  return clip.track(":position", keyed and motion or { { 0, zero }, { length, motion, "linear" } })
end

--- A clip from keys { seconds, pose, ease } (the ease leads into its key) and these fields:
--- name, loop, length, ease (the default), events = { { seconds, operation, argument } }, move = { x, y, z } and
--- turn = degrees (root motion), tracks = { [channel] = keys } for what has a timing of its own.
function clip.new(description)
  local tracks = pose_tracks(clip.keys(description))
  for _, channel in ipairs(sorted_keys(description.tracks or {})) do
    tracks[#tracks + 1] = clip.track(channel, description.tracks[channel])
  end
  local length = description.length or 0
  for _, track in ipairs(description.length and {} or tracks) do
    length = math.max(length, track.times[#track.times])
  end
  local events = {}
  for i, entry in ipairs(description.events or {}) do
    events[i] = { time = entry[1], operation = entry[2], argument = entry[3], object = entry.object }
  end
  return anim.Clip {
    name = description.name,
    length = length,
    loop = description.loop or false,
    tracks = tracks,
    events = events,
    move = root_track(description.move, { 0, 0, 0 }, length),
    turn = root_track(description.turn, 0, length),
  }
end

--- Turns { length, pose = function(phase), samples } into a looping description with keys; phase runs from 0 to 1.
function clip.sampled(description)
  local result = clip.with({ loop = true, ease = "linear" }, description)
  local samples = description.samples or CYCLE_SAMPLES
  for i = 0, samples do
    result[i + 1] = { description.length * i / samples, description.pose(i / samples) }
  end
  return result
end

--- A loop whose pose is a function of its phase.
function clip.cycle(description)
  return clip.new(clip.sampled(description))
end

--- A sine wave over a phase from 0 to 1, late by a part of the cycle.
function clip.wave(phase, lag)
  return math.sin((phase - (lag or 0)) * 2 * math.pi)
end

clip.sorted_keys = sorted_keys

return clip
