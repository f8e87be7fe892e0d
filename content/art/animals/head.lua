-- An animal's head, with a jaw that opens and eyes that close. It is modelled 1 wide and scaled to the species.
local palette = require "art.palette"
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local head = {}

local FACE = 0.6 -- where the muzzle leaves the skull
local JAW_HINGE = 0.3
local MOUTH = "#C2455A"

--- The skull as a tube, for a species to lay its markings on.
head.skull = {
  { -0.3, 0.26, 0.24 }, { -0.1, 0.47, 0.42 }, { 0.3, 0.5, 0.45 }, { 0.55, 0.43, 0.39 }, { 0.7, 0.27, 0.25 },
}

--- The upper muzzle as a tube, from a species' { length, width, height, y, taper }.
function head.muzzle(muzzle)
  local width, height, y, taper = muzzle.width / 2, muzzle.height / 2, muzzle.y, muzzle.taper or 0.9
  local tip = FACE + muzzle.length
  local low = y - height * (1 - taper)
  return {
    { JAW_HINGE, width * 1.1, height, y }, { tip - 0.08, width * taper, height * taper, low },
    { tip, width * taper * 0.72, height * taper * 0.72, low },
  }
end

local function lip_height(muzzle) return muzzle.y - muzzle.height / 2 end

local function nose(muzzle)
  local tip, top = FACE + muzzle.length, muzzle.y + muzzle.height * ((muzzle.taper or 0.9) - 0.5)
  if muzzle.nostrils then
    local at = { muzzle.width * 0.19, top - 0.08, tip - 0.03 }
    return parts.pair { parts.blob({ 0.09, 0.09, 0.1 }, at, muzzle.nostrils) }
  end
  return muzzle.nose and shapes.box {
    size = { muzzle.width * 0.42, 0.13, 0.14 }, bevel = 0.035, taper = 0.55, turn = { 0, 0, 180 },
    at = { 0, top - 0.045, tip - 0.03 }, color = muzzle.nose,
  } or false
end

local function skull_mesh(species)
  local muzzle = species.muzzle
  local fang_at = { muzzle.width * 0.27, lip_height(muzzle) + 0.03, FACE + muzzle.length - 0.12 }
  return shapes.group {
    parts.tube(head.skull, species.face or species.coat),
    parts.tube(head.muzzle(muzzle), muzzle.color),
    nose(muzzle),
    muzzle.fangs and parts.pair { parts.tooth(fang_at, muzzle.fangs) } or false,
    species.ears and parts.ears(species.ears) or false,
    species.features or false,
  }
end

local function jaw_mesh(species)
  local muzzle = species.muzzle
  local length, width = FACE + muzzle.length - JAW_HINGE - 0.05, muzzle.width * (muzzle.taper or 0.9) * 0.42
  local chin = {
    { -0.1, width * 1.2, 0.08, -0.04 }, { length - 0.08, width, 0.065, -0.045 }, { length, width * 0.6, 0.035, -0.03 },
  }
  return shapes.group {
    parts.tube(chin, muzzle.chin or muzzle.color),
    shapes.box { size = { width * 1.2, 0.04, length - 0.08 }, at = { 0, 0.015, length / 2 - 0.04 }, color = MOUTH },
    muzzle.jaw or false,
  }
end

local function eyes_mesh(eyes)
  local size = eyes.size
  local eye = shapes.group {
    parts.blob({ size, size * 1.15, size * 0.5 }, { 0, 0, 0 }, eyes.color or palette.white),
    parts.blob({ size * 0.66, size * 0.8, size * 0.4 }, { -size * 0.05, 0, size * 0.13 }, palette.black),
    shapes.box { size = size * 0.17, at = { size * 0.04, size * 0.16, size * 0.27 }, color = "#FFFFFF", glow = 1 },
    at = { eyes.at[1], 0, eyes.at[3] }, turn = { -10, eyes.yaw, 0 },
  }
  return parts.pair { eye }
end

function head.meshes(species)
  return { skull = skull_mesh(species), jaw = jaw_mesh(species), eyes = eyes_mesh(species.eyes) }
end

function head.jaw_position(species) return { 0, lip_height(species.muzzle), JAW_HINGE } end

return head
