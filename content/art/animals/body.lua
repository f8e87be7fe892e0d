-- An animal's torso, neck, legs and tail, and the measures that follow from a species' proportions.
local parts = require "art.animals.parts"
local shapes = require "art.shapes"

local body = {}

local THIGH_SHARE = 0.52

--- The lengths and joint places, in metres, that the rig is built with and its poses are solved for.
function body.measures(species)
  local torso, legs, neck, tail = species.torso, species.legs, species.neck, species.tail
  local ankle = legs.thickness * 0.55
  local function tip(length, lift, sign)
    return { 0, length * math.sin(math.rad(lift)), sign * length * math.cos(math.rad(lift)) }
  end
  local socket_drop = torso.height * 0.12
  return {
    leg = legs.length,
    hoofed = legs.foot == "hoof",
    ankle = ankle,
    thigh = (legs.length - ankle) * THIGH_SHARE,
    shin = (legs.length - ankle) * (1 - THIGH_SHARE),
    height = legs.length + socket_drop, -- of the torso's middle
    socket = { torso.width * (legs.spread or 0.33), -socket_drop, torso.length * 0.3 }, -- front right
    neck = { 0, torso.height * (neck.height or 0.14), torso.length * 0.36 },
    head = tip(neck.length, neck.lift, 1),
    tail = { 0, torso.height * (tail.height or 0.25), -torso.length * 0.46 },
    tail_tip = tip(tail.length / 2, tail.lift, -1),
  }
end

local function torso_sections(torso, scale, y)
  local function section(z, size, lift)
    size = size * scale
    return { z * torso.length, size * torso.width / 2, size * torso.height / 2, (y + lift) * torso.height }
  end
  local rump, waist, chest = torso.rump or 0.95, torso.waist or 0.9, torso.chest or 1
  return {
    section(-0.5, rump * 0.55, 0.06), section(-0.38, rump, 0.02), section(-0.1, waist, (1 - waist) * 0.3),
    section(0.22, chest, 0), section(0.4, chest * 0.9, 0.01), section(0.5, chest * 0.55, 0.03),
  }
end

--- The species' stripes, if it has any, on a stretch of a tube.
local function striped(species, sections, from, to, style)
  local stripes = species.stripes
  if not stripes then return false end
  local spacing = stripes.spacing * (style.scale or 1)
  local count = math.max(1, math.floor((to - from) / spacing + 1))
  return parts.stripes(sections, {
    count = count, from = from, to = to, width = spacing * stripes.share, color = stripes.color,
    pointed = style.pointed, slant = style.slant,
  })
end

local function torso_mesh(species)
  local torso = species.torso
  local sections = torso_sections(torso, 1, 0)
  local belly = species.belly and shapes.group {
    parts.tube(torso_sections(torso, 0.86, -0.1), species.belly), scale = { 1.08, 1, 1.015 },
  }
  local style = { pointed = true, slant = torso.length * 0.02 }
  return shapes.group {
    parts.tube(sections, species.coat), belly or false,
    striped(species, sections, -0.33 * torso.length, 0.33 * torso.length, style), torso.features or false,
  }
end

local function neck_mesh(species)
  local neck = species.neck
  local base, top = neck.thickness / 2, (neck.top or neck.thickness * 0.85) / 2
  local sections = { { -base * 0.7, base * 0.6, base * 0.6 }, { 0, base * 0.9, base }, { neck.length, top * 0.9, top } }
  return shapes.group {
    parts.tube(sections, species.coat),
    striped(species, sections, neck.length * 0.3, neck.length * 0.85, { scale = 0.8, pointed = true }),
    neck.features or false, turn = { -neck.lift, 0, 0 },
  }
end

--- A part of a leg, hanging from its joint. Each radius is { across, along the body }.
local function limb(species, length, top, bottom, color)
  local sections = {
    { -top[2] * 0.9, top[1] * 0.5, top[2] * 0.5 }, { 0, top[1], top[2] }, { length, bottom[1], bottom[2] },
  }
  return shapes.group {
    parts.tube(sections, color), striped(species, sections, length * 0.3, length * 0.8, { scale = 0.7 }),
    turn = { 90, 0, 0 },
  }
end

local function foot_mesh(legs, ankle)
  local size, color = legs.thickness, legs.foot_color
  if legs.foot == "hoof" then
    return shapes.cylinder { radius = size * 0.54, top = size * 0.42, height = ankle * 2, sides = 8, color = color }
  end
  local toes = legs.toes and shapes.box {
    size = { size * 0.2, ankle * 0.6, size * 0.3 }, taper = 0.6, at = { -size * 0.28, -ankle * 0.7, size * 0.78 },
    copies = 3, step = { size * 0.28, 0, 0 }, color = legs.toes,
  }
  local paw = shapes.box {
    size = { size * 1.12, ankle * 1.4, size * 1.4 }, bevel = size * 0.2, taper = 0.85,
    at = { 0, -ankle * 0.3, size * 0.14 }, color = color,
  }
  return shapes.group { paw, toes or false }
end

local function tail_meshes(species)
  local tail = species.tail
  local half, root = tail.length / 2, tail.thickness / 2
  local middle, tip = root * (tail.middle or 0.9), root * (tail.tip or 0.7)
  local function piece(sections, lift, features)
    return shapes.group {
      parts.tube(sections, tail.color or species.coat),
      striped(species, sections, half * 0.25, half * 0.8, { scale = 0.9 }), features or false, turn = { -lift, 180, 0 },
    }
  end
  local base = { { -root, root, root }, { half + middle * 0.3, middle, middle } }
  local last = { { -middle * 0.3, middle, middle }, { half, tip, tip }, { half + tip, tip * 0.4, tip * 0.4 } }
  return piece(base, tail.lift, tail.features), piece(last, tail.lift + (tail.curl or 0), tail.tip_features)
end

function body.meshes(species, measures)
  local legs = species.legs
  local radius, upper = legs.thickness / 2, legs.upper_color or species.coat
  local knee, muscle = { radius, radius * 1.05 }, legs.muscle or 1.35
  local tail, tail_tip = tail_meshes(species)
  return {
    torso = torso_mesh(species),
    neck = neck_mesh(species),
    Front = limb(species, measures.thigh, { radius * 1.25, radius * muscle }, knee, upper),
    Hind = limb(species, measures.thigh, { radius * 1.35, radius * muscle * 1.35 }, knee, upper),
    shin = limb(species, measures.shin, knee, { radius * 0.82, radius * 0.82 }, legs.color or upper),
    foot = foot_mesh(legs, measures.ankle),
    tail = tail,
    tail_tip = tail_tip,
  }
end

return body
