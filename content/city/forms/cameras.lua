-- The cameras of the forms. All start hidden, and the controller shows the one in use.
local lists = require "art.lists"

local cameras = {}

local WALLS = { "Default", "Building" }
local SHOULDER = 0.7 -- Metres to the right, so that the hero does not hide what he aims at.
--- What a pixel of the hero's look-drag gives the look axes: little enough that no drag a thumb makes passes one unit
--- in a frame.
cameras.LOOK_SENSITIVITY = 0.01

--- The object with the camera itself. Takes what an object takes.
function cameras.lens(spec)
  local camera = render.Camera { fieldOfView = 60, mask = { except = { "Minimap", "Preview" } } }
  return object(lists.carry(spec, {}, { name = "Lens", tag = "MainCamera", camera, table.unpack(spec) }))
end

function cameras.clearance(target, height)
  return CameraClearance { target = target, lookHeight = height, walls = { "Building" } }
end

--- Orbits a walking form. The lens looks up a little, so that the streets ahead and not the ground fill the view.
function cameras.orbit(name, target, state, pitch, extras)
  return object {
    name = name, shown = false,
    kits.CharacterCamera { target = ref(target), walls = WALLS, states = { state }, pitch = pitch, followTurn = 0.6 },
    cameras.lens {
      name = name .. "Lens", position = { SHOULDER, 0, 0 }, rotation = { -6, 0, 0 },
      cameras.clearance(ref(target), 1.5), extras or false,
    },
  }
end

--- Looks over the shoulder of the hero on foot, turned by the look axes that his look pad feeds. The lens stands to
--- the right of the rig and looks up a little, as the orbit's lens does.
function cameras.shoulder(name, target, fields, extras)
  return object {
    name = name, shown = false,
    ThirdPersonOrbitCamBasicnew(lists.carry(fields, {}, { player = ref(target) })),
    cameras.lens {
      name = name .. "Lens", position = { SHOULDER, 0, 0 }, rotation = { -6, 0, 0 },
      cameras.clearance(ref(target), 1.5), extras or false,
    },
  }
end

--- Chases a form from behind and, so that a long one shows its flank, from `aside` metres to the right.
function cameras.chase(name, target, distance, height, aside)
  return object {
    name = name, shown = false,
    CustomCamera {
      TPSDistance = distance, TPSHeight = height, TPSPitchAngle = -11, TPSOffsetX = aside, TPSOffsetY = 0.6,
      targetFieldOfView = 62,
      orbitXSpeed = 250, orbitYSpeed = 120, minOrbitY = -10, maxOrbitY = 40,
    },
    cameras.lens { name = name .. "Lens", cameras.clearance(ref(target), height * 0.6) },
  }
end

function cameras.trailing(name, target, distance)
  return object {
    name = name, shown = false,
    FollowTargetCamera { Target = ref(target), PositionFolowForce = 9 },
    cameras.lens {
      position = { 0, distance * 0.52, -distance }, rotation = { 13, 0, 0 }, cameras.clearance(ref(target), 2),
    },
  }
end

return cameras
