-- Particle effects. Each is a function that gives an object: `effects.fire { position = { 0, 1, 0 }, scale = 2 }`.
-- The object carries the main emitter and has the others as children. Its options are those of any object (name,
-- position, rotation, scale, shown, further components and children), and:
--   template = true   gives a template instead
--   color             replaces the colour of the layers that take one
--   emitter = { ... } overrides fields of every emitter: { playOnEnable = false }, { loop = true }
local effects = {}

local FORWARD, BACKWARD, DOWN = { 0, 0, 1 }, { 0, 0, -1 }, { 0, -1, 0 }
local FLAME_COLORS = { "#FFF2A800", "#FFE25C", "#FFA21F", "#F4571FDD", "#B8281400" }
local FIREBALL_COLORS = { "#FFFFE0", "#FFD23F", "#FF7A1A", "#B5341ACC", "#3A303000" }
local DARK_SMOKE_COLORS = { "#4A454500", "#3F3D42C0", "#5C5B6390", "#77778000" }
local CONFETTI_COLORS = { "#FF5A4F", "#FFD23F", "#2ECC71", "#29C5F6", "#C77DFF", "#FF8A1F" }
local FADE_IN_AND_OUT = { "#FFFFFF00", "#FFFFFF", "#FFFFFFB0", "#FFFFFF00" }
local FADE_LATE = { "#FFFFFF", "#FFFFFF", "#FFFFFF", "#FFFFFF00" }

local function merged(base, changes)
  local result = {}
  for key, value in pairs(base) do result[key] = value end
  for key, value in pairs(changes or {}) do result[key] = value end
  return result
end

-- Layers: the fields of one emitter, and a `name` for its object.

local function burst(count, layer)
  return merged({ loop = false, rate = 0, burst = count, duration = 0.05, spread = 180 }, layer)
end

local function flash(size, color, changes)
  return burst(1, merged({
    name = "Flash", look = "Glow", additive = true, color = color,
    size = { size, size }, growth = 1.5, speed = { 0, 0 }, lifetime = 0.22,
  }, changes))
end

local function ring(size, color, changes)
  return burst(1, merged({
    name = "Ring", look = "Ring", color = color,
    size = { size / 8, size / 8 }, growth = 8, speed = { 0, 0 }, lifetime = 0.5,
  }, changes))
end

local function streaks(count, speed, color, changes)
  return burst(count, merged({
    name = "Sparks", look = "Disc", color = color, size = { 0.035, 0.07 }, growth = 0.4, stretch = 0.05,
    speed = { speed / 2, speed }, gravity = 9, drag = 1.5, lifetime = 0.5, fade = FADE_LATE,
  }, changes))
end

local function twinkles(count, speed, color, changes)
  return burst(count, merged({
    name = "Twinkles", look = "Star", color = color, size = { 0.3, 0.6 }, growth = 0.3, spin = 120,
    speed = { speed / 2, speed }, drag = 3, lifetime = 0.8, fade = FADE_LATE,
  }, changes))
end

local function smoke(changes)
  return merged({
    name = "Smoke", look = "Puff", fade = DARK_SMOKE_COLORS, size = { 0.7, 1.1 }, growth = 2.4, spin = 35,
    rate = 5, radius = 0.3, spread = 12, speed = { 1.5, 2.2 }, lifetime = 2.6,
  }, changes)
end

local function emitter(layer, options)
  local fields = merged(layer, options.emitter)
  fields.name = nil
  fields.color = fields.color and (options.color or fields.color)
  return render.Particles(fields)
end

local function define(name, layers)
  effects[name] = function(options)
    options = options or {}
    local description = { name = layers.name, emitter(layers[1], options) }
    for index = 2, #layers do
      table.insert(description, object { name = layers[index].name, emitter(layers[index], options) })
    end
    for _, extra in ipairs(options) do table.insert(description, extra) end
    for key, value in pairs(options) do
      local is_own = key == "template" or key == "color" or key == "emitter"
      if type(key) == "string" and not is_own then description[key] = value end
    end
    return (options.template and template or object)(description)
  end
end

-- Effects that go on until they are stopped or hidden. Jets point along the object's z axis.

define("fire", {
  name = "Fire",
  { look = "Flame", fade = FLAME_COLORS, size = { 0.9, 1.5 }, growth = 0.45, rate = 26, box = { 1.1, 0.1, 1.1 },
    offset = { 0, 0.45, 0 }, spread = 8, speed = { 0.6, 1.6 }, gravity = -1.5, lifetime = 0.95, sortingOrder = 1 },
  smoke { offset = { 0, 1, 0 }, speed = { 1.8, 2.6 } },
  { name = "Embers", look = "Disc", color = "#FFC94D", size = { 0.04, 0.08 }, rate = 8, radius = 0.5, spread = 28,
    speed = { 2, 3.5 }, lifetime = 1.3 },
})

define("smoke", { name = "Smoke", smoke() })

define("spray", {
  name = "Spray",
  { look = "Puff", color = "#DDF3FFD0", fade = FADE_LATE, size = { 0.1, 0.16 }, growth = 6, spin = 90, rate = 55,
    direction = FORWARD, spread = 5, speed = { 8, 10 }, gravity = 3, drag = 0.8, lifetime = 0.75 },
  { name = "Drops", look = "Disc", color = "#6CCBFF", size = { 0.04, 0.07 }, stretch = 0.03, rate = 45,
    direction = FORWARD, spread = 9, speed = { 8, 11 }, gravity = 6, lifetime = 0.65 },
})

define("jet", {
  name = "Jet",
  { look = "Glow", color = "#FF9A3D", additive = true, size = { 0.55, 0.7 }, growth = 0.3, rate = 60, attached = true,
    direction = BACKWARD, spread = 3, speed = { 5, 7 }, stretch = 0.04, lifetime = 0.25 },
  { name = "Core", look = "Disc", fade = { "#FFFFFF", "#FFE25C", "#FF8A1F00" }, size = { 0.18, 0.24 }, growth = 0.3,
    rate = 60, attached = true, direction = BACKWARD, spread = 2, speed = { 4, 6 }, stretch = 0.04, lifetime = 0.18 },
})

define("speed", {
  name = "Speed",
  { look = "Disc", color = "#FFFFFFA0", fade = FADE_IN_AND_OUT, size = { 0.012, 0.028 }, stretch = 0.07, rate = 70,
    attached = true, box = { 7, 4, 3 }, direction = BACKWARD, spread = 0, speed = { 18, 26 }, lifetime = 0.3 },
})

define("dust_trail", {
  name = "Dust",
  smoke { color = "#E4DED2A0", fade = FADE_IN_AND_OUT, size = { 0.3, 0.5 }, rate = 18, radius = 0.1, spread = 50,
    speed = { 0.4, 1 }, lifetime = 0.8 },
})

define("rain", {
  name = "Rain",
  { look = "Disc", color = "#D6E6FF90", fade = FADE_LATE, size = { 0.015, 0.025 }, stretch = 0.035, rate = 380,
    maxParticles = 400, box = { 24, 1, 24 }, direction = DOWN, spread = 2, speed = { 15, 19 }, lifetime = 1 },
})

define("firework", {
  name = "Firework",
  streaks(70, 9, "#FFFFFF", {
    loop = true, duration = 0.9, palette = CONFETTI_COLORS, size = { 0.07, 0.12 }, stretch = 0.1, gravity = 2.5,
    drag = 2.4, lifetime = 1.4,
  }),
  twinkles(16, 7, "#FFF3B0", { loop = true, duration = 0.9, gravity = 1, lifetime = 1.2 }),
  flash(3, "#FFE9B0", { loop = true, duration = 0.9 }),
})

-- Effects that play once each time they are shown or played.

define("blast", {
  name = "Blast",
  burst(14, { look = "Puff", fade = FIREBALL_COLORS, size = { 1, 1.7 }, growth = 1.9, spin = 80, radius = 0.5,
    speed = { 2, 7 }, drag = 4, gravity = -3, lifetime = 0.8, sortingOrder = 1 }),
  burst(7, smoke { loop = false, rate = 0, size = { 1.2, 1.7 }, growth = 2, radius = 0.9, spread = 70,
    speed = { 2, 4.5 }, drag = 1.3, lifetime = 1.8 }),
  flash(6, "#FFD9A0", { sortingOrder = 2 }),
  ring(10, "#FFE9C0B0", { flat = true }),
  streaks(22, 17, "#FFD23F", { size = { 0.07, 0.13 }, lifetime = 0.9 }),
  burst(10, { name = "Debris", look = "Square", color = "#35323A", fade = FADE_LATE, size = { 0.12, 0.28 }, spin = 500,
    spread = 65, speed = { 6, 11 }, gravity = 16, lifetime = 1.2 }),
})

define("sparks", { name = "Sparks", streaks(16, 7, "#FFDA55"), flash(0.9, "#FFC060") })

define("muzzle", {
  name = "Muzzle",
  burst(4, { look = "Flame", color = "#FFD95C", size = { 0.14, 0.24 }, stretch = 0.06, attached = true,
    direction = FORWARD, spread = 14, speed = { 5, 9 }, lifetime = 0.09 }),
  flash(0.5, "#FFF3C4", { name = "Star", look = "Star", additive = false, spin = 1, lifetime = 0.08,
    attached = true }),
  flash(0.9, "#FFA030", { lifetime = 0.1, attached = true }),
})

define("hit", {
  name = "Hit",
  flash(0.9, "#FFF3B0", { look = "Star", additive = false, spin = 1, lifetime = 0.24 }),
  ring(1.3, "#FFFFFF", { lifetime = 0.28 }),
  streaks(10, 7, "#FFC53D", { gravity = 0, drag = 5, lifetime = 0.3 }),
})

define("blood", {
  name = "Blood",
  streaks(12, 3.5, "#D5222B", { size = { 0.05, 0.11 }, stretch = 0.025, spread = 100, lifetime = 0.6 }),
  burst(3, { name = "Mist", look = "Puff", color = "#C81E28B0", size = { 0.2, 0.3 }, growth = 2, spin = 60,
    speed = { 0.3, 0.9 }, lifetime = 0.35 }),
})

define("splash", {
  name = "Splash",
  streaks(24, 6, "#CFEFFF", { size = { 0.08, 0.16 }, spread = 32, drag = 0, gravity = 12, lifetime = 0.9 }),
  ring(4, "#FFFFFFC0", { flat = true, lifetime = 0.9 }),
})

define("coin", {
  name = "Coin",
  twinkles(12, 4, "#FFD23F"),
  ring(1.8, "#FFE88A", { lifetime = 0.35 }),
  flash(1.4, "#FFC83D"),
})

define("dust", {
  name = "Dust",
  burst(10, { look = "Puff", color = "#E4DCCBC0", size = { 0.35, 0.6 }, growth = 2, spin = 60, box = { 0.6, 0, 0.6 },
    spread = 88, speed = { 1.2, 3 }, drag = 4, lifetime = 0.8 }),
})

define("shock_wave", {
  name = "ShockWave",
  ring(9, "#9BE4FF", { flat = true, lifetime = 0.7 }),
  burst(14, { name = "Dust", look = "Puff", color = "#E4DCCBC0", size = { 0.6, 1 }, growth = 2, spin = 60,
    box = { 2, 0, 2 }, spread = 89, speed = { 4, 9 }, drag = 4, lifetime = 0.9 }),
  streaks(16, 11, "#C9F1FF", { spread = 70 }),
})

define("confetti", {
  name = "Confetti",
  burst(70, { look = "Square", palette = CONFETTI_COLORS, fade = FADE_LATE, size = { 0.09, 0.16 }, spin = 420,
    spread = 45, speed = { 4, 11 }, gravity = 5, drag = 2, lifetime = 2.4 }),
})

define("transformation", {
  name = "Transformation",
  flash(5.5, "#7FDBFF", { lifetime = 0.6 }),
  ring(8, "#29C5F6", { flat = true, lifetime = 0.8 }),
  ring(6, "#DFF7FF", { name = "Halo" }),
  streaks(26, 9, "#A8EBFF", { name = "Rays", box = { 2.6, 1, 2.6 }, spread = 4, gravity = 0, stretch = 0.14,
    lifetime = 0.7 }),
  twinkles(16, 8, "#E8FAFF"),
})

-- Gives the options that draw an effect over the interface, `pixels` to its metre, among the canvases by `order`.
-- `effects.coin(effects.over_interface(80, 20))` goes under an interface object, which gives it its place.
function effects.over_interface(pixels, order, options)
  options = options or {}
  local fields = merged({ overlay = true, realTime = true, flat = false, sortingOrder = order }, options.emitter)
  return merged(options, { scale = pixels, emitter = fields })
end

return effects
