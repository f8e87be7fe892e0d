-- The on-screen controls of the hero and of a car. Each is a hidden canvas; `spec` adds to its description.
local kit = require "ui.kit"
local lists = require "art.lists"

local controls = {}

local function canvas(name, order, children, spec)
  spec = spec or {}
  return kit.canvas(lists.carry(spec, {}, { name = name, order = order, shown = false, children, table.unpack(spec) }))
end

--- Drag anywhere to look. Its first child is for the ground, its second for the air.
function controls.look(spec)
  return canvas("TouchPad", -1, {
    kit.look_pad { name = "GroundLook" },
    kit.look_pad { name = "AirLook", shown = false },
  }, spec)
end

--- Stick, sprint, flight and jump, in the order that the level manager counts on. `heroes` are the bodies they move.
function controls.on_foot(heroes)
  local function for_each(operation)
    local bindings = {}
    for index, hero in ipairs(heroes) do bindings[index] = call(hero, operation) end
    return bindings
  end
  return canvas("PlayerCanvas", 0, {
    kit.stick { JoystickBindingOnOff {} },
    kit.action {
      name = "Sprint", slot = 2, icon = "run", text = "RUN", key = "LeftShift",
      on_press = for_each "SprintTrue", on_release = for_each "SprintFalse",
    },
    kit.action { name = "Fly", slot = 4, icon = "rocket", text = "FLY", key = "T", on_click = for_each "FlyToggle" },
    kit.action { name = "Jump", slot = 1, icon = "arrow-up-bold", text = "JUMP", key = "Space", button = "Jump" },
  })
end

--- Steering and pedals.
function controls.driving(spec) return canvas("DrivingControls", 0, { kit.driving {} }, spec) end

--- The large button for what can be done here and now. Takes an action's options.
function controls.deed(options)
  return kit.action(lists.with({
    shown = false, color = "main", key = "E", size = 156, at = "bottom_right", pivot = "center", offset = { -300, 260 },
    enter = "pop", pulse = { swell = 0.04 },
  }, options))
end

return controls
