-- The on-screen controls of each form. Every set starts hidden.
local cameras = require "city.forms.cameras"
local gallery = require "art.mechs.gallery"
local kit = require "ui.kit"
local lists = require "art.lists"
local web = require "city.art.web"

local controls = {}

local GAME, HERO = ref "Controller", ref "Spidy"

--- The hero's powers in the order of their keys: id, icon and colour.
local POWERS = {
  { 0, "arrow-down-bold-circle", "#F2AE24" }, { 1, "weather-windy", "#2DBE8C" }, { 2, "flash", "#3D8BF0" },
  { 3, "ray-start-arrow", "#29C5F6" }, { 4, "fire", "#F0574A" }, { 6, "brightness-5", "#FF8A1F" },
  { 7, web, "#A56BFA" },
}

local function round(spec)
  if not spec.slot then spec.at, spec.pivot = spec.at or "bottom_right", "center" end
  return kit.action(spec)
end

--- Lets a button also raise an input flag while it is held.
local function raising(kind, spec)
  local input = CustomInput { InputKeys = kind }
  table.insert(spec, input)
  spec.on_press = { call(input, "OnPress"), spec.on_press }
  spec.on_release = { call(input, "OnRelease"), spec.on_release }
  return spec
end

--- A button that raises an input flag while it is held.
local function held(kind, spec)
  spec.follows_key = true
  return round(raising(kind, spec))
end

local function fire(kind, spec)
  return held(kind, lists.with({ name = "Fire", icon = "target", text = "FIRE", color = "danger", key = "J" }, spec))
end

local function missile(spec)
  local look = { name = "Missile", icon = "rocket", text = "MISSILE", color = "power", key = "L" }
  return held("GuidedMissileFire", lists.with(look, spec))
end

--- Lets a button give an operation 1 at its press and 0 at its release.
local function switching(target, operation, spec)
  spec.on_press, spec.on_release = call(target, operation, 1), call(target, operation, 0)
  return spec
end

--- The up and down buttons of a flyer, which light up as they are held. A flyer moved by the movement behaviours
--- reads them as the input flags `raises`, those of its climb and of its sink.
local function climb_buttons(flyer, up_slot, down_slot, raises)
  local up = switching(flyer, "Now_Up", {
    name = "Up", slot = up_slot, icon = "chevron-double-up", text = "UP", key = "Space",
  })
  local down = switching(flyer, "Now_Down", {
    name = "Down", slot = down_slot, icon = "chevron-double-down", text = "DOWN", key = "C",
  })
  if raises then up, down = raising(raises[1], up), raising(raises[2], down) end
  return { round(up), round(down) }
end

--- The cycle button that leads to a form. The lessons open these one by one.
local function shift(name, form, operation)
  return round {
    name = name, offset = { -84, 444 }, size = 120, color = "main", key = "T", on_click = call(GAME, operation),
    enter = "pop",
    kit.image { name = "Picture", picture = gallery.picture(form), size = 112, offset = { 0, 10 } },
    kit.hud_text { name = "Caption", text = "SHIFT", font = 22, size = { 110, 26 }, offset = { 0, -44 } },
  }
end

local function drag_area(fields) return kit.touch_area { name = "DragArea", sound = false, UIDrag(fields) } end

local function set(name, parts) return kit.group { name = name .. "Controls", shown = false, parts } end

local function power_buttons()
  local row = { name = "Powers", at = "bottom", offset = { -80, 22 }, gap = 8 }
  for index, power in ipairs(POWERS) do
    row[index] = kit.action {
      name = "Power" .. power[1], size = 68, [power[2] == web and "picture" or "icon"] = power[2], color = power[3],
      key = tostring(index),
      on_press = call(HERO, "Power_AcTive", power[1]),
    }
  end
  return kit.canvas {
    name = "PowerButtons",
    kit.group {
      name = "OnFoot", kit.row(row),
      round { name = "Grab", slot = 4, icon = "magnet", text = "GRAB", button = "GrapEnem", key = "K" },
      round {
        name = "Rage", slot = 7, icon = "flash", text = "RAGE", color = "power", key = "R",
        on_press = call(HERO, "RageDrive"),
      },
    },
    -- These stay in flight: a caught rope or a swing brings him down out of it.
    kit.group {
      name = "Ropes",
      round { name = "Rope", slot = 5, icon = "vector-line", text = "ROPE", button = "Rope", key = "E" },
      round { name = "Swing", slot = 6, icon = "undo-variant", text = "SWING", button = "SkySwing", key = "L" },
      kit.icon { name = "RopeSight", icon = "plus", size = 22, opacity = 0.7, outline = 1 },
    },
  }
end

local function flight_button(name, operation, shown)
  return round {
    name = name, slot = 3, icon = "airplane", text = "FLY", color = "select", key = "F", shown = shown,
    on_click = call(GAME, operation),
  }
end

local function hero()
  local gun = {
    name = "Fire", slot = 1, icon = "target", text = "FIRE", color = "danger", key = "J", follows_key = true,
    on_press = { call(HERO, "Fire", 1), call(HERO, "playState", "GunUp") },
    on_release = { call(HERO, "Fire", 0), call(HERO, "playState", "GunDown") },
  }
  local jump = round {
    name = "Jump", slot = 2, icon = "arrow-up-bold", text = "JUMP", key = "Space", button = "X",
    on_press = call(HERO, "Btn_Jump"),
  }
  return set("Hero", {
    kit.look_pad { sensitivity = cameras.LOOK_SENSITIVITY }, kit.stick {}, round(gun), jump, power_buttons(),
    flight_button("FirstFlight", "Btn_Sg2Sf", true), flight_button("Flight", "Btn_Fly_Active", false),
    kit.group {
      name = "FlightButtons", shown = false, OffOnObjects { objects = { ref "OnFoot", jump } },
      climb_buttons(HERO, 4, 2, { "RobotUp", "RobotDown" }),
      -- The sprint of his flight.
      round(raising("Sprint", {
        name = "Boost", slot = 7, icon = "speedometer", text = "BOOST", key = "LeftShift",
        on_press = call(HERO, "On_Fast"), on_release = call(HERO, "Off_Fast"),
      })),
    },
    shift("ToCar", "car", "Btn_S2Car"),
  })
end

local function car()
  return set("CarRun", {
    drag_area { cam = ref "CarCamera" }, kit.driving {},
    fire("MachineGun", { offset = { -240, 250 }, size = 124 }), missile { offset = { -384, 100 }, shown = false },
    shift("ToTank", "tank", "Btn_C2Tank"),
  })
end

local function turret_button(name, kind, icon, x, key)
  return held(kind, { name = name, icon = icon, key = key, size = 88, at = "bottom_left", offset = { x, 236 } })
end

local function tank()
  return set("Tank", {
    drag_area { cam = ref "TankCamera" }, kit.driving {},
    fire("CanonFire", { offset = { -240, 250 }, size = 124 }),
    held("MachineGun", {
      name = "Guns", offset = { -98, 296 }, icon = "dots-vertical", text = "GUNS", color = "select", key = "K",
    }),
    missile { offset = { -384, 100 }, shown = false },
    turret_button("TurretLeft", "HullLeftRotation", "undo", 102, "Q"),
    turret_button("TurretRight", "HullRightRotation", "redo", 250, "E"),
    round {
      name = "View", offset = { -380, 220 }, size = 76, icon = "video", key = "V",
      on_click = call(GAME, "ChangeTankCamera"),
    },
    shift("ToDino", "dino", "Btn_T2Dino"),
  })
end

local function dinosaur()
  return set("Dino", {
    drag_area { orbitCam = ref "DinoCamera" }, kit.stick {},
    fire("LaserGun", { slot = 1 }),
    held("Jump", { name = "Stomp", slot = 2, icon = "arrow-up-bold", text = "STOMP", key = "Space" }),
    held("CanonFire", { name = "Breath", slot = 3, icon = "fire", text = "FLAME", color = "main", key = "K" }),
    held("Sprint", { name = "Run", slot = 4, icon = "run", text = "RUN", key = "LeftShift" }),
    round {
      name = "Rage", slot = 5, icon = "flash", text = "RAGE", color = "power", key = "R",
      on_press = call(ref "Dino", "RageDrive"),
    },
    shift("ToMonster", "monster", "Btn_D2Makkdi"),
  })
end

local function monster()
  return set("Makkdi", {
    drag_area { camCustom = ref "Makkdi" }, kit.stick {},
    round { name = "Reloading", slot = 1, picture = web, text = "WEB", interactable = false },
    round {
      name = "Fire", slot = 1, picture = web, text = "WEB", color = "danger", key = "J",
      on_press = call(ref "Makkdi", "Power_AcTive"),
    },
    round { name = "Jump", slot = 2, icon = "arrow-up-bold", text = "JUMP", key = "Space", button = "Jump" },
    round {
      name = "Spit", slot = 3, icon = "water", text = "SPIT", color = "power", key = "K",
      on_press = call(ref "Spitter", "kill"),
    },
    shift("ToFlyingCar", "flying_car", "Btn_M2CarFly"),
  })
end

--- The flying car's slider "Height", which takes it up from its cruising height and back down.
local function height_slider()
  return kit.group {
    name = "HeightControl", at = "bottom_right", offset = { -352, 70 }, size = { 64, 300 },
    kit.slider { name = "Height", vertical = true, size = { 30, 250 }, at = "bottom", offset = { 0, 0 } },
    kit.icon { name = "Mark", icon = "chevron-double-up", size = 40, at = "top", outline = 2 },
  }
end

--- The controls of a form that flies: its height by the up and down buttons, or by the height slider.
local function aircraft(name, camera, cycle_button, by_slider)
  return set(name, {
    drag_area { isFlyingCarCam = true, followTarget = ref(camera) }, kit.stick {},
    fire("MachineGun", { slot = 1 }), missile { slot = 3 },
    by_slider and height_slider() or climb_buttons(ref(name), 4, 2), cycle_button,
  })
end

--- The canvas "Controls", which the controller switches off during lessons and countdowns.
function controls.all()
  return kit.canvas {
    name = "Controls",
    kit.group {
      name = "Sets", shown = false,
      hero(), car(), tank(), dinosaur(), monster(),
      aircraft("CarFly", "FlyingCarCamera", shift("ToHero", "hero", "Btn_Cf2Spider"), true),
      aircraft("Helicoper", "HelicopterCamera", false),
    },
  }
end

return controls
