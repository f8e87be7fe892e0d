-- playtest tools/viewers/vehicles.lua FILE.png NAME: pictures a vehicle model from the front and from behind.
local file, name = assert(arg[1], "give a picture's file"), assert(arg[2], "give a vehicle's name")
assert(name:match("^[%w_]+$"), "not a vehicle's name")

load_scene("Vehicles", ([[
  local build = assert(require("art.vehicles").%s, "no such vehicle")
  local front, back = build(), build()
  local size = math.max(front.size[1], front.size[3])
  local ground = require("art.shapes").tile { size = { 400, 400 }, color = require("art.palette").steel }
  return scene {
    require("art.environment").outdoors {},
    object { render.MeshRenderer { mesh = ground, castShadows = false } },
    object { position = { -0.6 * size, 0, 0 }, rotation = { 0, 215, 0 }, front.object },
    object { position = { 0.6 * size, 0, 0 }, rotation = { 0, -35, 0 }, back.object },
    object { position = { 0, size, -2.6 * size }, rotation = { 18, 0, 0 }, render.Camera { fieldOfView = 28 } },
  }
]]):format(name))
screenshot(file)
