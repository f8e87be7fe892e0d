-- The hero on foot, of either kind ("Robot" or "Spider"), with its camera and its guide arrow.
local casualties = require "rescue.casualties"
local catalogue = require "shell.catalogue"
local deferred = require "rescue.deferred"
local effects = require "art.effects"
local instruments = require "rescue.instruments"
local lists = require "art.lists"
local livery = require "art.mechs.livery"
local locomotion = require "movement.locomotion"
local model = require "art.model"
local motions = require "rescue.rescuer_motions"
local palette = require "art.palette"
local people = require "art.people"
local robot_pictures = require "art.people.robot_pictures"
local shapes = require "art.shapes"
local sounds = require "art.sounds"

local rescuer = {}

--- What the cameras of play see.
rescuer.VIEW_MASK = { except = { "Minimap", "Preview" } }

local PALM_UP = { 0, 0, 180 }

-- The guide arrow points along +z: a glowing yellow head on a white shaft with red fins at its tail. Seen from behind,
-- the red fins cross the yellow rim of the head; seen from the front, the head hides them; from the side, the whole
-- dart shows.
local HEAD_RADIUS, FIN_SPAN = 0.34, 0.22 -- The fins stay within the head, which hides them from the front.
local head = shapes.cone {
  radius = HEAD_RADIUS, height = 0.5, axis = "z", at = { 0, 0, 0.3 }, color = palette.yellow, glow = 0.45,
}
local shaft = shapes.rod {
  from = { 0, 0, -0.45 }, to = { 0, 0, 0.05 }, radius = 0.07, color = palette.white, glow = 0.2,
}
local fin = shapes.box { size = { 0.04, FIN_SPAN * 2, 0.24 }, at = { 0, 0, -0.36 }, color = palette.red, glow = 0.3 }
local fins = shapes.group { fin, copies = 2, spin = { 0, 0, 90 } }
local pointer = shapes.group { head, shaft, fins, turn = { -22, 0, 0 } }

--- The guide arrow, `height` metres up.
function rescuer.arrow(height, scale)
  return model.part {
    name = "ambArrow", mesh = pointer, shadow = false, position = { 0, height, 0 }, scale = scale, AmbulanceArrow {},
  }
end

-- One spider figure, which a material of `livery.skins` dresses in the chosen suit.
local function spider_suit()
  local skins = livery.skins
  local dressing = AssT_Sm {
    Spidy = true, Body = ref "Suit", s1 = skins[1], s2 = skins[2], s3 = skins[3], s4 = skins[4],
  }
  return object {
    name = "Looks", deferred.part("art.people", "figure", livery.HERO_LOOK, { name = "Suit", shown = true, dressing }),
  }
end

-- What every part of a robot but its head wears, and what his head wears: the detail pictures of the chosen robot.
local robot_body, robot_head = render.Material {}, render.Material {}

--- The figure of a robot look, in the two materials.
function rescuer.robot_figure(look)
  return people.figure(look, { material = robot_body, materials = { Head = robot_head } })
end

-- Gives the robots' two materials the pictures of the chosen robot; they are listed in the order of the robots.
local function robot_dressing()
  local bodies, heads = {}, {}
  for _, hero in ipairs(catalogue.heroes) do
    if hero.kind == "Robot" then
      local pictures = assert(robot_pictures[hero.look], "no detail pictures for " .. hero.look)
      table.insert(bodies, pictures.body)
      table.insert(heads, pictures.head)
    end
  end
  return AssignTexture { bodyMat = robot_body, headMat = robot_head, bodyTextures = bodies, headTextures = heads }
end

local function hero_figure(hero)
  if hero.kind == "Robot" then
    return deferred.part("rescue.rescuer", "robot_figure", hero.look, { name = hero.name })
  end
  return deferred.part("art.people", "figure", hero.look, { name = hero.name })
end

--- The figure of the hero of that kind (of any, without one) in the chosen skin. An animator above it poses it.
function rescuer.looks(kind)
  if kind == "Spider" then return spider_suit() end
  local numbers, parts = {}, {}
  for number, hero in ipairs(catalogue.heroes) do
    if not kind or hero.kind == kind then
      table.insert(numbers, number)
      table.insert(parts, hero_figure(hero))
    end
  end
  return deferred.choice("Looks", "RS_Number", numbers, parts, robot_dressing())
end

--- A hero that plays one graph. `spec` is the object's own description.
function rescuer.figure(kind, graph, spec)
  return object(lists.carry(spec, {}, {
    name = kind, anim.Animator { graph = graph }, rescuer.looks(kind), table.unpack(spec),
  }))
end

--- The hidden hero that the player moves. Options: camera (the orbit camera's object), and further components.
function rescuer.body(kind, options)
  local carried, held = casualties.holders("in_arms", EnableIK {}), instruments.held()
  local left = object { name = "LeftHold", position = { -0.3, 1.08, 0.3 }, rotation = PALM_UP }
  local right = object { name = "RightHold", position = { 0.3, 1.08, 0.3 }, rotation = PALM_UP }
  local arrow = rescuer.arrow(2.35, 0.7)
  local dust = effects.dust_trail { shown = false }
  return object {
    name = kind, tag = "Player", layer = "Player", shown = false,
    locomotion.body(),
    anim.Animator { graph = motions },
    BasicBehaviour { playerCamera = options.camera, Fast = dust, sprintFOV = 74 },
    MoveBehaviour { jumpIntertialForce = 1 }, AimBehaviourBasic {}, FlyBehaviour {},
    IKHandler { leftHand = left, rightHand = right },
    RobotController { Instruments = held, patient = carried, Arrow = arrow },
    FailCheck {},
    { table.unpack(options) },

    rescuer.looks(kind),
    object { name = "Carried", carried },
    left, right, arrow, dust,
    object { name = "OpenLockSound", audio.Source { clip = sounds.metal_hit, playOnEnable = false } },
    effects.speed { position = { 0, 1.2, 1 }, shown = false }, -- The level manager takes child 7 for this.
    object { name = "Hand", JointMount { joint = "RightGrip" }, held },
  }
end

--- The hidden orbit camera. `spec` is the object's own description.
function rescuer.camera(spec)
  return object(lists.carry(spec, {}, {
    name = "PlayerCamera", tag = "MainCamera", shown = false,
    render.Camera { fieldOfView = 55, mask = rescuer.VIEW_MASK },
    ThirdPersonOrbitCamBasic { pivotOffset = { 0, 1.5, 0 }, camOffset = { 0, 0.35, -4.8 } },
    table.unpack(spec),
  }))
end

return rescuer
