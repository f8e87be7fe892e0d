-- What a player can see: a thing in front of the camera, within its view and range, that no building hides from the
-- hero.
local sight = {}

local HALF_VIEW = 35 -- Degrees either side of the camera's forward.
local FARTHEST = 120
local EYE = vec(0, 1.5, 0)
local CHEST = vec(0, 1, 0)

--- The camera that draws the picture.
function sight.lens()
  for _, camera in ipairs(tagged "MainCamera") do
    if camera.active then return camera end
  end
end

--- Whether the hero, watched through `camera`, can see `thing`.
function sight.sees(camera, hero, thing)
  local target = thing.position + CHEST
  local from_camera = target - camera.position
  if from_camera:length() > FARTHEST then return false end
  if from_camera:normalized():dot(camera.forward) < math.cos(math.rad(HALF_VIEW)) then return false end
  local eye = hero.position + EYE
  local offset = target - eye
  local hit = raycast(eye, offset:normalized(), offset:length(), { ignore = hero })
  return not hit or hit.distance > offset:length() - 1 or hit.object == thing or hit.object.parent == thing
end

--- The nearest of `things` that the hero can see, or nil.
function sight.nearest(camera, hero, things)
  local best, least = nil, math.huge
  for _, thing in ipairs(things) do
    local distance = (thing.position - hero.position):length()
    if thing.active and distance < least and sight.sees(camera, hero, thing) then best, least = thing, distance end
  end
  return best
end

return sight
