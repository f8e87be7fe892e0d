--- Turns a short list of moves into the marks of a `StageMoves`.
local marks = {}

local TURN_SECONDS = 0.45
local SLOWEST_PACE = 0.3

--- `{ x, z }` on the floor, or `{ x, y, z }`.
function marks.point(place, floor) return place[3] and place or { place[1], floor or 0, place[2] } end

local function nearest_turn(from, to) return from + (to - from + 180) % 360 - 180 end

local function heading(from, to) return math.deg(math.atan(to[1] - from[1], to[3] - from[3])) end

function marks.distance(from, to) return math.sqrt((to[1] - from[1]) ^ 2 + (to[3] - from[3]) ^ 2) end

--- Options: at, face, floor, tempo (the pace of what is not a gait), gait_speed(clip), and the moves as the list part.
--- A move is `{ until, place, clip, face =, angles =, ease =, hop = }`; all but the time can be left out. The actor
--- faces the way it goes unless told otherwise. A move that takes no time is a jump, made behind a cut.
function marks.of(options)
  local first = { time = 0, position = marks.point(options.at, options.floor), angles = { 0, options.face or 0, 0 } }
  local list = { first }
  for _, move in ipairs(options.moves) do
    local last = list[#list]
    local place = type(move[2]) == "table" and move[2]
    local clip = type(move[#move]) == "string" and move[#move] or nil
    local position = place and marks.point(place, options.floor) or last.position
    local metres, seconds = marks.distance(last.position, position), move[1] - last.time
    local yaw = move.face or (metres > 0 and heading(last.position, position)) or last.angles[2]
    local mark = {
      time = move[1], position = position, clip = clip, ease = move.ease, hop = move.hop,
      angles = move.angles or { 0, nearest_turn(last.angles[2], yaw), 0 },
      turnSeconds = not move.angles and math.min(seconds, options.turn_seconds or TURN_SECONDS) or nil,
    }
    if clip then
      local gait = options.gait_speed(clip)
      mark.pace = gait > 0 and seconds > 0 and math.max(metres / seconds / gait, SLOWEST_PACE) or options.tempo or 1
    end
    if #list == 1 and not options.face then first.angles = { 0, mark.angles[2], 0 } end
    list[#list + 1] = mark
  end
  return list
end

return marks
