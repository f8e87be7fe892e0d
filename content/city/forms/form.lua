-- What all the forms have: their `Player`, the hero's seat, their guns and the show of turning into them.
local blasts = require "city.blasts"
local clip = require "art.animation.clip"
local effects = require "art.effects"
local kit = require "ui.kit"
local lists = require "art.lists"
local livery = require "art.mechs.livery"
local model = require "art.model"
local shapes = require "art.shapes"
local shots = require "city.shots"
local sounds = require "art.sounds"

local form = {}

function form.point(name, position, rotation)
  return object { name = name, position = position, rotation = rotation }
end

--- Sets a vehicle's rotors and gun barrels turning, and gives the vehicle back.
function form.running(vehicle)
  if vehicle.rotor then
    table.insert(vehicle.rotor, Rotator { direction = { 0, 1, 0 }, speed = 1100 })
    table.insert(vehicle.tail_rotor, Rotator { speed = 1500 })
  end
  for _, barrels in ipairs(vehicle.barrels or {}) do
    table.insert(barrels, Rotator { RotateOnMachineGunInput = true, direction = { 0, 0, 1 }, speed = 900 })
  end
  return vehicle
end

local function plate(color, height, turn)
  return shapes.group {
    shapes.box { size = { 0.34, 0.44, 0.06 }, taper = 0.6, at = { 0, height, 1 }, turn = { 20, 0, 25 }, color = color },
    turn = { 0, turn, 0 }, copies = 6, spin = { 0, 60, 0 },
  }
end

local plates = shapes.group {
  glow = 0.35, plate(livery.armour, -0.25, 0), plate(livery.accent, 0.15, 30), plate(livery.light, 0.55, 0),
}

local assemble = clip.new {
  name = "Assemble",
  {
    0,
    {
      Shell = { 0, -360, 0 }, ["Shell:scale"] = { 0.15, 0.5, 0.15 }, Plates = { 0, 0, 0 }, ["Plates:scale"] = 0.4,
      ["Plates:active"] = true,
    },
  },
  {
    0.22,
    { Shell = { 0, -170, 0 }, ["Shell:scale"] = { 0.45, 1.25, 0.45 }, Plates = { 0, 200, 0 }, ["Plates:scale"] = 1.5 },
    "linear",
  },
  {
    0.48,
    { Shell = { 0, 0, 0 }, ["Shell:scale"] = { 1.12, 0.88, 1.12 }, Plates = { 0, 420, 0 }, ["Plates:scale"] = 0.7 },
    "out",
  },
  { 0.62, { ["Shell:scale"] = 1, Plates = { 0, 480, 0 }, ["Plates:scale"] = 0.1, ["Plates:active"] = false } },
}

local GROWING_SECONDS = 0.5 -- How long a form takes to grow to its size as it whirls together.

--- Wraps a model, so that it whirls together out of armour plates each time it is shown, and grows to its size in the
--- level's skin. `radius` is half its size. A model that `suited` wears the hero's suit, and no skin.
function form.transforming(shape, radius, sound, suited)
  local middle = { 0, math.max(1, radius / 2), 0 }
  return object {
    name = "Looks", anim.ClipPlayer { clips = { assemble }, realTime = true },
    TransformGeneric {
      renderers = suited and {} or livery.painted(shape), rendererMaterials = livery.skins,
      scalingSpeed = GROWING_SECONDS,
    },
    sound and audio.Source { clip = sound } or false,
    object { name = "Shell", shape },
    object {
      name = "Whirl", position = middle, scale = radius, model.part { name = "Plates", mesh = plates, shadow = false },
    },
    effects.transformation { position = middle, scale = 0.4 + radius / 3, emitter = { realTime = true } },
  }
end

--- The components of the form `name`, whose model `shape` takes the skins. `fields` are further ones of `Player`.
function form.player(name, shape, fields)
  local seat = form.point "Seat"
  return {
    Player(lists.with({
      renderers = livery.painted(shape), skinMaterials = livery.skins, DestroyAudioClip = sounds.big_explosion,
    }, fields)),
    Player_Follow_Main { InOut = seat }, Road_Player_Name { Name = name }, seat,
  }
end

--- The crosshairs "Reticle", at a place ahead of the guns.
function form.sights(position)
  return kit.world_canvas {
    name = "Sights", position = position, size = 100, scale = position[3] / 950, faces_camera = true, on_top = true,
    kit.icon { name = "Reticle", icon = "crosshairs", outline = 2 },
  }
end

--- An object with a `WeaponSystem` of those fields, and with `parts` as its children.
function form.weapon(name, fields, parts)
  local source = audio.Source { playOnEnable = false, volume = fields.FireDelay < 0.3 and 0.4 or 0.8 }
  local defaults = { HitTag = "Enemy", audioSource = source, AutoDestroyTime = 2.5 }
  return object { name = name, WeaponSystem(lists.with(defaults, fields)), source, parts or false }
end

--- Two machine guns, at `muzzle` and its mirror image.
function form.machine_guns(muzzle, bullet)
  local left, right = form.point("LeftGun", { -muzzle[1], muzzle[2], muzzle[3] }), form.point("RightGun", muzzle)
  return form.weapon("MachineGuns", {
    weaponTypes = "MachineGun", DoubleFire = true, FirePoints = { left, right }, FireDirection = left,
    FireDirection2 = right, Bullet = bullet or shots.bullet, FireForce = shots.force(85), FireDelay = 0.14, Damage = 18,
    FireEffectParticles = blasts.muzzle, HitExplosionParticles = blasts.sparks, ShotSoundClip = sounds.machine_gun,
    AutoDestroyTime = 0.8,
  }, { left, right })
end

--- A missile launcher. With `indicator` it works only after a rocket crate was picked up, and shows that meanwhile.
function form.missiles(position, indicator)
  local launcher = form.point("Launcher", position, { -8, 0, 0 })
  return form.weapon("Missiles", {
    weaponTypes = "GuidedMissile", GuidedMissileFirePoint = launcher, Bullet = shots.missile, FireDelay = 1.1,
    Damage = 200, shootAngle = 8, FireEffectParticles = blasts.muzzle, ShotSoundClip = sounds.missile,
    isPickupWeapon = indicator ~= nil, PickupIndicator = indicator,
  }, launcher)
end

return form
