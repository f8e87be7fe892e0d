-- Effects that are copied into the scene, make their noise and go.
local effects = require "art.effects"
local sounds = require "art.sounds"

local flashes = {}

--- A sound that comes from its object.
function flashes.sound(clip, fields)
  local source = audio.Source { clip = clip, spatialBlend = 0.6 }
  for key, value in pairs(fields or {}) do source[key] = value end
  return source
end

--- A template of what `spec` holds. Further options: seconds, sound.
function flashes.new(spec)
  return template {
    name = spec.name, layer = "IgnoreRay",
    kits.Lifetime { seconds = spec.seconds or 1.5 },
    spec.sound and flashes.sound(spec.sound) or false,
    table.unpack(spec),
  }
end

flashes.hit = flashes.new { name = "HitFlash", seconds = 0.6, sound = sounds.hit_2, effects.hit { scale = 0.7 } }
flashes.sparkle = flashes.new { name = "Sparkle", effects.coin { position = { 0, 0.8, 0 } } }
flashes.healing = flashes.new {
  name = "Healing", sound = sounds.heal, effects.coin { position = { 0, 0.8, 0 }, color = "#2ECC71" },
}

return flashes
