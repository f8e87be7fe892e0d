-- The cameras of the forms. All start hidden, and the controller shows the one in use.
local lists = require "art.lists"

local cameras = {}

local WALLS = { "Default", "Building" }
local SHOULDER = 0.7 -- Metres to the right, so that the hero does not hide what he aims at.
--- What a pixel of the hero's look-drag gives the look axes: little enough that no drag a thumb makes passes one unit
--- in a frame.
cameras.LOOK_SENSITIVITY = 0.005
local DRAG_DEGREES_PER_PIXEL = 0.3 -- How far a walking form's camera turns for each pixel of a drag.
local LONGEST_FRAME_DRAG = 200 -- Pixels of one frame's drag that it takes, more than a thumb moves.
local DRAG_EASING = 8 -- The share of the way to where a drag has turned it that it goes in a second.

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

--- Follows a form that walks under the movement behaviours: the drags of its area turn it while the form stands, and it
--- swings in behind the form as it walks. `fields` place it: its pivot above the form, its lens behind that, and the
--- pitch at rest as `LookOffset`'s x.
function cameras.walking(name, target, fields)
  return object {
    name = name, shown = false,
    ThirdPersonOrbitCamCustom(lists.carry(fields, {}, {
      player = ref(target), BasicBehaviournew = ref(target), isPlayerRotated = true, isDragging = true,
      horizontalAimingSpeed = DRAG_DEGREES_PER_PIXEL, verticalAimingSpeed = DRAG_DEGREES_PER_PIXEL,
      MaximumDragValue = LONGEST_FRAME_DRAG, MovmentResetSpeed = DRAG_EASING,
    })),
    cameras.lens { name = name .. "Lens", cameras.clearance(ref(target), fields.pivotOffset[2]) },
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
