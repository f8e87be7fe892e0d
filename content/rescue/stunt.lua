-- The stunt game's world: the start deck with its cars and heroes, the ten levels, and the controls.

local car = require "kits.car"
local cars = require "rescue.stunt.cars"
local controls = require "rescue.controls"
local deck = require "rescue.stunt.deck"
local deferred = require "rescue.deferred"
local dive = require "rescue.stunt.dive"
local hud = require "rescue.interface.hud"
local kit = require "ui.kit"
local markers = require "rescue.markers"
local music = require "art.music"
local palette = require "art.palette"
local rescuer = require "rescue.rescuer"
local tracks = require "rescue.stunt.tracks"

local LEFT, MIDDLE, RIGHT = -1, 0, 1
-- How each level starts, as the manager has it: by a dive, with three cars on offer, or in the car.
local DIVES = { [1] = true, [4] = true, [7] = true, [8] = true }
-- The bay of the chosen car and of the second spare one; the first spare car always stands on the left.
local OFFERS = { [2] = { MIDDLE, RIGHT }, [5] = { RIGHT, MIDDLE }, [9] = { MIDDLE, RIGHT } }
local TUNES = { music.stunt, music.radio_1, music.radio_2 }

local RING_RADIUS, RING_HEIGHT = 2.9, 1.4
local TRIGGER_HEIGHT = 3

-- A ring on the deck; with a colour, a glowing one whose trigger is the ring as drawn, so that a hero standing
-- anywhere inside it is in.
local function bay_marker(tag, side, color)
  return object { name = tag, tag = tag, layer = "Trigger", position = deck.bay(side),
    color and physics.CapsuleCollider {
      radius = RING_RADIUS, height = TRIGGER_HEIGHT + 2 * RING_RADIUS, center = { 0, TRIGGER_HEIGHT / 2, 0 },
      isTrigger = true,
    },
    color and markers.glow(RING_RADIUS, RING_HEIGHT, color),
  }
end

-- Where the hero goes to get a car. After a dive he leaps and becomes it.
local function start_markers(number)
  local offer = OFFERS[number]
  if DIVES[number] then
    return { bay_marker("DrivingCar", MIDDLE), bay_marker("start_stunt", MIDDLE, palette.cyan) }
  end
  return offer and {
    bay_marker("DrivingCar", offer[1], palette.cyan),
    bay_marker("DrivingCar2", LEFT, palette.yellow),
    bay_marker("DrivingCar3", offer[2], palette.yellow),
  } or {}
end

local function levels()
  local all = { roots = {}, coins = {}, spots = {}, tunes = {} }
  for number = 1, #tracks do
    local to_hide = start_markers(number)
    all.roots[number] = deferred.part("rescue.stunt.level", nil, number, {
      name = "Track" .. number, OffParticles { particles = to_hide }, to_hide,
    })
    all.coins[number] = deferred.part("rescue.stunt.coins", nil, number, { name = "Coins" .. number })
    all.spots[number] = object { name = "Spot", position = deck.bay(OFFERS[number] and OFFERS[number][1] or MIDDLE) }
    all.tunes[number] = object { name = "Tune", shown = false,
      Music_Click {}, audio.Source { clip = TUNES[(number - 1) % #TUNES + 1], loop = true },
    }
  end
  table.insert(all.spots, object { name = "SpareSpot", position = deck.bay(LEFT) })
  return all
end

local function act(operation) return call(ref "StuntManager", operation) end

local function side_button(place, options)
  options.at, options.offset = "top_right", { -24 - 92 * place, -120 }
  return kit.icon_button(options)
end

local function driving_controls()
  return controls.driving {
    MobileControlRignew {}, -- every control of the car comes up with it
    kit.action {
      name = "Boost", icon = "flash", text = "BOOST", key = "LeftShift", button = "Boost", color = "power",
      at = "bottom_right", offset = { -48, 244 },
    },
    side_button(1, { name = "LookBack", icon = "camera-switch", key = "C", on_click = act "ReverseCamera" }),
    side_button(2, {
      name = "Respawn", icon = "backup-restore", key = "R", color = "main", on_click = act "RespawnVehicle",
    }),
  }
end

return function()
  local all, fleet, show_cars = levels(), cars.all(), deck.show_cars()
  local start = object { name = "Start", position = deck.START }
  local camera = rescuer.camera { position = { deck.START[1], deck.START[2] + 2, deck.START[3] - 5 } }
  local function hero(kind) return rescuer.body(kind, { camera = camera, dive.impact() }) end
  local robot, spider = hero "Robot", hero "Spider"
  local on_foot = controls.on_foot { robot, spider }
  local look, driving = controls.look(), driving_controls()
  local chase = car.camera { distance = 8.5, height = 4, lookHeight = 2.2, obstacles = {} }
  chase.shown = false

  local landing, barrier = dive.landing(deck.START), deck.barrier()
  local intro = dive.intro(deck.START, landing)
  local hint = kit.toast { name = "PickCar", text = "Walk up to the car that you want to drive.", shown = false }
  local radio = side_button(0, { name = "Radio", icon = "music-note", key = "M", on_click = act "ShuffleSound" })
  local display = kit.canvas { name = "StuntHud", hint, radio }

  return {
    object { name = "StuntManager",
      StuntGameManager {
        UI = display, Robot = robot, Spider = spider, Pos = start, Rot = start, cars = fleet, Dumy = show_cars,
        diving = intro, landing = landing, blockCollider = barrier, pickCarText = hint, TouCHPaD = look,
        roboControlles = { camera, on_foot }, carControlles = { chase, driving }, otherBts = { radio },
        carPos = all.spots, sounds = all.tunes, lvl = all.roots, Coin = all.coins,
      },
      Stunt_CS {},
    },
    cars.skins(), deck.build(), start, barrier, show_cars, fleet, robot, spider, camera, chase, intro, landing,
    all.roots, all.coins, all.spots, all.tunes,
    look, on_foot, driving, display, hud.curtain(),
  }
end
