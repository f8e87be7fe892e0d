-- Each hero's powers: what the shop says of them, and the component and objects that carry them out.
-- A power's place in its list, from 0, is its number in the settings; it `needs` the power of that number.

local effects = require "art.effects"
local palette = require "art.palette"
local parts = require "fight.fighters.parts"
local ropes = require "traversal.parts"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local powers = {}

local function damage(amount, fields)
  fields = fields or {}
  fields.DefenceOverride, fields.hitSFX = true, "Heavy"
  return parts.attack("", amount, 0, fields)
end

local function point(name, position) return object { name = name, position = position } end

--- A trigger in front of the hero that strikes the first enemy in it.
local function reach(name, length, blow, ...)
  return parts.flash(name, 0.45, {
    parts.sensor({ 1.8, 3, length }, { 0, 1.2, length / 2 }), EDamageProvider { damage = blow }, ...,
  })
end

-- It sounds `sound` of the fight's named sounds as it leaves.
local function missile(name, mesh, sound, fields)
  local body = physics.Body { useGravity = false }
  fields.StoneRig = body
  return template { name = name, layer = "Projectile",
    body, physics.BoxCollider { size = { 1.4, 1.6, 0.6 }, isTrigger = true }, Throwstone(fields),
    PlaySFXOnStart { sfx = sound },
    render.MeshRenderer { mesh = mesh },
  }
end

local web_ball = shapes.group { color = palette.white, glow = 0.6,
  shapes.sphere { radius = 0.14, sides = 6, rings = 4 },
  shapes.rod { from = { 0, 0, 0 }, to = { 0.3, 0, -0.3 }, radius = 0.02, copies = 6, spin = { 0, 0, 60 } },
}

powers.spider = {
  prefix = "SpiderPower",
  { name = "WEB ZIP", icon = "arrow-right-bold", price = 300, move = "flying_kick", button = "WebZip",
    press = "OnWebClick", release = "OnWebClickUp", cool_down = 3 },
  { name = "WEB SHOT", icon = "target", price = 900, needs = 0, move = "volley", button = "WebShot",
    press = "WebShootClick", cool_down = 6 },
  { name = "WEB PULL", icon = "magnet", price = 1500, needs = 0, move = "haul", hold = true },
}

function powers.spider.build(combat)
  local kick = reach("ZipKick", 2, damage(22, { knockDown = true }))
  local left, right = point("LeftWrist", { -0.2, 1.35, 0.7 }), point("RightWrist", { 0.2, 1.35, 0.7 })
  local rope = ropes.spring_rope(qvSpringRope, { ropeWidth = 0.04, waveHeight = 0.3 })
  local held, mark = object { name = "LineStart" }, object { name = "ZipEnd" }
  local component = SpiderPower_Fight {
    State = combat, PlayerInsideDP = kick, dummyObj = mark, Rope = rope, InHandRopePos = right, DummyHandPos = held,
    LeftPos = left, RightPos = right,
    WebObj = missile("WebShot", web_ball, "Web", { WebShoot = true, ForceMultiply = 45, damage = damage(8) }),
  }
  return { component, kick, left, right, rope, held, mark }
end

powers.sword = {
  prefix = "SwordPower",
  { name = "DASH CUT", icon = "run", price = 400, move = "swing", button = "DashCut",
    press = "OnReachAttackClick", cool_down = 3 },
  { name = "RISING BLADE", icon = "arrow-up-bold", price = 1000, needs = 0, move = "rise_and_fall",
    button = "RisingBlade", press = "HighSwordCall", cool_down = 6 },
  { name = "BLADE WAVE", icon = "weather-windy", price = 2200, needs = 0, move = "cast", button = "BladeWave",
    press = "WebShootClick" },
}

--- A crescent that bulges forward.
powers.crescent = shapes.profile {
  outline = {
    { 0, 0.9 }, { 0.45, 0.55 }, { 0.62, 0 }, { 0.45, -0.55 }, { 0, -0.9 }, { 0.3, -0.4 }, { 0.38, 0 }, { 0.3, 0.4 },
  },
  width = 0.06, color = palette.cyan, glow = 1,
}

function powers.sword.build(combat)
  local cut = reach("Cut", 2.2, damage(24, { knockDown = true }))
  local up = reach("Rising", 2.2, damage(14, { UpSky = true }))
  local down = reach("Falling", 3, damage(20, { isGroundAttack = true, knockDown = true }),
    effects.shock_wave { position = { 0, 0.1, 1 }, scale = 0.35 })
  local trail = parts.flash("SwordTrail", 0.18, {
    render.MeshRenderer { mesh = powers.crescent, material = parts.GLOW },
  })
  local place, mark = point("TrailPlace", { 0, 1.3, 0.8 }), object { name = "DashEnd" }
  combat.SwordEffect, combat.EffectPos = { trail }, { place }
  local component = DeadXPowerHandler {
    State = combat, PlayerInsideDP = cut, dummyObj = mark, HighSwordDPrUp = up, HighSwordDPdown = down,
    PReachBtn = ref "DashCut", SwordHighBtn = ref "RisingBlade", SwordLowBtn = ref "BladeWave",
  }
  return { component, cut, up, down, trail, place, mark }
end

powers.strong = {
  prefix = "StrongPower",
  { name = "BOULDER", icon = "terrain", price = 400, move = "hurl", button = "Boulder", press = "ThrowStoneClick" },
  { name = "GROUND PUNCH", icon = "arrow-down-bold", price = 1000, needs = 0, move = "slam", button = "GroundPunch",
    press = "HeavyPunchClick" },
  { name = "THUNDER CLAP", icon = "flash", price = 1600, needs = 0, move = "clap", button = "ThunderClap",
    press = "ClapClick" },
  { name = "UPHEAVAL", icon = "image-filter-hdr", price = 2600, needs = 1, move = "heave", button = "Upheaval",
    press = "GThrowClick" },
}

-- It flares up each time the power is used.
local function aura(name, color)
  local glow = effects.transformation {
    position = { 0, 1, 0 }, scale = 0.5, color = color, emitter = { playOnEnable = false },
  }
  return parts.flash(name, 0.8, { glow, ParticleEnabler1 { particle = parts.emitters_of(glow) } })
end

function powers.strong.build(combat)
  local objects = {
    StoneInHand = object { name = "HeldRock", shown = false, position = { 0, 2.6, 0.1 }, HideObject { OffDelay = 1 },
      render.MeshRenderer { mesh = parts.rock },
    },
    StoneThPos = point("RockStart", { 0, 1.5, 0.9 }),
    OnGroundParticles = parts.flash("TornGround", 1, { effects.dust {} }),
    OnGP_Pos = point("RockSource", { 0, 0.1, 0.8 }),
    GreenEffectInBody = aura("PunchAura", palette.orange),
    OnGP_PunchEffect = parts.flash("Quake", 1, {
      effects.shock_wave { position = { 0, 0.1, 0.8 }, scale = 0.6 }, audio.Source { clip = sounds.shock_wave },
    }),
    OnGP_PunchPos = point("QuakeStart", { 0, 0, 0.8 }),
    ClapEffect = aura("ClapAura", palette.cyan),
    ClapDamageProvider = reach("Clap", 6, damage(22, { UnconciousCondition = true }),
      effects.hit { position = { 0, 1.4, 1.2 }, scale = 2.2 }, audio.Source { clip = sounds.electric }),
    GThrowEffect = aura("HeaveAura", palette.gold),
    GThrowDamageProvider = reach("Heave", 5.5, damage(36, { UpSky = true, isGroundAttack = true }),
      object { name = "Ridge", position = { 0, 0, 3 }, parts.spikes { 0, 0, 0.9 } },
      audio.Source { clip = sounds.smash }),
  }
  local component = HulkPowerFighting {
    State = combat, PowersPref = powers.strong.prefix,
    ThrowStoneBtn = ref "Boulder", PunchSingleBtn = ref "GroundPunch", ClapBtn = ref "ThunderClap",
    GThrowBtn = ref "Upheaval",
    StoneToThrow = missile("Rock", parts.rock, "Swing", {
      ForceMultiply = 35, damage = damage(28, { knockDown = true }),
    }),
    PunchDamageProvider = template { name = "QuakeReach", layer = "Trigger",
      parts.sensor({ 3, 2, 7 }, { 0, 1, 0 }), TimeToLive { LifeTime = 0.3 },
      Throwstone { stop = true, damage = damage(20, { knockDown = true, isGroundAttack = true }) },
    },
  }
  local built = { component }
  for field, part in pairs(objects) do
    component[field], built[#built + 1] = part, part
  end
  return built
end

return powers
